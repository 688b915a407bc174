// Launch cost: the CPU time this process spends from the start of the launch
// to a settled home screen (device registered, home content received)
// against the fixture API, which runs as its own process so that its work
// is not counted. One launch per process (the launch is once per process);
// the program runs several processes and prints each figure and the median.
//
//   bench_LaunchBenchmark            run 7 launches and report
//   bench_LaunchBenchmark --once     one launch, print its CPU milliseconds
#include "benchmarks/BenchReport.h"
#include "benchmarks/FixtureServer.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--once") {
        koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-launch");
        if (server.host().empty()) return 1;
        setKOZLogSink([](const std::string&) {});
        ApplicationOptions options;
        options.apiHost = server.host();
        options.skipTutorial = true;

        const double start = koz_bench::cpuMilliseconds();
        const bool settled = launchApplication(options, 15.0);
        // The home screen is filled once its feed has been received and shown.
        settleNetwork();
        const double spent = koz_bench::cpuMilliseconds() - start;
        if (!settled) return 2;
        std::printf("%.2f\n", spent);
        return 0;
    }

    std::vector<double> figures;
    for (int i = 0; i < 7; ++i) {
        const std::string result = koz_bench::outputOf(argv[0], "--once");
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
