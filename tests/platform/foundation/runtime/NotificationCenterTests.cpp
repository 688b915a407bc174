/*
 * Posts notifications and records which observers ran, before post() returns. The first test
 * filters by name and sender; the second removes observers by token and by owner, once from inside
 * a running post.
 */
#include "platform/foundation/runtime/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

struct Sender : Object {};

TEST(NotificationCenter, DeliversSynchronouslyFilteredBySenderIdentity) {
    NotificationCenter center;
    // Two objects with no data of their own, so only their identity can tell them apart.
    auto mine = std::make_shared<Sender>();
    auto other = std::make_shared<Sender>();
    std::vector<std::string> seen;
    auto any = center.addObserver("changed", [&](const Notification& n) {
        seen.push_back("any:" + (n.userInfo.count("k") ? *n.userInfo.at("k").text() : std::string("-")));
    });
    auto fromMine = center.addObserver("changed", mine, [&](const Notification&) { seen.push_back("mine"); });
    auto elsewhere = center.addObserver("elsewhere", [&](const Notification&) { seen.push_back("elsewhere"); });
    EXPECT_TRUE(fromMine && elsewhere && fromMine != elsewhere);

    // The observer tied to mine stays silent for other, while the one without a sender hears both.
    center.post("changed", other, {{"k", "v"}});
    EXPECT_EQ(seen, (std::vector<std::string>{"any:v"}));
    seen.clear();
    center.post("changed", mine);
    EXPECT_EQ(seen, (std::vector<std::string>{"any:-", "mine"}));

    seen.clear();
    center.removeObserver(any);
    center.post("changed", mine);
    EXPECT_EQ(seen, (std::vector<std::string>{"mine"}));
}

TEST(NotificationCenter, RemovalByObserverAndDuringAPost) {
    NotificationCenter center;
    int owner = 0;
    int calls = 0;
    // Declared ahead of the first observer, which captures it by reference and reads it only when
    // the post runs, after it has been assigned.
    NotificationToken second;
    // Ended through their observer, so their tokens are dropped.
    (void)center.addObserver("n", [&](const Notification&) {
        ++calls;
        center.removeObserver(second);  // removed before its turn: not called
    }, &owner);
    second = center.addObserver("n", [&](const Notification&) { calls += 100; });
    (void)center.addObserver("m", [&](const Notification&) { calls += 1000; }, &owner);
    center.post("n");
    EXPECT_EQ(calls, 1);
    // Ends the owner's "n" alone: its "m" observer still adds 1000, giving 1001, until the call
    // without a name removes that too.
    center.removeObserver(&owner, "n");
    center.post("n");
    center.post("m");
    EXPECT_EQ(calls, 1001);
    center.removeObserver(&owner);
    center.post("m");
    EXPECT_EQ(calls, 1001);
    EXPECT_EQ(center.observerCountForTesting("m"), 0u);
}

}  // namespace
