/*
 * Checks a key-value store of property-list values kept in one SQLite file: what survives a
 * reopen, what the typed getters answer, and what happens when the file is damaged, not a file,
 * unwritable or locked. The usual path is that one store writes to a path and a second one opened
 * on it shows what reached the disk, since the first may be serving values from memory. The
 * parameterised suites pair a table of named cases with one body, so a new situation is usually a
 * new row. Log lines are part of what is checked, so stderr is captured around the constructor or
 * call that speaks. The tests of the process-wide store must reopen it after the home folder
 * changes, because it outlives a single test.
 */
#include "platform/foundation/system/UserDefaults.h"
#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/system/KeptFile.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Unwritable.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace user_defaults_tests {

namespace {

// gtest builds a new fixture object for each test, so home_ is made anew before a body runs.
// Stores declared in a body are locals, so they are closed before home_ is destroyed.
class UserDefaultsTest : public testing::Test {
protected:
    // The set-aside names expected further down follow from this one: the number goes in before
    // the extension, so store.sqlite becomes store.set-aside-1.sqlite. Changing the name here
    // means changing those strings too.
    std::string storePath() const { return home_.path() + "/store.sqlite"; }
    ScopedTempHome home_;
};

// ---- Every value kind survives a set and a reopen from disk, kind included.

struct RoundTripCase {
    const char* name;
    Variant value;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class UserDefaultsRoundTrip : public UserDefaultsTest, public WithCase<RoundTripCase> {};

// The check inside the scope reads through the store that wrote; the ones after it read through
// the file. The kind is compared apart from the value, so a real 3.0 that came back as the integer
// 3 would fail whatever equality makes of the two.
CASE_TEST(UserDefaultsRoundTrip, ReadsBackTheSameValueAndKindAfterReopening) {
    const auto& c = GetParam();
    {
        UserDefaults store(storePath());
        // A store that only lives in memory would make the reopen below pointless, so the test
        // stops here instead of failing later with a confusing difference.
        ASSERT_TRUE(store.isPersistent());
        ASSERT_TRUE(store.set("key", c.value));
        EXPECT_EQ(store.object("key"), c.value);
    }
    UserDefaults reopened(storePath());
    const Variant back = reopened.object("key");
    EXPECT_EQ(back.kind(), c.value.kind());
    EXPECT_EQ(back, c.value) << back.describe();
}

// The rows sit at the edges of each kind. The text with a NUL is built with an explicit length of
// 3, as a plain literal would end at the NUL. The date's fraction .125 is a power of two, so the
// double holds it exactly and equality is fair. Empty text, data, list and map must each come back
// as themselves and not as nothing.
const RoundTripCase kRoundTripCases[] = {
    {"text", Variant("abc")},
    {"emptyText", Variant("")},
    {"hangulText", Variant("모두 지우기")},
    {"textWithNul", Variant(std::string("a\0b", 3))},
    {"integer", Variant(5)},
    {"integerMin", Variant(std::numeric_limits<std::int64_t>::min())},
    {"real", Variant(2.5)},
    {"wholeRealStaysReal", Variant(3.0)},
    {"flagTrue", Variant(true)},
    {"flagFalse", Variant(false)},
    {"date", Variant(Date(1'700'000'000.125))},
    {"data", Variant(Data{0x00, 0xff, 0x10, 0x00})},
    {"emptyData", Variant(Data{})},
    {"emptyList", Variant(Variant::List{})},
    {"stringList", Variant(Variant::List{"C", "A", "B"})},
    {"mixedList", Variant(Variant::List{1, 2.5, true, "x", Date(3), Data{1}})},
    {"emptyMap", Variant(Variant::Map{})},
    {"hotelConditions",
     Variant(Variant::Map{{"checkIn", "2024-05-01"}, {"checkOut", "2024-05-03"}, {"adultCount", 2},
                          {"childCount", 0}, {"roomCount", 1}})},
    {"listOfMaps", Variant(Variant::List{Variant::Map{{"name", "서울"}, {"label", "도시"}},
                                         Variant::Map{{"nested", Variant::List{Variant::Map{}}}}})},
};

// The last argument turns a case into its test's name. gtest accepts only letters, digits and
// underscores there, and no name twice within one instantiation, so case names must have no
// spaces.
INSTANTIATE_CASES(Kinds, UserDefaultsRoundTrip, kRoundTripCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Typed reads: which getters answer for which stored value.

std::string number(double v) {
    char buf[40];
    // Without a precision, to_chars writes the shortest text that reads back as the same double
    // and prefers plain digits when they are no longer than the exponent form. So 2^60 gives
    // 1152921504606846976, 19 characters against 21 for 1.152921504606847e+18, while 1e19 gives
    // 1e+19. The longest double needs 24 characters, which fits the buffer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminator, so the string is built from the range that ends at `end`.
    return ec == std::errc() ? std::string(buf, end) : "?";
}

// One line naming what every typed getter gives, "-" for nothing.
std::string typedReads(const UserDefaults& store, std::string_view key) {
    std::string out;
    // The space goes before a field unless it is the first, so the line has none at its end and
    // can be compared whole with a case's expected text. A stored text of "-" would look the same
    // as nothing, so no case should store one.
    auto field = [&](const char* name, const std::optional<std::string>& value) {
        if (!out.empty()) out += ' ';
        out += name;
        out += ':';
        out += value.value_or("-");
    };
    field("text", store.string(key));
    auto i = store.integer(key);
    field("int", i ? std::optional(std::to_string(*i)) : std::nullopt);
    auto d = store.doubleValue(key);
    field("real", d ? std::optional(number(*d)) : std::nullopt);
    auto b = store.boolean(key);
    field("flag", b ? std::optional<std::string>(*b ? "true" : "false") : std::nullopt);
    auto date = store.date(key);
    field("date", date ? std::optional(number(date->timeIntervalSince1970())) : std::nullopt);
    auto data = store.data(key);
    // Only the size is shown for data, lists and maps; their contents are compared by the
    // round-trip cases.
    field("data", data ? std::optional(std::to_string(data->size())) : std::nullopt);
    std::optional<std::string> strings;
    // An empty list gives "[]", which differs from the "-" of a value that is no string list.
    if (auto list = store.stringArray(key)) {
        strings = "[";
        // The size exceeds 1 once something stands after the "[", which decides the comma: "a"
        // then "b" gives "[a", then "[a,b".
        for (const auto& s : *list) *strings += (strings->size() > 1 ? "," : "") + s;
        *strings += "]";
    }
    field("strings", strings);
    auto list = store.array(key);
    field("list", list ? std::optional(std::to_string(list->size())) : std::nullopt);
    auto map = store.dictionary(key);
    field("map", map ? std::optional(std::to_string(map->size())) : std::nullopt);
    return out;
}

struct TypedReadCase {
    const char* name;
    Variant stored;  // null: nothing stored
    // The exact line typedReads gives, with its nine getters in their order. Comparing the whole
    // line also catches a getter that answers where it should give nothing.
    const char* reads;
    friend void PrintTo(const TypedReadCase& c, std::ostream* os) { *os << c.name; }
};

class UserDefaultsTypedReads : public UserDefaultsTest, public WithCase<TypedReadCase> {};

CASE_TEST(UserDefaultsTypedReads, GiveNothingForOtherKindsAndBridgeOnlyNumbers) {
    const auto& c = GetParam();
    UserDefaults store(storePath());
    // A null value means the key is never written. Setting it would take the removal path instead,
    // which the write tests cover.
    if (!c.stored.isNull()) {
        ASSERT_TRUE(store.set("key", c.stored));
    }
    EXPECT_EQ(typedReads(store, "key"), c.reads);
    // hasKey goes by whether something is stored, not by whether a given getter can read it.
    EXPECT_EQ(store.hasKey("key"), !c.stored.isNull());
}

// Nothing is parsed or printed: texts never become numbers or flags, numbers
// never become texts, and a list is a string list only when every element is
// a text.
const TypedReadCase kMismatchCases[] = {
    {"missing", Variant(), "text:- int:- real:- flag:- date:- data:- strings:- list:- map:-"},
    {"numericText", Variant("5"), "text:5 int:- real:- flag:- date:- data:- strings:- list:- map:-"},
    {"trueText", Variant("true"), "text:true int:- real:- flag:- date:- data:- strings:- list:- map:-"},
    {"date", Variant(Date(86400)), "text:- int:- real:- flag:- date:86400 data:- strings:- list:- map:-"},
    {"data", Variant(Data{1, 2}), "text:- int:- real:- flag:- date:- data:2 strings:- list:- map:-"},
    {"stringList", Variant(Variant::List{"a", "b"}),
     "text:- int:- real:- flag:- date:- data:- strings:[a,b] list:2 map:-"},
    {"emptyList", Variant(Variant::List{}), "text:- int:- real:- flag:- date:- data:- strings:[] list:0 map:-"},
    {"mixedList", Variant(Variant::List{"a", 1}),
     "text:- int:- real:- flag:- date:- data:- strings:- list:2 map:-"},
    {"map", Variant(Variant::Map{{"a", 1}}), "text:- int:- real:- flag:- date:- data:- strings:- list:- map:1"},
};

INSTANTIATE_CASES(Mismatch, UserDefaultsTypedReads, kMismatchCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Integers, reals and flags read as one another when the value is exact in the
// wanted type; a flag only from exactly 0 or 1.
const TypedReadCase kBridgingCases[] = {
    {"integerOne", Variant(1), "text:- int:1 real:1 flag:true date:- data:- strings:- list:- map:-"},
    {"integerZero", Variant(0), "text:- int:0 real:0 flag:false date:- data:- strings:- list:- map:-"},
    {"integerTwo", Variant(2), "text:- int:2 real:2 flag:- date:- data:- strings:- list:- map:-"},
    {"integerMinusOne", Variant(-1), "text:- int:-1 real:-1 flag:- date:- data:- strings:- list:- map:-"},
    {"integerTwoPow60", Variant(std::int64_t{1} << 60),
     "text:- int:1152921504606846976 real:1152921504606846976 flag:- date:- data:- strings:- list:- map:-"},
    {"integerInexactAsReal", Variant((std::int64_t{1} << 53) + 1),
     "text:- int:9007199254740993 real:- flag:- date:- data:- strings:- list:- map:-"},
    {"integerMax", Variant(std::numeric_limits<std::int64_t>::max()),
     "text:- int:9223372036854775807 real:- flag:- date:- data:- strings:- list:- map:-"},
    {"realWhole", Variant(2.0), "text:- int:2 real:2 flag:- date:- data:- strings:- list:- map:-"},
    {"realOne", Variant(1.0), "text:- int:1 real:1 flag:true date:- data:- strings:- list:- map:-"},
    {"realZero", Variant(0.0), "text:- int:0 real:0 flag:false date:- data:- strings:- list:- map:-"},
    {"realMinusZero", Variant(-0.0), "text:- int:0 real:-0 flag:false date:- data:- strings:- list:- map:-"},
    {"realFraction", Variant(2.5), "text:- int:- real:2.5 flag:- date:- data:- strings:- list:- map:-"},
    {"realAlmostOne", Variant(0.9999999), "text:- int:- real:0.9999999 flag:- date:- data:- strings:- list:- map:-"},
    {"realPastInt64", Variant(1e19), "text:- int:- real:1e+19 flag:- date:- data:- strings:- list:- map:-"},
    {"realInt64Min", Variant(-9223372036854775808.0),
     "text:- int:-9223372036854775808 real:-9223372036854775808 flag:- date:- data:- strings:- list:- map:-"},
    {"realInfinity", Variant(std::numeric_limits<double>::infinity()),
     "text:- int:- real:inf flag:- date:- data:- strings:- list:- map:-"},
    {"realNaN", Variant(std::nan("")), "text:- int:- real:nan flag:- date:- data:- strings:- list:- map:-"},
    {"flagTrue", Variant(true), "text:- int:1 real:1 flag:true date:- data:- strings:- list:- map:-"},
    {"flagFalse", Variant(false), "text:- int:0 real:0 flag:false date:- data:- strings:- list:- map:-"},
};

// The limits behind the rows: 2^53 + 1 = 9007199254740993 falls between the doubles ending in 992
// and 994, so it has no exact real. The largest 64-bit integer, 2^63 - 1, would round up to 2^63,
// so it has none either. -2^63 is exact in both types and reads as both. 1e19 is above 2^63, about
// 9.22e18, so it has no integer. Minus zero reads as 0 and false, yet keeps its sign as a real.
INSTANTIATE_CASES(NumberBridging, UserDefaultsTypedReads, kBridgingCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Writes.

TEST_F(UserDefaultsTest, AWriteReplacesAValueOfAnyKindAndRemovalClearsOnlyItsKey) {
    UserDefaults store(storePath());
    EXPECT_TRUE(store.set("wishlistOrderType", "cities"));
    EXPECT_TRUE(store.setInteger("LaunchCount", 5));
    EXPECT_TRUE(store.setBool("ShowedTutorial", false));

    // The same key goes from text to integer. The old text must no longer answer, so a write
    // replaces the row whatever kind it held.
    EXPECT_TRUE(store.set("wishlistOrderType", 7));
    EXPECT_EQ(store.string("wishlistOrderType"), std::nullopt);
    EXPECT_EQ(store.integer("wishlistOrderType"), 7);

    EXPECT_TRUE(store.remove("LaunchCount"));
    EXPECT_TRUE(store.set("ShowedTutorial", Variant()));  // the null value removes too
    // Removing a key that was never there counts as success: the result says whether the store is
    // as asked, not whether a row went away.
    EXPECT_TRUE(store.remove("neverWritten"));
    EXPECT_FALSE(store.hasKey("LaunchCount"));
    EXPECT_FALSE(store.hasKey("ShowedTutorial"));
    EXPECT_EQ(store.boolean("ShowedTutorial"), std::nullopt);  // gone is not false
    EXPECT_EQ(store.dictionaryRepresentation(), (Variant::Map{{"wishlistOrderType", 7}}));

    // The first store is still open here, so this reads what its writes had already committed and
    // not what closing it might add.
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.dictionaryRepresentation(), (Variant::Map{{"wishlistOrderType", 7}}));
}

// One family of rows by its prefix, read again after a reopen: nothing of a
// key that only shares its first letters, or sorts beside the family.
TEST_F(UserDefaultsTest, ListsTheRowsOfOnePrefixInKeyOrder) {
    {
        UserDefaults store(storePath());
        // Each value is its own key, so the map that comes back shows which rows were chosen. The
        // keys surround the family: one equal to the prefix without its slash, two that go on with
        // another letter, one that stops a letter short, and one unrelated.
        for (const char* key : {"Outbox/b", "Outbox/a", "Outbox", "Outboxes", "Outbo", "OutboxZ/c", "Other"})
            ASSERT_TRUE(store.set(key, std::string(key)));
        ASSERT_TRUE(store.remove("Outbox/b"));
    }
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.valuesWithPrefix("Outbox/"), (Variant::Map{{"Outbox/a", "Outbox/a"}}));
    // Without the slash the prefix takes in "Outbox", "Outbox/a", "Outboxes" and "OutboxZ/c",
    // which makes 4. "Outbo" is too short to match, "Other" differs, and "Outbox/b" was removed
    // before the reopen.
    EXPECT_EQ(reopened.valuesWithPrefix("Outbox").size(), 4u);
    EXPECT_TRUE(reopened.valuesWithPrefix("Nothing/").empty());
}

TEST_F(UserDefaultsTest, RefusesValuesThatAreNotPropertyListsAndKeepsTheOldValue) {
    // An Object of a type that no property-list kind covers.
    struct Thing : Object {};
    // Two values are refused for themselves and two for what they contain, the last one two maps
    // deep, so the check must walk into lists and maps. A null inside a list is refused, although
    // a null given as the whole value is accepted and removes the key.
    const Variant refused[] = {
        Variant(std::make_shared<Thing>()),
        Variant(CGRect{}),
        Variant(Variant::List{"a", nullptr}),
        Variant(Variant::Map{{"deep", Variant::Map{{"thing", std::make_shared<Thing>()}}}}),
    };
    UserDefaults store(storePath());
    EXPECT_TRUE(store.set("key", "kept"));
    for (const auto& value : refused) {
        // Captured anew for each value, so each refusal has to log its own line and cannot pass on
        // an earlier one.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.set("key", value)) << value.describe();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("not a property-list value"), std::string::npos);
        EXPECT_EQ(store.string("key"), "kept");
    }
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.string("key"), "kept");
}

// A process that dies right after set returns, without closing anything, has
// still put the value on disk.
TEST_F(UserDefaultsTest, AValueSetSurvivesAProcessThatDiesRightAfter) {
    {
        // This store is closed before the fork below, because an SQLite connection must not be
        // carried into a child process. Parent and child each open their own.
        UserDefaults store(storePath());
        EXPECT_TRUE(store.set("recentlySearches", Variant::List{"C", "A", "B"}));
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefaults store(storePath());
        bool ok = store.setInteger("LaunchCount", 42) && store.set("recentlySearches", Variant::List{"D", "C", "A"});
        // _Exit runs no destructors and no exit handlers, so the child's store is never closed and
        // nothing can be flushed late. It also keeps the child from going on into the rest of the
        // test program. The exit code carries the result of the writes to the parent, as the child
        // has no other way to report a failure.
        std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so how it ended is checked before the code is
    // read.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.integer("LaunchCount"), 42);
    // The list the child wrote stands whole in place of the parent's earlier one.
    EXPECT_EQ(reopened.stringArray("recentlySearches"), (std::vector<std::string>{"D", "C", "A"}));
}

// ---- Files that are not a store.

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string
    // and no error, so a comparison with non-empty contents then fails.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct BadFileCase {
    const char* name;
    // The file's bytes, given a store's file holding a few values.
    std::string (*contents)(const std::string& written);
    friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }
};

class UserDefaultsBadFile : public UserDefaultsTest, public WithCase<BadFileCase> {};

CASE_TEST(UserDefaultsBadFile, IsSetAsideWithOneLineAndANewStoreKeepsWhatIsThenSet) {
    const auto& c = GetParam();
    {
        UserDefaults first(storePath());
        // 200 values of 40 characters make at least 8000 bytes, so half of the file still holds a
        // good deal of it. The row-kind cases change the key "recent7", so these names and the
        // count must keep producing it.
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(first.set("recent" + std::to_string(i), std::string(40, 'x')));
    }
    const std::string contents = c.contents(readFile(storePath()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next store opens the file.
    std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << contents;
    const std::string aside = home_.path() + "/store.set-aside-1.sqlite";

    testing::internal::CaptureStderr();
    {
        UserDefaults store(storePath());
        // Taken straight after the constructor, so the one line counted below comes from opening
        // the file and not from the later write.
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_TRUE(log.starts_with("UserDefaults: " + storePath() + " ")) << log;
        // The middle of the line is the reason, which differs from case to case, so only the start
        // and the end are compared here.
        EXPECT_TRUE(log.ends_with("; set aside as " + aside + ", the store starts empty\n")) << log;
        EXPECT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.dictionaryRepresentation().empty());
        EXPECT_TRUE(store.set("LaunchCount", 1));
    }
    EXPECT_EQ(readFile(aside), contents) << "the damaged file is kept as it was";
    testing::internal::CaptureStderr();
    UserDefaults reopened(storePath());
    // The second start must be silent: the damaged file has moved away, and the new one in its
    // place is an ordinary store.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reopened.integer("LaunchCount"), 1) << "the new store is kept";
}

template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
    // N counts the literal's closing NUL, so N - 1 is the text's own length, with any NUL inside
    // it kept. "a\0b" has N = 4 and gives 3 bytes, where building from a plain pointer would stop
    // after the "a".
    return std::string(literal, N - 1);
}

// A store's bytes after `sql` has changed them through SQLite itself: a
// file another program wrote into.
std::string rewritten(const std::string& written, const char* sql) {
    // The process id keeps test processes that run at the same time from using each other's copy.
    const std::string copy = std::filesystem::temp_directory_path() / ("rewritten-" + std::to_string(getpid()) + ".sqlite");
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << written;
    sqlite3* db = nullptr;
    sqlite3_open(copy.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before the file is read. If the store left the file in WAL mode, it is the close of
    // the last connection that brings the log's changes into the main file.
    sqlite3_close(db);
    const std::string text = readFile(copy);
    // The empty suffix removes the copy itself. remove only returns false for a name that does not
    // exist, so the journals need no check first.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(copy + suffix);
    return text;
}

// These go from text that was never a database to a file that starts with SQLite's magic bytes and
// breaks off after them, a store cut in half, and a sound database with another program's table.
// One byte is the smallest damaged file; a file of no bytes has its own test, since it can count
// as a new store.
const BadFileCase kBadFileCases[] = {
    {"Garbage",
     [](const std::string&) { return bytes("this is not a database, just some text that is long enough to look like a page\n"); }},
    {"BinaryNoise",
     [](const std::string&) { return bytes("\x00\xff\x13\x37\x00\x00\x10\x00 noise noise noise noise noise noise noise"); }},
    {"BrokenSQLiteHeader", [](const std::string&) { return bytes("SQLite format 3\0\xff\xff garbage after the magic bytes"); }},
    {"OneByte", [](const std::string&) { return std::string("x"); }},
    {"Torn", [](const std::string& written) { return written.substr(0, written.size() / 2); }},
    {"AnotherProgramsDatabase",
     [](const std::string&) {
         // SQLite itself makes this file, so nothing in it is damaged: it goes aside only because
         // its table is not the store's.
         const std::string other = std::filesystem::temp_directory_path() / ("other-" + std::to_string(getpid()) + ".db");
         sqlite3* db = nullptr;
         sqlite3_open(other.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE bookmarks (url TEXT); INSERT INTO bookmarks VALUES ('https://kozuna.example');",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
         const std::string text = readFile(other);
         std::filesystem::remove(other);
         return text;
     }},
};

// A row of another kind than the store writes, whichever kind it is: the
// whole file is damaged, never served in part.
const BadFileCase kRowKindCases[] = {
    {"ValueAnInteger", [](const std::string& written) {
         // An UPDATE that matches no row still returns SQLITE_OK, so "recent7" must be a key the
         // test wrote. Otherwise the file stays sound and the case fails for a reason that is hard
         // to see.
         return rewritten(written, "UPDATE defaults SET value = 42 WHERE key = 'recent7'");
     }},
    {"ValueAReal", [](const std::string& written) {
         return rewritten(written, "UPDATE defaults SET value = 4.5 WHERE key = 'recent7'");
     }},
    {"ValueAText", [](const std::string& written) {
         return rewritten(written, "UPDATE defaults SET value = 'x' WHERE key = 'recent7'");
     }},
    {"ValueBytesOfNoValue", [](const std::string& written) {
         // A blob, so the column type is right. It is the two bytes inside that are no value the
         // store can read.
         return rewritten(written, "UPDATE defaults SET value = x'ff00' WHERE key = 'recent7'");
     }},
    {"ValueNull", [](const std::string& written) {
         // The table is made again with a value column that admits NULL, and this row is the only
         // one in it.
         return rewritten(written, "DROP TABLE defaults; CREATE TABLE defaults (key TEXT PRIMARY KEY, value BLOB);"
                                   "INSERT INTO defaults VALUES ('recent7', NULL)");
     }},
    {"KeyBytes", [](const std::string& written) {
         // x'6b' is a blob literal, so the key is one byte of blob type where the store writes
         // text.
         return rewritten(written, "UPDATE defaults SET key = x'6b' WHERE key = 'recent7'");
     }},
};

// These rows run through the same body as the damaged files below, so one wrong row among 200 must
// give an empty store and the whole file set aside, unchanged.
INSTANTIATE_CASES(RowKinds, UserDefaultsBadFile, kRowKindCases,
                  [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_CASES(Cases, UserDefaultsBadFile, kBadFileCases,
                  [](const auto& info) { return std::string(info.param.name); });

// An empty store is what a start stopped before SQLite wrote its first page
// leaves: it holds nothing, so it is a new store, unsaid, and what is then
// set is kept. Beside a journal that holds something it is no such start's,
// and goes aside with the journal.
TEST_F(UserDefaultsTest, AnEmptyStoreIsANewOneUnsaidUnlessAJournalHoldsSomethingBesideIt) {
    struct Case {
        const char* name;
        const char* journal;  // beside the empty store, with a few bytes; none for nullptr
        bool setAside;
    };
    // The rounds share one home folder, so each clears what the last one left before it sets up
    // its own files.
    for (const Case& c : {Case{"alone", nullptr, false}, Case{"beside a journal", "-journal", true},
                          Case{"beside a log", "-wal", true}}) {
        SCOPED_TRACE(c.name);
        // The prefix covers the store, its journals and the set-aside copies. With the copies gone
        // the numbering starts at 1 again, which the expected name relies on.
        for (const auto& entry : std::filesystem::directory_iterator(home_.path()))
            if (entry.path().filename().string().starts_with("store.")) std::filesystem::remove(entry.path());
        // Opening with trunc and writing nothing leaves a file of zero bytes.
        std::ofstream(storePath(), std::ios::binary | std::ios::trunc);
        if (c.journal) std::ofstream(storePath() + c.journal, std::ios::binary) << "left by something else";
        testing::internal::CaptureStderr();
        {
            UserDefaults store(storePath());
            const std::string log = testing::internal::GetCapturedStderr();
            if (c.setAside) {
                EXPECT_EQ(log, "UserDefaults: " + storePath() + " is empty; set aside as " + home_.path() +
                                   "/store.set-aside-1.sqlite, the store starts empty\n");
            } else {
                EXPECT_EQ(log, "");
            }
            EXPECT_TRUE(store.isPersistent());
            EXPECT_TRUE(store.set("LaunchCount", 1));
        }
        testing::internal::CaptureStderr();
        UserDefaults reopened(storePath());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(reopened.integer("LaunchCount"), 1) << "the store is kept";
        // The copy must exist when the store was set aside, and must not exist when the empty file
        // was taken as a new store.
        EXPECT_EQ(std::filesystem::exists(home_.path() + "/store.set-aside-1.sqlite"), c.setAside);
    }
}

TEST_F(UserDefaultsTest, AFolderInPlaceOfTheFileIsSetAsideNotACrash) {
    std::filesystem::create_directory(storePath());
    testing::internal::CaptureStderr();
    UserDefaults store(storePath());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(" is not a file; set aside as "), std::string::npos);
    // The folder is moved and not replaced or emptied: what stands under the set-aside name is
    // still a folder.
    EXPECT_TRUE(std::filesystem::is_directory(home_.path() + "/store.set-aside-1.sqlite"));
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.set("key", "kept"));
    EXPECT_EQ(UserDefaults(storePath() + "").string("key"), "kept");
}

// ---- Anything but a file in the store's or a journal's place: set aside unread, never followed.

struct NotAFileCase {
    const char* name;
    // Empty for the store's own name. Otherwise it is added to the store's whole file name, so
    // "-wal" gives store.sqlite-wal.
    const char* suffix;  // of the name it stands at: the store's, or a journal's
    // Puts it at `file`; `sound` is a whole store of "kept" outside the folder.
    void (*make)(const std::string& file, const std::string& sound);
    // The reason as the log line gives it. "<store>" stands for the store's path, which is not
    // known until the test has its home folder.
    const char* why;
    friend void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.name; }
};

// The links show that the entry itself is judged and not what it points at: a link to a perfectly
// good store is refused just like one that points at nothing.
const NotAFileCase kNotAFileCases[] = {
    {"APipe", "", [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0600); }, "is not a file"},
    {"ALinkToASoundStore", "",
     [](const std::string& file, const std::string& sound) { std::filesystem::create_symlink(sound, file); },
     "is not a file"},
    {"ADanglingLink", "",
     [](const std::string& file, const std::string& sound) { std::filesystem::create_symlink(sound + ".gone", file); },
     "is not a file"},
    {"AFolderForItsJournal", "-wal",
     [](const std::string& file, const std::string&) { std::filesystem::create_directory(file); },
     "has a journal that is not a file (<store>-wal)"},
    {"APipeForItsIndex", "-shm", [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0600); },
     "has a journal that is not a file (<store>-shm)"},
    {"ALinkForItsJournal", "-wal",
     [](const std::string& file, const std::string& sound) { std::filesystem::create_symlink(sound, file); },
     "has a journal that is not a file (<store>-wal)"},
    // The rollback journal SQLite reads before any page: a pipe would hold the
    // start for good, a link would leave the store unwritable on every run.
    {"APipeForItsRollbackJournal", "-journal",
     [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0600); },
     "has a journal that is not a file (<store>-journal)"},
    {"ALinkForItsRollbackJournal", "-journal",
     [](const std::string& file, const std::string& sound) { std::filesystem::create_symlink(sound, file); },
     "has a journal that is not a file (<store>-journal)"},
};

class UserDefaultsNotAFile : public UserDefaultsTest, public WithCase<NotAFileCase> {};

CASE_TEST(UserDefaultsNotAFile, IsSetAsideWithItsStoreAndANewStoreKeepsWhatIsThenSet) {
    const auto& c = GetParam();
    const std::string sound = home_.path() + "/elsewhere.sqlite";
    { ASSERT_TRUE(UserDefaults(sound).set("key", "kept")); }
    // Remembered before the link is made, so that a write through the link would show as a
    // difference at the end.
    const std::string soundBytes = readFile(sound);
    // A journal needs a store to stand beside, so one is written first. For an empty suffix the
    // store's name must stay free, or the pipe or link could not be made there.
    if (*c.suffix) { ASSERT_TRUE(UserDefaults(storePath()).set("key", "earlier")); }
    c.make(storePath() + c.suffix, sound);
    std::string why = c.why;
    // 7 is the length of "<store>".
    if (const auto at = why.find("<store>"); at != std::string::npos) why.replace(at, 7, storePath());
    const std::string aside = home_.path() + "/store.set-aside-1.sqlite";
    testing::internal::CaptureStderr();
    {
        ::alarm(60);  // a start that waits on what stands there fails the program rather than hold it
        UserDefaults store(storePath());
        ::alarm(0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "UserDefaults: " + storePath() + " " + why +
                                                              "; set aside as " + aside + ", the store starts empty\n");
        EXPECT_TRUE(store.isPersistent());
        // If the link had been followed this would read "kept", and if the store had been used
        // with its odd journal it would read "earlier".
        EXPECT_EQ(store.string("key"), std::nullopt) << "nothing is read through it";
        EXPECT_TRUE(store.set("key", "new"));
    }
    // symlink_status looks at the entry itself. A plain exists would follow a dangling link and
    // report that nothing is there.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside + c.suffix))) << "it moved with the store";
    EXPECT_EQ(readFile(sound), soundBytes) << "what a link points at is not written";
    EXPECT_EQ(UserDefaults(storePath()).string("key"), "new");
}

INSTANTIATE_CASES(Cases, UserDefaultsNotAFile, kNotAFileCases, [](const auto& info) { return std::string(info.param.name); });

// ---- A set-aside that did not end whole leaves the store where it is, and the run in memory.

struct UnfinishedSetAsideCase {
    const char* name;
    // Compared with the step name DataDirectory hands to the fault function, so it must match that
    // name letter for letter.
    const char* step;  // the step failed with EIO
    const char* but;   // what the line says failed, "<store>" standing for the store's path
    friend void PrintTo(const UnfinishedSetAsideCase& c, std::ostream* os) { *os << c.name; }
};

// Both steps fail after the store's own file has moved: the line already says where it was set
// aside, and its old path is empty at the end of the test.
const UnfinishedSetAsideCase kUnfinishedSetAsideCases[] = {
    {"AJournalThatCannotFollow", "move companion", "its journal <store>-wal could not follow it (Input/output error)"},
    {"AFolderNotFlushed", "flush folder", "the folder could not be flushed (Input/output error)"},
};

class UserDefaultsUnfinishedSetAside : public UserDefaultsTest, public WithCase<UnfinishedSetAsideCase> {
protected:
    // The fault is set for the whole process and would reach the tests that follow. TearDown also
    // runs when an ASSERT ends the body early.
    void TearDown() override { DataDirectory::setFaultForTesting({}); }
};

CASE_TEST(UserDefaultsUnfinishedSetAside, IsSaidOnTheStoresLineAndNoNewStoreIsMade) {
    const auto& c = GetParam();
    std::ofstream(storePath()) << "this is no store at all, and long enough to be read as one";
    // Without a journal beside the store there would be nothing to carry along, and the "move
    // companion" step could not fail.
    std::ofstream(storePath() + "-wal") << "its journal";
    // Returning 0 lets the other steps go on as usual, so exactly the named one fails.
    DataDirectory::setFaultForTesting([&c](std::string_view step, const std::string&) { return step == c.step ? EIO : 0; });
    std::string but = c.but;
    if (const auto at = but.find("<store>"); at != std::string::npos) but.replace(at, 7, storePath());
    testing::internal::CaptureStderr();
    UserDefaults store(storePath());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "UserDefaults: " + storePath() + " is not a store (it is no SQLite file); set aside as " + home_.path() +
                  "/store.set-aside-1.sqlite, but " + but + "; values are kept in memory only\n");
    EXPECT_FALSE(store.isPersistent());
    // The result of set says whether the change is on disk, not whether it took effect: the store
    // serves the new value although it returned false.
    EXPECT_FALSE(store.set("key", "in memory")) << "a change never written is not kept";
    EXPECT_FALSE(store.isKept());
    EXPECT_EQ(store.string("key"), "in memory");
    EXPECT_FALSE(std::filesystem::exists(storePath())) << "no store is made where its journal may be played";
}

INSTANTIATE_CASES(Cases, UserDefaultsUnfinishedSetAside, kUnfinishedSetAsideCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Its set-aside name, with a journal's suffix, is longer than any file system allows.
TEST_F(UserDefaultsTest, AStoreThatCannotBeSetAsideStaysWhereItIsAndTheRunGoesOnInMemory) {
    // The name is 240 + 7 = 247 characters, within the usual limit of 255, so the file can be
    // made. With ".set-aside-1" put in it grows by 12 to 259 and the move fails with "File name
    // too long". A shorter run of letters could let the move succeed.
    const std::string store = home_.path() + "/" + std::string(240, 's') + ".sqlite";
    const std::string damaged = "this is no store at all, and long enough to be read as one";
    std::ofstream(store) << damaged;
    testing::internal::CaptureStderr();
    ::alarm(60);  // a search that never ends fails the program rather than hold it
    UserDefaults defaults(store);
    ::alarm(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "UserDefaults: cannot use " + store +
                  " (is not a store (it is no SQLite file) and cannot be set aside: File name too long); starting "
                  "empty, values are kept in memory only\n");
    EXPECT_FALSE(defaults.isPersistent());
    EXPECT_FALSE(defaults.set("key", "in memory")) << "a change never written is not kept";
    EXPECT_FALSE(defaults.isKept());
    EXPECT_EQ(defaults.string("key"), "in memory");
    // Nothing was written over the damaged file, although it still stands at the path the store
    // was opened on.
    EXPECT_EQ(readFile(store), damaged) << "left where it is, as it was";
}

TEST_F(UserDefaultsTest, HalfWrittenCopiesOfItsOwnAreGoneAtItsStartAndOthersStay) {
    // The first is a copy of this store's own. The second has the same ending but belongs to
    // another file, and the third starts with the store's name but has no ".partial-" after it.
    // Only the first may go.
    for (const char* name : {"store.sqlite.partial-Ab12Cd", "keychain.json.partial-Ab12Cd", "store.sqlite-wal.old"})
        std::ofstream(home_.path() + "/" + name) << "x";
    UserDefaults store(storePath());
    EXPECT_FALSE(std::filesystem::exists(home_.path() + "/store.sqlite.partial-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(home_.path() + "/keychain.json.partial-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(home_.path() + "/store.sqlite-wal.old"));
}

// ---- A store that cannot be written.

struct UnwritableStoreCase {
    const char* name;
    bool folder;  // the folder cannot be written, else the file itself
    friend void PrintTo(const UnwritableStoreCase& c, std::ostream* os) { *os << c.name; }
};

class UserDefaultsUnwritable : public UserDefaultsTest, public WithCase<UnwritableStoreCase> {};

CASE_TEST(UserDefaultsUnwritable, IsReadSaysSoOnceLeavesNoJournalsAndTheNextStoreKeepsItsChange) {
    const auto& c = GetParam();
    {
        UserDefaults first(storePath());
        ASSERT_TRUE(first.set("LaunchCount", 7));
    }
    // Read after the first store has closed, as the state to which the file is held at the end of
    // the unwritable stretch.
    const std::string before = readFile(storePath());
    {
        ScopedUnwritable unwritable(c.folder ? home_.path() : storePath());
        // If the folder or file can still be written, the test would prove nothing, so it is
        // skipped and not failed.
        if (!unwritable.holds()) GTEST_SKIP() << "no way to make a file unwritable here";
        testing::internal::CaptureStderr();
        {
            UserDefaults store(storePath());
            EXPECT_EQ(store.integer("LaunchCount"), 7) << "what was kept is read";
            EXPECT_FALSE(store.isPersistent());
            // The loop tries 8, 9 and 10. Each is refused by the disk but replaces the one before
            // in memory, which is why 10 is read next.
            for (int i = 0; i < 3; ++i) EXPECT_FALSE(store.set("LaunchCount", 8 + i));
            EXPECT_EQ(store.integer("LaunchCount"), 10) << "the change is served from memory";
            EXPECT_FALSE(store.isKept()) << "no screen may say it is done";
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_TRUE(log.starts_with("UserDefaults: cannot write " + storePath() + " (")) << log;
        EXPECT_TRUE(log.ends_with("); its values are read, changes are kept in memory and tried again at the next "
                                  "write, in the background and at quit\n"))
            << log;
        EXPECT_FALSE(std::filesystem::exists(storePath() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(storePath() + "-shm"));
        // The held 10 never reached the file, not even when the store closed.
        EXPECT_EQ(readFile(storePath()), before) << "the file is as it was";
    }
    {
        // Opened once the file can be written again. This store knows nothing of the changes the
        // earlier one held, and its own write goes through as usual.
        UserDefaults writable(storePath());
        EXPECT_TRUE(writable.set("LaunchCount", 11));
    }
    EXPECT_EQ(UserDefaults(storePath()).integer("LaunchCount"), 11);
}

const UnwritableStoreCase kUnwritableStoreCases[] = {{"TheFile", false}, {"TheFolder", true}};

INSTANTIATE_CASES(Cases, UserDefaultsUnwritable, kUnwritableStoreCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A store opened read-only holds its change unkept, and each try again opens
// it for writing anew: once the file can be written, the change is kept.
struct ReadOnlyRetryCase {
    const char* name;
    bool folder;
    // Returns whether the held change is on disk after one of the three occasions for a new try:
    // the background, the next write or the quit.
    std::function<bool(UserDefaults&)> tryAgain;
    Variant region;  // what the store reads once kept
    friend void PrintTo(const ReadOnlyRetryCase& c, std::ostream* os) { *os << c.name; }
};

class UserDefaultsReadOnlyRetry : public UserDefaultsTest, public WithCase<ReadOnlyRetryCase> {};

CASE_TEST(UserDefaultsReadOnlyRetry, HoldsTheChangeUnkeptAndKeepsItOnceTheFileCanBeWritten) {
    const auto& c = GetParam();
    {
        UserDefaults first(storePath());
        ASSERT_TRUE(first.set("LaunchCount", 7));
    }
    // Optional so that the store can be opened while the file is unwritable and still be alive
    // after that scope has ended. The retry has to happen in the same store that holds the change.
    std::optional<UserDefaults> store;
    {
        ScopedUnwritable unwritable(c.folder ? home_.path() : storePath());
        if (!unwritable.holds()) GTEST_SKIP() << "no way to make a file unwritable here";
        testing::internal::CaptureStderr();
        store.emplace(storePath());
        EXPECT_FALSE(store->set("debugHost", "dev.example.com"));
        // A try that fails again must add no second line, so this call is inside the capture whose
        // lines are counted.
        EXPECT_FALSE(store->keepHeld()) << "still read-only";
        EXPECT_FALSE(store->isKept());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
    testing::internal::CaptureStderr();
    EXPECT_TRUE(c.tryAgain(*store));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "UserDefaults: the changes are kept in " + storePath() + " again\n");
    EXPECT_TRUE(store->isKept());
    EXPECT_TRUE(store->isPersistent());
    // Closes the store before the file is opened again, so what is read next comes from the disk.
    store.reset();
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.string("debugHost"), "dev.example.com");
    EXPECT_EQ(reopened.integer("LaunchCount"), 7) << "what the file held stays";
    // Only the case that retries by writing sets "Region". For the others the key is absent, and
    // object gives the null value that Variant() stands for.
    EXPECT_EQ(reopened.object("Region"), c.region);
}

const ReadOnlyRetryCase kReadOnlyRetryCases[] = {
    {"TheFileInTheBackground", false, [](UserDefaults& store) {
         (void)KeptFile::keepEveryHeld(false);
         // The call before is not handed this store, so the answer is taken from the store itself:
         // it must be among those that KeptFile tries again.
         return store.isKept();
     }, Variant()},
    {"TheFolderAtTheNextWrite", true, [](UserDefaults& store) { return store.set("Region", "seoul"); },
     Variant("seoul")},
    {"TheFileAtQuit", false, [](UserDefaults& store) { return store.keepHeld(true); }, Variant()},
};

INSTANTIATE_CASES(Cases, UserDefaultsReadOnlyRetry, kReadOnlyRetryCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- A write that fails (here another writer holding the store's lock past
// the store's wait, as a full disk refuses a write) holds the change in
// memory, said once, and keeps it once a later write, the background or
// the quit finds the store writable again.

// Another program writing the store: no write of the store's can go through
// until it ends.
class StoreWriter {
public:
    explicit StoreWriter(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. The transaction writes nothing, so only the lock matters. If it cannot be
        // had, holds() is false and a test must stop, as its refusal would not come about.
        holds_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreWriter() {
        // Gives the lock back before closing, so the store's next write can go through once this
        // object is gone.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    // Two copies would each close the same connection.
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;
    bool holds() const { return holds_; }

private:
    sqlite3* db_ = nullptr;
    bool holds_ = false;
};

struct HeldWriteCase {
    const char* name;
    // The change the disk refuses, on a store holding "LaunchCount" 7.
    std::function<bool(UserDefaults&)> change;
    std::function<bool(UserDefaults&)> tryAgain;
    Variant launchCount;  // what the store reads once kept
    Variant region;
};

class UserDefaultsHeldWrite : public UserDefaultsTest, public WithCase<HeldWriteCase> {};

CASE_TEST(UserDefaultsHeldWrite, IsServedForTheRunSaidOnceAndKeptOnceAWriteGoesThrough) {
    const auto& c = GetParam();
    {
        UserDefaults store(storePath());
        ASSERT_TRUE(store.set("LaunchCount", 7));
        {
            // The scope decides the order: the change is refused while `other` holds the lock, and
            // the try again comes only after its destructor has released it.
            StoreWriter other(storePath());
            ASSERT_TRUE(other.holds());
            testing::internal::CaptureStderr();
            EXPECT_FALSE(c.change(store));
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(store.isKept());
            // A removal is served from memory as well: the case that removes the key expects the
            // null value here, though the file still holds 7.
            EXPECT_EQ(store.object("LaunchCount"), c.launchCount) << "the change is served from memory";
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_TRUE(log.starts_with("UserDefaults: cannot write " + storePath() + " (database is locked)")) << log;
            EXPECT_TRUE(log.ends_with("; changes are kept in memory and tried again at the next write, in the "
                                      "background and at quit\n"))
                << log;
        }
        testing::internal::CaptureStderr();
        EXPECT_TRUE(c.tryAgain(store));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "UserDefaults: the changes are kept in " + storePath() + " again\n");
        EXPECT_TRUE(store.isKept());
    }
    UserDefaults reopened(storePath());
    // The reopen must agree with what memory served while the write was held.
    EXPECT_EQ(reopened.object("LaunchCount"), c.launchCount);
    EXPECT_EQ(reopened.object("Region"), c.region);
}

// The occasion for a new try need not change anything itself: removing "Region", which was never
// written, still carries the held removal to disk. Where LaunchCount is not touched it stays at
// the 7 the test starts with.
const HeldWriteCase kHeldWriteCases[] = {
    {"ASetKeptAtTheNextWrite", [](UserDefaults& store) { return store.set("LaunchCount", 8); },
     [](UserDefaults& store) { return store.set("Region", "seoul"); }, Variant(8), Variant("seoul")},
    {"ARemovalKeptAtTheNextRemovalOfNothing", [](UserDefaults& store) { return store.remove("LaunchCount"); },
     [](UserDefaults& store) { return store.remove("Region"); }, Variant(), Variant()},
    {"ASetKeptInTheBackground", [](UserDefaults& store) { return store.set("Region", "busan"); },
     [](UserDefaults& store) { return store.keepHeld(); }, Variant(7), Variant("busan")},
    {"ARemovalKeptAtQuit", [](UserDefaults& store) { return store.remove("LaunchCount"); },
     [](UserDefaults& store) { return store.keepHeld(true); }, Variant(), Variant()},
};

INSTANTIATE_CASES(Cases, UserDefaultsHeldWrite, kHeldWriteCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDefaultsTest, AWriteStillRefusedAtQuitSaysTheChangesAreKeptInMemoryOnly) {
    UserDefaults store(storePath());
    ASSERT_TRUE(store.set("LaunchCount", 7));
    // Held until the end of the test, so the try at quit meets the same lock as the write before
    // it.
    StoreWriter other(storePath());
    ASSERT_TRUE(other.holds());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.set("LaunchCount", 8));
    // The first refusal's line promises further tries and is dropped here, so the next capture
    // holds only what the quit says.
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    // true marks the last try, so the line no longer promises another one.
    EXPECT_FALSE(store.keepHeld(true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "UserDefaults: cannot write " + storePath() + " (database is locked); changes are kept in memory only\n");
}

// ---- Two stores on one file: a change one holds is tried again only over
// what the file held as it was first held, never over what the other wrote
// since, which the first then reads too.

TEST_F(UserDefaultsTest, ATryAgainNeverWritesOverWhatAnotherStoreOfTheFileWroteSince) {
    UserDefaults first(storePath());
    ASSERT_TRUE(first.set("k", "a1"));
    ASSERT_TRUE(first.set("mine", "m1"));
    {
        StoreWriter other(storePath());
        ASSERT_TRUE(other.holds());
        testing::internal::CaptureStderr();
        // The store now holds k = a2 over the a1 in the file, and below likewise mine = m2 over
        // m1. What the file held at this moment decides later whether the change may still be
        // written.
        EXPECT_FALSE(first.set("k", "a2"));
        EXPECT_FALSE(first.set("mine", "m2"));
        testing::internal::GetCapturedStderr();
    }
    UserDefaults second(storePath());
    EXPECT_EQ(second.string("k"), "a1");
    // From here the file has b3 for k, no longer the a1 that the first store's held change was
    // made over. "mine" is still m1.
    ASSERT_TRUE(second.set("k", "b3"));
    testing::internal::CaptureStderr();
    // Writing an unrelated key sets off the try again. For k the file's b3 differs from a1, so the
    // held a2 gives way. For mine it still finds m1, so m2 is written. The new key j goes in as
    // well.
    EXPECT_TRUE(first.set("j", "x"));
    testing::internal::GetCapturedStderr();
    // Kept means that nothing is waiting any more, even though a2 was given up and not written.
    EXPECT_TRUE(first.isKept());
    EXPECT_EQ(first.string("k"), "b3") << "the newer value is read";
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.string("k"), "b3");
    EXPECT_EQ(reopened.string("mine"), "m2") << "what only the first changed is kept";
    EXPECT_EQ(reopened.string("j"), "x");
}

// ---- The process-wide store.

class StandardUserDefaults : public testing::Test {
protected:
    // The process-wide store outlives a single test, so it is reopened before and after each one.
    // TearDown runs when the body's temporary homes are already gone, so no later test is left
    // with a store in one of them.
    void SetUp() override { UserDefaults::reopenStandardForTesting(); }
    void TearDown() override { UserDefaults::reopenStandardForTesting(); }
};

TEST_F(StandardUserDefaults, LivesInTheDataFolderPrivatelyAndFollowsItWhenReopened) {
    ScopedTempHome first;
    EXPECT_TRUE(UserDefaults::standard().set("debugHost", "dev.example.com"));
    const std::string file = first.path() + "/UserDefaults.sqlite";
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask keeps the nine permission bits: reading and writing for the owner, nothing for
    // group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Without this the value could come from the store still in memory. After it, the value has to
    // be read from the file.
    UserDefaults::reopenStandardForTesting();
    EXPECT_EQ(UserDefaults::standard().string("debugHost"), "dev.example.com");

    {
        ScopedTempHome second;
        // The new home alone changes nothing for a store that is already open. Only reopening
        // makes it look at the data folder again, where it finds none of the first home's keys.
        UserDefaults::reopenStandardForTesting();
        EXPECT_FALSE(UserDefaults::standard().hasKey("debugHost"));
        UserDefaults::reopenStandardForTesting();
    }
    // The second home is gone, so the data folder is the first one again and its file still holds
    // what was set at the start.
    UserDefaults::reopenStandardForTesting();
    EXPECT_EQ(UserDefaults::standard().string("debugHost"), "dev.example.com");
}

}  // namespace

}  // namespace user_defaults_tests
