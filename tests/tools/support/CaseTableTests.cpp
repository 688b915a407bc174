#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace case_table_tests {
namespace {

struct RowCase {
    const char* name;
    int value;
};

std::string rowName(const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; }

// The names registered under a suite, sorted.
std::vector<std::string> registeredTests(const std::string& suite) {
    std::vector<std::string> names;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& each = *unit.GetTestSuite(i);
        if (each.name() != suite) continue;
        for (int j = 0; j < each.total_test_count(); ++j) names.emplace_back(each.GetTestInfo(j)->name());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string currentTestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// A table added before its test, the fixture reading its row as it is made.
const RowCase kRows[] = {{"First", 1}, {"Second", 2}, {"Third", 3}};

class TableBeforeTest : public CaseTest<RowCase> {
protected:
    TableBeforeTest() : valueWhenMade_(GetParam().value) {}
    void SetUp() override { valueInSetUp_ = GetParam().value; }
    int valueWhenMade_;
    int valueInSetUp_ = 0;
};

INSTANTIATE_CASES(Rows, TableBeforeTest, kRows, rowName);

CASE_TEST(TableBeforeTest, RunsEachRowInAFixtureMadeForIt) {
    EXPECT_EQ(currentTestName(), std::string("RunsEachRowInAFixtureMadeForIt/") + GetParam().name);
    EXPECT_STREQ(::testing::UnitTest::GetInstance()->current_test_info()->value_param(), GetParam().name);
    EXPECT_EQ(valueWhenMade_, GetParam().value);
    EXPECT_EQ(valueInSetUp_, GetParam().value);
}

// Two tables of one suite, added after its tests; one of them made by a call
// whose rows are gone once the registration has copied them.
std::vector<RowCase> madeRows() { return {{"Made", 40}, {"Given", 2}}; }

class TwoTables : public CaseTest<RowCase> {};

CASE_TEST(TwoTables, SeesItsRow) { EXPECT_EQ(currentTestName(), std::string("SeesItsRow/") + GetParam().name); }
CASE_TEST(TwoTables, SeesItsValue) { EXPECT_GT(GetParam().value, 0); }

INSTANTIATE_CASES(Small, TwoTables, {RowCase{"One", 1}}, rowName);
INSTANTIATE_CASES(Made, TwoTables, madeRows(), rowName);

// Rows named by their index, beside a fixture of its own.
class Base : public ::testing::Test {
protected:
    int base_ = 7;
};
class IndexNamed : public Base, public WithCase<int> {};

CASE_TEST(IndexNamed, AddsToItsBase) { EXPECT_EQ(base_ + GetParam(), currentTestName() == "AddsToItsBase/0" ? 8 : 9); }

INSTANTIATE_CASES(Braced, IndexNamed, {1, 2});

// A table whose rows read a static made after it, as a table may read a
// static of another file: its rows are made once every static is.
extern const std::string kMadeAfterTheTable;
std::vector<RowCase> rowsReadingALaterStatic() { return {{kMadeAfterTheTable.c_str(), 1}}; }

class ReadsALaterStatic : public CaseTest<RowCase> {};

CASE_TEST(ReadsALaterStatic, SeesItMade) { EXPECT_STREQ(GetParam().name, "MadeLater"); }

INSTANTIATE_CASES(Later, ReadsALaterStatic, rowsReadingALaterStatic(), rowName);

const std::string kMadeAfterTheTable = "MadeLater";

}  // namespace

// Two fixtures of one name in two namespaces, each with its own row type:
// each test pairs with its own fixture's table only.
namespace first_of_two {
class SameName : public CaseTest<int> {};
CASE_TEST(SameName, ReadsANumber) { EXPECT_EQ(GetParam(), 5); }
INSTANTIATE_CASES(Numbers, SameName, {5});
}  // namespace first_of_two

namespace second_of_two {
class SameName : public CaseTest<std::string> {};
CASE_TEST(SameName, ReadsAText) { EXPECT_EQ(GetParam(), "five"); }
INSTANTIATE_CASES(Texts, SameName, {std::string("five")});
}  // namespace second_of_two

namespace {

TEST(CaseTable, RegistersEveryTestForEveryRowOfEveryTableUnderGoogleTestsNames) {
    EXPECT_EQ(registeredTests("Rows/TableBeforeTest"),
              (std::vector<std::string>{"RunsEachRowInAFixtureMadeForIt/First", "RunsEachRowInAFixtureMadeForIt/Second",
                                        "RunsEachRowInAFixtureMadeForIt/Third"}));
    EXPECT_EQ(registeredTests("Small/TwoTables"), (std::vector<std::string>{"SeesItsRow/One", "SeesItsValue/One"}));
    EXPECT_EQ(registeredTests("Made/TwoTables"),
              (std::vector<std::string>{"SeesItsRow/Given", "SeesItsRow/Made", "SeesItsValue/Given", "SeesItsValue/Made"}));
    EXPECT_EQ(registeredTests("Braced/IndexNamed"), (std::vector<std::string>{"AddsToItsBase/0", "AddsToItsBase/1"}));
    EXPECT_EQ(registeredTests("Later/ReadsALaterStatic"), (std::vector<std::string>{"SeesItMade/MadeLater"}));
    EXPECT_EQ(registeredTests("Numbers/SameName"), (std::vector<std::string>{"ReadsANumber/0"}));
    EXPECT_EQ(registeredTests("Texts/SameName"), (std::vector<std::string>{"ReadsAText/0"}));
    EXPECT_TRUE(registeredTests("TwoTables").empty());
}

// Names a test could not be filtered or reported by.
struct NameCase {
    const char* name;
    std::vector<std::string> rowNames;
    const char* fault;  // a part of the reason, or empty for none
};

const NameCase kNameCases[] = {
    {"LettersDigitsAndUnderscores", {"A_1", "b", "_"}, ""},
    {"Empty", {"a", ""}, "\"\" is not made of"},
    {"Space", {"a b"}, "\"a b\" is not made of"},
    {"Slash", {"a/b"}, "\"a/b\" is not made of"},
    {"Hangul", {"서울"}, "is not made of"},
    {"Repeated", {"a", "b", "a"}, "\"a\" is used twice"},
};

class RowNames : public CaseTest<NameCase> {};

CASE_TEST(RowNames, AreFaultedUnlessATestCanCarryThem) {
    std::vector<case_table::NamedRow> rows;
    for (const std::string& name : GetParam().rowNames) rows.push_back({name, nullptr});
    const std::string fault = case_table::rowNameFault(rows);
    if (std::string(GetParam().fault).empty())
        EXPECT_EQ(fault, "");
    else
        EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

INSTANTIATE_CASES(Cases, RowNames, kNameCases, [](const auto& info) { return std::string(info.param.name); });

// A fixture with a table and a TEST_F of its own, as some screens' fixtures
// are: the TEST_F has no row to read, whether or not a row's test ran before.
class RowOutsideATable : public CaseTest<RowCase> {};

CASE_TEST(RowOutsideATable, ReadsItsRow) { EXPECT_EQ(GetParam().value, 4); }

INSTANTIATE_CASES(Four, RowOutsideATable, {RowCase{"Four", 4}}, rowName);

TEST_F(RowOutsideATable, GetParamFailsNamingTheTestInsteadOfReadingNoRow) {
    try {
        (void)GetParam();
        ADD_FAILURE() << "GetParam() gave a TEST_F a row";
    } catch (const std::logic_error& fault) {
        const std::string message = fault.what();
        EXPECT_NE(message.find("GetParam()"), std::string::npos) << message;
        EXPECT_NE(message.find("RowOutsideATable.GetParamFailsNamingTheTestInsteadOfReadingNoRow"), std::string::npos)
            << message;
    }
}

// What only a whole run shows (a table's registration, the order of tests,
// the XML report) is checked on this program run again in a child, on the
// tests a filter names, disabled ones included. The child's output and how
// it ended: its exit code, or -1 when a signal ended it.
struct ChildRun {
    int status;
    std::string output;
};

ChildRun runThisProgram(const std::string& arguments, const std::string& environment = "") {
    std::string program(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size());
    if (length <= 0) return {-1, "cannot find this program"};
    program.resize(static_cast<std::size_t>(length));
    // The parent's GoogleTest settings stay its own: the child takes only
    // the arguments given.
    const std::string command = "env -u GTEST_OUTPUT -u GTEST_FILTER -u GTEST_SHUFFLE -u GTEST_REPEAT " + environment +
                                " '" + program + "' --gtest_also_run_disabled_tests " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A table's test and a TEST_F of the same fixture, for the child run below:
// the TEST_F reads the slot itself, so it sees what a stale row would be.
class SlotAfterATest : public CaseTest<RowCase> {};

CASE_TEST(SlotAfterATest, DISABLED_HoldsItsRow) { EXPECT_NE(caseSlot(), nullptr); }

INSTANTIATE_CASES(Probe, SlotAfterATest, {RowCase{"Only", 1}}, rowName);

TEST_F(SlotAfterATest, DISABLED_FindsTheSlotEmpty) { EXPECT_EQ(caseSlot(), nullptr) << "a row left by an earlier test"; }

TEST(CaseTable, EmptiesARowsSlotOnceItsTestHasEnded) {
    // The TEST_F's suite, registered first, runs first; run twice, the
    // second time it follows the table's test.
    const ChildRun run = runThisProgram("--gtest_filter='*SlotAfterATest.DISABLED_*' --gtest_repeat=2");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, "[       OK ] Probe/SlotAfterATest.DISABLED_HoldsItsRow/Only"), 2u) << run.output;
    EXPECT_EQ(occurrences(run.output, "[       OK ] SlotAfterATest.DISABLED_FindsTheSlotEmpty"), 2u) << run.output;
}

// A table that has no rows when the child run asks for none, as a table
// read from a file that lists none would.
std::vector<RowCase> rowsUnlessAskedForNone() {
    if (std::getenv("KOZ_CASE_TABLE_NO_ROWS")) return {};
    return {{"One", 1}};
}

class EmptiedTable : public CaseTest<RowCase> {};

CASE_TEST(EmptiedTable, ReadsItsRow) { EXPECT_EQ(GetParam().value, 1); }

INSTANTIATE_CASES(MaybeNone, EmptiedTable, rowsUnlessAskedForNone(), rowName);

TEST(CaseTable, AnEmptyTableFailsTheRunWhereTheTableIs) {
    const ChildRun run = runThisProgram("--gtest_filter='MaybeNone/EmptiedTable.*'", "KOZ_CASE_TABLE_NO_ROWS=1");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("INSTANTIATE_CASES(MaybeNone, EmptiedTable) has no rows"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("CaseTableTests.cpp"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] MaybeNone/EmptiedTable.EmptyTable"), std::string::npos) << run.output;
}

// The <testcase> element of the test `name` in an XML report.
std::string testcaseElement(const std::string& report, const std::string& name) {
    const std::size_t start = report.find("<testcase name=\"" + name + "\"");
    if (start == std::string::npos) return {};
    return report.substr(start, report.find('>', start) - start);
}

TEST(CaseTable, ARowsNameIsItsTestsValueParameterInTheXmlReport) {
    const std::string report =
        (std::filesystem::temp_directory_path() / ("koz-case-table-" + std::to_string(getpid()) + ".xml")).string();
    const ChildRun run =
        runThisProgram("--gtest_filter='Made/TwoTables.*:Braced/IndexNamed.*' --gtest_output=xml:'" + report + "'");
    std::stringstream xml;
    xml << std::ifstream(report).rdbuf();
    std::filesystem::remove(report);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(testcaseElement(xml.str(), "SeesItsRow/Made").find("value_param=\"Made\""), std::string::npos)
        << xml.str();
    EXPECT_NE(testcaseElement(xml.str(), "SeesItsValue/Given").find("value_param=\"Given\""), std::string::npos)
        << xml.str();
    EXPECT_NE(testcaseElement(xml.str(), "AddsToItsBase/1").find("value_param=\"1\""), std::string::npos) << xml.str();
}

}  // namespace
}  // namespace case_table_tests
