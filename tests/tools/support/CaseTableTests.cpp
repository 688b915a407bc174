#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace case_table_tests
