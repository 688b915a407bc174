#pragma once

// The way every SQLite file of the data folder is opened: a VFS of our own
// over SQLite's default one, whose open first looks at what stands at the
// name (never following it) and refuses anything but a regular file or
// nothing, so SQLite never waits on a pipe, writes through a link or takes a
// folder for its store, journal or write-ahead log. What it refuses SQLite
// reports as "unable to open database file". Everything else is the default
// VFS's own. The shared-memory index ("-wal"'s "-shm") SQLite opens itself,
// never through a link; its owner looks at it before the store is opened.
namespace sqlite_folder {

// The VFS's name for sqlite3_open_v2, registered on the first call (not as
// the default); nullptr where it cannot be, and SQLite's default is then
// the one used. Any thread.
const char* vfsName();

}  // namespace sqlite_folder
