/*
 * Tests a keychain kept as a JSON file: its items and queries, what it does with a file it cannot
 * use, and what becomes of a change the disk refuses. Each fixture makes a temporary home and a
 * keychain on a file inside it; the tests then reach that file through the keychain, through a
 * second keychain, or by writing it directly. Captured stderr is part of the contract, and many
 * tests compare it whole, so an extra line fails them as a wrong one does. Tests that need a
 * refused write make the folder unwritable for the length of a block, and skip where that cannot
 * be done.
 */
#include "platform/security/Keychain.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Unwritable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

// The mask drops the file-type bits and keeps the permissions: a regular file's 0100600 becomes
// 0600. A path that cannot be examined gives 0, which matches none of the modes expected here. A
// link is followed to its target.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Read in binary, so damaged contents compare byte for byte. A file that cannot be opened reads as
// an empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Turns a status into a word, so that a failed comparison prints which status came. A value
// outside the enumerators falls through to "?".
const char* name(KeychainStatus status) {
    switch (status) {
    case KeychainStatus::success: return "success";
    case KeychainStatus::itemNotFound: return "itemNotFound";
    case KeychainStatus::duplicateItem: return "duplicateItem";
    case KeychainStatus::param: return "param";
    case KeychainStatus::ioError: return "ioError";
    }
    return "?";
}

// A short text of an item, to compare whole items at once.
std::string describe(const std::optional<KeychainItem>& item) {
    // Cannot be mistaken for an item, since the text of an item has five bars in it even when its
    // attributes are empty.
    if (!item) return "none";
    return item->service + "|" + item->account + "|" + item->generic + "|" + item->label + "|" + item->description +
           "|" + stringFromData(item->data);
}

// The members' order matters: keychain_ is built from file(), which reads home_, so home_ has to
// be declared first. It is also destroyed last, after the keychain that uses its folder.
class KeychainTest : public testing::Test {
protected:
    std::string file() const { return home_.path() + "/keychain.json"; }
    ScopedTempHome home_;
    Keychain keychain_{file()};
};

// An item with an empty service and no data, found by its generic attribute in the tests below.
KeychainItem deviceItem() {
    return {.service = "", .account = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", .generic = "UUID"};
}

// Walks one item through its life, with a second item beside it that shares the account but not
// the service. Service and account together name an item, so the second add of the same pair is a
// duplicate while the same account under "other" is not.
TEST_F(KeychainTest, AddFindUpdateDeleteAndReopen) {
    EXPECT_STREQ(name(keychain_.add(deviceItem())), "success");
    EXPECT_STREQ(name(keychain_.add(deviceItem())), "duplicateItem");
    EXPECT_STREQ(name(keychain_.add({.service = "other", .account = deviceItem().account})), "success");

    EXPECT_EQ(describe(keychain_.find({.generic = "UUID"})), "|E621E1F8-C36C-495A-93FC-0C247A3E6E5F|UUID|||");

    // The first argument picks the item, the second carries only what changes: label and data are
    // replaced, while the account and the generic attribute stay.
    EXPECT_STREQ(name(keychain_.update({.generic = "UUID"}, {.label = "device", .data = dataFromString("d")})),
                 "success");
    EXPECT_EQ(describe(keychain_.find({.generic = "UUID"})), "|E621E1F8-C36C-495A-93FC-0C247A3E6E5F|UUID|device||d");
    EXPECT_STREQ(name(keychain_.update({.generic = "nothing"}, {.label = "x"})), "itemNotFound");

    // Renaming onto the other item's service and account would make two of a name.
    EXPECT_STREQ(name(keychain_.update({.generic = "UUID"}, {.service = "other"})), "duplicateItem");
    // The refused rename has changed nothing: the item still has its empty service, its label and
    // its data.
    EXPECT_EQ(describe(keychain_.find({.generic = "UUID"})), "|E621E1F8-C36C-495A-93FC-0C247A3E6E5F|UUID|device||d");

    Keychain reopened(file());
    EXPECT_EQ(describe(reopened.find({.generic = "UUID"})), "|E621E1F8-C36C-495A-93FC-0C247A3E6E5F|UUID|device||d");

    EXPECT_STREQ(name(reopened.remove({.generic = "UUID"})), "success");
    EXPECT_STREQ(name(reopened.remove({.generic = "UUID"})), "itemNotFound");
    // The removal went through the other keychain of the same file, and this one sees it without
    // being reopened.
    EXPECT_EQ(describe(keychain_.find({.generic = "UUID"})), "none");
    // The item that shared the account is untouched, as the removal matched on the generic
    // attribute, which this item leaves empty.
    EXPECT_EQ(describe(keychain_.find({.service = "other"})), "other|E621E1F8-C36C-495A-93FC-0C247A3E6E5F||||");
}

struct QueryCase {
    const char* name;
    KeychainQuery query;
    const char* found;  // the account of the first match, or "none"
    // Prints a failed case by its name; without it GoogleTest would fall back to dumping the
    // struct's bytes.
    friend void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }
};

