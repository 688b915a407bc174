#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

// Tables of cases: a test written once and run for every row of a table,
// each row a test of its own in a fixture of its own, named
// Prefix/Suite.Test/RowName as GoogleTest names its parameterised tests, so
// --gtest_filter, the shuffle and the failure lines read the same:
//
//   struct DoublingCase { const char* name; int input; int expected; };
//   const DoublingCase kDoublingCases[] = {{"Zero", 0, 0}, {"One", 1, 2}};
//   class Doubling : public CaseTest<DoublingCase> {};
//   CASE_TEST(Doubling, DoublesItsInput) { EXPECT_EQ(2 * GetParam().input, GetParam().expected); }
//   INSTANTIATE_CASES(Rows, Doubling, kDoublingCases,
//                     [](const auto& info) { return std::string(info.param.name); });
//
// The rows are any range of the fixture's row type, or a braced list
// ({a, b, c}); they are copied, as GoogleTest copies its parameters. The
// last argument names a row from a ::testing::TestParamInfo of it (its row
// and index); left out, a row is named by its index. The row's name is also
// the test's value parameter, as GoogleTest's parameterised tests print
// theirs: the XML report (--gtest_output=xml) carries it as value_param. A
// fixture with a base fixture of its own takes WithCase<Row> beside that
// base. A test without a table, a table without a test, a table that comes
// out empty (GoogleTest fails a parameterised suite that nothing
// instantiates) and a row name that is empty, holds other than letters,
// digits and '_', or repeats one of its table, fail the program's run; the
// last two as a failing test in the table's suite, Prefix/Suite.EmptyTable
// or Prefix/Suite.InvalidRowNames, at the table's line.
//
// GetParam() is the row of the CASE_TEST being run, from its fixture's
// constructor to its destructor; the slot is emptied once the test has
// ended. A fixture may also have plain TEST_Fs; in them, and anywhere else
// outside a table's test, GetParam() throws std::logic_error naming the
// test, which fails it with that message.
//
// When to write a table, and when a plain loop: a table when each row is a
// case of its own, one that could fail alone and should be named, filtered
// and shuffled alone (a screen opened per row, each row its own fixture and
// state). A loop with SCOPED_TRACE inside one test when the rows are the
// steps or the sample points of one case and share its state (a scroll
// through several offsets of one list, a sequence of taps), where a fresh
// fixture a row would be slower and no clearer.
//
// As GoogleTest makes its parameters, a table's rows are made once every
// static of the program is, when main calls case_table::registerTables()
// after ::testing::InitGoogleTest (koz_testmain's main does): a row may read
// a static of another file.
//
// Why not TEST_P and INSTANTIATE_TEST_SUITE_P: GoogleTest's registry of
// parameterised tests instantiates some sixty functions for every fixture and
// row type, a third to half a second of compile time a table, and the test
// programs hold hundreds of tables. Here the pairing of tests and tables is
// compiled once (CaseTable.cpp); what a fixture instantiates is the factory
// that ::testing::RegisterTest needs of it, which also runs the fixture's
// SetUpTestSuite and TearDownTestSuite.

namespace case_table {
// Throws, with a message naming the test, when GetParam() is read where no
// row is: in a test of the fixture that is not a CASE_TEST (a TEST_F), or
// outside a test.
[[noreturn]] void noRow();
}  // namespace case_table

// The row of the test being run, for its fixture: GetParam(), as in a
// GoogleTest parameterised fixture.
template <class Row>
class WithCase {
public:
    using ParamType = Row;
    static const Row& GetParam() {
        if (!caseSlot()) ::case_table::noRow();
        return *caseSlot();
    }
    // Set to a test's row just before its fixture is constructed, so the
    // fixture's constructor and SetUp read it too; emptied again once the
    // test has ended, its fixture destroyed.
    static const Row*& caseSlot() {
        static const Row* row = nullptr;
        return row;
    }
};

template <class Row>
class CaseTest : public ::testing::Test, public WithCase<Row> {};

