#include "traveler/features/screens/KOZCommonForLogoutStateViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "platform/foundation/dates/Date.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/kit/banner/KOZFloatingBannerView.h"

#include "tests/support/FrameReading.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UITabBar.h"
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

template <class T>
std::shared_ptr<T> modelOf(const std::string& text) {
    // Text that does not parse becomes an empty JSON value, so makeModel is called either way.
    return makeModel<T>(JSON::parse(text).value_or(JSON()));
}

// The link matches the offers route of the fixture, and the id 41 comes back as "banner_id" in the
// tap's event.
const char* const kBannerJSON =
    R"({"id": 41, "title": "봄 여행", "link_for_ios": "koz://offers/5",
        "photos": [{"urls": {"ios_medium": "https://img.kozuna.com/b41.jpg"}}]})";

// A screen the stand-in routes open, named by its link.
class RoutedScreen : public UIViewController {
public:
    explicit RoutedScreen(std::string link) : link(std::move(link)) {}
    std::string link;
};

// The placeholder as the root of a tab's navigation stack in a key window,
// on a manual clock, with a private data folder; the sign-in, flights and
// offer links answer with named screens.
class LogoutPlaceholderTest : public ScreenTest {
protected:
    // With manual time the clock moves only when a test advances it, so ages of exactly 24 hours
    // and stored moments can be compared without tolerance.
    LogoutPlaceholderTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        Tallyra::resetForTesting();
        // Registered under the names the variant table expects, so the icon view has an image
        // whose name can be read back.
        for (const char* icon : {"ic_message_empty", "ic_reservation_empty", "ic_wishlist_empty", "ic_noti_empty"})
            UIImage::registerAsset(icon, {80, 80});
        // These two links yield a controller, which the navigator can present or push; the offers
        // link further down is only handled and yields none.
        for (const char* link : {"koz://signin", "koz://flights"}) {
            // `link` is captured by value because the route runs long after the loop variable is
            // gone.
            navigator().register_(link, [link](const URLConvertible&, const URLMatchValues&, const std::any&) {
                return std::make_shared<RoutedScreen>(link);
            });
        }
        navigator().handle("koz://offers/<int:id>", [this](const URLConvertible& url, const URLMatchValues&,
                                                           const std::any&) {
            // Recording the URL and returning true marks the link as handled without showing a
            // screen.
            opened.push_back(url.urlStringValue());
            return true;
        });
    }
    void TearDown() override {
        window.close();
        // The popup banners are kept outside the fixture, so they are cleared here or the next
        // test would start with them.
        setMainPopupBanner(std::nullopt);
        ScreenTest::TearDown();
    }

    std::shared_ptr<KOZCommonForLogoutStateViewController> show(EmptyTabbarMenu menu = EmptyTabbarMenu::wishlist,
                                                                bool inTabs = false) {
        placeholder = std::make_shared<KOZCommonForLogoutStateViewController>();
        // Set before the placeholder enters a window, so its first appearance already belongs to
        // the right tab.
        placeholder->tabbarMenu = menu;
        // The tab variant gives the screen a real tab bar to be laid out against; otherwise a
        // plain navigation stack is enough.
        if (inTabs) {
            navigation = std::make_shared<UINavigationController>(placeholder);
            window.showInTabs({navigation});
        } else {
            navigation = window.showInNavigation(placeholder);
        }
        return placeholder;
    }
    // Leaves the placeholder for a pushed screen and comes back.
    void appearAgain() {
        // Neither step is animated, so the placeholder's second appearance does not wait for a
        // transition.
        navigation->pushViewController(std::make_shared<UIViewController>(), false);
        navigation->popViewController(false);
    }
    // Stores a close date in the past: 25 hours is now minus 90,000 seconds. Call it before
    // show(), or the first appearance will not see it.
    static void closedHoursAgo(double hours) {
        KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate,
                                 Variant(Date(Date::now().timeIntervalSince1970() - hours * 3600)));
    }
    // Offers a list of one, whose first entry is the banner the screen may float.
    static void offerPopupBanner() {
        setMainPopupBanner(std::vector<std::shared_ptr<KOZBannerProtocol>>{modelOf<KOZBanner>(kBannerJSON)});
    }
    // Looks at direct subviews only, and reads them afresh at each call, so a banner added or
    // removed since shows in the count.
    std::vector<std::shared_ptr<KOZFloatingBannerView>> banners() const {
        std::vector<std::shared_ptr<KOZFloatingBannerView>> found;
        for (const auto& subview : placeholder->view()->subviews())
            if (auto banner = std::dynamic_pointer_cast<KOZFloatingBannerView>(subview)) found.push_back(banner);
        return found;
    }
    // The parameters of each event with this name, as text. The keys come out in alphabetical
    // order, so expected strings have to list them that way.
    static std::vector<std::string> firebase(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& event : FIRAnalytics::loggedEvents())
            if (event.name == name) found.push_back(Variant(event.parameters).describe());
        return found;
    }
    // Names only, in the order sent; the parameters of these events are not compared.
    static std::vector<std::string> collected() {
        std::vector<std::string> names;
        for (const auto& event : Tallyra::sentEvents()) names.push_back(event.name);
        return names;
    }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZCommonForLogoutStateViewController> placeholder;
    // The offer links opened through the navigator, oldest first; a link that is refused leaves no
    // entry.
    std::vector<std::string> opened;
};

