#include "tests/traveler/app/routes/RouteTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/routes/AccommodationRoutes.h"
#include "traveler/app/routes/AccountRoutes.h"
#include "traveler/app/routes/HomeRoutes.h"
#include "traveler/app/routes/MessageRoutes.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/app/routes/PlaceRoutes.h"
#include "traveler/app/routes/ReservationRoutes.h"
#include "traveler/app/routes/WebRoutes.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/booking/KOZFlightWebViewController.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/features/guide/KOZPartnerDetailViewController.h"
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/features/places/KOZCountryCityViewController.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/rewards/KOZProfileCouponViewController.h"
#include "traveler/features/screens/KOZManagingDormancyAccountViewController.h"
#include "traveler/features/search/KOZSearchViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <functional>

namespace {

enum class Verb { open, push, present };

// What the chat tells the traveller as it opens.
constexpr const char* kChatPrivacyToast = "개인의 연락처를 공개하지 마세요.\n여행이 확정되면 공개됩니다.";

// One link, acted on as the caller would, and what must follow: the answer
// (open: true or false; push and present: a screen or none), the screen
// state, the toast shown (nullptr: none) and the inputs the screen got.
struct RouteCase {
    const char* name;
    const char* link;
    Verb verb;
    // Verification is graded, not yes or no: an emailOnly user gets the coupons screen but is
    // turned away from points, and an unverified one is turned away from coupons too.
    Login login;
    bool result;
    // Compared as exact text, so the wrapper counts: "presented:nav(X)" and "presented:X" are
    // different outcomes. The "root" suffix counts too; the reservations link ends in "tab:3
    // root", and without the suffix it would look like a refused link.
    const char* state;
    // Leaving this out is still a claim. A null is compared as "no toast", so an unexpected
    // message fails the row.
    const char* toast = nullptr;
    // Rows that need a check but no toast must spell out nullptr before it, because the fields are
    // filled by position.
    std::function<void(const std::shared_ptr<UIViewController>&)> check = nullptr;
};

template <class T>
std::shared_ptr<T> as(const std::shared_ptr<UIViewController>& screen) {
    // A mismatch is recorded as a failure and null is returned. The fatal ASSERT form is not
    // possible here, since it needs a function returning void.
    auto typed = std::dynamic_pointer_cast<T>(screen);
    EXPECT_TRUE(typed);
    return typed;
}

// Joins the navigation fixture with the row type, so that both tables below can run through the
// same body.
class RouteTable : public RouteTest, public WithCase<RouteCase> {};

CASE_TEST(RouteTable, LinkReachesItsScreenOrHandler) {
    const RouteCase& c = GetParam();
    signIn(c.login);
    bool result = false;
    switch (c.verb) {
    case Verb::open: result = navigator().openURL(c.link); break;
    // Push and present hand back a screen where open hands back a bool; testing for null brings
    // the three to one comparable answer.
    case Verb::push: result = navigator().pushURL(c.link) != nullptr; break;
    case Verb::present: result = navigator().presentURL(c.link) != nullptr; break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(state(), c.state);
    // A null pointer cannot be turned into a std::string, so it is mapped to nullopt before the
    // comparison.
    EXPECT_EQ(toastText(), c.toast ? std::optional<std::string>(c.toast) : std::nullopt);
    if (c.check) {
        // Reads the screen now on show and not the verb's return value, because open gives only a
        // bool. The fatal check below keeps a null screen from reaching the row's lambda.
        auto screen = shownScreen();
        ASSERT_TRUE(screen);
        c.check(screen);
    }
}

// Every one of the thirty routes, from its link.
const RouteCase kRoutes[] = {
    {"Main", "koz://main", Verb::open, Login::out, true, "tab:0 root"},
    {"Wishlist", "koz://wishlist", Verb::open, Login::verified, true, "tab:1 root"},
    {"Search", "koz://search?q=%ED%86%A0%EC%BF%84", Verb::open, Login::out, true,
     "tab:0 root presented:nav(KOZSearchViewController)",
     nullptr, [](const auto& screen) { EXPECT_EQ(as<KOZSearchViewController>(screen)->queryFromDeeplink, "토쿄"); }},
    {"Themes", "koz://themes", Verb::open, Login::out, true, "tab:3 presented:nav(KOZThemeListViewController)"},
    {"Rooms", "koz://rooms", Verb::open, Login::verified, true, "tab:2 root"},
    {"RoomDetail", "koz://rooms/abc123", Verb::present, Login::out, true, "tab:3 presented:KOZMessageDetailViewController",
     kChatPrivacyToast, [](const auto& screen) { EXPECT_EQ(as<KOZMessageDetailViewController>(screen)->roomID, "abc123"); }},
    {"Reservations", "koz://reservations", Verb::open, Login::verified, true, "tab:3 root"},
    {"ReservationsDetail", "koz://reservations/42", Verb::open, Login::verified, true,
     "tab:3 presented:nav(KOZReservationDetailViewController)", nullptr,
     [](const auto& screen) { EXPECT_EQ(as<KOZReservationDetailViewController>(screen)->reservationID, 42); }},
    {"ReservationsCreateReview", "koz://reservations/42/reviews/create", Verb::open, Login::verified, true,
     "tab:3 presented:nav(KOZRegistReviewViewController)", nullptr,
     [](const auto& screen) { EXPECT_EQ(as<KOZRegistReviewViewController>(screen)->viewModel->reservationID, 42); }},
    {"Offers", "koz://offers?country=japan&city=tokyo&group=HOT_DEAL", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZOfferListContainerViewController)", nullptr,
     [](const auto& screen) {
         // The shared_ptr made by the cast is gone after this statement, but the pointer stays
         // good because the caller's screen still owns the object.
         const auto* param = &as<KOZOfferListContainerViewController>(screen)->viewParam;
         // The group value HOT_DEAL is what selects this list kind; the same country with
         // group=tour would give a tab list.
         const auto* list = std::get_if<Parameters::OfferList::ListType::offerListHotdeal>(&param->offerListType.value());
         ASSERT_TRUE(list);
         EXPECT_EQ(std::dynamic_pointer_cast<KOZCountry>(list->country)->keyName(), "japan");
         EXPECT_EQ(std::dynamic_pointer_cast<KOZCity>(list->city)->keyName(), "tokyo");
         // Country and city have moved into typed fields of the list, so group is the one key left
         // among the free parameters.
         EXPECT_EQ(param->parameter, (Variant::Map{{"group", Variant("HOT_DEAL")}}));
     }},
    {"OfferDetail", "koz://offers/-5", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZNewOfferDetailViewController)", nullptr,
     [](const auto& screen) {
         const auto& info = as<KOZNewOfferDetailViewController>(screen)->offerInformation;
         // A sign is accepted as part of the id, so "-5" arrives as -5. Text that is not wholly a
         // number, such as "5x", opens nothing, as the gates table shows.
         EXPECT_EQ(std::get<KOZNewOfferDetailViewController::OfferWithID>(info).ID, -5);
     }},
    {"Countries", "koz://countries/japan", Verb::push, Login::out, true, "tab:3 pushed:KOZCountryCityViewController",
     nullptr,
     [](const auto& screen) {
         const auto& param = as<KOZCountryCityViewController>(screen)->viewParam;
         // Both levels are tested here, and fatally, because the lines below dereference them.
         ASSERT_TRUE(param && param->country);
         EXPECT_EQ(param->country->keyName(), "japan");
         // A country link fills the country and leaves the city empty; the cities link does the
         // reverse on the same screen type.
         EXPECT_FALSE(param->city);
         EXPECT_TRUE(screen->hidesBottomBarWhenPushed);
     }},
    {"Cities", "koz://cities/%EC%84%9C", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZCountryCityViewController)", nullptr,
     [](const auto& screen) {
         const auto& param = as<KOZCountryCityViewController>(screen)->viewParam;
         ASSERT_TRUE(param && param->city);
         // The key keeps its percent escapes as written in the path. Compare the search row, where
         // the q value of the query arrives decoded.
         EXPECT_EQ(param->city->keyName(), "%EC%84%9C");
         EXPECT_FALSE(param->country);
     }},
    {"Guides", "koz://guides/77", Verb::open, Login::out, true, "tab:3 presented:nav(KOZPartnerDetailViewController)",
     nullptr, [](const auto& screen) { EXPECT_EQ(as<KOZPartnerDetailViewController>(screen)->viewModel->guideID, 77); }},
    {"Web", "koz://web?url=https%3A%2F%2Fexample.com%2Fa%3Fb%3D1%26c%3D2", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZWebViewController)", nullptr,
     [](const auto& screen) {
         const auto* page = std::get_if<WebViewType::customUrl>(&as<KOZWebViewController>(screen)->type.value());
         ASSERT_TRUE(page);
         // One level of escaping is taken off after the query is split. The %26 therefore becomes
         // an "&" inside the address, and c=2 stays with it instead of becoming a parameter of the
         // koz link.
         EXPECT_EQ(page->url, "https://example.com/a?b=1&c=2");
     }},
    {"ExternalWeb", "koz://externalweb?url=https%3A%2F%2Fexample.com%2Fx%3Fy%3D1", Verb::open, Login::out, true,
     "tab:3 external:https://example.com/x?y=1"},
    {"Flights", "koz://flights?url=anything", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZFlightWebViewController)", nullptr,
     [](const auto& screen) {
         // The url parameter has no effect on this route: with url=anything the page is still
         // main. Other pages are reached through a route object.
         EXPECT_TRUE(std::holds_alternative<FlightWebViewPage::main>(as<KOZFlightWebViewController>(screen)->page().value()));
     }},
    {"User", "koz://user", Verb::open, Login::out, true, "tab:4 root"},
    {"Point", "koz://points", Verb::open, Login::verified, true, "tab:3 presented:nav(KOZProfilePointViewController)"},
    {"Coupons", "koz://coupons?code=AB%20C", Verb::open, Login::verified, true,
     "tab:3 presented:nav(KOZProfileCouponViewController)", nullptr,
     [](const auto& screen) { EXPECT_EQ(as<KOZProfileCouponViewController>(screen)->code, "AB C"); }},
    {"Invitation", "koz://invitation/friends", Verb::open, Login::verified, true,
     "tab:3 presented:nav(KOZInviteFriendViewController)"},
    {"Verification", "koz://verification", Verb::open, Login::unverified, true,
     "tab:3 presented:nav(KOZVerifyInputPhoneNumberViewController)", nullptr,
     [](const auto& screen) {
         // A plain link gives the verify kind. The invite code flow and the route object give
         // other kinds of the same screen, so the state text alone cannot tell them apart.
         EXPECT_EQ(as<KOZVerifyInputPhoneNumberViewController>(screen)->type, KOZVerifyInputPhoneNumberViewType::verify);
     }},
    {"Signup", "koz://signup", Verb::open, Login::out, true, "tab:3 presented:nav(KOZSignUpViewController)", nullptr,
     [](const auto& screen) {
         EXPECT_EQ(as<KOZSignUpViewController>(screen)->viewModel->type, SignUpType::email);
         // The route is also expected to leave the tutorial marked as shown, which is stored in
         // the user defaults and not on the screen.
         EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedTutorial), true);
     }},
    {"Signin", "koz://signin", Verb::open, Login::out, true, "tab:3 presented:nav(KOZLoginViewController)"},
    {"Experiences", "koz://experiences", Verb::open, Login::out, true, "tab:3 presented:nav(KOZTourTicketViewController)"},
    {"Accommodations", "koz://accommodations/lodgings", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZAccommodationHomeViewController)", nullptr,
     [](const auto&) { EXPECT_EQ(KOZUserDefault::string(KOZKeys::lastestShownAccommodationTab), "lodge"); }},
    {"Lodgings", "koz://lodgings?country=japan&city=osaka", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZKoreanLodgeViewController)", nullptr,
     [](const auto& screen) {
         // Held by reference into the screen, which the caller keeps alive for the length of the
         // lambda.
         const auto& param = as<KOZKoreanLodgeViewController>(screen)->viewParam;
         ASSERT_TRUE(param && param->country && param->city);
         EXPECT_EQ(param->country->keyName(), "japan");
         EXPECT_EQ(param->city->keyName(), "osaka");
     }},
    {"Hotdeals", "koz://hotdeals?area=JP&classification=tour", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZHotdealsViewController)", nullptr,
     [](const auto& screen) {
         EXPECT_EQ(as<KOZHotdealsViewController>(screen)->area, "JP");
         EXPECT_EQ(as<KOZHotdealsViewController>(screen)->classification, "tour");
     }},
    {"WakeUp", "koz://wakeup", Verb::open, Login::verified, true,
     "tab:3 presented:nav(KOZManagingDormancyAccountViewController)", nullptr,
     [](const auto& screen) { EXPECT_EQ(as<KOZManagingDormancyAccountViewController>(screen)->email, "a@b.c"); }},
    {"GuideRoomDetail", "koz://rooms/guides/17", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZMessageDetailViewController)", kChatPrivacyToast,
     [](const auto& screen) { EXPECT_EQ(as<KOZMessageDetailViewController>(screen)->guideID, 17); }},
};

