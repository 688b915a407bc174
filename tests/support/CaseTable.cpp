#include "tests/support/CaseTable.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace case_table {
namespace {

struct CaseTestEntry {
    std::string name;
    const char* file;
    int line;
    MakeTest make;
    RegisterRow registerRow;
};

struct TableEntry {
    std::string prefix;
    const char* file;
    int line;
    MakeRows makeRows;
};

struct SuiteEntry {
    std::vector<CaseTestEntry> tests;
    std::vector<TableEntry> tables;
};

struct Registry {
    // By the suite's name and its fixture's type.
    std::map<std::pair<std::string, const void*>, SuiteEntry> suites;
    // The tables' copied rows, which the registered tests point into.
    std::vector<const void*> storage;
    bool registered = false;
    // Empties the slot the running test's row was placed in.
    void (*emptySlot)() = nullptr;
};

// Never destroyed: the registered tests point into its rows until the
// program ends.
Registry& registry() {
    static Registry* const registry = new Registry;
    return *registry;
}

// What cannot be told while the statics run: a suite with tests but no
// table, or a table but no tests, and a main that never registered the
// tables (its tests would silently not run). The run's start checks.
class UnregisteredTables : public ::testing::Environment {
public:
    void SetUp() override {
        if (!registry().registered)
            ADD_FAILURE() << "the program's main never called case_table::registerTables(), so no CASE_TEST ran";
        for (const auto& [key, entry] : registry().suites) {
            const std::string& suite = key.first;
            if (entry.tables.empty()) {
                for (const CaseTestEntry& test : entry.tests)
                    ADD_FAILURE_AT(test.file, test.line)
                        << "CASE_TEST(" << suite << ", " << test.name << ") has no INSTANTIATE_CASES table";
            }
            if (entry.tests.empty()) {
                for (const TableEntry& table : entry.tables)
                    ADD_FAILURE_AT(table.file, table.line)
                        << "INSTANTIATE_CASES(" << table.prefix << ", " << suite << ") has no CASE_TEST";
            }
        }
    }
};

void watchForUnregisteredTables() {
    static const bool added = [] {
        ::testing::AddGlobalTestEnvironment(new UnregisteredTables);
        return true;
    }();
    (void)added;
}

// A test's row stays in its slot until the test has ended, its fixture's
// destructor included (GoogleTest tells the listeners after it), and no
// longer: a test of the fixture without a row, run after, reads none.
class SlotEmptier : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (auto empty = std::exchange(registry().emptySlot, nullptr)) empty();
    }
};

bool isValidRowName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A test standing for a table whose rows cannot be tests, none or named so
// that a test cannot carry the name: it fails with the reason, where the
// table is.
class FaultyTable : public ::testing::Test {
public:
    FaultyTable(std::string reason, const char* file, int line) : reason_(std::move(reason)), file_(file), line_(line) {}

private:
    void TestBody() override { ADD_FAILURE_AT(file_, line_) << reason_; }
    std::string reason_;
    const char* file_;
    int line_;
};

void registerFaultyTable(const std::string& suiteName, const char* test, std::string fault, const TableEntry& table) {
    const char* file = table.file;
    const int line = table.line;
    ::testing::RegisterTest(suiteName.c_str(), test, nullptr, nullptr, file, line,
                            [fault, file, line]() -> ::testing::Test* { return new FaultyTable(fault, file, line); });
}

void registerTable(const std::string& suite, const SuiteEntry& entry, const TableEntry& table) {
    const std::string suiteName = table.prefix.empty() ? suite : table.prefix + "/" + suite;
    const NamedRows made = table.makeRows();
    registry().storage.push_back(made.storage);
    // As GoogleTest fails a parameterised suite that nothing instantiates:
    // a table left empty (rows read from a file or a static that holds none)
    // would otherwise pass without running a test.
    if (made.rows.empty()) {
        registerFaultyTable(suiteName, "EmptyTable",
                            "INSTANTIATE_CASES(" + table.prefix + ", " + suite + ") has no rows, so none of its tests ran",
                            table);
        return;
    }
    if (std::string fault = rowNameFault(made.rows); !fault.empty()) {
        registerFaultyTable(suiteName, "InvalidRowNames", fault, table);
        return;
    }
    for (const CaseTestEntry& test : entry.tests) {
        for (const NamedRow& row : made.rows)
            test.registerRow(suiteName.c_str(), (test.name + "/" + row.name).c_str(), row.name.c_str(), test.file,
                             test.line, test.make, row.row);
    }
}

}  // namespace

int addTest(const char* suite, const void* fixture, const char* test, const char* file, int line, MakeTest make,
            RegisterRow registerRow) {
    watchForUnregisteredTables();
    registry().suites[{suite, fixture}].tests.push_back({test, file, line, make, registerRow});
    return 0;
}

int addTable(const char* prefix, const char* suite, const void* fixture, const char* file, int line,
             MakeRows makeRows) {
    watchForUnregisteredTables();
    registry().suites[{suite, fixture}].tables.push_back({prefix, file, line, makeRows});
    return 0;
}

void noRow() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string where =
        test ? std::string(" in ") + test->test_suite_name() + "." + test->name() : std::string(" outside a test");
    throw std::logic_error("GetParam() read" + where +
                           ", which has no row: only a CASE_TEST of an INSTANTIATE_CASES table has one");
}

void rowPlaced(void (*empty)()) { registry().emptySlot = empty; }

void registerTables() {
    Registry& all = registry();
    if (all.registered) return;
    all.registered = true;
    ::testing::UnitTest::GetInstance()->listeners().Append(new SlotEmptier);
    for (const auto& [key, entry] : all.suites) {
        if (entry.tests.empty()) continue;
        for (const TableEntry& table : entry.tables) registerTable(key.first, entry, table);
    }
}

std::string rowNameFault(const std::vector<NamedRow>& rows) {
    std::set<std::string> seen;
    for (const NamedRow& row : rows) {
        if (!isValidRowName(row.name))
            return "the row name \"" + row.name + "\" is not made of letters, digits and '_' alone";
        if (!seen.insert(row.name).second) return "the row name \"" + row.name + "\" is used twice";
    }
    return {};
}

}  // namespace case_table
