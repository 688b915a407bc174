#pragma once

#include "traveler/app/routes/KOZIdRoute.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class KOZRoomProtocol;

// The messages tab, "koz://rooms": a visitor gets the login prompt (true);
// a signed-in user the tab (false without the tab bar).
class KOZNavigatorRooms : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://rooms";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
};

// One conversation, "koz://rooms/<id>" (the id as written). Pushing or
// presenting shows the chat; opening leads to the messages tab only. Without
// an id the link is the pattern itself.
class KOZNavigatorRoomDetail : public KOZIdRoute<KOZNavigatorRoomDetail, std::string> {
public:
    static constexpr std::string_view pattern = "koz://rooms/<id>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorRoomDetail() = default;
    explicit KOZNavigatorRoomDetail(const KOZRoomProtocol& room);

    std::string deeplink() const override;
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The conversation with a guide, "koz://rooms/guides/<id>". Its screen is a
// navigation controller holding the chat, so it is presented, never pushed.
// Without an id it is guide 0's.
class KOZNavigatorGuideRoomDetail : public KOZIdRoute<KOZNavigatorGuideRoomDetail, std::int64_t> {
public:
    static constexpr std::string_view pattern = "koz://rooms/guides/<int:id>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorGuideRoomDetail() : KOZIdRoute(0) {}

    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};
