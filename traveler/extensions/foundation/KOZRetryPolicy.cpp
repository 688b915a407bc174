#include "traveler/extensions/foundation/KOZRetryPolicy.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {

std::function<double()>& pinnedDraw() {
    static std::function<double()> draw;
    return draw;
}

}  // namespace

const KOZRetryPolicy& KOZRetryPolicy::standard() { return kStandardRetryPolicy; }

double KOZRetryPolicy::baseWait(int failures) const {
    // A factor below one or a longest wait below the first would let a
    // later wait be shorter than the first; neither is ever asked for.
    const double longest = std::max(firstWait, longestWait);
    double wait = firstWait;
    for (int i = 1; i < failures && wait < longest; ++i) wait *= std::max(1.0, factor);
    return std::min(wait, longest);
}

double KOZRetryPolicy::wait(int failures, double draw) const {
    const double shortened = std::clamp(draw, 0.0, 1.0) * std::clamp(jitter, 0.0, 1.0);
    return baseWait(failures) * (1.0 - shortened);
}

double KOZRetryPolicy::randomDraw() {
    if (const auto& pinned = pinnedDraw()) return pinned();
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

void KOZRetryPolicy::pinDrawForTesting(std::function<double()> draw) { pinnedDraw() = std::move(draw); }