namespace case_table {

// Makes one test of a CASE_TEST for one row.
using MakeTest = ::testing::Test* (*)(const void* row);
// Registers one test of a fixture's suite for one row.
// The row's name is the test's value parameter, as GoogleTest prints its
// parameter: the XML output's value_param and --gtest_list_tests show it.
using RegisterRow = void (*)(const char* suite, const char* test, const char* rowName, const char* file, int line,
                             MakeTest make, const void* row);

struct NamedRow {
    std::string name;
    const void* row;
};

// The rows of one table, named, and the copy of them that they point into,
// which is kept for the program's life.
struct NamedRows {
    std::vector<NamedRow> rows;
    const void* storage;
};
using MakeRows = NamedRows (*)();

// One object for each fixture type, whose address tells apart fixtures of
// one name in two namespaces: a test pairs only with its own fixture's
// tables.
template <class Fixture>
inline char fixtureTag = 0;

// Both return 0, for the static that adds them.
int addTest(const char* suite, const void* fixture, const char* test, const char* file, int line, MakeTest make,
            RegisterRow registerRow);
int addTable(const char* prefix, const char* suite, const void* fixture, const char* file, int line,
             MakeRows makeRows);

// Makes every table's rows and registers every test for every row of every
// table of its suite; once, from main, before RUN_ALL_TESTS.
void registerTables();

// Why rows with these names cannot be tests, or empty when they can: a name
// is letters, digits and '_' alone, and none repeats.
std::string rowNameFault(const std::vector<NamedRow>& rows);

template <class Fixture>
struct Factory {
    MakeTest make;
    const void* row;
    Fixture* operator()() const { return static_cast<Fixture*>(make(row)); }
};

template <class Fixture>
void registerRow(const char* suite, const char* test, const char* rowName, const char* file, int line, MakeTest make,
                 const void* row) {
    ::testing::RegisterTest(suite, test, nullptr, rowName, file, line, Factory<Fixture>{make, row});
}

// Empties the slot once the test has ended (a listener of the run calls it).
void rowPlaced(void (*empty)());

template <class Row>
void emptySlot() {
    WithCase<Row>::caseSlot() = nullptr;
}

// The row in the slot for the fixture about to be made.
template <class Row>
void placeRow(const void* row) {
    WithCase<Row>::caseSlot() = static_cast<const Row*>(row);
    rowPlaced(&emptySlot<Row>);
}

struct RowIndex {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return std::to_string(info.index);
    }
};

template <class Fixture, class Rows, class Name = RowIndex>
NamedRows nameRows(const Rows& rows, Name name = {}) {
    using Row = typename Fixture::ParamType;
    const auto* kept = new std::vector<Row>(std::begin(rows), std::end(rows));
    NamedRows named{{}, kept};
    named.rows.reserve(kept->size());
    for (std::size_t i = 0; i < kept->size(); ++i)
        named.rows.push_back({name(::testing::TestParamInfo<Row>((*kept)[i], i)), &(*kept)[i]});
    return named;
}

template <class Fixture, class Name = RowIndex>
NamedRows nameRows(std::initializer_list<typename Fixture::ParamType> rows, Name name = {}) {
    return nameRows<Fixture, std::initializer_list<typename Fixture::ParamType>, Name>(rows, name);
}

}  // namespace case_table

#define CASE_TEST(SuiteName, TestName)                                                    \
    class SuiteName##_##TestName##_CaseTest : public SuiteName {                          \
    public:                                                                               \
        static ::testing::Test* makeCaseTest(const void* row) {                           \
            ::case_table::placeRow<SuiteName::ParamType>(row);                            \
            return new SuiteName##_##TestName##_CaseTest;                                 \
        }                                                                                 \
                                                                                          \
    private:                                                                              \
        void TestBody() override;                                                         \
    };                                                                                    \
    [[maybe_unused]] const int SuiteName##_##TestName##_caseTestAdded =                   \
        ::case_table::addTest(#SuiteName, &::case_table::fixtureTag<SuiteName>,           \
                              #TestName, __FILE__, __LINE__,                              \
                              &SuiteName##_##TestName##_CaseTest::makeCaseTest,           \
                              &::case_table::registerRow<SuiteName>);                     \
    void SuiteName##_##TestName##_CaseTest::TestBody()

#define INSTANTIATE_CASES(Prefix, SuiteName, ...)                                         \
    static ::case_table::NamedRows Prefix##_##SuiteName##_caseRows() {                    \
        return ::case_table::nameRows<SuiteName>(__VA_ARGS__);                            \
    }                                                                                     \
    [[maybe_unused]] const int Prefix##_##SuiteName##_casesAdded =                        \
        ::case_table::addTable(#Prefix, #SuiteName, &::case_table::fixtureTag<SuiteName>, \
                               __FILE__, __LINE__, &Prefix##_##SuiteName##_caseRows)
