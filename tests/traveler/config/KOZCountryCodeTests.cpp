/*
 * Checks how the country code list is parsed, titled, given a default entry and loaded from its
 * resource file. The parsing cases work on texts alone, while the loading tests go through the
 * bundled file or a temporary folder named by KOZ_RESOURCES. That folder object must outlive the
 * loads made in it, since its destructor puts the variable back and deletes the files. Unreadable
 * resources are expected to give an empty list and a reason on stderr, not a failure.
 */
#include "traveler/config/KOZCountryCode.h"

#include "platform/foundation/system/Bundle.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The button title holds both the name and the code, so comparing titles compares both fields at
// once.
std::vector<std::string> titles(const std::vector<KOZCountryCode>& codes) {
    std::vector<std::string> shown;
    for (const auto& code : codes) shown.push_back(code.buttonTitle());
    return shown;
}

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
};

class CountryCodeParse : public CaseTest<ParseCase> {};

CASE_TEST(CountryCodeParse, KeepsWellFormedLinesAndSkipsTheRest) {
    EXPECT_EQ(titles(KOZCountryCodes::parse(GetParam().text)), GetParam().expected);
}

// A line counts when it has a name, a tab and a code of digits, once outer blanks and a leading
// plus are taken off. In CodeThatIsNotDigits the codes "", "JP" and "8 6" each drop their line and
// only 886 is left. With two tabs in a row the code is the empty text between them, so the 1 after
// the second tab does not rescue the line.
const ParseCase kParseCases[] = {
    {"TrailingLineFeedGivesNoEmptyEntry", "미국\t1\n일본\t81\n", {"미국 (+1)", "일본 (+81)"}},
    {"NoTrailingLineFeed", "미국\t1\n일본\t81", {"미국 (+1)", "일본 (+81)"}},
    {"CarriageReturns", "미국\t1\r\n일본\t81\r\n", {"미국 (+1)", "일본 (+81)"}},
    {"BlankLinesAndLinesWithoutTab", "\n미국 1\n\n일본\t81\n\n", {"일본 (+81)"}},
    {"PlusAndBlanksAroundTheFields", " 대한민국 \t +82 \n", {"대한민국 (+82)"}},
    {"CodeThatIsNotDigits", "미국\t\n일본\tJP\n중국\t8 6\n대만\t886\n", {"대만 (+886)"}},
    {"EmptyName", "\t82\n", {}},
    {"TextAfterASecondTabIsIgnored", "A\t1\tignored\n미국\t1\t2\t3\n", {"A (+1)", "미국 (+1)"}},
    {"NothingBetweenTheTabs", "미국\t\t1\n", {}},
    {"Empty", "", {}},
    {"OnlyLineFeeds", "\n\n\n", {}},
};

INSTANTIATE_CASES(KOZCountryCodeTests, CountryCodeParse, kParseCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZCountryCodeTests, TitlesOfTheButtonAndThePickerRow) {
    const KOZCountryCode korea{"대한민국", "82"};
    EXPECT_EQ(korea.buttonTitle(), "대한민국 (+82)");
    EXPECT_EQ(korea.rowTitle(), "대한민국 82");
}

