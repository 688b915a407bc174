/*
 * Opens deep links directly on the tab bar and screens. navigate() checks the host, splits the
 * link into path and parameters and, once an API client exists or authentication has ended, calls
 * switchForNavigate(), which finds the tab bar and the selected stack and passes them to
 * dispatchRow() in a DispatchContext. Each row then switches a tab, pushes, or presents, often by
 * way of a KOZNavigator value or the route table. Rows check login and their own inputs, and a row
 * lacking something it needs ends quietly.
 */
#include "traveler/app/routes/KOZNavigator.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/text/NumberText.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/KOZSearchScenes.h"
#include "traveler/app/routes/RouteSupport.h"
#include "traveler/app/routes/WebRoutes.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/features/search/KOZMainV2SearchViewController.h"
#include "traveler/features/rewards/KOZProfileCouponViewController.h"
#include "traveler/features/rewards/KOZProfilePointViewController.h"
#include "traveler/features/screens/KOZLoginViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {

using NavigationPtr = std::shared_ptr<UINavigationController>;

// What one row of the dispatch works with.
struct DispatchContext {
    // Null only when switchForNavigate found no main tab bar, which it allows for the signup host
    // alone.
    std::shared_ptr<KOZTabBarController> tabs;
    // The selected tab's stack (or, without the tab bar, the top screen when
    // it is a navigation controller); rows that need it do nothing without it.
    NavigationPtr selected;
    // References to the caller's values, good only during the dispatch. Callbacks that run later
    // must copy what they need instead of capturing the context.
    const std::optional<std::string>& path;
    const Variant::Map& parameters;

    // A key that is absent and a value that is not text both read as nullopt; an empty text is
    // still a value.
    std::optional<std::string> text(const std::string& key) const {
        auto entry = parameters.find(key);
        if (entry == parameters.end() || !entry->second.text()) return std::nullopt;
        return *entry->second.text();
    }
    std::optional<std::int64_t> integer(const std::string& key) const {
        auto value = text(key);
        return value ? text::parseInt(*value) : std::nullopt;
    }
    std::optional<std::int64_t> pathInteger() const { return path ? text::parseInt(*path) : std::nullopt; }
    // Uses `tabs` without a check, so the signup row, which may run without a tab bar, must not
    // call it.
    void tab(int index) const { tabs->moveRootViewController(index); }
};

// The cases convert to KOZNavigator implicitly, so a row can pass one directly. The push does
// nothing when the top screen neither is nor has a navigation controller.
void pushOnTop(const KOZNavigator& screen) { screen.push(Util::topViewController()); }

std::string withoutSlashesAtTheEnds(std::string path) {
    const auto first = path.find_first_not_of('/');
    if (first == std::string::npos) return "";
    // For "/12/" the first kept character is at 1 and the last at 2, so two characters remain:
    // "12". Slashes in the middle stay, as in "12/reviews/create".
    return path.substr(first, path.find_last_not_of('/') - first + 1);
}

// A theme's id may come wrapped in words or marks ("theme-12."): both are
// cut from either end until neither is left.
std::optional<std::int64_t> themeID(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    std::string rest = *path;
    for (;;) {
        // Letters go first, then punctuation: "theme-12." becomes "-12." and then "12", and the
        // next round changes nothing. "ab-cd12" shows why it loops: the first round leaves "cd12",
        // the second "12". A leading minus is cut as punctuation, so the id comes out without a
        // sign.
        std::string cut = text::trimming(text::trimming(rest, text::CharacterSet::letters),
                                         text::CharacterSet::punctuation);
        if (cut == rest) break;
        rest = std::move(cut);
    }
    return text::parseInt(rest);
}

// The screen a route's factory makes for `link`, or nullptr.
std::shared_ptr<UIViewController> routeScreen(const std::string& link) {
    return navigator().viewController(URLConvertible(link));
}

// `screen` as the root of a new navigation controller of the given kind,
// presented animated by `from`; nothing without either.
template <class Navigation = UINavigationController>
void presentWrappedFrom(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& screen) {
    if (!from || !screen) return;
    KOZPresenter::present(std::make_shared<Navigation>(screen), from);
}

