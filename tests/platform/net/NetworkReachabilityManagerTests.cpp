/*
 * Checks how NetworkReachabilityManager passes status changes from its source to a listener on the
 * main thread. The fixture installs a factory that gives the manager a FakeSource, and the test
 * keeps hold of that source's shared state to report changes and count starts and stops. A
 * reported change travels from a short-lived thread through the source's callback to the main run
 * loop, which the test has to run before the listener hears of it. The last test uses the
 * platform's own source instead.
 */
#include "platform/net/NetworkReachabilityManager.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using Status = NetworkReachabilityManager::Status;

// A status source a test drives by hand; changes are reported from a thread
// of their own, as a real source would.
class FakeSource final : public NetworkReachabilityManager::Source {
public:
    // Kept apart from FakeSource because the manager owns the source and destroys it; the test can
    // still read the counters after manager.reset().
    struct Shared {
        // Guards onChange, which start() and stop() replace while a reporting thread may be
        // calling it. The atomics are read without it.
        std::mutex mutex;
        std::function<void(Status)> onChange;
        std::atomic<Status> status{Status::reachableEthernetOrWiFi};
        std::atomic<int> starts{0};
        std::atomic<int> stops{0};
        bool refuseStart = false;
    };

    explicit FakeSource(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    bool start(std::function<void(Status)> onChange) override {
        // A refused start stores no callback and is not counted in starts.
        if (shared_->refuseStart) return false;
        ++shared_->starts;
        std::lock_guard lock(shared_->mutex);
        shared_->onChange = std::move(onChange);
        return true;
    }
    void stop() override {
        ++shared_->stops;
        std::lock_guard lock(shared_->mutex);
        // report() makes its call under the same mutex, so once stop() returns no call is running
        // and none can follow. The callback must not start or stop this source itself, since the
        // mutex is not recursive.
        shared_->onChange = nullptr;
    }
    Status currentStatus() const override { return shared_->status.load(); }

    // Joins the thread before returning, so the manager has received the change by the next line
    // of the test.
    static void report(const std::shared_ptr<Shared>& shared, Status status) {
        std::thread([shared, status] {
            // Stored before the callback runs, so a manager that asks for currentStatus() from
            // inside it gets the new value.
            shared->status = status;
            std::lock_guard lock(shared->mutex);
            if (shared->onChange) shared->onChange(status);
        }).join();
    }

private:
    std::shared_ptr<Shared> shared_;
};

class ReachabilityTest : public testing::Test {
protected:
    void SetUp() override {
        NetworkReachabilityManager::setSourceFactory([shared = shared_] { return std::make_unique<FakeSource>(shared); });
    }
    // The factory is static and would otherwise carry over into later tests, such as the netlink
    // one, which does not use this fixture.
    void TearDown() override { NetworkReachabilityManager::setSourceFactory(nullptr); }

    std::shared_ptr<FakeSource::Shared> shared_ = std::make_shared<FakeSource::Shared>();
};

TEST_F(ReachabilityTest, ListenerHearsLossAndReturnOnTheMainQueue) {
    auto manager = NetworkReachabilityManager::make();
    ASSERT_TRUE(manager);
    std::vector<Status> heard;
    bool allOnMain = true;
    manager->setListener([&](Status status) {
        allOnMain = allOnMain && RunLoop::isMainThread();
        heard.push_back(status);
    });
    ASSERT_TRUE(manager->startListening());
    EXPECT_TRUE(manager->isReachable());

    FakeSource::report(shared_, Status::notReachable);
    EXPECT_TRUE(heard.empty());  // never inside the source's call
    // The status is already new although the listener has not been told yet.
    EXPECT_FALSE(manager->isReachable());
    FakeSource::report(shared_, Status::reachableEthernetOrWiFi);
    FakeSource::report(shared_, Status::unknown);
    FakeSource::report(shared_, Status::reachableCellular);
    // All four changes must arrive, in order; reporting only the latest would fail here.
    ASSERT_TRUE(runMainUntil([&] { return heard.size() == 4; }));
    EXPECT_EQ(heard, (std::vector<Status>{Status::notReachable, Status::reachableEthernetOrWiFi, Status::unknown,
                                          Status::reachableCellular}));
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(manager->status(), Status::reachableCellular);
    EXPECT_TRUE(manager->isReachable());
}

TEST_F(ReachabilityTest, StoppedOrDestroyedWatcherCallsNoListener) {
    auto manager = NetworkReachabilityManager::make();
    int calls = 0;
    manager->setListener([&](Status) { ++calls; });
    ASSERT_TRUE(manager->startListening());
    EXPECT_TRUE(manager->startListening());  // already listening
    EXPECT_EQ(shared_->starts, 1);

    // A change already queued for the main thread is dropped once stopped.
    FakeSource::report(shared_, Status::notReachable);
    manager->stopListening();
    EXPECT_EQ(shared_->stops, 1);
    RunLoop::main().drain();
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(manager->startListening());
    FakeSource::report(shared_, Status::reachableEthernetOrWiFi);
    // Destroys the manager with a change still queued. The drain must then neither call the
    // listener nor touch the dead manager, and the destructor's stop brings the count from 1 to 2.
    manager.reset();
    RunLoop::main().drain();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shared_->stops, 2);
}

TEST_F(ReachabilityTest, StartReportsTheSourcesRefusal) {
    shared_->refuseStart = true;
    // Creation succeeds all the same; the refusal shows only in startListening().
    auto manager = NetworkReachabilityManager::make();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->startListening());
}

TEST_F(ReachabilityTest, NoSourceMeansNoWatcher) {
    NetworkReachabilityManager::setSourceFactory([] { return std::unique_ptr<NetworkReachabilityManager::Source>(); });
    EXPECT_FALSE(NetworkReachabilityManager::make());
}

TEST(NetlinkReachability, StartsReportsAStatusAndStops) {
    auto manager = NetworkReachabilityManager::make();
    if (!manager) GTEST_SKIP() << "no netlink route socket here";
    manager->setListener([](Status) {});
    Status before = manager->status();
    EXPECT_NE(before, Status::unknown);  // the routing table is readable
    ASSERT_TRUE(manager->startListening());
    // The status is available before listening starts, and starting does not change it.
    EXPECT_EQ(manager->status(), before);
    RunLoop::main().drain();
    manager->stopListening();
    EXPECT_TRUE(manager->startListening());  // can listen again
}

}  // namespace