// The row's name becomes part of the test's name, so within one table names must be unique and
// made of letters, digits or underscores; GoogleTest rejects others.
INSTANTIATE_CASES(Routes, RouteTable, kRoutes,
                  [](const auto& info) { return std::string(info.param.name); });

// Links that ask something of the user, or must not open anything.
const RouteCase kGates[] = {
    {"PointsNeedALogin", "koz://points", Verb::open, Login::out, false, "tab:4 root", "로그인이 필요합니다."},
    {"PointsNeedAVerifiedPhone", "koz://points", Verb::open, Login::emailOnly, false, "tab:4 root",
     "휴대폰 인증 후 쿠폰 및 포인트 사용이 가능합니다."},
    {"CouponsNeedALogin", "koz://coupons", Verb::open, Login::out, false, "tab:4 root", "로그인이 필요합니다."},
    {"CouponsNeedAVerifiedContact", "koz://coupons", Verb::open, Login::unverified, false, "tab:4 root",
     "휴대폰 인증 후 쿠폰 및 포인트 사용이 가능합니다."},
    {"CouponsTakeAnEmailVerification", "koz://coupons", Verb::open, Login::emailOnly, true,
     "tab:3 presented:nav(KOZProfileCouponViewController)"},
    {"PushedPointsAlsoGated", "koz://points", Verb::push, Login::out, false, "tab:4 root", "로그인이 필요합니다."},
    // The route lets anyone through; the screen itself, finding no personal
    // link, says so and closes.
    {"InvitationNeedsNoLogin", "koz://invitation/friends", Verb::open, Login::out, true, "tab:3",
     "초대 URL 생성에 실패하였습니다."},
    {"InviteCodeWhileSignedOutLeadsToSignUp", "koz://signup?invite_friend_code=F%2012", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZSignUpViewController)", "친구초대 이벤트를 위해 가입페이지로 이동합니다.",
     [](const auto&) { EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), "F 12"); }},
    {"InviteCodeNeedsAVerifiedPhone", "koz://signup?invite_friend_code=F12", Verb::open, Login::unverified, true,
     "tab:3 presented:nav(KOZVerifyInputPhoneNumberViewController)", "친구초대 이벤트를 위해 전화번호 인증이 필요합니다.",
     [](const auto& screen) {
         EXPECT_EQ(as<KOZVerifyInputPhoneNumberViewController>(screen)->type,
                   KOZVerifyInputPhoneNumberViewType::verifyInviteFriend);
         // The code is read from the user defaults, not from the screen, so it must have been
         // stored by the time the verification screen is up.
         EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), "F12");
     }},
    {"InviteCodeNotForVerifiedUsers", "koz://signup?invite_friend_code=F12", Verb::open, Login::verified, true,
     "tab:3", "친구초대 이벤트 대상자가 아닙니다.",
     nullptr},
    {"SignupWhileSignedInWithoutCode", "koz://signup", Verb::open, Login::verified, true, "tab:3"},
    {"WishlistAsksAVisitorToSignIn", "koz://wishlist", Verb::open, Login::out, false,
     "tab:3 presented:nav(KOZLoginViewController)"},
    {"ReservationsAskAVisitorToSignIn", "koz://reservations", Verb::open, Login::out, false,
     "tab:3 presented:nav(KOZLoginViewController)"},
    {"ReviewAsksAVisitorToSignIn", "koz://reservations/42/reviews/create", Verb::open, Login::out, false,
     "tab:3 presented:nav(KOZLoginViewController)"},
    {"ReservationDetailAsksAVisitorToSignIn", "koz://reservations/42", Verb::open, Login::out, true,
     "tab:3 presented:nav(KOZLoginViewController)"},
    {"RoomsAskAVisitorToSignIn", "koz://rooms", Verb::open, Login::out, true, "tab:3 presented:nav(KOZLoginViewController)"},
    {"RoomDetailOpensTheTabOnly", "koz://rooms/abc", Verb::open, Login::out, true, "tab:2 root"},
    {"GuideRoomIsNeverPushed", "koz://rooms/guides/17", Verb::push, Login::out, false, "tab:3"},
    {"SearchIsNeverPushed", "koz://search", Verb::push, Login::out, false, "tab:3"},
    {"MainHasNoScreen", "koz://main", Verb::push, Login::out, false, "tab:3"},
    {"ExternalWebHasNoScreen", "koz://externalweb?url=https://x.com", Verb::present, Login::out, false, "tab:3"},
    {"ExternalWebOnlyWeb", "koz://externalweb?url=tel%3A0101234", Verb::open, Login::out, false, "tab:3"},
    {"ExternalWebNeedsAnAddress", "koz://externalweb", Verb::open, Login::out, false, "tab:3"},
    {"WebOnlyLoadsWeb", "koz://web?url=javascript%3Aalert(1)", Verb::open, Login::out, false, "tab:3"},
    {"WebNeedsAnAddress", "koz://web", Verb::open, Login::out, false, "tab:3"},
    {"OffersWithoutAListOpenNothing", "koz://offers?city=tokyo", Verb::open, Login::out, false, "tab:3"},
    {"OfferIDMustBeANumber", "koz://offers/5x", Verb::open, Login::out, false, "tab:3"},
    {"CountryNeedsAKey", "koz://countries/", Verb::open, Login::out, false, "tab:3"},
    {"RoomIDCannotLeaveItsPlace", "koz://rooms/..%2Fadmin", Verb::present, Login::out, false, "tab:3"},
    {"CityKeyCannotCarryAQuery", "koz://cities/a%3Fb", Verb::open, Login::out, false, "tab:3"},
    {"OtherSchemeOpensNothing", "https://main", Verb::open, Login::out, false, "tab:3"},
};

