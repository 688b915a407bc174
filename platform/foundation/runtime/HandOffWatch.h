#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

// A thread about to sleep until another hands it work (the main run loop
// waiting for a transfer's completion, a transfer thread for the next
// request) first watches a counter the other thread bumps at every hand-off,
// for up to `window`: a hand-off that comes within microseconds is then
// caught without a sleep and a wake-up, which cost tens of microseconds each.
// A watch that catches nothing is CPU spent for nothing, so the watch is kept
// only while it pays: after one that caught nothing the thread sleeps at
// once, until a sleep is ended by a hand-off early enough that a watch would
// have caught it. Requests that follow one another closely keep it; a thread
// whose work comes milliseconds apart (a console run, a screen waiting on the
// API) soon stops spinning. One thread uses an object.
class HandOffWatch {
public:
    static constexpr std::chrono::microseconds window{200};

    // Watches `counter` while it still reads `seen`, if watching pays; true
    // when it moved meanwhile.
    bool caught(const std::atomic<std::uint64_t>& counter, std::uint64_t seen);
    // The same for any sign of work: watches until `arrived()` holds (a
    // thread driving transfers itself asks whether an answer came in).
    template <class Arrived>
    bool caughtWhen(Arrived&& arrived) {
        if (!pays_) return false;
        const auto end = std::chrono::steady_clock::now() + window;
        while (std::chrono::steady_clock::now() < end) {
            if (arrived()) return true;
            std::this_thread::yield();
        }
        pays_ = false;
        return false;
    }
    // Told before the sleep, and after it whether a hand-off ended it.
    void sleeping();
    void woke(bool handedOver);

private:
    bool pays_ = true;
    std::chrono::steady_clock::time_point sleptAt_{};
};
