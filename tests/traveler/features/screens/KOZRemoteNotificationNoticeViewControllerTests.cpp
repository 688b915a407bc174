#include "traveler/features/screens/KOZRemoteNotificationNoticeViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/BundledImages.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Records the links a tap hands on.
class TappedLinks : public KOZRemoteNotificationNoticeViewControllerDelegate {
public:
    void didTouchView(const URL& url) override { opened.push_back(url.absoluteString()); }
    std::vector<std::string> opened;
};

Variant::Map aps(std::optional<Variant> path, std::optional<Variant> alert = Variant("코주나 : 새 상품")) {
    Variant::Map map;
    if (path) map["path"] = *path;
    if (alert) map["alert"] = *alert;
    return map;
}

// One banner over a key window on a manual clock, as the application
// delegate holds it, with a signed-in user and the posts it makes recorded.
class PushBannerTest : public ScreenTest {
protected:
    PushBannerTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        UIView::resetAnimationRecords();
        KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("T")));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id":1})")));
        window->makeKeyAndVisible();
        banner = std::make_shared<KOZRemoteNotificationNoticeViewController>();
        banner->delegate = links;
        reloads = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::messageUpdateRoomList,
                                                                  [this](const Notification&) { ++roomListReloads; });
        // Signing in posts the other tabs' badges; the reservations tab's is ours.
        badges = NotificationCenter::defaultCenter().addObserver("UpdateBadge", [this](const Notification& note) {
            auto index = note.userInfo.find("index");
            if (index != note.userInfo.end() && index->second == Variant(3)) badgePosts.push_back(note.userInfo);
        });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(reloads);
        NotificationCenter::defaultCenter().removeObserver(badges);
        banner.reset();
        ScreenTest::TearDown();
    }

    bool inWindow() const { return banner->isViewLoaded() && banner->view()->superview() == window.window(); }
    CGFloat top() const { return banner->notificationViewTopSpaceConstraint()->constant(); }
    std::string texts() const {
        auto text = [](const std::shared_ptr<UILabel>& label) { return label->text().value_or("(nil)"); };
        return text(banner->senderLabel()) + "|" + text(banner->messageLabel()) + "|" + text(banner->noticeLabel());
    }
    void tap() {
        ASSERT_FALSE(banner->notificationView()->gestureRecognizers().empty());
        banner->notificationView()->gestureRecognizers().front()->fire();
    }

    std::shared_ptr<KOZRemoteNotificationNoticeViewController> banner;
    std::shared_ptr<TappedLinks> links = std::make_shared<TappedLinks>();
    NotificationToken reloads;
    NotificationToken badges;
    int roomListReloads = 0;
    std::vector<Variant::Map> badgePosts;
};

// ---- Which pushes show -------------------------------------------------------------------

struct HostCase {
    const char* name;
    std::optional<Variant> path;
    std::optional<std::string> roomOnScreen;
    bool shows;
    std::vector<std::string> openedOnTap;
    int roomListReloads;
    bool reservationBadge;
};

class PushBannerHostTest : public PushBannerTest, public WithCase<HostCase> {};

CASE_TEST(PushBannerHostTest, ShowsOnlyTheApplicationsOwnLinksAndOpensThemOnTap) {
    const HostCase& c = GetParam();
    setCurrentShowingRoomID(c.roomOnScreen);
    banner->updateView(aps(c.path));
    EXPECT_EQ(banner->isShowing(), c.shows);
    EXPECT_EQ(inWindow(), c.shows);
    EXPECT_EQ(roomListReloads, c.roomListReloads);
    std::vector<Variant::Map> lit;
    if (c.reservationBadge) lit.push_back({{"badge", Variant(true)}, {"index", Variant(3)}});
    EXPECT_EQ(badgePosts, lit);
    if (!c.shows) return;
    tap();
    EXPECT_EQ(links->opened, c.openedOnTap);
    EXPECT_FALSE(banner->isShowing());
}

INSTANTIATE_CASES(
    Cases, PushBannerHostTest,
    {
        HostCase{"OfferLink", Variant("koz://offers/101"), std::nullopt, true, {"koz://offers/101"}, 0, false},
        HostCase{"HostInAnyCase", Variant("koz://Reservations/1"), std::nullopt, true, {"koz://Reservations/1"}, 0,
                 true},
        HostCase{"ChatOfAnotherRoom", Variant("koz://rooms/43"), "42", true, {"koz://rooms/43"}, 1, false},
        HostCase{"ChatOfTheRoomOnScreen", Variant("koz://rooms/42"), "42", false, {}, 0, false},
        HostCase{"RoomsWithoutIdAndNoChatOpen", Variant("koz://rooms"), std::nullopt, true, {"koz://rooms"}, 1, false},
        HostCase{"UnknownHost", Variant("koz://elsewhere/1"), std::nullopt, false, {}, 0, false},
        HostCase{"Wakeup", Variant("koz://wakeup"), std::nullopt, false, {}, 0, false},
        HostCase{"OutsideSchemeWithADeepLinkHost", Variant("https://offers/101"), std::nullopt, false, {}, 0, false},
        HostCase{"OutsideSchemeWithoutHost", Variant("javascript:alert(1)"), std::nullopt, false, {}, 0, false},
        HostCase{"NoPath", std::nullopt, std::nullopt, true, {}, 0, false},
        HostCase{"EmptyPath", Variant(""), std::nullopt, true, {}, 0, false},
        HostCase{"PathNotText", Variant(7), std::nullopt, true, {}, 0, false}},
    [](const auto& info) { return std::string(info.param.name); });

