#include "traveler/services/KOZStartupFeed.h"

#include "traveler/request/core/KOZSession.h"

#include <optional>
#include <utility>

namespace {

// The session the feed was kept for; none for one set in place.
std::optional<KOZSession::Id>& feedSession() {
    static std::optional<KOZSession::Id> session;
    return session;
}

}  // namespace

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
    if (session && !KOZSession::isCurrent(*session)) return nullptr;
    return feed;
}
