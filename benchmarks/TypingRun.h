#pragma once
// Typing into a screen of the application the way the console's `type`
// command does (the input's typing, then the run loop drained and what
// appeared reported, key after key), against the fixture API (a process of
// its own), for benchmarks whose row is the CPU time of the last 1,000 keys
// over that of the first 1,000: the work per key must not grow with the text
// already there. One typing per process; a program runs three processes and
// reports the medians.
#include "benchmarks/BenchReport.h"
#include "benchmarks/FixtureServer.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/request/core/KOZNetManager.h"

#include <cstdio>
#include <functional>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

namespace koz_bench {

constexpr long kTypingBlock = 1000;

// The keys of Latin text without a space: the alphabet, over and over.
inline std::vector<std::string> alphabet() {
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) letters.emplace_back(1, letter);
    return letters;
}

// Where to type and how to get there.
struct TypingScene {
    // Whether the run starts signed in as the fixture traveller; else logged out.
    bool signedIn = false;
    // Console commands that open the screen.
    std::vector<std::string> commands;
    // The accessibility identifier of the field or text view typed into.
    std::string input;
};

// Launches against the fixture API, opens the scene's screen and hands its
// input (focused) and the console to `work`; false when the input could
// not be reached or `work` fails.
inline bool withInput(const char* fixtureAPI, const TypingScene& scene,
                      const std::function<bool(const Tappable&, AppConsole&)>& work) {
    FixtureServer server(fixtureAPI, "koz-typing");
    if (server.host().empty()) return false;
    setKOZLogSink([](const std::string&) {});
    Locale::setCurrent(Locale("ko_KR"));
    TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    std::string error;
    if (scene.signedIn && !storeSession(server.sessionFile(), error)) return false;
    ApplicationOptions options;
    options.apiHost = server.host();
    options.skipTutorial = true;
    if (!launchApplication(options, 15.0)) return false;
    std::ostringstream out;
    AppConsole console(out);
    const std::function<void()> report = [&console] { console.report(); };
    for (const auto& command : scene.commands) {
        console.execute(command);
        settleNetwork(3.0, report);
    }
    Tappable input;
    for (auto& candidate : ScreenWalk::tappables(ScreenWalk::topScreen())) {
        if (candidate.identifier == scene.input && candidate.typeCharacter) input = candidate;
    }
    if (!input.typeCharacter || !input.tap()) return false;
    RunLoop::main().drain();
    return work(input, console);
}

// The CPU time of key blocks: `key(n)` presses the n-th key (from 1); the
// block ending at key `anchorEnd` (the first block unless told) and the last
// block of `count` keys, in ms.
inline bool timeKeys(long count, const std::function<bool(long)>& key, double& first, double& last,
                     long anchorEnd = kTypingBlock) {
    double blockStart = cpuMilliseconds();
    for (long pressed = 1; pressed <= count; ++pressed) {
        if (!key(pressed)) return false;
        if (pressed % kTypingBlock) continue;
        const double now = cpuMilliseconds();
        if (pressed == anchorEnd) first = now - blockStart;
        last = now - blockStart;
        blockStart = now;
    }
    return true;
}

// Types `count` keys into the scene's input, the characters of `keys` over
// and over; the CPU time of the block of keys ending at `anchorEnd` (the
// first unless told) and of the last block, in ms. False when the input
// could not be reached or refused a key.
inline bool typeInto(const char* fixtureAPI, const TypingScene& scene, const std::vector<std::string>& keys,
                     long count, double& first, double& last, long anchorEnd = kTypingBlock) {
    return withInput(fixtureAPI, scene, [&](const Tappable& input, AppConsole& console) {
        return timeKeys(count, [&](long typed) {
            if (!input.typeCharacter(keys[static_cast<std::size_t>(typed - 1) % keys.size()])) return false;
            RunLoop::main().drain();
            console.report();
            return true;
        }, first, last, anchorEnd);
    });
}

// `--once-long` of a typing program: one typing of `count` keys, "anchor
// last" ms: the 1,000 keys that end the text at `anchorEnd` characters and
// the last 1,000, so a long text's keys are read beside a short one's.
inline int typeLongOnce(const char* fixtureAPI, const TypingScene& scene, const std::vector<std::string>& keys,
                        long count, long anchorEnd) {
    double anchor = 0, last = 0;
    if (anchorEnd < kTypingBlock || anchorEnd % kTypingBlock || count < anchorEnd || keys.empty()) return 1;
    if (!typeInto(fixtureAPI, scene, keys, count, anchor, last, anchorEnd)) return 1;
    std::printf("%.3f %.3f\n", anchor, last);
    return 0;
}

// Types `count` keys as typeInto does, then deletes them one by one as the
// console's `clear` holds the delete key (each delete, the run loop drained,
// what appeared reported, the length read); the CPU time of the first and
// the last block of deletes, in ms: the first deletes from the longest text.
inline bool clearInto(const char* fixtureAPI, const TypingScene& scene, const std::vector<std::string>& keys,
                      long count, double& first, double& last) {
    return withInput(fixtureAPI, scene, [&](const Tappable& input, AppConsole& console) {
        for (long typed = 0; typed < count; ++typed) {
            if (!input.typeCharacter(keys[static_cast<std::size_t>(typed) % keys.size()])) return false;
            RunLoop::main().drain();
        }
        return timeKeys(count, [&](long) {
            const auto before = input.textLength();
            if (!input.deleteCharacter()) return false;
            RunLoop::main().drain();
            console.report();
            return input.textLength() < before;
        }, first, last);
    });
}

// `--once` of a typing program: one typing, "first last" ms printed; with
// `clearing`, one typing cleared again, "last first" ms of the deletes (the
// deletes from the longest text last, as the row reads the later block).
inline int typeOnce(const char* fixtureAPI, const TypingScene& scene, const std::vector<std::string>& keys,
                    long count, bool clearing = false) {
    double first = 0, last = 0;
    if (count < kTypingBlock || keys.empty()) return 1;
    const bool typed = clearing ? clearInto(fixtureAPI, scene, keys, count, first, last)
                                : typeInto(fixtureAPI, scene, keys, count, first, last);
    if (!typed) return 1;
    if (clearing) std::swap(first, last);
    std::printf("%.3f %.3f\n", first, last);
    return 0;
}

// Processes of `self` with `arguments` (which make it type once), three
// unless told, and the row of their medians; false when one did not reach
// its input.
inline bool typingRow(const char* self, const std::string& arguments, const std::string& measure, int runs = 3,
                      const char* firstName = "first 1,000") {
    std::vector<double> firsts, lasts, ratios;
    for (int i = 0; i < runs; ++i) {
        const std::string result = outputOf(self, arguments);
        double first = 0, last = 0;
        if (std::sscanf(result.c_str(), "%lf %lf", &first, &last) != 2 || first <= 0) {
            std::fprintf(stderr, "%s: typing %d did not reach its input\n", measure.c_str(), i + 1);
            return false;
        }
        firsts.push_back(first);
        lasts.push_back(last);
        ratios.push_back(last / first);
        std::printf("%s, typing %d: %s %.1f ms CPU, last 1,000 %.1f ms CPU, ratio %.3f\n", measure.c_str(), i + 1,
                    firstName, first, last, last / first);
    }
    printRow(measure, median(lasts), median(firsts), "ms", median(ratios), "ratio <= 1.50");
    return true;
}

}  // namespace koz_bench