// ---- Texts -------------------------------------------------------------------------------

struct AlertCase {
    const char* name;
    std::optional<Variant> alert;
    const char* texts;  // sender|message|notice
};

class PushBannerAlertTest : public PushBannerTest, public WithCase<AlertCase> {};

CASE_TEST(PushBannerAlertTest, SplitsASenderFromItsMessageOnlyAtOneSeparator) {
    banner->updateView(aps(Variant("koz://offers/1"), GetParam().alert));
    EXPECT_TRUE(banner->isShowing());
    EXPECT_EQ(texts(), GetParam().texts);
}

INSTANTIATE_CASES(
    Cases, PushBannerAlertTest,
    {AlertCase{"SenderAndMessage", Variant("코주나 : 새 상품"), "코주나 :|새 상품|(nil)"},
     AlertCase{"TwoSeparators", Variant("a : b : c"), "(nil)|(nil)|a : b : c"},
     AlertCase{"NoSeparator", Variant("특가 오픈"), "(nil)|(nil)|특가 오픈"},
     AlertCase{"ColonWithoutBlanks", Variant("a:b"), "(nil)|(nil)|a:b"},
     AlertCase{"BeginsWithTheSeparator", Variant(" : 메시지"), " :|메시지|(nil)"},
     AlertCase{"Absent", std::nullopt, "(nil)|(nil)|(nil)"},
     AlertCase{"Dictionary", Variant(Variant::Map{{"body", Variant("x")}}), "(nil)|(nil)|(nil)"}},
    [](const auto& info) { return std::string(info.param.name); });

// ---- On the clock ------------------------------------------------------------------------

TEST_F(PushBannerTest, SlidesInStaysThreeSecondsAndLeavesTheWindowAfterSlidingOut) {
    banner->updateView(aps(Variant("koz://offers/1")));
    EXPECT_EQ(top(), 0);
    // The banner and the status bar's room above it.
    EXPECT_EQ(banner->notificationViewConstraintHeight()->constant(), 85);
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.3);
    RunLoop::main().advance(2.9);
    EXPECT_TRUE(banner->isShowing());
    RunLoop::main().advance(0.1);
    EXPECT_FALSE(banner->isShowing());
    EXPECT_EQ(top(), -85) << "the panel slides up";
    EXPECT_TRUE(inWindow()) << "until the slide-out ends";
    RunLoop::main().advance(0.3);
    EXPECT_FALSE(inWindow());
}

TEST_F(PushBannerTest, ASecondPushReplacesTheTextsInPlaceAndCountsThreeSecondsAgain) {
    banner->updateView(aps(Variant("koz://offers/1"), Variant("첫 소식")));
    const int slides = UIView::animationCount();
    RunLoop::main().advance(2);
    banner->updateView(aps(Variant("koz://offers/2"), Variant("둘째 소식")));
    EXPECT_EQ(UIView::animationCount(), slides) << "no second slide-in";
    EXPECT_EQ(texts(), "(nil)|(nil)|둘째 소식");
    RunLoop::main().advance(2.9);
    EXPECT_TRUE(banner->isShowing()) << "3 seconds from the second push";
    RunLoop::main().advance(0.1);
    EXPECT_FALSE(banner->isShowing());
    tap();
    EXPECT_EQ(links->opened, std::vector<std::string>{"koz://offers/2"});
}

TEST_F(PushBannerTest, APushAfterATapGetsItsFullThreeSeconds) {
    banner->updateView(aps(Variant("koz://offers/1")));
    RunLoop::main().advance(1);
    tap();
    RunLoop::main().advance(0.1);
    banner->updateView(aps(Variant("koz://offers/2")));
    RunLoop::main().advance(2.5);
    EXPECT_TRUE(banner->isShowing()) << "the first push's countdown no longer closes it";
    EXPECT_EQ(top(), 0);
    EXPECT_TRUE(inWindow()) << "the tap's slide-out left the new banner in the window";
    RunLoop::main().advance(0.8);
    EXPECT_FALSE(inWindow()) << "3 seconds from the second push, then the slide-out";
}

