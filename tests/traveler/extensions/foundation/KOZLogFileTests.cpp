// The log at a path a setting names outside the data folder: the user's own,
// written as named, never set aside, renamed or replaced, and never one of
// the data folder's files by a link.
#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/foundation/system/KeptFile.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace koz_log_file_tests {

namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What stands in `folder`, by name and kind, links as links: the same before
// and after means nothing was renamed, replaced or made.
std::string listing(const std::string& folder) {
    std::string out;
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto kind = entry.symlink_status().type();
        const char* shown = kind == std::filesystem::file_type::symlink     ? "link"
                            : kind == std::filesystem::file_type::directory ? "folder"
                            : kind == std::filesystem::file_type::fifo      ? "pipe"
                            : kind == std::filesystem::file_type::character ? "device"
                            : kind == std::filesystem::file_type::regular   ? "file"
                                                                            : "other";
        names.push_back(entry.path().filename().string() + ":" + shown);
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) out += name + " ";
    return out;
}

// Where a line written to the log is then found.
enum class Lands { nowhere, atThePath, inTheTarget, withTheReader };

struct NamedLogCase {
    const char* name;
    // Puts what the setting names in `folder` (a folder of the user's, not
    // the data folder) beside a file "target" of "theirs\n"; the path named.
    std::string (*make)(const std::string& folder);
    // The line on stderr, "<path>" for the path named; "" for none.
    const char* line;
    Lands lands;
    // The entry the sink makes in the folder, "" for none.
    const char* made;
    friend void PrintTo(const NamedLogCase& c, std::ostream* os) { *os << c.name; }
};

std::string pipeIn(const std::string& folder) {
    const std::string pipe = folder + "/log";
    ::mkfifo(pipe.c_str(), 0600);
    return pipe;
}

const char* const kDropped = "KOZLog: cannot keep the log in <path> (%); its lines are dropped\n";

const NamedLogCase kNamedLogCases[] = {
    {"ADevice",
     [](const std::string& folder) -> std::string {
         // A null device of the user's own where the process may make one (as root), else the machine's.
         const std::string device = folder + "/mynull";
         if (::geteuid() == 0 && ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return device;
         return "/dev/null";
     },
     "", Lands::nowhere, ""},
    {"APipeNobodyReads", pipeIn, "is a pipe nobody reads", Lands::nowhere, ""},
    {"APipeSomebodyReads", pipeIn, "", Lands::withTheReader, ""},
    {"ALinkToTheirFile",
     [](const std::string& folder) {
         std::filesystem::create_symlink(folder + "/target", folder + "/log");
         return folder + "/log";
     },
     "", Lands::inTheTarget, ""},
    {"ALinkToNothing",
     [](const std::string& folder) {
         std::filesystem::create_symlink(folder + "/gone", folder + "/log");
         return folder + "/log";
     },
     "No such file or directory", Lands::nowhere, ""},
    {"AFolder",
     [](const std::string& folder) {
         std::filesystem::create_directory(folder + "/log");
         return folder + "/log";
     },
     "is a folder", Lands::nowhere, ""},
    // Below a regular file nobody can write, root included.
    {"BelowAFile", [](const std::string& folder) { return folder + "/target/log"; }, "Not a directory", Lands::nowhere,
     ""},
    {"NothingInAFolderThatExists", [](const std::string& folder) { return folder + "/log"; }, "", Lands::atThePath,
     "log"},
    {"NothingInAFolderThatDoesNot", [](const std::string& folder) { return folder + "/missing/log"; },
     "No such file or directory", Lands::nowhere, ""},
};

// A folder of the user's, not the data folder, removed with what it holds.
struct ScopedFolder {
    ScopedFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "koz-log-named-XXXXXX").string();
        if (::mkdtemp(name.data())) path = name;
    }
    ~ScopedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

class KOZLogNamedPath : public CaseTest<NamedLogCase> {
protected:
    KOZLogNamedPath() : folder_(scoped_.path) { std::ofstream(folder_ + "/target") << "theirs\n"; }
    ScopedTempHome home_;  // the data folder, elsewhere
    ScopedFolder scoped_;
    std::string folder_;
};