// The login prompt in its own navigation controller over `from`; `completed`
// runs when the user finishes it.
void presentLogin(const std::shared_ptr<UIViewController>& from, std::function<void()> completed) {
    auto login = std::make_shared<KOZLoginViewController>();
    // The handler's flag is ignored, so `completed` also runs when the login did not succeed;
    // callers have to ask isLogin() themselves.
    login->completeHandler = [completed = std::move(completed)](bool) {
        if (completed) completed();
    };
    presentWrappedFrom(from, login);
}

void dispatchSearch(const DispatchContext& c) {
    // The tab moves first, so the user still lands on the home tab when one of the checks below
    // ends the search.
    c.tab(0);
    const std::string storyboard(Storyboard::mainv2.filename());
    const std::string scene(kSearchNavigationScene);
    // Asked beforehand because instantiating an identifier the storyboard lacks is an error in
    // UIKit, not a null result.
    if (!UIStoryboard::hasScene(storyboard, scene)) return;
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        UIStoryboard(storyboard).instantiateViewController(scene));
    if (!navigation || navigation->viewControllers().empty()) return;
    auto search = std::dynamic_pointer_cast<KOZMainV2SearchViewController>(navigation->viewControllers().front());
    const auto& tabs = c.tabs->viewControllers();
    if (!search || tabs.empty()) return;
    search->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
    // Has to be set before presenting, so that the query is there when the view loads. Without "q"
    // it is nullopt.
    search->queryFromDeeplink = c.text("q");
    KOZPresenter::present(navigation, tabs.front(), false);
}

void dispatchReservations(const DispatchContext& c) {
    if (!loginUser()) {
        // The path is not passed to the login, so the link is not resumed from here afterwards.
        KOZNavigator::presentLoginViewController();
        return;
    }
    // A bare reservations link just shows the trips tab, and so does one with a path when the
    // selected tab has no stack to open it on.
    if (!c.path || !c.selected) {
        c.tab(3);
        return;
    }
    // Lowercasing lets "Cancel" and "cancel" match alike. The fixed words are tried first, then a
    // plain number, then the three-part review path.
    const std::string path = text::lowercased(*c.path);
    if (path == "index=0" || path == "index=1" || path == "index=2") {
        c.tab(3);
    } else if (path == "cancel" || path == "complete") {
        // The notice appears only while something is presented over the selected stack; otherwise
        // these two paths have no effect.
        if (c.selected->presentedViewController()) {
            route_support::notice(path == "cancel" ? "예약 진행중 취소되었습니다." : "예약이 완료되었습니다.");
        }
    } else if (auto id = c.pathInteger()) {
        // The detail's route makes the screen and has the trip lists refresh.
        if (auto detail = routeScreen("koz://reservations/" + std::to_string(*id))) {
            c.selected->pushViewController(detail, true);
        }
    } else if (const auto parts = text::components(path, "/");
               parts.size() == 3 && parts[1] == "reviews" && parts[2] == "create") {
        // For "12/reviews/create" the parts are "12", "reviews" and "create", and the first must
        // be a whole number. If it is not, writer is null and presentWrappedFrom does nothing.
        auto id = text::parseInt(parts[0]);
        auto writer = id ? routeScreen("koz://reservations/" + std::to_string(*id) + "/reviews/create") : nullptr;
        presentWrappedFrom<KOZNavigationController>(c.selected, writer);
    }
}

