#pragma once

#include <functional>

// How long to wait before asking again something whose answer was lost: the
// first wait after the first failure, each later wait `factor` times the one
// before, never more than `longestWait`, and each drawn at random between
// (1 - jitter) and 1 times that, so that phones that lost the network
// together do not all ask again at the same moment, and no wait is ever
// longer than the policy says. Every waiter of the application uses the one
// policy (standard()): the outbox's timer and its per-write wait
// (traveler/request/core/KOZOutbox.h) and the heal of failed loads
// (traveler/ui/kit/failure/KOZLoadHeal.h). A value type; stateless but for
// the draw, which tests may pin.
struct KOZRetryPolicy {
    double firstWait = 2;     // seconds, after the first failure
    double factor = 2;        // each wait this many times the one before
    double jitter = 0.25;     // a wait is shortened by up to this fraction at random
    double longestWait = 64;  // seconds, however often it failed

    // 2 s, doubling to 64 s, each up to a quarter shorter at random
    // (kStandardRetryPolicy).
    static const KOZRetryPolicy& standard();

    // The wait before the next ask after `failures` failures in a row (one
    // or more; none or fewer counts as one), before the draw.
    double baseWait(int failures) const;
    // That wait shortened by `draw` (0 none, 1 by the whole jitter).
    double wait(int failures, double draw) const;
    // The same with a draw of its own.
    double wait(int failures) const { return wait(failures, randomDraw()); }

    // A draw in [0, 1): the process's random source, or what a test pinned.
    static double randomDraw();
    // Every later draw is `draw()`; none restores the random source. For
    // tests that count seconds.
    static void pinDrawForTesting(std::function<double()> draw);
};

// The application's one policy, for constants read at compile time.
inline constexpr KOZRetryPolicy kStandardRetryPolicy{};