// The separate prefix keeps these test names apart from the Routes ones, as both tables run the
// same test body.
INSTANTIATE_CASES(Gates, RouteTable, kGates,
                  [](const auto& info) { return std::string(info.param.name); });

// The route closes what the tab bar shows; the search it opens waits for
// that to have gone instead of being refused while it leaves.
TEST_F(RouteTest, SearchOverAPresentedScreenShowsOnceThatScreenHasClosed) {
    // One that fades out, as a sheet does, takes a while to leave.
    auto sheet = std::make_shared<UIViewController>();
    // The dismissal has to take time for this test to mean anything; with a screen that left at
    // once there would be no interval for the search to wait through.
    sheet->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
    tabs->present(sheet, false);
    // Confirms the starting point. Without a sheet in place the search would have nothing to wait
    // for and the test would pass for the wrong reason.
    ASSERT_EQ(tabs->presentedViewController(), sheet);
    // The answer is true already at this point, before the search can be seen, so true here means
    // accepted and not shown.
    EXPECT_TRUE(navigator().openURL("koz://search"));
    // Lets the main run loop move on far enough for the sheet to leave and the waiting search to
    // be presented. Reading the state before this would be too early.
    RunLoop::main().advance(1);
    EXPECT_EQ(state(), "tab:0 root presented:nav(KOZSearchViewController)");
}

