#include "platform/foundation/system/KeptFile.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace kept_file_tests {

namespace {

KeptFile::Lines lines() {
    return {.owner = "Holder", .file = "/data/file", .held = "tried again", .lost = "lost", .again = "kept again"};
}

// ---- What each turn of keeping says, and whether the change is kept.

struct Turn {
    const char* why;  // "" when the write works
    bool last = false;
};

struct TurnsCase {
    const char* name;
    bool saidUnwritable;  // the holder said so as it opened the file
    std::vector<Turn> turns;
    std::vector<std::string> said;
    bool kept;
    friend void PrintTo(const TurnsCase& c, std::ostream* os) { *os << c.name; }
};

const TurnsCase kTurnsCases[] = {
    {"AWriteThatWorksSaysNothing", false, {{""}}, {}, true},
    {"ARefusalIsSaidOnceAndTheWriteThatWorksAgain",
     false,
     {{"No space left on device"}, {"No space left on device"}, {""}},
     {"Holder: cannot write /data/file (No space left on device); tried again", "kept again"},
     true},
    {"ALastTryThatFailsSaysTheChangeIsLost",
     false,
     {{"No space left on device"}, {"No space left on device", true}},
     {"Holder: cannot write /data/file (No space left on device); tried again",
      "Holder: cannot write /data/file (No space left on device); lost"},
     false},
    {"ARefusalAfterAWriteThatWorkedIsSaidAnew",
     false,
     {{"full"}, {""}, {"full"}},
     {"Holder: cannot write /data/file (full); tried again", "kept again",
      "Holder: cannot write /data/file (full); tried again"},
     false},
    {"AFileSaidUnwritableAsItOpenedSaysOnlyThatItIsKeptAgain",
     true,
     {{"it opened read-only"}, {""}},
     {"kept again"},
     true},
};

class KeptFileTurns : public CaseTest<TurnsCase> {};

CASE_TEST(KeptFileTurns, SayWhatBecameOfTheChangeOnceASpell) {
    const auto& c = GetParam();
    std::vector<std::string> said;
    KeptFile kept(lines(), [&](const std::string& line) { said.push_back(line); });
    if (c.saidUnwritable) kept.saidUnwritable();
    for (const auto& turn : c.turns) {
        const std::string why = turn.why;
        EXPECT_EQ(kept.keep([&] { return why; }, turn.last), why.empty());
        EXPECT_EQ(kept.kept(), why.empty());
    }
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(kept.kept(), c.kept);
}

INSTANTIATE_CASES(Cases, KeptFileTurns, kTurnsCases, [](const auto& info) { return std::string(info.param.name); });

// A change refused before any write is unkept, unsaid, until a write works.
TEST(KeptFile, ARefusedChangeIsUnkeptUntilAWriteWorks) {
    std::vector<std::string> said;
    KeptFile kept(lines(), [&](const std::string& line) { said.push_back(line); });
    kept.refuse();
    EXPECT_FALSE(kept.kept());
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(kept.keep([] { return std::string(); }));
    EXPECT_TRUE(kept.kept());
}

// ---- The background's and the quit's try of every holder of the process.

TEST(KeptFile, EveryHeldChangeIsTriedAgainByEveryLiveHolderOnly) {
    int tried = 0, triedLast = 0;
    bool full = true;
    auto live = std::make_unique<KeptFile>(lines(), [](const std::string&) {});
    live->setRetry([&](bool last) {
        ++tried;
        triedLast += last;
        return !full;
    });
    {
        KeptFile gone(lines(), [](const std::string&) {});
        gone.setRetry([](bool) -> bool {
            ADD_FAILURE() << "a holder that has gone is tried";
            return false;
        });
    }
    EXPECT_FALSE(KeptFile::keepEveryHeld(false)) << "one holder still holds its change";
    full = false;
    // Other holders of the test program may hold changes of their own: only
    // this one's tries are counted.
    (void)KeptFile::keepEveryHeld(true);
    EXPECT_EQ(tried, 2);
    EXPECT_EQ(triedLast, 1);
    live.reset();
    (void)KeptFile::keepEveryHeld(false);
    EXPECT_EQ(tried, 2);
}

}  // namespace

}  // namespace kept_file_tests