class KeychainQueries : public KeychainTest, public WithCase<QueryCase> {};

// The three items are added in a fixed order because a query that fits several gives the first:
// both the empty query and the service "app" fit "Token" before "AuthJSON".
CASE_TEST(KeychainQueries, MatchEveryGivenAttribute) {
    ASSERT_EQ(keychain_.add({.service = "app", .account = "Token", .generic = "Token"}), KeychainStatus::success);
    ASSERT_EQ(keychain_.add({.service = "app", .account = "AuthJSON"}), KeychainStatus::success);
    ASSERT_EQ(keychain_.add({.service = "", .account = "device", .generic = "UUID"}), KeychainStatus::success);
    auto item = keychain_.find(GetParam().query);
    EXPECT_EQ(item ? item->account : "none", GetParam().found);
}

// An attribute left out matches anything, one given as an empty text matches only an empty one: {}
// finds "Token", while an empty service passes over both "app" items and finds "device". Given
// attributes must all fit the same item, so service "app" with generic "UUID" finds none, though
// each alone finds one.
const QueryCase kQueryCases[] = {
    {"emptyQueryFindsTheFirst", {}, "Token"},
    {"byService", {.service = "app"}, "Token"},
    {"byAccount", {.account = "AuthJSON"}, "AuthJSON"},
    {"byGeneric", {.generic = "UUID"}, "device"},
    {"byEmptyService", {.service = ""}, "device"},
    {"serviceAndAccount", {.service = "app", .account = "AuthJSON"}, "AuthJSON"},
    {"oneAttributeDiffers", {.service = "app", .generic = "UUID"}, "none"},
    {"caseMatters", {.account = "token"}, "none"},
    {"unknownService", {.service = "elsewhere"}, "none"},
};

