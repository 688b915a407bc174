/*
 * Drives changes of network status through a fake source and checks two links of a chain: a status
 * becomes a notification, and the loss notification fails pending requests. On a loss the client
 * first calls the stored handlers with notReachable, then clears them and cancels the running
 * tasks, whose completions arrive later through the main run loop. A plain request therefore
 * reports twice and an upload once. The loss cases run both with the watcher as sender and with a
 * notification posted by hand.
 */
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "tests/KOZNetworkManager/NetworkTestSupport.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Status = NetworkReachabilityManager::Status;

// ---- What the watcher posts ----------------------------------------------------

struct PostCase {
    const char* name;
    Status status;
    const char* posted;
};

// Only notReachable counts as a loss; an unknown status is announced as reachable.
const PostCase kPostCases[] = {
    {"Unknown", Status::unknown, "kNotificationReachable"},
    {"NotReachable", Status::notReachable, "kNotificationNotReachable"},
    {"WiFi", Status::reachableEthernetOrWiFi, "kNotificationReachable"},
    {"Cellular", Status::reachableCellular, "kNotificationReachable"},
};

class ReachabilityPostTest : public NetworkManagerTest, public WithCase<PostCase> {};

CASE_TEST(ReachabilityPostTest, PostsOneNotificationPerStatus) {
    const PostCase& c = GetParam();
    ASSERT_TRUE(manager_->reachabilityManager());
    // The watcher must already be started by creating the manager, since the test never starts it.
    EXPECT_GE(reachability_->starts(), 1);
    std::vector<std::string> posted;
    auto& center = NotificationCenter::defaultCenter();
    // Both names are observed and go into one list, so a wrong or an additional notification shows
    // up in the comparison.
    auto reachable = center.addObserver(kNotificationReachable, [&](const Notification& n) {
        posted.push_back(n.name);
        EXPECT_EQ(n.object, nullptr);
        EXPECT_TRUE(n.userInfo.empty());
    });
    auto notReachable =
        center.addObserver(kNotificationNotReachable, [&](const Notification& n) { posted.push_back(n.name); });
    reachability_->send(c.status);
    EXPECT_TRUE(runMainUntil([&] { return !posted.empty(); }, 5));
    // The wait ends at the first notification. Draining lets a second one that is already queued
    // arrive too, so the exact comparison can catch it.
    RunLoop::main().drain();
    EXPECT_EQ(posted, std::vector<std::string>{c.posted});
    // The observers capture locals by reference and the center outlives the test, so they have to
    // be removed before it returns.
    center.removeObserver(reachable);
    center.removeObserver(notReachable);
}

