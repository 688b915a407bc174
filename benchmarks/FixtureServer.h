#pragma once
// The fixture API as a process of its own, for benchmarks that launch the
// application against it: its work is then not counted in theirs. Started
// on construction (host empty when it did not start in time), stopped with
// its data folder, which becomes the application's KOZ_HOME, on destruction.
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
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
        // Started as every test and script starts it: the starter prints
        // "ready" once the API serves, or ends with it.
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) return;
        char* arguments[] = {const_cast<char*>(KOZ_START_FIXTURE_API), const_cast<char*>(program), info.data(), nullptr};
        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        posix_spawn_file_actions_adddup2(&output, ready[1], STDOUT_FILENO);
        const int spawned = posix_spawn(&server_, KOZ_START_FIXTURE_API, &output, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&output);
        ::close(ready[1]);
        std::string said;
        char c = 0;
        while (spawned == 0 && said.size() < 16 && ::read(ready[0], &c, 1) == 1 && c != '\n') said += c;
        ::close(ready[0]);
        if (spawned != 0 || said != "ready") {
            if (spawned == 0) waitpid(server_, nullptr, 0);
            server_ = 0;
            return;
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