INSTANTIATE_CASES(Cases, KeychainQueries, kQueryCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeychainTest, KeptInAPrivateFileWhoseModeIsRepaired) {
    ASSERT_EQ(keychain_.setString("Token", "secret"), KeychainStatus::success);
    EXPECT_EQ(modeOf(file()), 0600u);

    ::chmod(file().c_str(), 0644);
    testing::internal::CaptureStderr();
    // A plain read is enough to put the mode right; no write is needed.
    EXPECT_EQ(keychain_.string("Token"), "secret");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(modeOf(file()), 0600u);
    // The log names the mode that was found, but never the value kept in the file.
    EXPECT_NE(log.find("0644"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
}

TEST_F(KeychainTest, ConvenienceValuesByKeyName) {
    // A key that was never set reads as no value, not as an empty text.
    EXPECT_EQ(keychain_.string("Token"), std::nullopt);
    EXPECT_EQ(keychain_.setString("Token", "first"), KeychainStatus::success);
    // Setting a key that exists replaces its value, where add would answer duplicateItem.
    EXPECT_EQ(keychain_.setString("Token", "second"), KeychainStatus::success);
    EXPECT_EQ(keychain_.string("Token"), "second");

    // The same account under another service is another item.
    ASSERT_EQ(keychain_.add({.service = "elsewhere", .account = "Token", .data = dataFromString("x")}),
              KeychainStatus::success);
    EXPECT_EQ(keychain_.string("Token"), "second");

    // Data of every length modulo 3 and every byte value survive the file.
    Data all;
    // Counted in an int: an 8-bit counter would wrap from 255 to 0 and never reach 256.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    // Base64 packs three bytes at a time, so the padding depends on the length modulo 3. Sizes 0
    // to 5 meet each remainder twice, and 256 brings in every byte value, with a remainder of 1.
    for (std::size_t size : {0u, 1u, 2u, 3u, 4u, 5u, 256u}) {
        const Data value(all.begin(), all.begin() + size);
        ASSERT_EQ(keychain_.setData("AuthJSON", value), KeychainStatus::success);
        EXPECT_EQ(Keychain(file()).data("AuthJSON"), value) << size;
    }
    // The last value stored is the one of 256 bytes, whose bytes from 0x80 up do not form UTF-8.
    // The data is there, but asking for it as text gives no value.
    EXPECT_EQ(keychain_.string("AuthJSON"), std::nullopt);  // not UTF-8 text

    EXPECT_EQ(keychain_.removeValue("Token"), KeychainStatus::success);
    // Removing a key that is already gone counts as success, unlike remove with a query, which
    // answers itemNotFound. A log-out can therefore be repeated.
    EXPECT_EQ(keychain_.removeValue("Token"), KeychainStatus::success);
    EXPECT_EQ(keychain_.string("Token"), std::nullopt);
    // Removing by key touches only the default service; the item of the same account elsewhere
    // stays.
    EXPECT_EQ(keychain_.find({.service = "elsewhere"})->account, "Token");
}

TEST_F(KeychainTest, AttributesMustBeUTF8Text) {
    // The bytes 0xFF and 0xFE occur nowhere in UTF-8.
    EXPECT_EQ(keychain_.add({.account = std::string("\xff\xfe")}), KeychainStatus::param);
    // C0 AF is an overlong spelling of "/", which strict UTF-8 refuses although its bytes look
    // like a two-byte character.
    EXPECT_EQ(keychain_.add({.account = "ok", .label = std::string("\xc0\xaf")}), KeychainStatus::param);
    ASSERT_EQ(keychain_.add({.account = "계정"}), KeychainStatus::success);
    // ED A0 80 would be the surrogate U+D800, which UTF-8 does not allow. The Korean account above
    // passes, so it is bad encoding that is refused and not text beyond ASCII.
    EXPECT_EQ(keychain_.update({.account = "계정"}, {.description = std::string("\xed\xa0\x80")}),
              KeychainStatus::param);
    // The refused update has left the item there, with its description still empty.
    EXPECT_EQ(keychain_.find({.account = "계정"})->description, "");
}

// ---- A file that is no keychain: set aside whole, and a new keychain keeps what follows.

struct DamagedKeychainCase {
    std::string name;
    // Written to the file as it stands, except for the text "torn", which stands for the first
    // half of a sound keychain.
    std::string contents;
};

class DamagedKeychain : public KeychainTest, public WithCase<DamagedKeychainCase> {};

// The keychain has already used its file when the contents are swapped beneath it, so the first
// read after that must notice the change. That read sets the file aside; the set and the read that
// follow work on a new keychain and add nothing to the log.
CASE_TEST(DamagedKeychain, IsSetAsideWithOneLineAndANewKeychainKeepsWhatIsThenStored) {
    const auto& c = GetParam();
    // What a run kept before the file was damaged: its whole text, cut in half.
    ASSERT_EQ(keychain_.setString("Token", "kept before"), KeychainStatus::success);
    const std::string written = readFile(file());
    // Cut from what the keychain itself has just written, so the torn case follows the real
    // format.
    const std::string contents = c.contents == "torn" ? written.substr(0, written.size() / 2) : c.contents;
    // The stream is a temporary, so it is flushed and closed by the end of the statement, before
    // the mode is changed and the keychain looks.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << contents;
    // Copied in by hand, as a user would: readable by all.
    ::chmod(file().c_str(), 0644);
    // Number 1, since the temporary home is new and nothing has been set aside in it yet.
    const std::string aside = home_.path() + "/keychain.set-aside-1.json";

    testing::internal::CaptureStderr();
    EXPECT_EQ(keychain_.string("Token"), std::nullopt);
    EXPECT_EQ(keychain_.setString("Token", "new login"), KeychainStatus::success);
    EXPECT_EQ(keychain_.string("Token"), "new login");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Keychain: " + file() + " is not a keychain file; set aside as " + aside +
                       ", the keychain starts empty\n");
    EXPECT_EQ(readFile(aside), contents) << "the damaged file is kept as it was";
    EXPECT_EQ(modeOf(aside), 0600u) << "and kept private: it may hold a secret";
    EXPECT_EQ(Keychain(file()).string("Token"), "new login") << "the new keychain is kept";
}

// The rows run from contents that are not JSON at all to a right header over a wrong item. The
// binary row passes its length, 10, because its text holds a zero byte at which a plain C string
// would end.
INSTANTIATE_CASES(Files, DamagedKeychain,
                  {DamagedKeychainCase{"Torn", "torn"}, {"Empty", ""}, {"Binary", std::string("\x89PNG\r\n\x1a\n\0\xff", 10)},
                   {"AnotherFilesJson", R"({"format": "something else"})"},
                   {"AnItemOfAnotherShape", R"({"format": "KOZKeychain", "version": 1, "items": [{"service": 5}]})"},
                   {"DataNotBase64",
                    R"({"format": "KOZKeychain", "version": 1, "items": [{"service": "s", "account": "a", "generic": "",
                        "label": "", "description": "", "data": "!!"}]})"}},
                  [](const auto& info) { return info.param.name; });

