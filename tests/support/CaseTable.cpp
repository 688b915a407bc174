#include "tests/support/CaseTable.h"

#include <algorithm>
#include <map>
#include <set>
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

bool isValidRowName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A test standing for a table whose rows cannot be named as tests: it fails
// with the reason, where the table is.
class InvalidTable : public ::testing::Test {
public:
    InvalidTable(std::string reason, const char* file, int line) : reason_(std::move(reason)), file_(file), line_(line) {}

private:
    void TestBody() override { ADD_FAILURE_AT(file_, line_) << reason_; }
    std::string reason_;
    const char* file_;
    int line_;
};

void registerTable(const std::string& suite, const SuiteEntry& entry, const TableEntry& table) {
    const std::string suiteName = table.prefix.empty() ? suite : table.prefix + "/" + suite;
    const NamedRows made = table.makeRows();
    registry().storage.push_back(made.storage);
    if (std::string fault = rowNameFault(made.rows); !fault.empty()) {
        const char* file = table.file;
        const int line = table.line;
        ::testing::RegisterTest(suiteName.c_str(), "InvalidRowNames", nullptr, nullptr, file, line,
                                [fault, file, line]() -> ::testing::Test* { return new InvalidTable(fault, file, line); });
        return;
    }
    for (const CaseTestEntry& test : entry.tests) {
        for (const NamedRow& row : made.rows)
            test.registerRow(suiteName.c_str(), (test.name + "/" + row.name).c_str(), test.file, test.line,
                             test.make, row.row);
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

void registerTables() {
    Registry& all = registry();
    if (all.registered) return;
    all.registered = true;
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
