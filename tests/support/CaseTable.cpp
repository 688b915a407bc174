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
    std::vector<NamedRow> rows;
};

struct SuiteEntry {
    std::vector<CaseTestEntry> tests;
    std::vector<TableEntry> tables;
};

struct Registry {
    std::map<std::string, SuiteEntry> suites;
    // The tables' copied rows, which the registered tests point into.
    std::vector<const void*> storage;
};

// Never destroyed: the registered tests point into its rows until the
// program ends.
Registry& registry() {
    static Registry* const registry = new Registry;
    return *registry;
}

// A suite that has tests but no table, or a table but no tests, is known
// only once every static of the program has run: the run's start checks.
class UnpairedSuites : public ::testing::Environment {
public:
    void SetUp() override {
        for (const auto& [suite, entry] : registry().suites) {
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

void watchForUnpairedSuites() {
    static const bool added = [] {
        ::testing::AddGlobalTestEnvironment(new UnpairedSuites);
        return true;
    }();
    (void)added;
}

void registerPair(const std::string& suite, const CaseTestEntry& test, const TableEntry& table) {
    const std::string suiteName = table.prefix.empty() ? suite : table.prefix + "/" + suite;
    for (const NamedRow& row : table.rows)
        test.registerRow(suiteName.c_str(), (test.name + "/" + row.name).c_str(), test.file, test.line, test.make,
                         row.row);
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

}  // namespace

std::string rowNameFault(const std::vector<NamedRow>& rows) {
    std::set<std::string> seen;
    for (const NamedRow& row : rows) {
        if (!isValidRowName(row.name))
            return "the row name \"" + row.name + "\" is not made of letters, digits and '_' alone";
        if (!seen.insert(row.name).second) return "the row name \"" + row.name + "\" is used twice";
    }
    return {};
}

int addTest(const char* suite, const char* test, const char* file, int line, MakeTest make,
            RegisterRow registerRow) {
    watchForUnpairedSuites();
    SuiteEntry& entry = registry().suites[suite];
    entry.tests.push_back({test, file, line, make, registerRow});
    for (const TableEntry& table : entry.tables) registerPair(suite, entry.tests.back(), table);
    return 0;
}

int addTable(const char* prefix, const char* suite, const char* file, int line, std::vector<NamedRow> rows,
             const void* storage) {
    watchForUnpairedSuites();
    registry().storage.push_back(storage);
    SuiteEntry& entry = registry().suites[suite];
    TableEntry table{prefix, file, line, std::move(rows)};
    if (std::string fault = rowNameFault(table.rows); !fault.empty()) {
        const std::string suiteName = table.prefix.empty() ? std::string(suite) : table.prefix + "/" + suite;
        ::testing::RegisterTest(suiteName.c_str(), "InvalidRowNames", nullptr, nullptr, file, line,
                                [fault, file, line]() -> ::testing::Test* { return new InvalidTable(fault, file, line); });
        table.rows.clear();
    }
    entry.tables.push_back(std::move(table));
    for (const CaseTestEntry& test : entry.tests) registerPair(suite, test, entry.tables.back());
    return 0;
}

}  // namespace case_table
