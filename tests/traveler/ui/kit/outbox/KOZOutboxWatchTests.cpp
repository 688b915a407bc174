/*
 * Checks which settled writes a KOZOutboxWatch reacts to and when it runs its read. The matching
 * rule is tested alone as a table over KOZOutboxWatch::matches. The timing is tested by posting
 * notifications to the default centre and draining the main run loop, because a matching post
 * schedules the read instead of running it. Both the centre and the loop are shared by the whole
 * process.
 */
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/vocabulary/NotificationName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace koz_outbox_watch_tests {

namespace {

// Which settled subjects a watch hears: a subject ending in ':' names every
// id of its kind and nothing else; any other is matched whole.
struct MatchCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    std::vector<std::string> watched;
    const char* settled;
    bool heard;
};

// The colon is part of the comparison: "room:" fails on "rooms:7" at its fifth character. A kind
// also needs something after the colon, so "reservation:" does not match itself.
const MatchCase kOutboxMatchCases[] = {
    {"TheSameSubject", {"wishes"}, "wishes", true},
    {"AnotherSubject", {"wishes"}, "coupon", false},
    {"AKindHearsEachIdOfIt", {"reservation:"}, "reservation:510", true},
    {"AKindIsNoIdOfItself", {"reservation:"}, "reservation:", false},
    {"AKindIsNoOtherKindSharingItsStart", {"room:"}, "rooms:7", false},
    {"AnIdIsMatchedWhole", {"reservation:510"}, "reservation:5101", false},
    {"AnIdHearsOnlyItself", {"reservation:510"}, "reservation:510", true},
    {"AWholeSubjectIsNoKind", {"reservation"}, "reservation:510", false},
    {"AnySubjectOfSeveral", {"coupon", "account"}, "account", true},
    {"AnEmptySubjectIsNeverHeard", {"wishes", ""}, "", false},
    {"AnEmptyWatchedSubjectHearsNothing", {""}, "wishes", false},
    {"NothingWatched", {}, "wishes", false},
};

class OutboxWatchMatchTest : public CaseTest<MatchCase> {};

CASE_TEST(OutboxWatchMatchTest, HearsOnlyTheSubjectsItNames) {
    const auto& row = GetParam();
    EXPECT_EQ(KOZOutboxWatch::matches(row.watched, row.settled), row.heard);
}

INSTANTIATE_CASES(Subjects, OutboxWatchMatchTest, kOutboxMatchCases,
                  [](const auto& info) { return std::string(info.param.name); });

void postSettled(const std::string& subject) {
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr,
                                             {{"subject", Variant(subject)}, {"outcome", Variant("done")}});
}

// Several writes of one thing settled in one turn are one read, on the next
// turn; a write entering the outbox reads nothing; a stopped or destroyed
// watch reads nothing.
TEST(OutboxWatchReadTest, ReadsOncePerTurnOfSettlingsAndNeverOnceStopped) {
    // Clears work already queued on the main loop, so the drains below run just what this test
    // causes.
    RunLoop::main().drain();
    // Declared outside the block because the callbacks hold it by reference and it is read after
    // the watch is destroyed.
    int reads = 0;
    {
        KOZOutboxWatch watch;
        watch.watch({"reservation:"}, [&] { ++reads; });
        postSettled("reservation:1");
        postSettled("reservation:2");
        postSettled("wishes");
        EXPECT_EQ(reads, 0) << "read on the next turn, not within the post";
        RunLoop::main().drain();
        EXPECT_EQ(reads, 1);

        // The subject would match; it is the notification's name that keeps this from being a
        // read.
        NotificationCenter::defaultCenter().post(ext::NotificationName::outboxChanged, nullptr,
                                                 {{"subject", Variant("reservation:1")}});
        postSettled("coupon");
        RunLoop::main().drain();
        EXPECT_EQ(reads, 1) << "neither a write on its way nor another subject reads";

        postSettled("reservation:3");
        RunLoop::main().drain();
        EXPECT_EQ(reads, 2) << "a later turn's settling reads again";

        postSettled("reservation:4");
        watch.stop();
        RunLoop::main().drain();
        EXPECT_EQ(reads, 2) << "stopped before its read ran";
        // A stopped watch can be started again, with other subjects and another callback.
        watch.watch({"wishes"}, [&] { ++reads; });
        postSettled("wishes");
    }
    // The "wishes" read was still pending when the block ended, so this drain would run it if
    // destruction had not cancelled it.
    RunLoop::main().drain();
    EXPECT_EQ(reads, 2) << "destroyed before its read ran";
}

}  // namespace

}  // namespace koz_outbox_watch_tests
