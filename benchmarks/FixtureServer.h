#pragma once
// The fixture API as a process of its own, for benchmarks that launch the
// application against it: its work is then not counted in theirs. Started
// on construction (host empty when it did not start in time), stopped with
// its data folder, which becomes the application's KOZ_HOME, on destruction.
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace koz_bench {

class FixtureServer {
public:
    FixtureServer(const char* program, const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        std::string info = (folder_ / "api.env").string();
        setenv("KOZ_HOME", folder_.c_str(), 1);
        char* arguments[] = {const_cast<char*>(program), const_cast<char*>("--info"), info.data(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&server_, program, &quiet, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            server_ = 0;
            return;
        }
        for (int i = 0; i < 400 && !std::filesystem::exists(info); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream file(info);
        std::string line;
        while (std::getline(file, line)) {
            if (line.starts_with("KOZ_API_HOST=")) host_ = line.substr(13);
            if (line.starts_with("KOZ_EXTRA_CA_FILE=")) setenv("KOZ_EXTRA_CA_FILE", line.substr(18).c_str(), 1);
            if (line.starts_with("KOZ_SESSION_FILE=")) sessionFile_ = line.substr(17);
        }
    }
    ~FixtureServer() {
        if (server_) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        std::filesystem::remove_all(folder_);
    }
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    // "127.0.0.1:port" of the running API; empty when it did not start.
    const std::string& host() const { return host_; }
    // The login of the world's traveller the API wrote as it started (for
    // storeSession): a run that starts signed in.
    const std::string& sessionFile() const { return sessionFile_; }

private:
    std::filesystem::path folder_;
    pid_t server_ = 0;
    std::string host_;
    std::string sessionFile_;
};

// The CPU time this process has spent, in milliseconds.
inline double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Runs this program again with `argument` and gives what it printed.
inline std::string outputOf(const char* self, const std::string& argument) {
    std::string output;
    if (FILE* pipe = popen((std::string(self) + " " + argument).c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

}  // namespace koz_bench
