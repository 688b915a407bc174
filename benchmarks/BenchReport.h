#pragma once
// What scripts/bench reads from a benchmark program: one row per measure,
// printed on standard output as a line of six tab-separated fields,
//
//   KOZ-BENCH <measure> <ours> <anchor> <ratio> <goal>
//
// ours and anchor are a number and a unit ("98.4 us"); anchor is "-" for a
// measure with an absolute goal. ratio is ours over anchor as the program
// measured it (the median of paired rounds' ratios), or "-". goal is either
// "ratio <= 1.10" or "ours <= 50 ms" (same unit as ours). Everything else the
// program prints goes to its log. docs/PERFORMANCE.md describes the table.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace koz_bench {

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Paired {
    double ours = 0;    // median of our rounds
    double anchor = 0;  // median of the anchor's rounds
    double ratio = 0;   // median of the rounds' ours / anchor
};

// Runs `rounds` rounds of both sides, one after the other, the order
// alternating from round to round, so that a busy machine (or a warm cache)
// favours neither side. Each callable runs one round and returns what it
// measured (seconds, of wall or CPU time as the caller chooses).
template <class Ours, class Anchor>
Paired pairedRounds(int rounds, Ours&& ours, Anchor&& anchor) {
    std::vector<double> ourTimes, anchorTimes, ratios;
    for (int round = 0; round < rounds; ++round) {
        double a = 0, o = 0;
        if (round % 2 == 0) {
            a = anchor();
            o = ours();
        } else {
            o = ours();
            a = anchor();
        }
        ourTimes.push_back(o);
        anchorTimes.push_back(a);
        if (a > 0) ratios.push_back(o / a);
    }
    return Paired{median(ourTimes), median(anchorTimes), median(ratios)};
}

// Three significant figures without an exponent: 1234, 98.4, 7.25.
inline std::string figure(double value) {
    char buffer[64];
    const char* format = value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f";
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// One row for scripts/bench. A negative anchor or ratio prints as "-".
inline void printRow(const std::string& measure, double ours, double anchor, const std::string& unit, double ratio,
                     const std::string& goal) {
    const std::string anchorText = anchor >= 0 ? figure(anchor) + " " + unit : "-";
    char ratioText[32] = "-";
    if (ratio >= 0) std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
    std::printf("KOZ-BENCH\t%s\t%s %s\t%s\t%s\t%s\n", measure.c_str(), figure(ours).c_str(), unit.c_str(),
                anchorText.c_str(), ratioText, goal.c_str());
    std::fflush(stdout);
}

}  // namespace koz_bench
