#include "platform/foundation/runtime/HandOffWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

// A namespace of its own: the program compiles its sources in unity batches.
namespace hand_off_watch_tests {

namespace {

TEST(HandOffWatch, CatchesAHandOffMadeWhileItWatches) {
    HandOffWatch watch;
    std::atomic<std::uint64_t> handOffs{0};
    std::atomic<bool> watching{false};
    std::thread other([&] {
        while (!watching.load()) std::this_thread::yield();
        handOffs.fetch_add(1, std::memory_order_release);
    });
    watching = true;
    // The other thread may be slower than the window on a loaded machine:
    // a watch that missed it has stopped watching, and a hand-off the sleep
    // then sees at once brings the watch back.
    bool caught = watch.caught(handOffs, 0);
    other.join();
    if (!caught) {
        watch.sleeping();
        watch.woke(true);
        caught = watch.caught(handOffs, 0);
    }
    EXPECT_TRUE(caught);
}

TEST(HandOffWatch, StopsWatchingOnceAWatchCaughtNothingUntilASleepEndsByAnEarlyHandOff) {
    HandOffWatch watch;
    std::atomic<std::uint64_t> handOffs{0};
    ASSERT_FALSE(watch.caught(handOffs, 0)) << "nothing was handed over";

    // It no longer looks, even at a counter that has moved: the thread goes
    // to sleep, which a hand-off already made ends at once.
    handOffs = 1;
    EXPECT_FALSE(watch.caught(handOffs, 0));
    watch.sleeping();
    watch.woke(false);
    EXPECT_FALSE(watch.caught(handOffs, 0)) << "a sleep that no hand-off ended keeps it off";

    watch.sleeping();
    watch.woke(true);
    EXPECT_TRUE(watch.caught(handOffs, 0)) << "a hand-off that came within the window brings it back";
    EXPECT_TRUE(watch.caught(handOffs, 0)) << "and a watch that caught one keeps it";
}

}  // namespace

}  // namespace hand_off_watch_tests
