#include "platform/foundation/system/SQLiteFolderVFS.h"

#include <sqlite3.h>

#include <sys/stat.h>

namespace {

// SQLite's default VFS, which does the work once a name is found sound.
sqlite3_vfs* underlying = nullptr;
sqlite3_vfs folderVFS{};

// The default VFS opens the file in the space SQLite gave this open, so the
// file's own methods are the default's. The look comes before that open:
// the open of a pipe nobody writes would wait for good.
int openFolderFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    struct stat st {};
    // A name that cannot be looked at is left to SQLite's open, which says why.
    if (name && ::lstat(name, &st) == 0 && !S_ISREG(st.st_mode)) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return underlying->xOpen(underlying, name, file, flags, outFlags);
}

// The default's full name of a database follows a link at its name to the
// file it names, which its open would then be given: a link there is
// refused before.
int fullFolderName(sqlite3_vfs*, const char* name, int size, char* out) {
    struct stat st {};
    if (name && ::lstat(name, &st) == 0 && S_ISLNK(st.st_mode)) return SQLITE_CANTOPEN;
    return underlying->xFullPathname(underlying, name, size, out);
}

}  // namespace

const char* sqlite_folder::vfsName() {
    // The copy keeps the default's own data (what its open reads), so every
    // other call it makes is the default's, unchanged.
    static const char* const name = []() -> const char* {
        underlying = sqlite3_vfs_find(nullptr);
        if (!underlying) return nullptr;
        folderVFS = *underlying;
        folderVFS.pNext = nullptr;
        folderVFS.zName = "koz-data-folder";
        folderVFS.xOpen = openFolderFile;
        folderVFS.xFullPathname = fullFolderName;
        return sqlite3_vfs_register(&folderVFS, 0) == SQLITE_OK ? folderVFS.zName : nullptr;
    }();
    return name;
}
