#include "platform/foundation/system/SQLiteFolderVFS.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace sqlite_folder_vfs_tests {

namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What stands at a name SQLite opens beside a database of one row.
struct VFSCase {
    const char* name;
    const char* journalMode;  // the database's: "DELETE" keeps a rollback journal, "WAL" a write-ahead log
    const char* suffix;       // of the name it stands at: the database's, or a journal's
    // Puts it at `file`; `elsewhere` is a file of the user's outside the name.
    void (*make)(const std::string& file, const std::string& elsewhere);
    bool opens;  // the row is read; else SQLite is refused the file
    friend void PrintTo(const VFSCase& c, std::ostream* os) { *os << c.name; }
};

void pipeAt(const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0600); }
void linkAt(const std::string& file, const std::string& elsewhere) { std::filesystem::create_symlink(elsewhere, file); }
void folderAt(const std::string& file, const std::string&) { std::filesystem::create_directory(file); }

const VFSCase kVFSCases[] = {
    {"APipeAsTheDatabase", "DELETE", "", pipeAt, false},
    {"ALinkAsTheDatabase", "DELETE", "", linkAt, false},
    {"APipeAsItsRollbackJournal", "DELETE", "-journal", pipeAt, false},
    {"ALinkAsItsRollbackJournal", "DELETE", "-journal", linkAt, false},
    {"AFolderAsItsRollbackJournal", "DELETE", "-journal", folderAt, false},
    {"APipeAsItsWriteAheadLog", "WAL", "-wal", pipeAt, false},
    {"ALinkAsItsWriteAheadLog", "WAL", "-wal", linkAt, false},
    // A regular file passes to SQLite's own open, which judges it.
    {"AnEmptyRollbackJournal", "DELETE", "-journal",
     [](const std::string& file, const std::string&) { std::ofstream{file}.flush(); }, true},
    {"NothingBesideIt", "WAL", "-wal", [](const std::string&, const std::string&) {}, true},
};

class SQLiteFolderVFS : public CaseTest<VFSCase> {
protected:
    ScopedTempHome home_;
};

CASE_TEST(SQLiteFolderVFS, OpensOnlyARegularFileOrNothingNeverWaitingOrFollowing) {
    const auto& c = GetParam();
    ASSERT_NE(sqlite_folder::vfsName(), nullptr);
    const std::string database = home_.path() + "/plain.sqlite", elsewhere = home_.path() + "/elsewhere";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
        const std::string setup = std::string("PRAGMA journal_mode=") + c.journalMode +
                                  "; CREATE TABLE t (x); INSERT INTO t VALUES (1);";
        ASSERT_EQ(sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // A copy of the database where a link points: read through it, it would open.
    std::filesystem::copy_file(database, elsewhere);
    const std::string elsewhereBytes = contentsOf(elsewhere);
    if (!*c.suffix) std::filesystem::remove(database);
    c.make(database + c.suffix, elsewhere);

    sqlite3* db = nullptr;
    int rows = 0;
    ::alarm(60);  // an open that waits fails the program rather than hold it
    // Without SQLite's own no-link flag: the refusal is the VFS's alone.
    int rc = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, sqlite_folder::vfsName());
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(
            db, "SELECT count(*) FROM t",
            [](void* count, int, char** values, char**) {
                *static_cast<int*>(count) = std::stoi(values[0]);
                return 0;
            },
            &rows, nullptr);
    }
    ::alarm(0);
    sqlite3_close(db);
    if (c.opens) {
        EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errstr(rc);
        EXPECT_EQ(rows, 1);
    } else {
        EXPECT_EQ(rc & 0xff, SQLITE_CANTOPEN) << sqlite3_errstr(rc);
    }
    EXPECT_EQ(contentsOf(elsewhere), elsewhereBytes) << "nothing is written through a link";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(database + c.suffix)) || c.opens)
        << "what stands there is left where it is";
}

INSTANTIATE_CASES(Cases, SQLiteFolderVFS, kVFSCases, [](const auto& info) { return std::string(info.param.name); });

// Registered once, beside the default, which stays the default.
TEST(SQLiteFolderVFSName, IsTheSameOnEveryCallAndNotTheDefault) {
    const char* name = sqlite_folder::vfsName();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(sqlite_folder::vfsName(), name);
    ASSERT_NE(sqlite3_vfs_find(name), nullptr);
    EXPECT_NE(sqlite3_vfs_find(nullptr), sqlite3_vfs_find(name));
}

}  // namespace

}  // namespace sqlite_folder_vfs_tests