// Ends the program should an open wait on a pipe: a hang fails, it is not waited on.
struct HangBound {
    HangBound() { ::alarm(60); }
    ~HangBound() { ::alarm(0); }
};

// What stands at `path` itself, a link as a link: 0 for nothing.
mode_t kindAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

CASE_TEST(KOZLogNamedPath, IsWrittenAsNamedOrSaidInOneLineAndNothingIsRenamed) {
    const auto& c = GetParam();
    ASSERT_FALSE(folder_.empty());
    const std::string path = c.make(folder_);
    const std::string before = listing(folder_);
    const mode_t kindBefore = kindAt(path);
    struct stat target {};
    ASSERT_EQ(::chmod((folder_ + "/target").c_str(), 0644), 0);
    const int reader = c.lands == Lands::withTheReader ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    const mode_t mask = ::umask(0);
    testing::internal::CaptureStderr();
    KOZLogSink sink;
    {
        HangBound bound;
        sink = koz_log::fileSink(path);
        sink("[\"kept\"]");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    ::umask(mask);

    std::string line;
    if (*c.line) {
        line = kDropped;
        line.replace(line.find('%'), 1, c.line);
        line.replace(line.find("<path>"), 6, path);
    }
    EXPECT_EQ(said, line);
    EXPECT_EQ(contentsOf(folder_ + "/target"), c.lands == Lands::inTheTarget ? "theirs\n[\"kept\"]\n" : "theirs\n");
    if (c.lands == Lands::withTheReader) {
        char got[64] = {};
        EXPECT_EQ(::read(reader, got, sizeof got), 9);
        EXPECT_EQ(std::string(got), "[\"kept\"]\n");
        // Its reader gone, a line is dropped: the run goes on, no SIGPIPE ends it.
        ::close(reader);
        sink("[\"after\"]");
    }
    if (*c.made) {
        EXPECT_EQ(contentsOf(path), "[\"kept\"]\n");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u) << "a log the sink makes is private";
        std::filesystem::remove(path);
    } else {
        EXPECT_EQ(kindAt(path), kindBefore) << "what the setting names is what it was";
    }
    ASSERT_EQ(::stat((folder_ + "/target").c_str(), &target), 0);
    EXPECT_EQ(target.st_mode & 0777, 0644u) << "a file of the user's keeps its own mode";
    EXPECT_EQ(listing(folder_), before) << "nothing named by a setting is renamed, replaced or made beside it";
}

INSTANTIATE_CASES(Paths, KOZLogNamedPath, kNamedLogCases, [](const auto& info) { return std::string(info.param.name); });

// ---- A log never writes into another of the data folder's files: what it
// opened is judged, and what it judged is what it writes to.
TEST(KOZLogFolderFile, AHardLinkToOneIsSaidAndNothingOfTheFolderIsWritten) {
    ScopedTempHome home;
    ScopedFolder user;
    const std::string data = std::filesystem::canonical(home.path()).string();
    std::filesystem::create_directories(data + "/ImageCache");
    std::filesystem::create_directory(data + "/sub");
    std::ofstream(data + "/keychain.json") << "{}";
    std::ofstream(data + "/ImageCache/0123abcd") << "png";
    struct Case {
        std::string path, file;  // the log named, the folder's file it is a link to
    };
    std::filesystem::create_hard_link(data + "/keychain.json", data + "/sub/mylog");
    std::filesystem::create_hard_link(data + "/ImageCache/0123abcd", user.path + "/cached");
    for (const Case& c : {Case{data + "/sub/mylog", data + "/keychain.json"},
                          Case{user.path + "/cached", data + "/ImageCache/0123abcd"}}) {
        SCOPED_TRACE(c.path);
        const std::string before = contentsOf(c.file);
        testing::internal::CaptureStderr();
        koz_log::fileSink(c.path)("[\"kept\"]");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "KOZLog: cannot keep the log in " + c.path +
                                                              " (is a link to the data folder's own " + c.file +
                                                              "); its lines are dropped\n");
        EXPECT_EQ(contentsOf(c.file), before);
    }
    // A link pointed at the keychain once the log is open changes nothing:
    // the lines go on to the file that was opened.
    std::ofstream(user.path + "/mine.log") << "";
    std::filesystem::create_symlink(user.path + "/mine.log", user.path + "/log");
    testing::internal::CaptureStderr();
    auto sink = koz_log::fileSink(user.path + "/log");
    std::filesystem::remove(user.path + "/log");
    std::filesystem::create_symlink(data + "/keychain.json", user.path + "/log");
    sink("[\"after the swap\"]");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(contentsOf(user.path + "/mine.log"), "[\"after the swap\"]\n");
    EXPECT_EQ(contentsOf(data + "/keychain.json"), "{}");
}