// ---- Variants -----------------------------------------------------------------------

struct VariantCase {
    const char* name;
    // Picks the tab the placeholder stands in; the remaining fields are what the screen must show
    // and report for it.
    EmptyTabbarMenu menu;
    const char* title;
    const char* icon;
    const char* screen;  // none: the notification centre posts nothing
};

// The reported name need not resemble the menu's: myReservation reports "mytrip". The notification
// row has a null screen, so the test expects no screen view and no login click from it.
const VariantCase kVariantCases[] = {
    {"Message", EmptyTabbarMenu::message, "메시지", "ic_message_empty", "message"},
    {"Reservation", EmptyTabbarMenu::myReservation, "예약내역", "ic_reservation_empty", "mytrip"},
    {"Wishlist", EmptyTabbarMenu::wishlist, "위시리스트", "ic_wishlist_empty", "wishlist"},
    {"Notification", EmptyTabbarMenu::notification, "알림 센터", "ic_noti_empty", nullptr},
};

class LogoutPlaceholderVariantTest : public LogoutPlaceholderTest,
                                     public WithCase<VariantCase> {};

CASE_TEST(LogoutPlaceholderVariantTest, ShowsItsTabAndNamesItsScreenOnEveryAppearanceAndLoginTap) {
    const auto& c = GetParam();
    show(c.menu);
    auto title = std::dynamic_pointer_cast<UILabel>(placeholder->navigationItem()->titleView());
    // Fatal, because the title is dereferenced on the next line.
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>(c.title));
    ASSERT_TRUE(placeholder->iconImageView.lock() && placeholder->iconImageView.lock()->image());
    EXPECT_EQ(placeholder->iconImageView.lock()->image()->name(), c.icon);
    auto info = placeholder->infoLabel.lock();
    ASSERT_TRUE(info && info->attributedText());
    EXPECT_EQ(info->attributedText()->string(), "로그인 후 이용해주세요.");
    EXPECT_EQ(placeholder->edgesForExtendedLayout, UIRectEdge::none);

    // The first appearance came with show(), so this makes two, and a tab with a screen name must
    // have logged two views.
    appearAgain();
    // On the second appearance the previous screen is the placeholder itself, as the plain
    // controller pushed in between reports nothing; both fields therefore hold the same name. A
    // null name must not reach std::string, hence the choice.
    const std::string screenView = c.screen ? R"({"previous_screen_name": ")" + std::string(c.screen) +
                                                  R"(", "screen_name": ")" + c.screen + R"("})"
                                            : "";
    const auto views = firebase("koz_screen_view");
    EXPECT_EQ(views.size(), c.screen ? 2u : 0u);
    // Without a screen name `views` is empty, and back() on an empty vector is undefined.
    if (c.screen) {
        EXPECT_EQ(views.back(), screenView);
        EXPECT_EQ(lastScreenName(), c.screen);
    }

    // The sign-in prompt is expected for all four tabs, also for the one that reports no click.
    placeholder->loginButtonAction();
    const auto clicks = firebase("click_login");
    EXPECT_EQ(clicks.size(), c.screen ? 1u : 0u);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(presented) << "the sign-in route comes in a navigation controller";
    auto prompt = std::dynamic_pointer_cast<RoutedScreen>(presented->viewControllers().front());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->link, "koz://signin");
}

