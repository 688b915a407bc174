/*
 * Spins on a counter for at most the window, yielding between reads, and remembers in pays_
 * whether the next watch is worthwhile.
 */
#include "platform/foundation/runtime/HandOffWatch.h"

#include <thread>

bool HandOffWatch::caught(const std::atomic<std::uint64_t>& counter, std::uint64_t seen) {
    if (!pays_) return false;
    const auto end = std::chrono::steady_clock::now() + window;
    while (counter.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < end) {
        std::this_thread::yield();
    }
    // Read once more, since a hand-off may land just as the window closes.
    if (counter.load(std::memory_order_acquire) != seen) return true;
    pays_ = false;
    return false;
}

void HandOffWatch::sleeping() { sleptAt_ = std::chrono::steady_clock::now(); }

void HandOffWatch::woke(bool handedOver) {
    if (handedOver && std::chrono::steady_clock::now() - sleptAt_ < window) pays_ = true;
}