void dispatchOffers(const DispatchContext& c) {
    using ListType = Parameters::OfferList::ListType;
    // The first match wins: an id in the path, then "theme_id", then "country". With both a theme
    // and a country the country is ignored, and a link with none of the three opens nothing.
    if (auto id = c.pathInteger()) {
        KOZNavigator(KOZNavigator::offerWithID{*id}).present();
    } else if (auto theme = c.integer("theme_id")) {
        KOZNavigator(KOZNavigator::offerList{ListType::themeOfferList{KOZTheme::make(*theme), std::nullopt}}).present();
    } else if (auto country = c.text("country")) {
        auto city = c.text("city");
        // A copy, because the context's map is const and belongs to the caller. Country and city
        // travel as models, so they are taken out and what remains serves as the list's other
        // parameters.
        Variant::Map rest = c.parameters;
        rest.erase("country");
        rest.erase("city");
        KOZNavigator(KOZNavigator::offerList{ListType::offerListTab{
                         KOZCountry::make(*country), city ? KOZCity::make(*city) : nullptr, std::move(rest)}})
            .present();
    }
}

void dispatchWeb(const DispatchContext& c) {
    auto address = c.text("url");
    // Only web pages open from a link; the routes' factories say the same.
    if (!address || !ext::isWebAddress(*address)) return;
    auto url = URL::fromString(*address);
    // An address that does not parse into a URL cannot be tested for a flight host and goes to the
    // plain web route as text.
    if (url && FlightWebViewPage::isFlightHost(*url)) {
        navigator().present(KOZNavigatorFlights(FlightWebViewPage::custom{*address}));
    } else {
        navigator().present(KOZNavigatorWeb(WebViewType(WebViewType::customUrl{*address, std::nullopt})));
    }
}

void dispatchExternalWeb(const DispatchContext& c) {
    auto address = c.text("url");
    // The scheme is tested before parsing, so an address that is not a web one never reaches
    // canOpenURL or open.
    auto url = address && ext::isWebAddress(*address) ? URL::fromString(*address) : std::nullopt;
    if (!url || !UIApplication::shared().canOpenURL(*url)) return;
    // Opening waits for a later turn of the main queue, after this dispatch has returned; the
    // block therefore owns a copy of the URL.
    DispatchQueue::main().async([url = *url] { UIApplication::shared().open(url); });
}

void dispatchVerification(const DispatchContext& c) {
    auto verify = std::make_shared<KOZVerifyInputPhoneNumberViewController>();
    verify->type = KOZVerifyInputPhoneNumberViewType::verify;
    // The screen owns its handler, so a strong pointer inside the handler would form a cycle and
    // keep the screen alive for good.
    std::weak_ptr<KOZVerifyInputPhoneNumberViewController> weak = verify;
    verify->completionHandler = [weak] {
        if (auto screen = weak.lock()) screen->dismiss(true);
    };
    presentWrappedFrom(c.selected, verify);
}

// The points or coupons screen; a visitor logs in first and gets it once the
// login went through.
template <class Screen>
void dispatchRewards(const DispatchContext& c) {
    // Captures nothing and takes the stack as an argument, so it can be copied into the login
    // callback and outlive the context.
    auto present = [](const NavigationPtr& from) {
        auto screen = std::make_shared<Screen>();
        screen->modalPresentationStyle = UIModalPresentationStyle::custom;
        screen->automaticallyAdjustsScrollViewInsets = false;
        presentWrappedFrom<KOZNavigationController>(from, screen);
    };
    if (isLogin()) {
        present(c.selected);
        return;
    }
    // The stack may be gone by the time the login ends. The weak pointer does not prolong its
    // life, and a failed lock gives null, on which presentWrappedFrom does nothing.
    std::weak_ptr<UINavigationController> from = c.selected;
    presentLogin(c.selected, [from, present] {
        if (isLogin()) present(from.lock());
    });
}

void dispatchSignup(const DispatchContext& c) {
    auto code = c.text("invite_friend_code");
    if (!isLogin()) {
        // Set for a visitor with or without an invite code, before the sign-up screen is shown.
        KOZUserDefault::setValue(KOZKeys::showedTutorial, true);
        auto signup = routeScreen("koz://signup");
        if (!code) {
            presentWrappedFrom(c.selected, signup);
            return;
        }
        // Stored before the window changes and the screen appears, so the code is already in the
        // defaults when sign-up runs.
        KOZUserDefault::setValue(KOZKeys::inviteFriendCode, *code);
        if (auto app = AppDelegate::shared()) app->changeApplicationWindowToMain();
        route_support::notice("친구초대 이벤트를 위해 가입페이지로 이동합니다.");
        // The top screen is looked up afresh, because changing the window to main may have
        // replaced the stack that c.selected points to.
        presentWrappedFrom(Util::topViewController(), signup);
        return;
    }
    // A signed-in user has no need of the sign-up screen: a code goes straight to the invitation,
    // and without one nothing happens.
    if (code) route_support::inviteSignedInUser(*code);
}

