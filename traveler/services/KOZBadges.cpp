/*
 * Keeps two process-wide flags, for messages and for notifications, and posts each assignment for
 * the tab bar to hear. A refresh enters through updateTabBarIconForNotification, which clears both
 * flags when nobody is signed in, posts a given value, or starts server checks whose answers end
 * in setFlag. The messages check shares the first rooms page with other callers: a request on its
 * way collects their completions, and hearers who came before it are moved into it when it starts.
 * This state sits in unsynchronised function-local statics, so calls and answers belong on one
 * thread.
 */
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

// `failed`: the flag was turned off because the check with the server
// failed, not because the server said so; the tab bar asks it again when
// the network answers again.
void postBadge(bool badge, int index, bool failed = false) {
    Variant::Map info{{"badge", badge}, {"index", index}};
    if (failed) info.insert_or_assign("failed", Variant(true));
    NotificationCenter::defaultCenter().post(ext::NotificationName::updateBadge, nullptr, std::move(info));
}

bool& newMessageSlot() {
    static bool value = false;
    return value;
}
bool& newNotificationSlot() {
    static bool value = false;
    return value;
}

void setFlag(bool& slot, bool value, TabBarMenu tab, bool failed) {
    // Stored before the post, so an observer that reads the flag while handling it finds the new
    // value.
    slot = value;
    postBadge(value, tab.rawValue(), failed);
}

// The first page of rooms on its way, and who waits for its answer.
struct RoomsAsk {
    // Compared with the current session before anyone joins, so an answer asked for one sign-in is
    // not handed to the next.
    KOZSession::Id session;
    std::vector<KOZRequestCompletion<KOZRoomsProtocol>> waiting;
};

// Null while no request is on its way; pointer identity tells one request from a later one.
std::shared_ptr<RoomsAsk>& roomsUnderWay() {
    static std::shared_ptr<RoomsAsk> ask;
    return ask;
}

// Who hears the next first page of rooms, asked by someone else.
RoomsAsk& roomsHearers() {
    static RoomsAsk hearers;
    return hearers;
}

void checkMessages() {
    askFirstRoomsPage([](const KOZRequestResult<KOZRoomsProtocol>& result) {
        // Asked for a session that has ended: no badge of the one under way.
        if (!result && KOZSession::isAccountChanged(result.error())) return;
        // An error posts "failed"; a successful answer without a body turns the flag off as a
        // known result.
        if (!result || !*result) {
            setFlag(newMessageSlot(), false, TabBarMenu::ask, !result);
            return;
        }
        const auto& user = loginUser();
        bool unread = false;
        for (const auto& room : (*result)->rooms()) {
            auto members = room ? room->members() : std::nullopt;
            if (!members || !user) continue;
            for (const auto& member : *members) {
                auto memberUser = member ? member->user() : nullptr;
                // Only the signed-in traveller's own member entry counts: if just the other member
                // of a room has hasNewMessage() set, `unread` stays false.
                if (memberUser && memberUser->ID() == user->ID() && member->hasNewMessage()) unread = true;
            }
        }
        setNewMessage(unread);
    });
}

void checkNotifications() {
    KOZRequest::newExistsNotification::get([](const KOZRequestResult<KOZNewExistsServerNotificationsProtocol>& result) {
        if (!result && KOZSession::isAccountChanged(result.error())) return;
        setFlag(newNotificationSlot(), result && *result && (*result)->newExists(), TabBarMenu::profile, !result);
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
    // Those waiting for the next one of this sign-in hear this one.
    auto& hearers = roomsHearers();
    // Hearers follow the asker's own completion; those registered under another session are not
    // moved.
    if (hearers.session == ask->session)
        for (auto& each : std::exchange(hearers.waiting, {})) ask->waiting.push_back(std::move(each));
    // Set before the request is sent, so an immediate answer finds it to clear. A `fresh` ask
    // replaces an earlier one here, whose callback still holds its own waiters and answers them.
    underWay = ask;
    KOZRequest::messenger::rooms::list(std::nullopt, [ask](const KOZRequestResult<KOZRoomsProtocol>& result) {
        // If B was started while A was on its way, A's answer leaves B in place. Clearing before
        // the completions run lets one of them ask again without joining a request already
        // answered.
        if (roomsUnderWay() == ask) roomsUnderWay().reset();
        for (auto& told : std::exchange(ask->waiting, {}))
            if (told) told(result);
    });
}

void hearNextRoomsPage(KOZRequestCompletion<KOZRoomsProtocol> completion) {
    if (!completion) return;
    if (auto& underWay = roomsUnderWay(); underWay && KOZSession::isCurrent(underWay->session)) {
        underWay->waiting.push_back(std::move(completion));
        return;
    }
    auto& hearers = roomsHearers();
    if (hearers.session != KOZSession::current()) hearers = RoomsAsk{KOZSession::current(), {}};
    hearers.waiting.push_back(std::move(completion));
}

bool newMessage() { return newMessageSlot(); }

void setNewMessage(bool value) { setFlag(newMessageSlot(), value, TabBarMenu::ask, false); }

bool newNotification() { return newNotificationSlot(); }

void setNewNotification(bool value) { setFlag(newNotificationSlot(), value, TabBarMenu::profile, false); }

void showTabBarBadge(TabBarMenu tabBar, bool isOn) { postBadge(isOn, tabBar.rawValue()); }

void updateTabBarIconForNotification(TabBarMenu tabBar, std::optional<bool> isOn) {
    // Tested before `isOn`, so a badge asked to show while signed out is still posted as false.
    if (!isLogin()) {
        setNewMessage(false);
        setNewNotification(false);
        return;
    }
    if (isOn) {
        showTabBarBadge(tabBar, *isOn);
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