// A keychain as it is written, holding one item: "Token", "kept before".
const nlohmann::json& soundKeychain() {
    // Parsed once and handed out by const reference, so a case that changes a member has to work
    // on a copy.
    static const nlohmann::json sound = nlohmann::json::parse(R"({"format": "KOZKeychain", "version": 1, "items": [
        {"service": "kozuna-traveler", "account": "Token", "generic": "", "label": "", "description": "",
         "data": "a2VwdCBiZWZvcmU="}]})");
    return sound;
}

// The ground the cases below stand on: the unchanged document is accepted, so when one of them is
// set aside, it is the one changed member that did it.
TEST_F(KeychainTest, TheSoundKeychainTheKindsAreChangedInIsRead) {
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << soundKeychain().dump();
    EXPECT_EQ(keychain_.string("Token"), "kept before");
}

// Each member of the file and of its item as every kind but its own (an
// object, a number, null, a list, a text, a flag): a file another hand wrote,
// set aside whole, never read in part.
std::vector<DamagedKeychainCase> memberKindCases() {
    // Ten members times six kinds make 60 pairs. Each member skips the one kind it already has,
    // which leaves 50 cases, named like "Version_Text".
    const std::pair<const char*, nlohmann::json> kinds[] = {{"Object", nlohmann::json::object({{"a", 1}})},
                                                             {"Number", 7},
                                                             {"Null", nullptr},
                                                             {"List", nlohmann::json::array({"a"})},
                                                             {"Text", "a"},
                                                             {"Flag", true}};
    const std::pair<const char*, const char*> members[] = {
        {"Format", "/format"},   {"Version", "/version"},        {"Items", "/items"},
        {"Item", "/items/0"},    {"Service", "/items/0/service"}, {"Account", "/items/0/account"},
        {"Generic", "/items/0/generic"}, {"Label", "/items/0/label"}, {"Description", "/items/0/description"},
        {"Data", "/items/0/data"}};
    std::vector<DamagedKeychainCase> cases;
    for (const auto& [member, pointer] : members)
        for (const auto& [kind, value] : kinds) {
            const nlohmann::json::json_pointer at(pointer);
            // Numbers need the second check: the parsed version 1 is stored as unsigned and the
            // literal 7 as signed, so their types differ although both are numbers. Without it,
            // version 7 would be listed as a case of the wrong kind.
            if (soundKeychain()[at].type() == value.type() ||
                (soundKeychain()[at].is_number() && value.is_number()))
                continue;
            nlohmann::json damaged = soundKeychain();
            damaged[at] = value;
            cases.push_back({std::string(member) + "_" + kind, damaged.dump()});
        }
    return cases;
}

// Runs the same test as the cases above over the generated list; the prefix of its own keeps the
// two sets of names apart.
INSTANTIATE_CASES(MemberKinds, DamagedKeychain, memberKindCases(), [](const auto& info) { return info.param.name; });

TEST_F(KeychainTest, AFolderInPlaceOfTheFileIsSetAsideToo) {
    // Made before the keychain is first used, so that the set below is what finds the folder in
    // the way.
    std::filesystem::create_directory(file());
    testing::internal::CaptureStderr();
    EXPECT_EQ(keychain_.setString("Token", "t"), KeychainStatus::success);
    // The wording differs from that for damaged contents: "is not a file" here, "is not a keychain
    // file" there.
    EXPECT_NE(testing::internal::GetCapturedStderr().find(" is not a file; set aside as "), std::string::npos);
    // Still a folder under its new name: it was moved, not emptied or replaced.
    EXPECT_TRUE(std::filesystem::is_directory(home_.path() + "/keychain.set-aside-1.json"));
    EXPECT_EQ(keychain_.string("Token"), "t");
}

// ---- Anything but a file in its place is set aside unread, and a link's target is never written.

struct NotAFileCase {
    const char* name;
    // Puts it at `file`; `other` is another keychain, holding a token.
    void (*make)(const std::string& file, const std::string& other);
    // Names the case in a failure message, where its function pointer would say nothing.
    friend void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.name; }
};

class KeychainNotAFile : public KeychainTest, public WithCase<NotAFileCase> {};