// ---- A log whose writes fail once it is open: said in one line, once.
struct FailingLogCase {
    const char* name;
    // Opens what the sink writes to in `folder`; the path and, for a pipe,
    // its reader's descriptor (closed once the first line is read).
    std::string (*make)(const std::string& folder, int& reader);
    const char* line;
    friend void PrintTo(const FailingLogCase& c, std::ostream* os) { *os << c.name; }
};

const FailingLogCase kFailingLogCases[] = {
    {"APipeWhoseReaderLeaves",
     [](const std::string& folder, int& reader) {
         const std::string pipe = pipeIn(folder);
         reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         return pipe;
     },
     "KOZLog: nobody reads the log <path> any more; its lines are dropped\n"},
    {"AFullDevice", [](const std::string&, int&) { return std::string("/dev/full"); },
     "KOZLog: cannot write the log <path> (No space left on device); its lines are held and tried again at the next "
     "line, in the background and at quit\n"},
};

class KOZLogFailingWrites : public CaseTest<FailingLogCase> {
protected:
    ScopedTempHome home_;  // the data folder, elsewhere
    ScopedFolder folder_;
};

CASE_TEST(KOZLogFailingWrites, AreSaidInOneLineOnceAndTheRunGoesOn) {
    const auto& c = GetParam();
    int reader = -1;
    const std::string path = c.make(folder_.path, reader);
    if (::access(path.c_str(), W_OK) != 0) GTEST_SKIP() << path << " cannot be written here";
    testing::internal::CaptureStderr();
    KOZLogSink sink;
    {
        HangBound bound;
        sink = koz_log::fileSink(path);
        sink("[\"first\"]");
        if (reader >= 0) {
            char got[64] = {};
            EXPECT_EQ(::read(reader, got, sizeof got), 10);
            ::close(reader);
        }
        for (int i = 0; i < 3; ++i) sink("[\"after\"]");
    }
    std::string line = c.line;
    line.replace(line.find("<path>"), 6, path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
}

INSTANTIATE_CASES(Cases, KOZLogFailingWrites, kFailingLogCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A file that refuses a write for a while (here the process's file size
// limit, as a full disk refuses it) holds its lines; once it takes them
// again, they are written first, in their order, and the log goes on.
struct ResumeCase {
    const char* name;
    bool byTheNextLine;  // else by the background's try of every kept file
    friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }
};

class KOZLogResumes : public CaseTest<ResumeCase> {
protected:
    ScopedTempHome home_;
    ScopedFolder folder_;
};

CASE_TEST(KOZLogResumes, AfterAFailedWriteWithEveryLineHeldInOrder) {
    const std::string path = folder_.path + "/traveler-debug.log";
    const std::string filler(4095, 'x');  // a first line of 4096 bytes with its end
    rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    KOZLogSink sink = koz_log::fileSink(path);
    sink(filler);
    testing::internal::CaptureStderr();
    rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    sink("held one");
    sink("held two");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    if (GetParam().byTheNextLine) sink("after");
    else (void)KeptFile::keepEveryHeld(false);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "KOZLog: cannot write the log " + path + " (File too large); its lines are held and tried again at the "
              "next line, in the background and at quit\nKOZLog: the log is kept in " + path + " again\n");
    EXPECT_EQ(contentsOf(path), filler + "\nheld one\nheld two\n" + (GetParam().byTheNextLine ? "after\n" : ""));
    sink("later");
    EXPECT_TRUE(contentsOf(path).ends_with("held two\n" + std::string(GetParam().byTheNextLine ? "after\n" : "") +
                                           "later\n"));
}

const ResumeCase kResumeCases[] = {{"AtTheNextLine", true}, {"InTheBackground", false}};

INSTANTIATE_CASES(Cases, KOZLogResumes, kResumeCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_log_file_tests