TEST_F(PushBannerTest, TheCloseButtonClosesWithoutOpeningTheLink) {
    banner->updateView(aps(Variant("koz://offers/1")));
    banner->closeButton()->simulateTap();
    EXPECT_FALSE(banner->isShowing());
    RunLoop::main().advance(0.3);
    EXPECT_FALSE(inWindow());
    EXPECT_TRUE(links->opened.empty());
    RunLoop::main().advance(5);
    EXPECT_FALSE(inWindow());
}

TEST_F(PushBannerTest, AnIgnoredPushLeavesTheShowingBannerAsItIs) {
    banner->updateView(aps(Variant("koz://offers/1")));
    RunLoop::main().advance(1);
    banner->updateView(aps(Variant("https://example.com/"), Variant("다른 소식")));
    EXPECT_EQ(texts(), "코주나 :|새 상품|(nil)");
    RunLoop::main().advance(2);
    EXPECT_FALSE(banner->isShowing()) << "closed by its own countdown";
    tap();
    EXPECT_EQ(links->opened, std::vector<std::string>{"koz://offers/1"});
}

TEST_F(PushBannerTest, AChatPushForTheRoomOnScreenTakesTheBannerAwayAtOnce) {
    banner->updateView(aps(Variant("koz://offers/1")));
    setCurrentShowingRoomID("42");
    banner->updateView(aps(Variant("koz://rooms/42/")));
    EXPECT_FALSE(banner->isShowing());
    EXPECT_FALSE(inWindow());
    RunLoop::main().advance(5);
    EXPECT_FALSE(inWindow());
}

struct InsetCase {
    const char* name;
    CGFloat inset;
    CGFloat height;
};

class PushBannerInsetTest : public PushBannerTest, public WithCase<InsetCase> {};

CASE_TEST(PushBannerInsetTest, ThePanelCoversTheTopInset) {
    window->setSafeAreaInsets(UIEdgeInsets{GetParam().inset, 0, 0, 0});
    banner->updateView(aps(Variant("koz://offers/1")));
    EXPECT_EQ(banner->notificationViewConstraintHeight()->constant(), GetParam().height);
    EXPECT_EQ(banner->view()->frame().size.height, 65);
}

INSTANTIATE_CASES(Cases, PushBannerInsetTest,
                  {InsetCase{"StatusBar", 20, 85}, InsetCase{"Notch", 44, 109}},
                  [](const auto& info) { return std::string(info.param.name); });

// Slid in, the banner is a panel of its own across the screen's top, its
// texts and its close button below the status bar on it: the panel draws a
// colour the texts are not in, so they never stand over the screen's own,
// and the close button shows its picture (the shipped catalogue's).
TEST_F(PushBannerTest, ItsTextsAndCloseButtonShowOnItsOwnPanelBelowTheStatusBarAtScreenWidth) {
    const ScopedBundledImages images;
    banner->updateView(aps(Variant("koz://offers/1")));
    RunLoop::main().advance(0.3);
    banner->view()->layoutIfNeeded();
    using frame_reading::frameText;
    using frame_reading::onScreen;
    const CGFloat width = UIWindow::screenBounds().size.width;
    auto panel = banner->notificationView();
    EXPECT_EQ(frameText(onScreen(*panel)), frameText({0, 0, width, 85}));
    const auto drawn = panel->backgroundColor() ? panel->backgroundColor()->rgba() : std::nullopt;
    EXPECT_TRUE(drawn && drawn->alpha > 0) << "the panel draws nothing: its texts stand over the screen's";
    for (const auto& label : {banner->senderLabel(), banner->messageLabel()}) {
        SCOPED_TRACE(label->text().value_or("(nil)"));
        EXPECT_NE(label->textColor().rgba(), drawn);
        EXPECT_TRUE(frame_reading::within(onScreen(*label), {0, 20, width, 65})) << frameText(onScreen(*label));
    }
    auto close = banner->closeButton();
    EXPECT_TRUE(frame_reading::within(onScreen(*close), {0, 20, width, 65})) << frameText(onScreen(*close));
    const auto picture = close->currentImage();
    EXPECT_GT(picture ? picture->size().width : 0, 0) << "the close button shows no picture";
}

TEST_F(PushBannerTest, WithoutAKeyWindowNothingShows) {
    UIApplication::shared().resetForTesting();
    ScopedKOZLogCapture capture;
    banner->updateView(aps(Variant("koz://offers/1")));
    EXPECT_FALSE(banner->isShowing());
    ASSERT_FALSE(capture.lines().empty());
    EXPECT_EQ(capture.lines().back(), R"(["Failed to show"])");
}

}  // namespace