INSTANTIATE_CASES(Statuses, ReachabilityPostTest, kPostCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Failing pending requests --------------------------------------------------

// How the loss arrives: from the watcher, or posted by someone else.
struct LossCase {
    const char* name;
    // The two routes differ in timing: a watcher report needs the run loop, while a direct post
    // has run its observers by the time it returns.
    bool fromWatcher;
};

const LossCase kLossCases[] = {{"WatcherReportsLoss", true}, {"PostedFromOutside", false}};

class NetworkLossTest : public NetworkManagerTest, public WithCase<LossCase> {
protected:
    // Delivers the loss and returns once every observer has run.
    void loseNetwork(const std::function<void()>& afterClientObserver) {
        auto& center = NotificationCenter::defaultCenter();
        // Added after the client's own observer, so it runs right after it.
        auto token = center.addObserver(kNotificationNotReachable, [&](const Notification&) { afterClientObserver(); });
        bool ran = false;
        if (GetParam().fromWatcher) {
            // Added last, so it runs last: once ran is true, the client's observer and the
            // callback above it are done.
            auto mark = center.addObserver(kNotificationNotReachable, [&](const Notification&) { ran = true; });
            reachability_->send(Status::notReachable);
            // Stops as soon as the mark has run, so the callers can still look at the state before
            // the cancelled tasks complete.
            EXPECT_TRUE(runMainUntil([&] { return ran; }, 5));
            center.removeObserver(mark);
        } else {
            center.post(kNotificationNotReachable);
        }
        // The observer refers to the caller's callback, which does not live past this call.
        center.removeObserver(token);
    }
};

CASE_TEST(NetworkLossTest, PendingHandlersFailAtOnceThenGetTheirOwnOutcome) {
    Outcomes a, b, c, upload;
    manager_->GET(server_->url("/hang"), std::nullopt, a.handler());
    manager_->DELETE(server_->url("/hang"), std::nullopt, b.handler());
    manager_->POST(server_->url("/hang"), Variant::Map{{"x", 1}}, std::nullopt, c.handler());
    // The images argument makes this PUT an upload, so it has no stored handler that a loss could
    // fail.
    manager_->PUT(server_->url("/hang"), std::nullopt, KOZNetworkManager::ImageParameter{{"p", dataFromString("P")}},
                  upload.handler());
    // Each of the four requests must be held open by the server; one not yet sent could end
    // differently.
    ASSERT_TRUE(runMainUntil([&] { return server_->hangingCount() == 4; }));

    // 99 can match neither expected size, so the checks fail if the callback never runs.
    std::size_t handlersRight = 99, requestsRight = 99;
    std::size_t firstOutcomes = 0;
    // Runs directly after the client's own observer, so it records what that observer did on the
    // spot, before any cancelled task could complete.
    loseNetwork([&] {
        handlersRight = manager_->requestHandlerQueue().size();
        requestsRight = manager_->requestQueue().size();
        firstOutcomes = a.count() + b.count() + c.count();
    });
    EXPECT_EQ(firstOutcomes, 3u);
    EXPECT_EQ(handlersRight, 0u);
    // Handlers go at once but requests stay: each leaves the table only when its own task
    // completes. The count is 3, not 4, because of the upload.
    EXPECT_EQ(requestsRight, 3u);
    for (const Outcomes* o : {&a, &b, &c}) EXPECT_EQ(describe((*o)[0]), "notReachable");
    // The upload hears nothing yet; its one outcome comes from the cancellation.
    EXPECT_EQ(upload.count(), 0u);

    // Then each cancelled task completes: its own outcome reaches the same
    // handler a second time, and the request leaves the table.
    ASSERT_TRUE(a.waitFor(2) && b.waitFor(2) && c.waitFor(2) && upload.waitFor(1));
    for (const Outcomes* o : {&a, &b, &c}) {
        EXPECT_EQ(o->count(), 2u);
        EXPECT_EQ(describe((*o)[1]), "cancelled");
    }
    EXPECT_EQ(upload.count(), 1u);
    EXPECT_EQ(describe(upload[0]), "cancelled");
    EXPECT_TRUE(manager_->requestQueue().empty());
}

CASE_TEST(NetworkLossTest, NothingPendingStillCancelsUploads) {
    Outcomes upload;
    // With only an upload running both tables are empty, so this shows that the cancelling does
    // not depend on finding a pending request.
    manager_->POST(server_->url("/hang"), std::nullopt, KOZNetworkManager::ImageParameter{}, upload.handler());
    ASSERT_TRUE(runMainUntil([&] { return server_->hangingCount() == 1; }));
    loseNetwork([] {});
    EXPECT_EQ(upload.count(), 0u);
    ASSERT_TRUE(upload.waitFor(1));
    EXPECT_EQ(describe(upload[0]), "cancelled");
}

CASE_TEST(NetworkLossTest, RequestStartedByAFailedHandlerIsDroppedAndCancelled) {
    Outcomes first, second;
    // Handlers are copied into the tables, so the flag lives outside them.
    auto started = std::make_shared<bool>(false);
    manager_->GET(server_->url("/hang"), std::nullopt,
                  [this, started, firstHandler = first.handler(), secondHandler = second.handler()](
                      const KOZResult& result) {
                      firstHandler(result);
                      // This handler is called twice, with notReachable and later with cancelled.
                      // Without the flag the second call would start a third request.
                      if (*started) return;
                      *started = true;
                      manager_->GET(server_->url("/hang"), std::nullopt, secondHandler);
                  });
    ASSERT_TRUE(runMainUntil([&] { return server_->hangingCount() == 1; }));
    loseNetwork([] {});
    ASSERT_EQ(first.count(), 1u);
    // The second GET stored its handler while the first was being failed, yet the table is empty:
    // it is cleared after the handlers have run, taking the newcomer along. Both requests are
    // still listed.
    EXPECT_TRUE(manager_->requestHandlerQueue().empty());
    EXPECT_EQ(manager_->requestQueue().size(), 2u);
    // The new request's handler is gone from the table, so it gets only its
    // own cancelled outcome.
    ASSERT_TRUE(first.waitFor(2));
    ASSERT_TRUE(second.waitFor(1));
    ASSERT_TRUE(runMainUntil([&] { return manager_->requestQueue().empty(); }));
    // One outcome only: the second handler was dropped before it could be told notReachable, so
    // just the cancellation of its task reaches it.
    EXPECT_EQ(second.count(), 1u);
    EXPECT_EQ(describe(second[0]), "cancelled");
    EXPECT_EQ(describe(first[1]), "cancelled");
}

INSTANTIATE_CASES(Sources, NetworkLossTest, kLossCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkManagerTest, RemovingARequestWhoseHandlerWasClearedKeepsTheRest) {
    Outcomes outcomes;
    manager_->GET(server_->url("/hang"), std::nullopt, outcomes.handler());
    // The direct post clears the handler but leaves the request, so the two tables disagree on
    // purpose.
    NotificationCenter::defaultCenter().post(kNotificationNotReachable);
    ASSERT_EQ(manager_->requestQueue().size(), 1u);
    // Removal has to cope with a key that has a request but no handler any more.
    manager_->removeRequestQueue(manager_->requestQueue().begin()->second);
    EXPECT_TRUE(manager_->requestQueue().empty());
    EXPECT_TRUE(manager_->requestHandlerQueue().empty());
}

TEST_F(NetworkManagerTest, WithoutAWatcherEverythingElseWorks) {
    // The factory is static and consulted when a manager is created, so it affects the manager
    // made next and not the fixture's existing one.
    NetworkReachabilityManager::setSourceFactory([] { return std::unique_ptr<NetworkReachabilityManager::Source>(); });
    auto manager = std::make_shared<KOZNetworkManager>();
    // A factory that yields no source leaves the manager without a watcher, and its creation still
    // succeeds.
    EXPECT_EQ(manager->reachabilityManager(), nullptr);
    Outcomes outcomes;
    manager->GET(server_->url("/hang"), std::nullopt, outcomes.handler());
    // A post from outside still fails the pending request.
    NotificationCenter::defaultCenter().post(kNotificationNotReachable);
    // Counted without waiting, because the post has already run the client's observer. The
    // cancelled outcome follows through the run loop.
    ASSERT_EQ(outcomes.count(), 1u);
    EXPECT_EQ(describe(outcomes[0]), "notReachable");
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_EQ(describe(outcomes[1]), "cancelled");
}

}  // namespace