TEST_F(RouteTest, MapRegistersThirtyPatternsInBothTables) {
    // A navigator of its own, not the fixture's, so that the test sees the tables before and after
    // registration.
    Navigator fresh;
    EXPECT_FALSE(fresh.openURL("koz://main"));  // nothing before the map runs
    NavigationMap::initialize(fresh);
    auto patterns = fresh.handlerPatterns();
    // kRoutes holds one row for each pattern, so a route added to the map changes this number and
    // needs a row there as well.
    EXPECT_EQ(patterns.size(), 30u);
    EXPECT_EQ(fresh.viewControllerPatterns(), patterns);
    // The link refused above now works, which ties the difference to the initialize call.
    EXPECT_TRUE(fresh.openURL("koz://main"));
}

TEST_F(RouteTest, ReservationDetailAsksTheTripListsToRefresh) {
    // A visitor who opens this link is shown the login screen instead of the reservation.
    signIn(Login::verified);
    int posts = 0;
    // The observer writes to a local variable through a reference, so the token is kept to end the
    // registration before this function returns.
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsUpdateList, [&](const Notification&) { ++posts; });
    EXPECT_TRUE(navigator().push(KOZNavigatorReservationsDetail(42)));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(state(), "tab:3 pushed:KOZReservationDetailViewController");
    // Without an id the link is the tab's, which has no screen.
    EXPECT_FALSE(navigator().push(KOZNavigatorReservationsDetail()));
    // The push without an id gave no screen and must also post nothing, so the count stays where
    // the first push left it.
    EXPECT_EQ(posts, 1);
    // Needed because the default center outlives this test; a later post would otherwise call a
    // lambda whose counter no longer exists.
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(RouteTest, RouteObjectsReachTheirFactoriesThroughLinkAndContext) {
    signIn(Login::unverified);
    // The kind travels only in the object.
    auto screen = navigator().present(KOZNavigatorVerification(KOZNavigatorVerification::ViewType::modifyContact));
    auto verify = std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(screen);
    ASSERT_TRUE(verify);
    // The link for verification always gave the verify kind, so getting modifyContact here shows
    // that the object's value reached the factory beside the link.
    EXPECT_EQ(verify->type, KOZVerifyInputPhoneNumberViewType::modifyContact);
    EXPECT_EQ(state(), "tab:3 presented:nav(KOZVerifyInputPhoneNumberViewController)");
    // Finishing it has the screen that was on top dismiss it.
    verify->completionHandler();
    EXPECT_EQ(state(), "tab:3");

    // The address holds an unescaped "&" and the kind has a title. Neither survives in the link
    // text, which is what makes this a useful value to send.
    WebViewType booking = WebViewType::customUrl{"https://pay.example.com/p?x=1&y=2", "second"};
    auto web = std::dynamic_pointer_cast<KOZWebViewController>(navigator().push(KOZNavigatorWeb(booking)));
    ASSERT_TRUE(web);
    // The link built from this kind has no place for a title, so "second" can only have come with
    // the object.
    EXPECT_EQ(std::get<WebViewType::customUrl>(web->type.value()).title, "second");

    auto flights = std::dynamic_pointer_cast<KOZFlightWebViewController>(
        navigator().push(KOZNavigatorFlights(FlightWebViewPage::custom{"https://f.example.com/x"})));
    ASSERT_TRUE(flights);
    EXPECT_EQ(std::get<FlightWebViewPage::custom>(flights->page().value()).urlString, "https://f.example.com/x");

    auto country = KOZCountry::make("japan", "일본");
    // Pushes the model directly, without a route object around it.
    auto page = std::dynamic_pointer_cast<KOZCountryCityViewController>(navigator().push(*country));
    ASSERT_TRUE(page && page->viewParam);
    EXPECT_EQ(page->viewParam->country, country);  // the model itself
    // The same model wrapped in its route object. This way the factory works from the key name in
    // the link, so the result is an equal key but a different object.
    auto fromRoute =
        std::dynamic_pointer_cast<KOZCountryCityViewController>(navigator().push(KOZNavigatorCountries(*country)));
    ASSERT_TRUE(fromRoute && fromRoute->viewParam && fromRoute->viewParam->country);
    EXPECT_NE(fromRoute->viewParam->country, country);  // made again from the link's key name
    EXPECT_EQ(fromRoute->viewParam->country->keyName(), "japan");
}

