#pragma once

#include "traveler/navigator/KOZNavigatorProtocol.h"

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
// presenting shows the chat; opening leads to the messages tab only.
class KOZNavigatorRoomDetail : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://rooms/<id>";

    KOZNavigatorRoomDetail() = default;
    explicit KOZNavigatorRoomDetail(std::string id) : id_(std::move(id)) {}
    explicit KOZNavigatorRoomDetail(const KOZRoomProtocol& room);

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::optional<std::string> id_;
};

// The conversation with a guide, "koz://rooms/guides/<id>". Its screen is a
// navigation controller holding the chat, so it is presented, never pushed.
class KOZNavigatorGuideRoomDetail : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://rooms/guides/<int:id>";

    KOZNavigatorGuideRoomDetail() = default;
    explicit KOZNavigatorGuideRoomDetail(std::int64_t id) : id_(id) {}

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override { return "koz://rooms/guides/" + std::to_string(id_); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::int64_t id_ = 0;
};