CASE_TEST(KeychainNotAFile, IsSetAsideWithOneLineAndANewKeychainIsAFileOfItsOwn) {
    const auto& c = GetParam();
    const std::string other = home_.path() + "/other.json";
    // The other keychain holds a token of its own, so reading through a link to it would show up
    // as "another's".
    ASSERT_EQ(Keychain(other).setString("Token", "another's"), KeychainStatus::success);
    const std::string otherBefore = readFile(other);
    c.make(file(), other);
    testing::internal::CaptureStderr();
    // For the pipe this also checks that the read returns: opening a pipe for reading normally
    // blocks until someone opens it for writing.
    EXPECT_EQ(keychain_.string("Token"), std::nullopt) << "nothing is read through it";
    EXPECT_EQ(keychain_.setString("Token", "new login"), KeychainStatus::success);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Keychain: " + file() + " is not a file; set aside as " +
                                                          home_.path() + "/keychain.set-aside-1.json, the keychain starts empty\n");
    // symlink_status looks at the link itself. The usual status would follow it and take a link to
    // a regular file for a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file())));
    EXPECT_EQ(Keychain(file()).string("Token"), "new login");
    EXPECT_EQ(readFile(other), otherBefore) << "what a link points at is not written";
}

INSTANTIATE_CASES(Kinds, KeychainNotAFile,
                  {NotAFileCase{"APipe", [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0600); }},
                   {"ALinkToAKeychain",
                    [](const std::string& file, const std::string& other) { std::filesystem::create_symlink(other, file); }},
                   {"ADanglingLink",
                    [](const std::string& file, const std::string& other) {
                        // The target does not exist, so a check that follows the link would find
                        // nothing there, although the link still occupies the name.
                        std::filesystem::create_symlink(other + ".gone", file);
                    }}},
                  [](const auto& info) { return std::string(info.param.name); });

