// Launch cost: the CPU time this process spends from the start of the launch
// to a settled home screen (device registered, home content received)
// against the fixture API, which runs as its own process so that its work
// is not counted. One launch per process (the launch is once per process);
// the program runs several processes and prints each figure and the median.
//
//   bench_LaunchBenchmark            run 7 launches and report
//   bench_LaunchBenchmark --once     one launch, print its CPU milliseconds
#include "benchmarks/BenchReport.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

std::string runOnce(const char* self) {
    std::string output;
    if (FILE* pipe = popen((std::string(self) + " --once").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--once") {
        const auto folder = std::filesystem::temp_directory_path() / ("koz-launch-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const std::string info = (folder / "api.env").string();
        setenv("KOZ_HOME", folder.c_str(), 1);

        pid_t server = 0;
        std::string infoArgument = info;
        char* serverArgs[] = {const_cast<char*>(KOZ_FIXTURE_API), const_cast<char*>("--info"), infoArgument.data(),
                              nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&server, KOZ_FIXTURE_API, &quiet, nullptr, serverArgs, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) return 1;
        for (int i = 0; i < 400 && !std::filesystem::exists(info); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream file(info);
        std::string line;
        std::string host;
        while (std::getline(file, line)) {
            if (line.starts_with("KOZ_API_HOST=")) host = line.substr(13);
            if (line.starts_with("KOZ_EXTRA_CA_FILE=")) setenv("KOZ_EXTRA_CA_FILE", line.substr(18).c_str(), 1);
        }
        setKOZLogSink([](const std::string&) {});
        ApplicationOptions options;
        options.apiHost = host;
        options.skipTutorial = true;

        const double start = cpuMilliseconds();
        const bool settled = launchApplication(options, 15.0);
        // The home screen is filled once its feed has been received and shown.
        settleNetwork();
        const double spent = cpuMilliseconds() - start;

        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        std::filesystem::remove_all(folder);
        if (!settled) return 2;
        std::printf("%.2f\n", spent);
        return 0;
    }

    std::vector<double> figures;
    for (int i = 0; i < 7; ++i) {
        const std::string result = runOnce(argv[0]);
        if (result.empty()) {
            std::fprintf(stderr, "launch %d did not settle\n", i + 1);
            return 1;
        }
        figures.push_back(std::atof(result.c_str()));
        std::printf("launch %d: %.2f ms CPU\n", i + 1, figures.back());
    }
    const double median = koz_bench::median(figures);
    std::printf("median: %.2f ms CPU to a filled home screen (goal: at most 50 ms)\n", median);
    koz_bench::printRow("launch to a filled home, CPU (median of 7)", median, -1, "ms", -1, "ours <= 50 ms");
    return 0;
}
