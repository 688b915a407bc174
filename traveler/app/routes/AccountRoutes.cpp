/*
 * Opens the profile tab and the points, coupons, invitation and phone verification screens. Points
 * and coupons first go through passesRewardGate; on refusal it has already shown a notice and
 * opened the profile link by the time the factory returns null. That profile link comes back
 * through the navigator to KOZNavigatorUser, which switches the tab and makes no screen.
 * Invitation and verification skip the gate.
 */
#include "traveler/app/routes/AccountRoutes.h"

#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/app/routes/RouteSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/rewards/KOZInviteFriendViewController.h"
#include "traveler/features/rewards/KOZProfileCouponViewController.h"
#include "traveler/features/rewards/KOZProfilePointViewController.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/auth/KOZLoginState.h"

namespace {

constexpr const char* kLoginNeeded = "로그인이 필요합니다.";
constexpr const char* kVerificationNeeded = "휴대폰 인증 후 쿠폰 및 포인트 사용이 가능합니다.";

// The notice, then the profile tab through its own link.
void refuseToProfile(const char* text) {
    route_support::notice(text);
    navigator().openURL(URLConvertible("koz://user"));
}

// A signed-in user with a verified phone (or, where an e-mail will do, a
// verified e-mail); anyone else gets the notice and the profile tab.
bool passesRewardGate(bool emailWillDo) {
    // Checked before the user is read, so someone signed out is told to log in and not to verify a
    // phone.
    if (!isLogin()) {
        refuseToProfile(kLoginNeeded);
        return false;
    }
    const auto& user = loginUser();
    // A user with only a verified e-mail passes when emailWillDo is true (coupons) and is refused
    // when it is false (points). A missing user counts as unverified, and testing for it first
    // keeps the calls after it from dereferencing null.
    if (!user || !(user->phoneVerified() || (emailWillDo && user->emailVerified()))) {
        refuseToProfile(kVerificationNeeded);
        return false;
    }
    return true;
}

// Returns the concrete screen type, so the coupons factory can still set the code on it.
template <class Screen>
std::shared_ptr<Screen> profileScreen() {
    auto screen = std::make_shared<Screen>();
    screen->modalPresentationStyle = UIModalPresentationStyle::custom;
    screen->automaticallyAdjustsScrollViewInsets = false;
    return screen;
}

}  // namespace

bool KOZNavigatorUser::handlerFactory(const URLConvertible&, const URLMatchValues&, const std::any&) const {
    return route_support::moveToTab(TabBarMenu::profile);
}

std::shared_ptr<UIViewController> KOZNavigatorPoint::viewControllerFactory(const URLConvertible&,
                                                                           const URLMatchValues&,
                                                                           const std::any&) const {
    if (!passesRewardGate(false)) return nullptr;
    return profileScreen<KOZProfilePointViewController>();
}

std::string KOZNavigatorCoupons::deeplink() const {
    // An unset code gives the bare pattern, but a code that is set and empty still adds "?code=".
    return code ? std::string(pattern) + "?code=" + *code : std::string(pattern);
}

std::shared_ptr<UIViewController> KOZNavigatorCoupons::viewControllerFactory(const URLConvertible& url,
                                                                             const URLMatchValues&,
                                                                             const std::any&) const {
    if (!passesRewardGate(true)) return nullptr;
    auto screen = profileScreen<KOZProfileCouponViewController>();
    auto query = url.queryParameters();
    // Taken from the URL, not from this route's own code member, which gets here only by way of
    // deeplink(). It is set before the screen is returned because loading the screen uses it.
    if (auto it = query.find("code"); it != query.end()) screen->code = it->second;
    return screen;
}

std::shared_ptr<UIViewController> KOZNavigatorInvitation::viewControllerFactory(const URLConvertible&,
                                                                                const URLMatchValues&,
                                                                                const std::any&) const {
    auto screen = std::make_shared<KOZInviteFriendViewController>();
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

std::shared_ptr<UIViewController> KOZNavigatorVerification::viewControllerFactory(const URLConvertible&,
                                                                                  const URLMatchValues&,
                                                                                  const std::any& context) const {
    // Read before the verification screen exists, so it is the controller the user came from. The
    // handler holds it by shared pointer and so keeps it alive for as long as the handler itself
    // lives.
    std::shared_ptr<UIViewController> remembered = Util::topViewController();
    auto screen = std::make_shared<KOZVerifyInputPhoneNumberViewController>();
    const auto* route = routeContext<KOZNavigatorVerification>(context);
    // A context that yields no verification route, such as an empty one, falls back to the plain
    // verify type.
    screen->type = route ? route->type() : ViewType::verify;
    screen->completionHandler = [remembered] {
        if (!remembered) return;
        // Uses the view only if it is already loaded, so finishing never loads one just to end
        // editing; the dismissal follows either way.
        if (auto view = remembered->viewIfLoaded()) view->endEditing(true);
        remembered->dismiss(true);
    };
    return screen;
}
