// Typing into the chat composer: 20,000 characters typed one at a time, the
// way the console's `type` command types them (the text view's typing, then
// the run loop drained and what appeared reported, before the next key),
// into the chat with the fixture guide, signed in against the fixture API
// (a process of its own). The row is the CPU time of the last 1,000
// characters over that of the first 1,000: the work per key must not grow
// with the text already there. One typing per process; the program runs
// three processes and reports the median ratio.
//
//   bench_ComposerBenchmark                 three typings, the row
//   bench_ComposerBenchmark --once [COUNT]  one typing, "first last" ms
#include "benchmarks/BenchReport.h"
#include "benchmarks/FixtureServer.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/request/core/KOZNetManager.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr long kCharacters = 20000;
constexpr long kBlock = 1000;

// Types `count` characters into the composer; false when the chat or its
// composer could not be reached.
bool typeIntoComposer(long count, double& first, double& last) {
    koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-composer");
    if (server.host().empty()) return false;
    setKOZLogSink([](const std::string&) {});
    Locale::setCurrent(Locale("ko_KR"));
    TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    std::string error;
    if (!storeSession(KOZ_SESSION_FIXTURE, error)) return false;
    ApplicationOptions options;
    options.apiHost = server.host();
    options.skipTutorial = true;
    if (!launchApplication(options, 15.0)) return false;
    std::ostringstream out;
    AppConsole console(out);
    const std::function<void()> report = [&console] { console.report(); };
    for (const char* command : {"tap 메시지", "tap 김가이드"}) {
        console.execute(command);
        settleNetwork(3.0, report);
    }
    Tappable composer;
    for (auto& candidate : ScreenPrinter::tappables(ScreenPrinter::topScreen())) {
        if (candidate.identifier == "chat.composer" && candidate.typeCharacter) composer = candidate;
    }
    if (!composer.typeCharacter || !composer.tap()) return false;
    RunLoop::main().drain();
    double blockStart = koz_bench::cpuMilliseconds();
    for (long typed = 1; typed <= count; ++typed) {
        if (!composer.typeCharacter("가")) return false;
        RunLoop::main().drain();
        console.report();
        if (typed % kBlock) continue;
        const double now = koz_bench::cpuMilliseconds();
        if (typed == kBlock) first = now - blockStart;
        last = now - blockStart;
        blockStart = now;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--once") {
        const long count = argc > 2 ? std::atol(argv[2]) : kCharacters;
        double first = 0, last = 0;
        if (count < kBlock || !typeIntoComposer(count, first, last)) return 1;
        std::printf("%.3f %.3f\n", first, last);
        return 0;
    }

    std::vector<double> firsts, lasts, ratios;
    for (int i = 0; i < kRuns; ++i) {
        const std::string result = koz_bench::outputOf(argv[0], "--once");
        double first = 0, last = 0;
        if (std::sscanf(result.c_str(), "%lf %lf", &first, &last) != 2 || first <= 0) {
            std::fprintf(stderr, "typing %d did not reach the composer\n", i + 1);
            return 1;
        }
        firsts.push_back(first);
        lasts.push_back(last);
        ratios.push_back(last / first);
        std::printf("typing %d: first 1,000 %.1f ms CPU, last 1,000 %.1f ms CPU, ratio %.3f\n", i + 1, first, last,
                    last / first);
    }
    koz_bench::printRow("chat composer: last 1,000 of 20,000 typed (first 1,000), CPU", koz_bench::median(lasts),
                        koz_bench::median(firsts), "ms", koz_bench::median(ratios), "ratio <= 1.50");
    return 0;
}