TEST_F(RouteTest, WebLinksOnTheFlightsHostOpenTheFlightsView) {
    std::string host = getFlightUrlHost();
    // The addresses below are built from this host; with an empty one they would name no host and
    // the comparison would prove nothing.
    ASSERT_FALSE(host.empty());
    // The address goes in unescaped. That works here because "/search" has no "&" that would end
    // the url parameter early.
    EXPECT_TRUE(navigator().openURL("koz://web?url=https://" + host + "/search"));
    EXPECT_EQ(state(), "tab:3 presented:nav(KOZFlightWebViewController)");
    auto flights = std::dynamic_pointer_cast<KOZFlightWebViewController>(shownScreen());
    ASSERT_TRUE(flights);
    // The screen loads the address and shows it as a page of the flights host.
    ASSERT_TRUE(flights->currentUrl());
    EXPECT_EQ(flights->currentUrl()->absoluteString(), "https://" + host + "/search");
    EXPECT_TRUE(flights->page().is<FlightWebViewPage::default_>());
    // Clears the presented screen without animation, so the next link starts again from the bare
    // tab and its state text describes that link alone.
    tabs->dismiss(false);

    // Host names are compared whole (letter case does not make another host).
    std::string upper = host;
    // Going through unsigned char matters because std::toupper is undefined for negative values,
    // which a plain char may hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(navigator().openURL("koz://web?url=https://" + upper + "/search"));
    EXPECT_EQ(state(), "tab:3 presented:nav(KOZFlightWebViewController)");
    tabs->dismiss(false);
    // This host begins with the flights host but is a different one. A comparison by prefix would
    // take it for flights; the whole comparison sends it to the ordinary web screen.
    EXPECT_TRUE(navigator().openURL("koz://web?url=https://" + host + ".example.net/search"));
    EXPECT_EQ(state(), "tab:3 presented:nav(KOZWebViewController)");
}

