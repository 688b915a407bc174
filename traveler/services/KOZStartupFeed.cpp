/*
 * Shares one home-feed request among callers that want the same coordinates and direction under
 * the same sign-in, and holds the start's answer until it is taken. joinFeed either adds a
 * completion to the request on its way or sends a new one; the answer frees the slot, is stored if
 * the start asked for it, then goes to the waiters. The stored feed and its session sit in two
 * function statics, which keepStartupFeed fills together and takeStartupFeed empties together.
 */
#include "traveler/services/KOZStartupFeed.h"

#include "traveler/request/core/KOZSession.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// The session the feed was kept for; none for one set in place.
std::optional<KOZSession::Id>& feedSession() {
    static std::optional<KOZSession::Id> session;
    return session;
}

// The feed on its way, for whom and whose callers wait for it.
struct FeedAsk {
    KOZSession::Id session;
    std::optional<double> lat;
    std::optional<double> lng;
    bool isOutbound;
    bool keep = false;  // the start's: kept for the home's first build
    std::vector<KOZRequestCompletion<KOZMainV2Protocol>> waiting;
};

std::shared_ptr<FeedAsk>& feedUnderWay() {
    static std::shared_ptr<FeedAsk> ask;
    return ask;
}

std::shared_ptr<FeedAsk> joinFeed(std::optional<double> lat, std::optional<double> lng, bool isOutbound,
                                  KOZRequestCompletion<KOZMainV2Protocol> completion) {
    auto& underWay = feedUnderWay();
    if (underWay && KOZSession::isCurrent(underWay->session) && underWay->lat == lat && underWay->lng == lng &&
        underWay->isOutbound == isOutbound) {
        if (completion) underWay->waiting.push_back(std::move(completion));
        return underWay;
    }
    auto ask = std::make_shared<FeedAsk>(FeedAsk{KOZSession::current(), lat, lng, isOutbound, false, {}});
    if (completion) ask->waiting.push_back(std::move(completion));
    // Replacing a request for other coordinates does not cancel it: its callback holds its own
    // FeedAsk, so its waiters are still told.
    underWay = ask;
    KOZRequest::mainV2(lat, lng, isOutbound, [ask](const KOZRequestResult<KOZMainV2Protocol>& result) {
        // A later request may have taken the slot by now, and that one must stay joinable. Freeing
        // the slot before the waiters run means a completion that asks again sends a new request.
        if (feedUnderWay() == ask) feedUnderWay().reset();
        auto waiting = std::exchange(ask->waiting, {});
        // Stored ahead of the waiters, so a completion can already take the feed.
        if (ask->keep && result && *result) keepStartupFeed(*result);
        for (auto& told : waiting) told(result);
    });
    return ask;
}

}  // namespace

void askHomeFeed(std::optional<double> lat, std::optional<double> lng, bool isOutbound,
                 KOZRequestCompletion<KOZMainV2Protocol> completion) {
    (void)joinFeed(lat, lng, isOutbound, std::move(completion));
}

void askStartupFeed() {
    if (auto ask = joinFeed(std::nullopt, std::nullopt, false, nullptr)) ask->keep = true;
}

std::shared_ptr<KOZMainV2Protocol>& startupMainV2Protocol() {
    static auto* const feed = new std::shared_ptr<KOZMainV2Protocol>();  // never destroyed: outlives every screen
    return *feed;
}

void keepStartupFeed(std::shared_ptr<KOZMainV2Protocol> feed) {
    startupMainV2Protocol() = std::move(feed);
    feedSession() = KOZSession::current();
}

std::shared_ptr<KOZMainV2Protocol> takeStartupFeed() {
    auto feed = std::exchange(startupMainV2Protocol(), nullptr);
    const auto session = std::exchange(feedSession(), std::nullopt);
    // With no session recorded the feed is handed over as it is; otherwise it must match the
    // session under way. Both slots are empty by now, so a feed turned down here is dropped.
    if (session && !KOZSession::isCurrent(*session)) return nullptr;
    return feed;
}
