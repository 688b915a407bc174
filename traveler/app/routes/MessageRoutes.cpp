/*
 * Answers message links in two ways: the handler methods serve an open by switching to the ask
 * tab, while the view controller factories build a chat screen for a caller that shows it itself.
 * Only the rooms list checks the login state first. The factories read the id from the matched URL
 * values, not from the route object, and give no screen when it doesn't match.
 */
#include "traveler/app/routes/MessageRoutes.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/app/routes/RouteSupport.h"
#include "traveler/app/routes/SignInRoutes.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/auth/KOZLoginState.h"

bool KOZNavigatorRooms::handlerFactory(const URLConvertible&, const URLMatchValues&, const std::any&) const {
    if (!isLogin()) {
        // Opening the sign-in route counts as handling the link, so the result is true whatever
        // that open returns.
        navigator().open(KOZNavigatorSignin());
        return true;
    }
    return route_support::moveToTab(TabBarMenu::ask);
}

KOZNavigatorRoomDetail::KOZNavigatorRoomDetail(const KOZRoomProtocol& room) : KOZIdRoute(room.ID()) {}

// The base builds the link only when an id is held; a default-constructed route falls back to its
// bare pattern.
std::string KOZNavigatorRoomDetail::deeplink() const { return id() ? KOZIdRoute::deeplink() : std::string(pattern); }

bool KOZNavigatorRoomDetail::handlerFactory(const URLConvertible&, const URLMatchValues&, const std::any&) const {
    return route_support::moveToTab(TabBarMenu::ask);
}

std::shared_ptr<UIViewController> KOZNavigatorRoomDetail::viewControllerFactory(const URLConvertible&,
                                                                                const URLMatchValues& values,
                                                                                const std::any&) const {
    auto id = matchText(values, "id");
    if (!id) return nullptr;
    auto screen = std::make_shared<KOZMessageDetailViewController>();
    screen->roomID = *id;
    return screen;
}

// The id must match as an integer here, and it fills guideID instead of roomID, so the chat is
// addressed by guide.
std::shared_ptr<UIViewController> KOZNavigatorGuideRoomDetail::viewControllerFactory(const URLConvertible&,
                                                                                     const URLMatchValues& values,
                                                                                     const std::any&) const {
    auto id = matchInteger(values, "id");
    if (!id) return nullptr;
    auto screen = std::make_shared<KOZMessageDetailViewController>();
    screen->guideID = *id;
    return std::make_shared<UINavigationController>(screen);
}