// A copy a killed write left may keep a token the user has since signed out of.
TEST_F(KeychainTest, ItsHalfWrittenCopiesAreGoneAtItsFirstUseAndOthersStay) {
    // Three neighbours in the same folder: a partial copy of the keychain file, a partial copy of
    // another file, and a plain file. Only the first begins with the keychain's own file name and
    // may be removed.
    for (const char* name : {"keychain.json.partial-Ab12Cd", "identifierForVendor.partial-Ab12Cd", "notes"})
        std::ofstream(home_.path() + "/" + name) << "{\"token\": \"signed out since\"}";
    // A read that finds nothing already counts as the first use and clears the copy away.
    EXPECT_EQ(keychain_.string("Token"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(home_.path() + "/keychain.json.partial-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(home_.path() + "/identifierForVendor.partial-Ab12Cd")) << "another owner's";
    EXPECT_TRUE(std::filesystem::exists(home_.path() + "/notes"));
}

TEST_F(KeychainTest, AFailedWriteReportsAnIOErrorAndHoldsTheChangeForTheRun) {
    // The parent folder does not exist, so the write cannot succeed whoever runs the test.
    Keychain nowhere(home_.path() + "/missing/keychain.json");
    testing::internal::CaptureStderr();
    EXPECT_EQ(nowhere.add(deviceItem()), KeychainStatus::ioError);
    testing::internal::GetCapturedStderr();
    // The add answered ioError and yet the item is found: the status speaks of the disk, while the
    // run goes on with the change. isKept is what tells the two apart.
    EXPECT_EQ(describe(nowhere.find({})), describe(deviceItem()));
    EXPECT_FALSE(nowhere.isKept());
}

// When a change the disk refused (a folder that cannot be written, as a
// full disk refuses it) is tried again once the disk takes it.
struct HeldWriteCase {
    const char* name;
    // Gives true once the held changes have reached the disk.
    std::function<bool(Keychain&)> tryAgain;
};

class KeychainHeldWrite : public KeychainTest, public WithCase<HeldWriteCase> {};

// The one line a failed write says: the file, why (which differs by who
// runs the test), and what follows.
void expectOneFailureLine(const std::string& log, const std::string& file, const std::string& ending) {
    // Exactly one line end, so repeated refusals have not repeated the message. The reason between
    // the parentheses is left unchecked; only the start and the end are compared.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_TRUE(log.starts_with("Keychain: cannot write " + file + " (")) << log;
    EXPECT_TRUE(log.ends_with("); " + ending + "\n")) << log;
}

// First the folder is closed: a removal and a set are refused, held and seen by readers, while the
// file stays as it was. Then it opens again, and the case's own way of trying again has to bring
// both changes to the disk at once.
CASE_TEST(KeychainHeldWrite, IsReadForTheRunSaidOnceSaidLostAtALastTryAndKeptOnceTheDiskTakesIt) {
    ASSERT_EQ(keychain_.setString("Token", "signed in"), KeychainStatus::success);
    const std::string before = readFile(file());
    {
        // Lasts until the end of the block, after which the folder takes writes again for the
        // second half of the test.
        ScopedUnwritable unwritable(home_.path());
        if (!unwritable.holds()) GTEST_SKIP() << "no way to make a folder unwritable here";
        testing::internal::CaptureStderr();
        EXPECT_EQ(keychain_.removeValue("Token"), KeychainStatus::ioError);
        EXPECT_EQ(keychain_.setString("Push", "device"), KeychainStatus::ioError);
        EXPECT_FALSE(keychain_.keepHeld()) << "the disk still refuses it";
        EXPECT_EQ(keychain_.string("Token"), std::nullopt) << "the run goes on signed out";
        EXPECT_EQ(Keychain(file()).string("Push"), "device") << "another keychain of the file sees it too";
        EXPECT_FALSE(keychain_.isKept());
        // Three refusals came before this, two changes and one try again, and together they gave a
        // single line.
        expectOneFailureLine(testing::internal::GetCapturedStderr(), file(),
                             "the change holds for this run and is tried again at the next write, in the background "
                             "and at quit");
        // A run ending now would lose it, and says so.
        testing::internal::CaptureStderr();
        // With true this is the last try of the run, so it speaks again although the failure was
        // already reported, and its line says the change is lost instead of held.
        EXPECT_FALSE(keychain_.keepHeld(true));
        expectOneFailureLine(testing::internal::GetCapturedStderr(), file(),
                             "what was kept before stays, the change is not kept");
        EXPECT_EQ(readFile(file()), before) << "the next run would find what was kept before";
    }
    testing::internal::CaptureStderr();
    EXPECT_TRUE(GetParam().tryAgain(keychain_));
    // The recovery is told once, in one line, whichever of the three ways brought it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Keychain: the keychain is kept in " + file() + " again\n");
    EXPECT_TRUE(keychain_.isKept());
    const std::string kept = readFile(file());
    EXPECT_EQ(kept.find("Token"), std::string::npos) << kept;
    EXPECT_NE(kept.find("Push"), std::string::npos) << kept;
    // One entry in the folder: the keychain file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home_.path()), std::filesystem::directory_iterator()), 1)
        << "no partial file is left";
}

// The first row sets an unrelated key, whose write carries the held changes along. The other two
// ask for nothing new and only try again, the last as a run does when it quits.
const HeldWriteCase kHeldWriteCases[] = {
    {"AtTheNextWrite", [](Keychain& keychain) { return keychain.setString("Locale", "ko") == KeychainStatus::success; }},
    {"InTheBackground", [](Keychain& keychain) { return keychain.keepHeld(); }},
    {"AtQuit", [](Keychain& keychain) { return keychain.keepHeld(true); }},
};

INSTANTIATE_CASES(Cases, KeychainHeldWrite, kHeldWriteCases, [](const auto& info) { return std::string(info.param.name); });

// A keychain file as another program (or an older run) wrote it: each item
// under the default service by its account, with its data in base64.
void writeKeychain(const std::string& path, const std::vector<std::pair<std::string, std::string>>& items) {
    // The data is passed already in base64 and goes in unchanged. A list and not a map, so that
    // the same account can be written twice.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [account, data] : items)
        list.push_back({{"service", std::string(Keychain::kDefaultService)},
                        {"account", account},
                        {"generic", ""},
                        {"label", ""},
                        {"description", ""},
                        {"data", data}});
    // The stream closes at the end of the statement, before the mode is set. Mode 0600 is what the
    // keychain expects; a wider one would be repaired with a line in the log, and the callers
    // compare the log whole.
    std::ofstream(path) << nlohmann::json{{"format", "KOZKeychain"}, {"version", 1}, {"items", list}}.dump();
    ::chmod(path.c_str(), 0600);
}

// ---- A file that lists an item twice is read as its first, said once, and
// every change of it is kept (a log-out included), the item then once.
struct DuplicatedItemCase {
    const char* name;
    // Makes its changes and gives the first status that is not success, so one value answers for
    // both.
    std::function<KeychainStatus(Keychain&)> change;
    std::optional<std::string> token;  // what the next run reads
};

class KeychainDuplicatedItem : public KeychainTest, public WithCase<DuplicatedItemCase> {};

// The two copies of "Token" have another item between them, so they are found by service and
// account and not by lying side by side. The captured log covers the read, the change and the read
// after it, and must hold the one notice only.
CASE_TEST(KeychainDuplicatedItem, IsReadAsItsFirstAndEveryChangeOfItIsKept) {
    const auto& c = GetParam();
    // "first", "second", "auth"
    writeKeychain(file(), {{"Token", "Zmlyc3Q="}, {"AuthJSON", "YXV0aA=="}, {"Token", "c2Vjb25k"}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(keychain_.string("Token"), "first");
    EXPECT_EQ(c.change(keychain_), KeychainStatus::success);
    EXPECT_EQ(keychain_.string("Token"), c.token);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Keychain: " + file() +
                  " lists an item twice (kozuna-traveler/Token); the first is used, and kept once at the next write\n");
    EXPECT_TRUE(keychain_.isKept());
    const std::string kept = readFile(file());
    // The text looked for is "second" in base64, as the file spells it. Were the copy still there,
    // a removed token would come back at the next run.
    EXPECT_EQ(kept.find("c2Vjb25k"), std::string::npos) << "the second copy is gone: " << kept;
    Keychain nextRun(file());
    EXPECT_EQ(nextRun.string("Token"), c.token);
    // Both cases remove "AuthJSON" too, so a change to an item that was not doubled has to be kept
    // as well.
    EXPECT_EQ(nextRun.string("AuthJSON"), std::nullopt);
}

const DuplicatedItemCase kDuplicatedItemCases[] = {
    {"ALogOut",
     [](Keychain& keychain) {
         // Both removals run before either status is looked at, so a failure of the first does not
         // keep the second from being tried.
         const auto token = keychain.removeValue("Token");
         const auto auth = keychain.removeValue("AuthJSON");
         return token == KeychainStatus::success ? auth : token;
     },
     std::nullopt},
    {"ANewToken",
     [](Keychain& keychain) {
         const auto token = keychain.setString("Token", "renewed");
         const auto auth = keychain.removeValue("AuthJSON");
         return token == KeychainStatus::success ? auth : token;
     },
     "renewed"},
};

INSTANTIATE_CASES(Cases, KeychainDuplicatedItem, kDuplicatedItemCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A change refused because the file cannot be used at all is not kept, so
// no screen says it is done.
TEST_F(KeychainTest, AChangeTheFileRefusesIsNotKept) {
    // Written before the folder is closed. Setting the torn file aside means renaming it, which
    // needs a writable folder, so the keychain can neither read it nor start anew.
    std::ofstream(file()) << "torn {";
    ScopedUnwritable unwritable(home_.path());
    if (!unwritable.holds()) GTEST_SKIP() << "no way to make a folder unwritable here";
    testing::internal::CaptureStderr();
    EXPECT_EQ(keychain_.removeValue("Token"), KeychainStatus::ioError);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(keychain_.isKept());
    // Trying again does not help while the folder is still closed, so the answer stays false.
    EXPECT_FALSE(keychain_.keepHeld());
}

// A change held while the disk refused it is tried again only over what the
// file held as it was first held: an item another program wrote since keeps
// its newer value.
TEST_F(KeychainTest, ATryAgainNeverWritesOverWhatAnotherHolderWroteSince) {
    // These two values, "a1" and "p1", are what the file holds when the changes below are first
    // held; the try again is measured against them.
    ASSERT_EQ(keychain_.setString("Token", "a1"), KeychainStatus::success);
    ASSERT_EQ(keychain_.setString("Push", "p1"), KeychainStatus::success);
    {
        ScopedUnwritable unwritable(home_.path());
        if (!unwritable.holds()) GTEST_SKIP() << "no way to make a folder unwritable here";
        testing::internal::CaptureStderr();
        EXPECT_EQ(keychain_.setString("Token", "a2"), KeychainStatus::ioError);
        EXPECT_EQ(keychain_.setString("Push", "p2"), KeychainStatus::ioError);
        testing::internal::GetCapturedStderr();
    }
    // The other program changes the token and leaves "Push" as it was. The held "a2" was meant to
    // replace "a1", finds "b3" and gives way; the held "p2" still finds "p1" and is written.
    writeKeychain(file(), {{"Token", "YjM="}, {"Push", "cDE="}});  // "b3", "p1"
    testing::internal::CaptureStderr();
    // A set of a third key, whose write is also the try again for the two held ones.
    EXPECT_EQ(keychain_.setString("Locale", "ko"), KeychainStatus::success);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Keychain: the keychain is kept in " + file() + " again\n");
    EXPECT_TRUE(keychain_.isKept());
    Keychain nextRun(file());
    EXPECT_EQ(nextRun.string("Token"), "b3") << "the other holder's newer value stays";
    EXPECT_EQ(nextRun.string("Push"), "p2") << "what only this run changed is kept";
    EXPECT_EQ(nextRun.string("Locale"), "ko");
}

// A key set after another holder of the file wrote it, while an earlier
// change of this run was held: the set wins, as a set does, whether the
// write it asks works at once or is held too and kept at the try again; the
// held change is kept, and what the other holder wrote to a key this run
// did not set stays. Every read, of either holder and of the next run, finds
// that.
struct SetOverAnotherHolderCase {
    const char* name;
    // False leaves the folder open for the set of "B", so its write also carries the held "A".
    bool heldToo;  // the set's own write is refused, and kept in the background
};

const SetOverAnotherHolderCase kSetOverAnotherHolderCases[] = {
    {"KeptAtOnce", false},
    {"HeldTooAndKeptInTheBackground", true},
};

class KeychainSetOverAnotherHolder : public KeychainTest, public WithCase<SetOverAnotherHolderCase> {};

// Three keys, three outcomes. "A" is held as "a2" and nobody else writes it, so "a2" is kept. "B"
// becomes "b9" by the other holder and then "b2" by this run, and the later set wins. "C" becomes
// "c9" by the other holder alone and stays so.
CASE_TEST(KeychainSetOverAnotherHolder, IsWhatEveryReadFindsAndTheOtherHoldersOtherKeysStay) {
    // A holder of its own of the same file, as another program is: the
    // file named another way.
    Keychain other(home_.path() + "/./keychain.json");
    for (const auto& [key, value] : {std::pair{"A", "a1"}, {"B", "b1"}, {"C", "c1"}})
        ASSERT_EQ(keychain_.setString(key, value), KeychainStatus::success);
    testing::internal::CaptureStderr();
    {
        ScopedUnwritable unwritable(home_.path());
        if (!unwritable.holds()) {
            // The capture is closed before skipping, since GoogleTest allows one capture at a time
            // and the next test to start one would fail.
            testing::internal::GetCapturedStderr();
            GTEST_SKIP() << "no way to make a folder unwritable here";
        }
        // Held before the other holder writes, so this keychain has a change waiting when it comes
        // to set "B".
        EXPECT_EQ(keychain_.setString("A", "a2"), KeychainStatus::ioError);
    }
    // The other holder reads the file before it writes, and finds "b1" there.
    EXPECT_EQ(other.string("B"), "b1");
    EXPECT_EQ(other.setString("B", "b9"), KeychainStatus::success);
    EXPECT_EQ(other.setString("C", "c9"), KeychainStatus::success);
    if (GetParam().heldToo) {
        {
            ScopedUnwritable unwritable(home_.path());
            // Set after "b9" was written, so it counts as newer even though it is only held. That
            // is the difference from the test before, where the other program wrote after the
            // change was held.
            EXPECT_EQ(keychain_.setString("B", "b2"), KeychainStatus::ioError);
        }
        EXPECT_EQ(keychain_.string("B"), "b2") << "the run goes on with what it set";
        EXPECT_TRUE(keychain_.keepHeld());
    } else {
        EXPECT_EQ(keychain_.setString("B", "b2"), KeychainStatus::success);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(keychain_.isKept());
    Keychain nextRun(file());
    // The holder that set the values, the one that knows the file by another path, and a keychain
    // made afterwards must all agree.
    for (const auto* reader : {&keychain_, &other, &nextRun}) {
        EXPECT_EQ(reader->string("B"), "b2") << "the newest set wins";
        EXPECT_EQ(reader->string("A"), "a2") << "the change held before is kept";
        EXPECT_EQ(reader->string("C"), "c9") << "the other holder's write to a key this run did not set stays";
    }
}

INSTANTIATE_CASES(Cases, KeychainSetOverAnotherHolder, kSetOverAnotherHolderCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The standard keychain is asked for anew each time and follows the home in force at that moment.
// Within the inner block that is the second home, which has no token; once the block ends the
// first home is in force again, and its token with it.
TEST(StandardKeychain, LivesInTheDataFolderOfTheMoment) {
    ScopedTempHome first;
    ASSERT_EQ(Keychain::standard().setString("Token", "one"), KeychainStatus::success);
    EXPECT_EQ(modeOf(first.path() + "/keychain.json"), 0600u);
    {
        ScopedTempHome second;
        EXPECT_EQ(Keychain::standard().string("Token"), std::nullopt);
    }
    EXPECT_EQ(Keychain::standard().string("Token"), "one");
}

}  // namespace
