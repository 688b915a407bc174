/*
 * Exercises KOZNavigator as a value built from one of its cases, along with its static presenters
 * and its check of links. A table pushes and presents one screen per case, and the tests after it
 * look at the inputs handed to a screen, the completion callback and the choice of the controller
 * to present from. Those tests run on RouteTest's tab bar and read the outcome through state() or
 * the controllers themselves. The last test only parses links and needs no fixture.
 */
#include "tests/traveler/app/routes/RouteTestSupport.h"

#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/app/routes/KOZNavigator.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/features/screens/KOZManagingDormancyAccountViewController.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/common/KOZTheme.h"

namespace {

// A case of the older enumeration and the screen it makes: its class and
// whether it hides the tab bar when pushed.
struct ScreenCase {
    const char* name;
    // A function and not a finished navigator, so that the case is built inside the test, after
    // the login is set, and built anew for the push and for the presentation.
    std::function<KOZNavigator()> make;
    const char* screen;
    // Checked on the pushed screen only.
    bool hidesBar;
    // Who is signed in while the screen opens.
    Login login = Login::out;
};

using ListType = Parameters::OfferList::ListType;

// A row that names no login runs signed out; Invitation is the one that asks for a verified
// traveller.
const ScreenCase kScreens[] = {
    {"WebView", [] { return KOZNavigator(KOZNavigator::webView{}); }, "KOZWebViewController", false},
    {"FlightWebView", [] { return KOZNavigator(KOZNavigator::flightWebView{}); }, "KOZFlightWebViewController", true},
    {"GuideWithID", [] { return KOZNavigator(KOZNavigator::guideWithID{4}); }, "KOZPartnerDetailViewController", false},
    {"OfferWithID", [] { return KOZNavigator(KOZNavigator::offerWithID{4}); }, "KOZNewOfferDetailViewController", true},
    {"OfferListOfCountry",
     [] { return KOZNavigator(KOZNavigator::offerList{ListType::offerListTab{KOZCountry::make("jp"), nullptr, {}}}); },
     "KOZOfferListContainerViewController", true},
    {"OfferListOfTheme",
     [] { return KOZNavigator(KOZNavigator::offerList{ListType::themeOfferList{KOZTheme::make(3), {}}}); },
     "KOZOfferListV3ViewController", true},
    {"FeaturedCountry", [] { return KOZNavigator(KOZNavigator::featuredCountry{KOZCountry::make("jp")}); },
     "KOZCountryTopViewController", true},
    {"Hotdeals", [] { return KOZNavigator(KOZNavigator::hotdeals{"JP", "tour"}); }, "KOZHotdealsViewController", true},
    {"CountryCity", [] { return KOZNavigator(KOZNavigator::countryCity{}); }, "KOZCountryCityViewController", true},
    {"Accommodations", [] { return KOZNavigator(KOZNavigator::accommodations{"HOTEL"}); },
     "KOZAccommodationHomeViewController", true},
    {"Lodgings", [] { return KOZNavigator(KOZNavigator::lodgings{}); }, "KOZKoreanLodgeViewController", true},
    {"Login", [] { return KOZNavigator(KOZNavigator::login{}); }, "KOZLoginViewController", false},
    {"ThemeList", [] { return KOZNavigator(KOZNavigator::themeList{}); }, "KOZThemeListViewController", true},
    {"WishList", [] { return KOZNavigator(KOZNavigator::wishList{}); }, "KOZWishlistCitiesViewController", false},
    {"Invitation", [] { return KOZNavigator(KOZNavigator::invitation{}); }, "KOZInviteFriendViewController", true,
     Login::verified},
    {"SleepingAccount", [] { return KOZNavigator(KOZNavigator::managingSleepingAccount{}); },
     "KOZManagingDormancyAccountViewController", false},
    {"Experiences", [] { return KOZNavigator(KOZNavigator::experiences{}); }, "KOZTourTicketViewController", true},
    {"Flights", [] { return KOZNavigator(KOZNavigator::flights{}); }, "KOZFlightWebViewController", true},
};

class LegacyScreens : public RouteTest, public WithCase<ScreenCase> {};

CASE_TEST(LegacyScreens, PushAndPresentTheirScreen) {
    const ScreenCase& c = GetParam();
    signIn(c.login);
    auto stack = selectedStack();
    // The push is given a screen inside the stack, not the stack itself, and has to find the
    // navigation controller from it.
    c.make().push(stack->topViewController());
    auto pushed = stack->topViewController();
    EXPECT_EQ(ext::runtimeClassName(*pushed), c.screen);
    EXPECT_EQ(pushed->hidesBottomBarWhenPushed, c.hidesBar);

    // A second, separate screen is presented while the first stays pushed, so the class name
    // appears twice. For Login the state reads "tab:3 pushed:KOZLoginViewController
    // presented:nav(KOZLoginViewController)".
    c.make().present();
    EXPECT_EQ(state(), "tab:3 pushed:" + std::string(c.screen) + " presented:nav(" + c.screen + ")");
}

INSTANTIATE_CASES(Cases, LegacyScreens, kScreens,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(RouteTest, LegacyCasesSetTheirInputs) {
    // Building the controller is enough to store the chosen tab, so the result is dropped. The
    // input "Lodgings" is stored as "lodge".
    KOZNavigator(KOZNavigator::accommodations{"Lodgings"}).viewController(false);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::lastestShownAccommodationTab), "lodge");
    // An unknown name leaves the stored choice alone. This has to follow the call above, as the
    // earlier "lodge" is what shows that nothing was overwritten.
    KOZNavigator(KOZNavigator::accommodations{"other"}).viewController(false);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::lastestShownAccommodationTab), "lodge");

    auto notice = std::dynamic_pointer_cast<KOZManagingDormancyAccountViewController>(
        KOZNavigator(KOZNavigator::managingSleepingAccount{}).viewController(false));
    ASSERT_TRUE(notice);
    // The case was given no email, so the notice holds this general word in its place.
    EXPECT_EQ(notice->email, "사용자");

    // The verification comes in its own navigation controller, and its end
    // has the parent dismiss it.
    auto parent = selectedStack();
    auto verification = KOZNavigator(KOZNavigator::verificationPhoneNumber{
                                         parent, KOZVerifyInputPhoneNumberViewType::modifyContact})
                            .viewController(false);
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(verification);
    ASSERT_TRUE(navigation);
    auto verify =
        std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(navigation->viewControllers().front());
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->type, KOZVerifyInputPhoneNumberViewType::modifyContact);
    // The controller has only been built so far; it must be presented before the completion
    // handler runs, so that there is something for the parent to dismiss. The state returns to
    // "tab:3" afterwards.
    parent->present(verification, false);
    verify->completionHandler();
    EXPECT_EQ(state(), "tab:3");

    // Nothing to push onto: nothing happens.
    auto loose = std::make_shared<UIViewController>();
    // The loose controller belongs to no navigation controller, and the next call passes null.
    // Both are accepted, and the unchanged state shows that neither opened a login.
    KOZNavigator(KOZNavigator::login{}).push(loose);
    KOZNavigator(KOZNavigator::login{}).push(nullptr);
    EXPECT_EQ(state(), "tab:3");
}