INSTANTIATE_CASES(Tabs, LogoutPlaceholderVariantTest, kVariantCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- The bottom banner's rule -------------------------------------------------------

struct BannerRuleCase {
    // One state of the device and whether the banner may show in it; the name becomes the test's
    // name.
    const char* name;
    bool loginRecorded;
    // Empty means no close date is stored at all, which is a different case from a close just now.
    std::optional<double> closedHoursAgo;
    bool loggedIn;
    bool shown;
};

const BannerRuleCase kBannerRuleCases[] = {
    {"NeverClosed", false, std::nullopt, false, false},
    {"ClosedTwentyThreeHoursAgo", false, 23.0, false, false},
    {"ClosedTwentyFiveHoursAgo", false, 25.0, false, true},
    {"ClosedExactlyADayAgo", false, 24.0, false, true},
    {"ALoginWasRecordedOnTheDevice", true, 25.0, false, false},
    {"SomebodyIsLoggedIn", false, 25.0, true, false},
};

class LogoutBannerRuleTest : public LogoutPlaceholderTest, public WithCase<BannerRuleCase> {};

CASE_TEST(LogoutBannerRuleTest, TheFirstPopupBannerFloatsAtTheBottomOnlyWhereTheRuleAllows) {
    const auto& c = GetParam();
    // The whole state is stored before show(), since the first appearance already decides about
    // the banner.
    if (c.loginRecorded) KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
    if (c.closedHoursAgo) closedHoursAgo(*c.closedHoursAgo);
    if (c.loggedIn) {
        // The logged-in state is made of both a stored token and a login user.
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        setLoginUser(modelOf<KOZUser>(R"({"id": 7})"));
    }
    offerPopupBanner();
    show();
    const auto shown = banners();
    ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
    // With no banner there is no layout to measure, and shown[0] would be out of range.
    if (!c.shown) return;
    // 8 points from the left, right and bottom edges, at the picture's ratio.
    const auto banner = shown[0];
    // The width left after two margins of 8, times the picture's ratio. On a screen 375 points
    // wide that is 359 * 59.8 / 359, so 59.8 points.
    const CGFloat height = (SCREEN_WIDTH() - 16) * 59.8 / 359;
    std::vector<std::string> constants;
    // A constraint on the banner's size may sit on the banner itself, while those to the edges sit
    // on the parent view, so both lists are gathered, the banner's own first.
    auto all = banner->constraints();
    for (const auto& constraint : placeholder->view()->constraints()) all.push_back(constraint);
    for (const auto& constraint : all)
        if (constraint->firstItem() == std::static_pointer_cast<Object>(banner))
            constants.push_back(std::to_string(static_cast<int>(constraint->constant() * 10)));
    EXPECT_EQ(constants, (std::vector<std::string>{std::to_string(static_cast<int>(height * 10)), "80", "-80", "-80"}));
}

INSTANTIATE_CASES(Rule, LogoutBannerRuleTest, kBannerRuleCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The placeholder is a tab's screen, laid out under the tab bar: the banner
// stands its margin above that bar, whole, where a finger reaches it.
TEST_F(LogoutPlaceholderTest, TheBannerStandsAboveTheTabBarAtScreenWidth) {
    closedHoursAgo(25);
    offerPopupBanner();
    show(EmptyTabbarMenu::wishlist, true);
    ASSERT_EQ(banners().size(), 1u);
    // The frames of banner and tab bar mean nothing until the whole window has been laid out.
    placeholder->view()->window()->layoutIfNeeded();
    const CGRect banner = frame_reading::onScreen(*banners()[0]);
    const CGRect tabBar = frame_reading::onScreen(*placeholder->tabBarController()->tabBar());
    // The lower edge of the banner lies 8 points above the upper edge of the bar; the tolerance
    // only absorbs rounding.
    EXPECT_NEAR(banner.maxY(), tabBar.minY() - 8, 1e-6);
}

// ---- The banner's life --------------------------------------------------------------

TEST_F(LogoutPlaceholderTest, OneBannerAtATimeAndALaterLoginRecordTakesItAway) {
    closedHoursAgo(25);
    offerPopupBanner();
    show();
    // The rule still allows a banner at this second appearance, but one is already there and no
    // second may join it.
    appearAgain();
    EXPECT_EQ(banners().size(), 1u);
    // Storing the record does not remove the banner by itself in this test; the next appearance
    // applies the rule again and takes it away.
    KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
    appearAgain();
    EXPECT_TRUE(banners().empty());
}

TEST_F(LogoutPlaceholderTest, ClosingStoresTheMomentRemovesTheBannerAndKeepsItAwayForADay) {
    closedHoursAgo(25);
    offerPopupBanner();
    show();
    ASSERT_EQ(banners().size(), 1u);
    // Closing overwrites the date of 25 hours ago with the present moment, so the waiting time
    // starts again.
    banners()[0]->closeButtonAction();
    const auto stored = KOZUserDefault::date(KOZKeys::lastCloseMainPopupBannerDate);
    ASSERT_TRUE(stored);
    // Exact equality holds because the manual clock has not moved since the close.
    EXPECT_EQ(stored->timeIntervalSince1970(), Date::now().timeIntervalSince1970());
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(collected(), std::vector<std::string>{"click_close_popup"});
    // 23 hours after the close the banner must stay away; the 2 hours added below make 25, past
    // the day, and it returns.
    RunLoop::main().advance(23 * 3600);
    appearAgain();
    EXPECT_TRUE(banners().empty());
    RunLoop::main().advance(2 * 3600);
    appearAgain();
    EXPECT_EQ(banners().size(), 1u);
}

TEST_F(LogoutPlaceholderTest, TappingTheBannerOpensItsLinkAndReportsItButABadLinkDoesNothing) {
    closedHoursAgo(25);
    offerPopupBanner();
    show(EmptyTabbarMenu::myReservation);
    ASSERT_EQ(banners().size(), 1u);
    banners()[0]->tapped();
    EXPECT_EQ(opened, std::vector<std::string>{"koz://offers/5"});
    EXPECT_EQ(collected(), std::vector<std::string>{"click_popup"});
    // The id is that of the banner's JSON, while "mytrip" comes from the reservation tab the
    // placeholder was shown for.
    EXPECT_EQ(firebase("click_banner"),
              std::vector<std::string>{R"({"banner_id": 41, "banner_name": "layer", "firebase_screen": "mytrip"})"});
    EXPECT_EQ(banners().size(), 1u) << "the banner stays";

    // The first banner is taken off so that index 0 below is the new one.
    placeholder->removeBottomBanner();
    placeholder->addBottomBanner(modelOf<KOZBanner>(R"({"id": 42, "link_for_ios": ""})"));
    ASSERT_EQ(banners().size(), 1u);
    banners()[0]->tapped();
    // Both counts are still 1 from the first tap: the second neither opened a link nor sent an
    // event.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(collected().size(), 1u);
}

TEST_F(LogoutPlaceholderTest, HomeDataBringsTheBannerAndALoginEndsEverything) {
    closedHoursAgo(25);
    // No banners are offered beforehand, though the close date already allows one, so the home
    // data alone decides when it appears.
    show();
    ASSERT_TRUE(banners().empty()) << "no home content yet";
    int handled = 0;
    placeholder->loginSuccessHandler = [&] { ++handled; };

    auto& center = NotificationCenter::defaultCenter();
    center.post(ext::NotificationName::mainHomeDataUpdated);
    // The key is right but its value is a number, not a home object, so the handler has to check
    // the type before using it.
    center.post(ext::NotificationName::mainHomeDataUpdated, nullptr, Variant::Map{{"mainHomeData", Variant(7)}});
    EXPECT_TRUE(banners().empty()) << "user information without the home content is ignored";
    // Builds a fresh home object at each call, so the post after the login carries valid content
    // just as the first one does.
    auto homeData = [] {
        auto home = modelOf<KOZMainV2>(std::string(R"({"popup_banners": [)") + kBannerJSON + "]}");
        return Variant::Map{{"mainHomeData", Variant(std::dynamic_pointer_cast<Object>(home))}};
    };
    center.post(ext::NotificationName::mainHomeDataUpdated, nullptr, homeData());
    EXPECT_EQ(banners().size(), 1u);

    // The login calls the handler once and removes the banner at the same time.
    center.post(ext::NotificationName::successLogin);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(banners().empty());
    // Both notifications are posted again with content that brought a banner before; the handler
    // count and the empty list show that neither is heard any more.
    center.post(ext::NotificationName::successLogin);
    center.post(ext::NotificationName::mainHomeDataUpdated, nullptr, homeData());
    EXPECT_EQ(handled, 1) << "it stopped listening at the first login";
    EXPECT_TRUE(banners().empty());
}

TEST_F(LogoutPlaceholderTest, TheFlightButtonIsEightyByFortyFourAndPushesTheFlightReservations) {
    show(EmptyTabbarMenu::myReservation);
    // The test adds the button by calling this directly, so it does not depend on when the screen
    // would do so.
    placeholder->updateRightBarButtonForReservationTab();
    auto item = placeholder->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(item);
    auto button = std::dynamic_pointer_cast<UIButton>(item->customView);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->frame().size.width, 80);
    EXPECT_EQ(button->frame().size.height, 44);
    EXPECT_EQ(button->title(UIControlState::normal), std::optional<std::string>("항공예약내역"));
    // The tap must report its event and push the route's screen; topViewController() below then is
    // that screen, no longer the placeholder.
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(firebase("click_appbar"),
              std::vector<std::string>{R"({"button_name": "flight_reservation", "firebase_screen": "mytrip"})"});
    auto pushed = std::dynamic_pointer_cast<RoutedScreen>(navigation->topViewController());
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->link, "koz://flights");
}

}  // namespace