void dispatchInvitation(const DispatchContext& c) {
    if (!c.path || !text::equalsIgnoringCase(*c.path, "friends")) return;
    if (isLogin()) {
        KOZNavigator(KOZNavigator::invitation{}).present();
        return;
    }
    // The flag keeps the post-login phone check away until the invitation
    // had its turn.
    isDeeplinkFromInviteFriend() = true;
    presentLogin(Util::topViewController(), [] {
        // The screen waits one second after the login handler ran. Login is checked inside the
        // block, since the handler also runs without success, and the flag is lowered there either
        // way.
        DispatchQueue::main().asyncAfter(1.0, [] {
            if (isLogin()) KOZNavigator(KOZNavigator::invitation{}).present();
            isDeeplinkFromInviteFriend() = false;
        });
        // Runs as soon as the login handler is called, ahead of the delayed block above.
        KOZUserDefault::setValue(KOZKeys::showedEventAllowMessage, true);
    });
}

void dispatchRow(Host host, const DispatchContext& c) {
    using Case = Host::Case;
    // The numbers given to tab() are positions in the tab bar: 0 main, 1 wish list, 2 rooms, 3
    // reservations, 4 user. Reordering the tabs means changing them here and in the helpers above.
    // Rows that use c.selected either test it here or pass on a null that their helper handles.
    switch (host.caseValue()) {
    case Case::main: c.tab(0); break;
    case Case::search: dispatchSearch(c); break;
    case Case::rooms:
        if (!loginUser()) {
            KOZNavigator::presentLoginViewController();
            break;
        }
        c.tab(2);
        // Posted after the switch, so the rooms tab is already chosen when its list is told to
        // update.
        NotificationCenter::defaultCenter().post(ext::NotificationName::messageUpdateRoomList);
        break;
    case Case::reservations: dispatchReservations(c); break;
    case Case::user: c.tab(4); break;
    case Case::offers: dispatchOffers(c); break;
    case Case::countries:
        // The same screen serves countries and cities; the side that is not named in the link is
        // null.
        if (c.path) pushOnTop(KOZNavigator::countryCity{KOZCountry::make(*c.path), nullptr});
        break;
    case Case::cities:
        if (c.path) pushOnTop(KOZNavigator::countryCity{nullptr, KOZCity::make(*c.path)});
        break;
    case Case::themes:
        if (auto theme = themeID(c.path)) {
            using ListType = Parameters::OfferList::ListType;
            KOZNavigator(KOZNavigator::offerList{ListType::themeOfferList{KOZTheme::make(*theme), std::nullopt}})
                .present();
        } else {
            KOZNavigator(KOZNavigator::themeList{}).present();
        }
        break;
    case Case::guides:
        if (auto id = c.pathInteger(); id && c.selected) KOZNavigator(KOZNavigator::guide{KOZGuide::make(*id)}).present();
        break;
    case Case::wishlist: c.tab(1); break;
    case Case::web: dispatchWeb(c); break;
    case Case::externalWeb: dispatchExternalWeb(c); break;
    case Case::verification:
        if (c.selected) dispatchVerification(c);
        break;
    case Case::points:
        if (c.selected) dispatchRewards<KOZProfilePointViewController>(c);
        break;
    case Case::coupons:
        if (c.selected) dispatchRewards<KOZProfileCouponViewController>(c);
        break;
    case Case::signup:
        if (c.selected) dispatchSignup(c);
        break;
    case Case::signin:
        if (c.selected && !isLogin()) KOZNavigator(KOZNavigator::login{}).present();
        break;
    case Case::hotdeals:
        // This case holds plain strings, so a filter missing from the link and an empty one become
        // the same here.
        KOZNavigator(KOZNavigator::hotdeals{c.text("area").value_or(""), c.text("classification").value_or("")})
            .present();
        break;
    case Case::invitation: dispatchInvitation(c); break;
    case Case::experiences: pushOnTop(KOZNavigator::experiences{}); break;
    case Case::accommodations: pushOnTop(KOZNavigator::accommodations{c.path}); break;
    case Case::lodgings:
        // Unlike the offers row, the whole parameter map is passed on, with country and city still
        // in it. Missing names become models made from an empty key, not null pointers.
        pushOnTop(KOZNavigator::lodgings{KOZCountry::make(c.text("country").value_or("")),
                                         KOZCity::make(c.text("city").value_or("")), c.parameters});
        break;
    case Case::flights: pushOnTop(KOZNavigator::flights{}); break;
    }
}

