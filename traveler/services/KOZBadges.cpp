#include "traveler/services/KOZBadges.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/notifications/KOZNewExistsServerNotifications.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/models/messaging/KOZRooms.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

void postBadge(bool badge, int index) {
    NotificationCenter::defaultCenter().post(ext::NotificationName::updateBadge, nullptr,
                                             Variant::Map{{"badge", badge}, {"index", index}});
}

// The first page of rooms on its way, and who waits for its answer.
struct RoomsAsk {
    KOZSession::Id session;
    std::vector<KOZRequestCompletion<KOZRoomsProtocol>> waiting;
};

std::shared_ptr<RoomsAsk>& roomsUnderWay() {
    static std::shared_ptr<RoomsAsk> ask;
    return ask;
}

void checkMessages() {
    askFirstRoomsPage([](const KOZRequestResult<KOZRoomsProtocol>& result) {
        // Asked for a session that has ended: no badge of the one under way.
        if (!result && KOZSession::isAccountChanged(result.error())) return;
        if (!result || !*result) {
            setNewMessage(false);
            return;
        }
        const auto& user = loginUser();
        bool unread = false;
        for (const auto& room : (*result)->rooms()) {
            auto members = room ? room->members() : std::nullopt;
            if (!members || !user) continue;
            for (const auto& member : *members) {
                auto memberUser = member ? member->user() : nullptr;
                if (memberUser && memberUser->ID() == user->ID() && member->hasNewMessage()) unread = true;
            }
        }
        setNewMessage(unread);
    });
}

void checkNotifications() {
    KOZRequest::newExistsNotification::get([](const KOZRequestResult<KOZNewExistsServerNotificationsProtocol>& result) {
        if (!result && KOZSession::isAccountChanged(result.error())) return;
        setNewNotification(result && *result && (*result)->newExists());
    });
}

}  // namespace

void askFirstRoomsPage(KOZRequestCompletion<KOZRoomsProtocol> completion, RoomsPageAsk how) {
    auto& underWay = roomsUnderWay();
    if (how == RoomsPageAsk::joins && underWay && KOZSession::isCurrent(underWay->session)) {
        underWay->waiting.push_back(std::move(completion));
        return;
    }
    auto ask = std::make_shared<RoomsAsk>(RoomsAsk{KOZSession::current(), {}});
    ask->waiting.push_back(std::move(completion));
    underWay = ask;
    KOZRequest::messenger::rooms::list(std::nullopt, [ask](const KOZRequestResult<KOZRoomsProtocol>& result) {
        if (roomsUnderWay() == ask) roomsUnderWay().reset();
        for (auto& told : std::exchange(ask->waiting, {}))
            if (told) told(result);
    });
}

namespace {
bool& newMessageSlot() {
    static bool value = false;
    return value;
}
bool& newNotificationSlot() {
    static bool value = false;
    return value;
}
}  // namespace

bool newMessage() { return newMessageSlot(); }

void setNewMessage(bool value) {
    newMessageSlot() = value;
    postBadge(value, TabBarMenu::ask.rawValue());
}

bool newNotification() { return newNotificationSlot(); }

void setNewNotification(bool value) {
    newNotificationSlot() = value;
    postBadge(value, TabBarMenu::profile.rawValue());
}

void updateTabBarIconForNotification(TabBarMenu tabBar, std::optional<bool> isOn) {
    if (!isLogin()) {
        setNewMessage(false);
        setNewNotification(false);
        return;
    }
    if (isOn) {
        postBadge(*isOn, tabBar.rawValue());
        return;
    }
    if (tabBar == TabBarMenu::ask) {
        checkMessages();
    } else if (tabBar == TabBarMenu::profile) {
        checkNotifications();
    } else {
        checkMessages();
        checkNotifications();
    }
}