// Goes through the presenters' choice of a base in turn: the selected tab when nothing is
// presented, then the screen already presented, and last a root that offers neither.
TEST_F(RouteTest, LegacyPresentersUseThePresentedScreenOrTheSelectedTab) {
    KOZNavigator::presentSignupSNS(SignUpType::naver, "이름", std::nullopt, "tok");
    EXPECT_EQ(state(), "tab:3 presented:nav(KOZSignUpViewController)");
    auto signup = std::dynamic_pointer_cast<KOZSignUpViewController>(shownScreen());
    ASSERT_TRUE(signup);
    EXPECT_EQ(signup->viewModel->type, SignUpType::naver);
    EXPECT_EQ(signup->viewModel->name, "이름");
    EXPECT_EQ(signup->viewModel->token, "tok");

    // Over what is presented.
    KOZNavigator::presentMessageDetailViewController(9, "가이드");
    // The chat is expected over the sign-up screen, so it is looked for one level above what the
    // tab bar presents.
    auto presented = tabs->presentedViewController();
    auto chat = std::dynamic_pointer_cast<UINavigationController>(presented->presentedViewController());
    ASSERT_TRUE(chat);
    auto detail = std::dynamic_pointer_cast<KOZMessageDetailViewController>(chat->viewControllers().front());
    EXPECT_EQ(detail->guideID, 9);
    EXPECT_EQ(detail->guideName, "가이드");

    // A root that is not the tab bar, with nothing presented: nothing shown.
    auto plain = std::make_shared<UIViewController>();
    // Replacing the root takes away both the tab bar and the screens presented from it, leaving
    // the presenter nothing to use.
    window->setRootViewController(plain);
    KOZNavigator::presentLoginViewController();
    EXPECT_FALSE(plain->presentedViewController());
}

TEST(LegacyNavigateTest, KnowsWhichLinksItCouldOpen) {
    const std::pair<const char*, bool> links[] = {
        {"koz://RESERVATIONS/123", true}, {"koz://RESERVATIONS/abc", false}, {"koz://reservations", false},
        {"koz://OFFERS", false},          {"koz://OFFERS?theme_id=3", true}, {"koz://offers/5", true},
        {"koz://MAIN", true},             {"koz://unknown", false},          {"koz:main", false},
    };
    for (const auto& [text, expected] : links) {
        auto url = URL::fromString(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(KOZNavigator::canNavigate(*url), expected) << text;
    }
}

}  // namespace