TEST(KOZCountryCodeTests, DefaultIsTheThirdEntryOrTheLastOfAShorterList) {
    struct Case {
        std::size_t count;
        // The index is the smaller of the count and 3, less one: 2 entries give 1, 50 give 2, and
        // none gives no index.
        std::optional<std::size_t> expected;
    } cases[] = {{0, std::nullopt}, {1, 0}, {2, 1}, {3, 2}, {50, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(KOZCountryCodes::defaultIndex(std::vector<KOZCountryCode>(c.count, {"미국", "1"})), c.expected);
    }
}

TEST(KOZCountryCodeTests, TheBundledListStartsFromKoreaAndEveryLineReads) {
    const auto codes = KOZCountryCodes::load();
    ASSERT_GE(codes.size(), 3u);
    // Index 2 is also what defaultIndex answers for a list of three or more, so this order makes
    // Korea the default.
    EXPECT_EQ(codes[2], (KOZCountryCode{"대한민국", "82"}));

    std::ifstream file(std::filesystem::path(Bundle::main().resourcePath()) / KOZCountryCodes::resourceName);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Counting line feeds counts lines only because the text ends in one, as checked above. Equal
    // numbers then mean that parsing dropped no line of the bundled file.
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::set<std::string> names;
    for (const auto& code : codes) names.insert(code.name);
    // A name that occurred twice would leave the set smaller than the list.
    EXPECT_EQ(names.size(), codes.size());
}

// A resources folder of the test's own, named by KOZ_RESOURCES while it runs.
class CountryCodeFolder {
public:
    CountryCodeFolder() {
        // mkdtemp writes the chosen name over the six X's, so it needs a buffer of its own that
        // can be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "koz-country-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // gave.
        if (const char* previous = std::getenv("KOZ_RESOURCES")) previous_ = previous;
        setenv("KOZ_RESOURCES", folder_.c_str(), 1);
    }
    ~CountryCodeFolder() {
        if (previous_) {
            setenv("KOZ_RESOURCES", previous_->c_str(), 1);
        } else {
            // A variable that was not set before is removed, since an empty value is not the same
            // as none.
            unsetenv("KOZ_RESOURCES");
        }
        // The overload taking an error code reports a failed removal without throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path file() const { return folder_ / KOZCountryCodes::resourceName; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};

TEST(CountryCodeFile, IsReadAnewOnEveryLoad) {
    CountryCodeFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before load
    // reads it. The second stream truncates the file, which leaves Japan as its only entry.
    std::ofstream(folder.file()) << "미국\t1\n";
    EXPECT_EQ(titles(KOZCountryCodes::load()), std::vector<std::string>{"미국 (+1)"});
    std::ofstream(folder.file()) << "일본\t81\n";
    EXPECT_EQ(titles(KOZCountryCodes::load()), std::vector<std::string>{"일본 (+81)"});
}

struct UnreadableCase {
    const char* name;
    // Puts something under the resource's path before the first load; the Missing case leaves the
    // path empty.
    void (*make)(const std::string& file);
    const char* why;  // in the line that names the file
    bool logged;      // "loadCountryCode error" in the debug log
};

// A pipe without a writer blocks whoever opens it for plain reading, so that case would hang if
// load opened it like a file. PastItsCap writes a single byte more than the cap. Only the missing
// file goes without the debug log line.
const UnreadableCase kUnreadableCases[] = {
    {"Missing", [](const std::string&) {}, "No such file or directory", false},
    {"AFolder", [](const std::string& file) { std::filesystem::create_directory(file); }, "is not a file", true},
    {"APipe", [](const std::string& file) { ::mkfifo(file.c_str(), 0600); }, "is not a file", true},
    {"ADevice", [](const std::string& file) { std::filesystem::create_symlink("/dev/null", file); }, "is not a file",
     true},
    {"PastItsCap",
     [](const std::string& file) { std::ofstream(file) << std::string(KOZCountryCodes::maximumFileSize + 1, 'x'); },
     "is larger than 1048576 bytes", true},
};

class CountryCodeUnreadable : public CaseTest<UnreadableCase> {};

// Each load reads the file anew; the line naming it is said once.
CASE_TEST(CountryCodeUnreadable, GivesAnEmptyListAndSaysOnceWhichFileAndWhy) {
    const auto& c = GetParam();
    CountryCodeFolder folder;
    c.make(folder.file().string());
    ScopedKOZLogCapture log;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(KOZCountryCodes::load().empty());
    EXPECT_TRUE(KOZCountryCodes::load().empty());
    // The whole of stderr is compared after two loads, so a second copy of the line would fail.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Bundle: cannot read the resource " + folder.file().string() + " (" + c.why + ")\n");
    // Unlike the stderr line, the debug log line comes with each load, hence two of them.
    const std::vector<std::string> logged(c.logged ? 2 : 0, "[\"loadCountryCode error\"]");
    EXPECT_EQ(log.lines(), logged);
}

INSTANTIATE_CASES(Cases, CountryCodeUnreadable, kUnreadableCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
