/*
 * Turns a KOZNavigator value into a screen and shows it. viewController() visits the variant,
 * builds the matching screen and fills in its inputs; present() and push() differ in whether that
 * screen gets a navigation controller of its own and in where it goes. The static presenters skip
 * the variant: they build their screen directly, wrap it and show it from presenter(). With
 * nowhere to show a screen, these methods return quietly and the completion is not run.
 */
#include "traveler/app/routes/KOZNavigator.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"
#include "traveler/features/booking/KOZFlightWebViewController.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/guide/KOZPartnerDetailViewController.h"
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"
#include "traveler/features/hotdeals/KOZThemeListViewController.h"
#include "traveler/features/hotdeals/KOZTourTicketViewController.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/features/places/KOZCountryCityViewController.h"
#include "traveler/features/places/KOZCountryTopViewController.h"
#include "traveler/features/rewards/KOZInviteFriendViewController.h"
#include "traveler/features/screens/KOZLoginViewController.h"
#include "traveler/features/screens/KOZManagingDormancyAccountViewController.h"
#include "traveler/features/wishlist/KOZWishlistCitiesViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/foundation/KOZOverloaded.h"

namespace {

// Sets the flag while the screen is still unshown, because UIKit reads it at the moment of the
// push. Returning the base pointer also gives the lambdas below that leave out a return type the
// one result type std::visit demands.
template <class Screen>
std::shared_ptr<UIViewController> hidingBar(std::shared_ptr<Screen> screen) {
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

// Shared by the offer cases: one carries a loaded model, the other just an id, and the screen
// tells them apart by the alternative stored in offerInformation.
std::shared_ptr<UIViewController> offerDetail(KOZNewOfferDetailViewController::OfferInformationType information) {
    auto screen = std::make_shared<KOZNewOfferDetailViewController>();
    screen->offerInformation = std::move(information);
    return hidingBar(screen);
}

// Needs a screen that is not yet inside a navigation controller, since it becomes the root of a
// new one. Without a presenter the screen is simply dropped.
void presentWrapped(const std::shared_ptr<UIViewController>& screen) {
    auto from = KOZNavigator::presenter();
    if (!from) return;
    KOZPresenter::present(std::make_shared<UINavigationController>(screen), from);
}

}  // namespace

std::shared_ptr<UIViewController> KOZNavigator::viewController(bool withNavigationController) const {
    using ListType = Parameters::OfferList::ListType;
    // Each alternative of Value needs a lambda here; adding a case to the variant without one
    // stops the build. The lambdas capture nothing and work from the stored value alone, so one
    // KOZNavigator can make several independent screens.
    std::shared_ptr<UIViewController> screen = std::visit(
        KOZOverloaded{
            [](const webView& c) -> std::shared_ptr<UIViewController> {
                auto web = std::make_shared<KOZWebViewController>();
                web->type = c.type;
                return web;
            },
            [](const flightWebView& c) -> std::shared_ptr<UIViewController> {
                auto flights = std::make_shared<KOZFlightWebViewController>();
                flights->setPage(c.page);
                return hidingBar(flights);
            },
            [](const guide& c) -> std::shared_ptr<UIViewController> {
                auto detail = std::make_shared<KOZPartnerDetailViewController>();
                // A guide model goes through setGuide, while the id case below sets just guideID
                // and leaves the view model without a model.
                detail->viewModel->setGuide(c.with);
                return detail;
            },
            [](const guideWithID& c) -> std::shared_ptr<UIViewController> {
                auto detail = std::make_shared<KOZPartnerDetailViewController>();
                detail->viewModel->guideID = c.id;
                return detail;
            },
            [](const offer& c) { return offerDetail(KOZNewOfferDetailViewController::Offer{c.with}); },
            [](const offerWithID& c) { return offerDetail(KOZNewOfferDetailViewController::OfferWithID{c.id}); },
            [](const offerList& c) -> std::shared_ptr<UIViewController> {
                // The tabbed list has a container screen of its own; the other list types share
                // the single-page screen further down.
                if (const auto* tab = c.type.as<ListType::offerListTab>()) {
                    // The casts narrow the stored pointers to the concrete models. A null pointer,
                    // or an object of another class, becomes null here and the list is built
                    // without that place. The parameters are passed twice, inside the type and
                    // beside it.
                    ListType type = ListType::offerListTab{std::dynamic_pointer_cast<KOZCountry>(tab->country),
                                                           std::dynamic_pointer_cast<KOZCity>(tab->city),
                                                           tab->parameter};
                    return hidingBar(makeOfferListContainer({std::move(type), tab->parameter}));
                }
                auto page = std::make_shared<KOZOfferListV3ViewController>();
                page->viewParam.emplace(c.type);
                return hidingBar(page);
            },
            [](const verificationPhoneNumber& c) -> std::shared_ptr<UIViewController> {
                auto verify = std::make_shared<KOZVerifyInputPhoneNumberViewController>();
                verify->type = c.type;
                // The handler shares ownership of the parent, so the parent lives at least as long
                // as the handler. It is the parent that dismisses, which takes down what it
                // presented; without a parent, finishing the verification closes nothing from
                // here.
                verify->completionHandler = [parent = c.parentVC] {
                    if (!parent) return;
                    // viewIfLoaded avoids creating the parent's view just to end editing in it.
                    if (auto view = parent->viewIfLoaded()) view->endEditing(true);
                    parent->dismiss(true, [] {});
                };
                // This case wraps itself, which is why the end of the method excludes it from
                // wrapping.
                return std::make_shared<UINavigationController>(verify);
            },
            [](const featuredCountry& c) -> std::shared_ptr<UIViewController> {
                auto top = std::make_shared<KOZCountryTopViewController>();
                // Only the key name travels to the screen; without a country the screen keeps its
                // initial one.
                if (c.with) top->countryKeyName = c.with->keyName();
                return hidingBar(top);
            },
            [](const hotdeals& c) -> std::shared_ptr<UIViewController> {
                auto list = std::make_shared<KOZHotdealsViewController>();
                list->area = c.area;
                list->classification = c.classification;
                return hidingBar(list);
            },
            [](const countryCity& c) -> std::shared_ptr<UIViewController> {
                auto page = std::make_shared<KOZCountryCityViewController>();
                page->viewParam = KOZCountryCityViewParam{c.country, c.city, std::nullopt};
                return hidingBar(page);
            },
            [](const accommodations& c) -> std::shared_ptr<UIViewController> {
                using Tab = KOZAccommodationHomeHeaderView::TabInfo;
                // The tab is not handed to the screen but written to the hotel search state, and
                // that has to happen before the screen is made. "HOTEL" and "hotel" both store the
                // accommodation tab, "lodgings" the lodge tab; another word, or no tab, leaves the
                // stored choice as it was.
                if (c.tab && ext::equalsIgnoreCase(*c.tab, "hotel")) {
                    KOZHotelSearchState::storeLastShownTab(KOZAccommodationHomeHeaderView::string(Tab::accommodation));
                } else if (c.tab && ext::equalsIgnoreCase(*c.tab, "lodgings")) {
                    KOZHotelSearchState::storeLastShownTab(KOZAccommodationHomeHeaderView::string(Tab::lodge));
                }
                return hidingBar(std::make_shared<KOZAccommodationHomeViewController>());
            },
            [](const lodgings& c) -> std::shared_ptr<UIViewController> {
                auto list = std::make_shared<KOZKoreanLodgeViewController>();
                list->viewParam = KOZKoreanLodgeViewParam{c.country, c.city, c.param};
                return hidingBar(list);
            },
            [](const login&) -> std::shared_ptr<UIViewController> { return std::make_shared<KOZLoginViewController>(); },
            [](const themeList&) { return hidingBar(std::make_shared<KOZThemeListViewController>()); },
            [](const wishList&) -> std::shared_ptr<UIViewController> {
                return std::make_shared<KOZWishlistCitiesViewController>();
            },
            [](const invitation&) { return hidingBar(std::make_shared<KOZInviteFriendViewController>()); },
            [](const managingSleepingAccount&) -> std::shared_ptr<UIViewController> {
                auto notice = std::make_shared<KOZManagingDormancyAccountViewController>();
                const auto& user = loginUser();
                auto email = user ? user->email() : std::nullopt;
                // Both a missing and an empty address fall back to the generic word, so the notice
                // has something to show.
                notice->email = email && !email->empty() ? *email : "사용자";
                return notice;
            },
            [](const experiences&) { return hidingBar(std::make_shared<KOZTourTicketViewController>()); },
            [](const flights&) { return hidingBar(std::make_shared<KOZFlightWebViewController>()); },
        },
        value_);
    // UIKit does not allow a navigation controller inside another, so the verification, already
    // wrapped above, is returned as it is.
    if (!withNavigationController || std::holds_alternative<verificationPhoneNumber>(value_)) return screen;
    return std::make_shared<UINavigationController>(screen);
}

void KOZNavigator::present(std::function<void()> completion) const {
    auto top = Util::topViewController();
    // Checked before the screen is built, so the side effects of building, such as storing the
    // accommodation tab, do not happen when nothing can be shown.
    if (!top) return;
    KOZPresenter::present(viewController(true), top, true, std::move(completion));
}

void KOZNavigator::push(const std::shared_ptr<UIViewController>& viewController_,
                        std::function<void()> completion) const {
    if (!viewController_) return;
    // The given controller may itself be the stack. Its own navigationController() is asked only
    // when the cast fails, because for a navigation controller that would name an enclosing one.
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(viewController_);
    if (!navigation) navigation = viewController_->navigationController();
    if (!navigation) return;
    navigation->pushViewController(viewController(false), true, std::move(completion));
}

std::shared_ptr<UIViewController> KOZNavigator::presenter() {
    auto window = UIApplication::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return nullptr;
    // Looks one level deep: what the root presents wins over the tabs, as a covered tab cannot
    // present. A root that presents nothing and is not the main tab bar gives nullptr.
    if (auto presented = root->presentedViewController()) return presented;
    if (auto tabs = std::dynamic_pointer_cast<KOZTabBarController>(root)) return tabs->selectedViewController();
    return nullptr;
}

void KOZNavigator::presentSignupSNS(SignUpType signupType, std::optional<std::string> name,
                                    std::optional<std::string> email, std::string token) {
    auto screen = std::make_shared<KOZSignUpViewController>();
    screen->viewModel->type = signupType;
    // Name and email are written only when given, so the view model's own initial values survive
    // otherwise. Everything is set before the screen is shown.
    if (name) screen->viewModel->name = std::move(*name);
    if (email) screen->viewModel->email = std::move(*email);
    screen->viewModel->token = std::move(token);
    presentWrapped(screen);
}

void KOZNavigator::presentLoginViewController() { presentWrapped(std::make_shared<KOZLoginViewController>()); }

void KOZNavigator::presentMessageDetailViewController(std::int64_t guideID, std::optional<std::string> guideName) {
    auto screen = std::make_shared<KOZMessageDetailViewController>();
    screen->guideID = guideID;
    screen->guideName = std::move(guideName);
    presentWrapped(screen);
}