TEST_F(RouteTest, AFeaturesWebLinkOpensItsOwnKind) {
    struct Case {
        const char* name;
        // Serves as input and as reference: the address the screen ends up with is compared with
        // the one this kind gives.
        WebViewType kind;
        const char* shown;  // none: no screen
        // Compared when the ordinary web screen is shown. The flights row leaves it null, since
        // that branch checks the address alone.
        const char* title;
    };
    // Has two query parameters on purpose. If the address were taken from the link's text, it
    // would end at "a=1" and the comparison below would fail.
    const std::string flights = "https://" + getFlightUrlHost() + "/list?a=1&b=2";
    const Case cases[] = {
        // The whole address and title come from the kind, not from the link's text (cut at "&").
        {"TitledAddress", WebViewType::customUrl{"https://pay.example.com/p?x=1&y=2", "숙소 예약"},
         "tab:3 presented:nav(KOZWebViewController)", "숙소 예약"},
        {"PageKind", WebViewType::faq{}, "tab:3 presented:nav(KOZWebViewController)", "자주 묻는 질문"},
        {"FlightsHost", WebViewType::customUrl{flights, std::nullopt},
         "tab:3 presented:nav(KOZFlightWebViewController)", nullptr},
        {"NotWeb", WebViewType::customUrl{"javascript:alert(1)", "x"}, nullptr, nullptr},
        {"NoAddress", WebViewType::customUrl{"https://x.example/a b", "x"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = navigator().present(KOZWebLink(c.kind));
        // A kind whose address is refused must give null and leave the state untouched. Nothing
        // was presented, so the row skips the dismissal at the end of the loop.
        if (!c.shown) {
            EXPECT_FALSE(screen);
            EXPECT_EQ(state(), "tab:3");
            continue;
        }
        EXPECT_EQ(state(), c.shown);
        // The type of the screen on show decides which checks run; the state text compared just
        // before has already fixed which type that should be.
        if (auto web = std::dynamic_pointer_cast<KOZWebViewController>(shownScreen())) {
            // For the faq kind the row supplies no title of its own in the kind, so the expected
            // text is the one that the kind itself provides.
            EXPECT_EQ(web->type.title(), c.title);
            EXPECT_EQ(web->type.url()->absoluteString(), c.kind.url()->absoluteString());
        } else if (auto page = std::dynamic_pointer_cast<KOZFlightWebViewController>(shownScreen())) {
            ASSERT_TRUE(page->currentUrl());
            EXPECT_EQ(page->currentUrl()->absoluteString(), flights);
        }
        // Each row expects a state with a single presented screen, so the one just checked has to
        // go before the next is opened.
        tabs->dismiss(false);
    }
}

// Compares text only. Nothing is opened, so neither the login nor the tab state plays a part.
TEST_F(RouteTest, DeepLinksAreBuiltFromTheObjectsValues) {
    const std::pair<std::string, const char*> cases[] = {
        {KOZNavigatorOfferDetail(123).deeplink(), "koz://offers/123"},
        {KOZNavigatorOfferDetail().deeplink(), "koz://offers"},
        {KOZNavigatorOffers(Variant::Map{}).deeplink(), "koz://offers?"},
        {KOZNavigatorSearch("tokyo").deeplink(), "koz://search?q=tokyo"},
        {KOZNavigatorCountries().deeplink(), "koz://countries"},
        {KOZNavigatorCountries("japan").deeplink(), "koz://countries/japan"},
        {KOZNavigatorCities("osaka").deeplink(), "koz://cities/osaka"},
        {KOZNavigatorCities().deeplink(), "koz://cities"},
        {KOZNavigatorGuides(5).deeplink(), "koz://guides/5"},
        {KOZNavigatorGuides().deeplink(), "koz://guides"},
        {KOZNavigatorHotdeals("JP", std::nullopt).deeplink(), "koz://hotdeals?area=JP"},
        {KOZNavigatorHotdeals().deeplink(), "koz://hotdeals"},
        {KOZNavigatorCoupons("A&B").deeplink(), "koz://coupons?code=A&B"},
        {KOZNavigatorReservationsDetail(-3).deeplink(), "koz://reservations/-3"},
        {KOZNavigatorReservationsDetail().deeplink(), "koz://reservations"},
        {KOZNavigatorReservationsCreateReview(7).deeplink(), "koz://reservations/7/reviews/create"},
        {KOZNavigatorReservationsCreateReview().deeplink(), "koz://reservations"},
        {KOZNavigatorRoomDetail().deeplink(), "koz://rooms/<id>"},
        {KOZNavigatorRoomDetail("r-9").deeplink(), "koz://rooms/r-9"},
        {KOZNavigatorGuideRoomDetail().deeplink(), "koz://rooms/guides/0"},
        {KOZNavigatorGuideRoomDetail(12).deeplink(), "koz://rooms/guides/12"},
        {KOZNavigatorAccommodations().deeplink(), "koz://accommodations/hotel"},
        {KOZNavigatorAccommodations("lodgings").deeplink(), "koz://accommodations/lodgings"},
        {KOZNavigatorLodgings(std::nullopt, std::string("osaka")).deeplink(), "koz://lodgings?city=osaka"},
        {KOZNavigatorLodgings().deeplink(), "koz://lodgings"},
        {KOZNavigatorWeb(WebViewType::customUrl{"no address", std::nullopt}).deeplink(), "koz://web"},
        {KOZNavigatorWeb(WebViewType::customUrl{"https://a.example/p?x=1&y=2", "t"}).deeplink(),
         "koz://web?url=https://a.example/p?x=1&y=2"},
        {KOZNavigatorFlights(FlightWebViewPage::custom{"https://x"}).deeplink(), "koz://flights"},
    };
    for (const auto& [link, expected] : cases) EXPECT_EQ(link, expected);
}

}  // namespace