void readNotificationOf(const Variant::Map& parameters) {
    auto entry = parameters.find("notification_id");
    // Without a text id no request is sent, and the link is dispatched all the same.
    if (entry == parameters.end() || !entry->second.text()) return;
    KOZRequest::readNotification::read(*entry->second.text(), [](const auto& result) {
        std::make_shared<KOZToast>(result ? "notificationTracker success" : "notificationTracker fail", 0, -1,
                                   Delay::short_, true)
            ->show();
    });
}

}  // namespace

bool KOZNavigator::canNavigate(const URL& url) {
    if (!url.host() || !Host::contain(*url.host())) return false;
    // Host's raw values are compared in upper case, here and in navigate(), so "Offers" and
    // "offers" are the same host.
    const std::string host = text::uppercased(*url.host());
    const std::string path = withoutSlashesAtTheEnds(url.path());
    if (host == Host(Host::Case::reservations).rawValue()) return text::parseInt(path).has_value();
    if (host == Host(Host::Case::offers).rawValue()) return !path.empty() || url.query().has_value();
    return true;
}

void KOZNavigator::navigate(const URL& url) {
    if (!url.host() || !Host::contain(*url.host())) return;
    KOZLog("noti [" + koz_log::redactedLink(url.absoluteString()) + "]");
    auto host = Host::fromRawValue(text::uppercased(*url.host()));
    if (!host) return;
    const Variant::Map parameters = ext::queryItemsWithArray(url);
    std::string trimmed = withoutSlashesAtTheEnds(url.path());
    // An empty path becomes nullopt here, so rows can take a present path to be non-empty.
    std::optional<std::string> path = trimmed.empty() ? std::nullopt : std::optional<std::string>(std::move(trimmed));

    updateTabBarIconForNotification();
    readNotificationOf(parameters);

    if (apiClient()) {
        switchForNavigate(*host, path, parameters);
        return;
    }
    // Only once the device is known again; the link is dispatched here alone,
    // not also opened through the route table, so it opens once.
    KOZAuthManager::getAuth(false, [host = *host, path, parameters](bool, const std::optional<KOZErrorData>&) {
        switchForNavigate(host, path, parameters);
    });
}

void KOZNavigator::switchForNavigate(Host host, const std::optional<std::string>& path,
                                     const Variant::Map& parameters) {
    updateTabBarIconForNotification();
    auto tabs = route_support::rootTabBar();
    if (!tabs) {
        if (host != Host(Host::Case::signup)) return;
        // If the top screen is not a navigation controller the cast gives null, and the signup row
        // then stops at its check of c.selected.
        auto top = std::dynamic_pointer_cast<UINavigationController>(Util::topViewController());
        dispatchRow(host, DispatchContext{nullptr, top, path, parameters});
        return;
    }
    // May be null when the selected tab is not a navigation controller; rows that only switch tabs
    // still work then.
    auto selected = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    dispatchRow(host, DispatchContext{tabs, selected, path, parameters});
}
