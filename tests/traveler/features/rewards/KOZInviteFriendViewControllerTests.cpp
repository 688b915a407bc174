/*
 * Shows the invite screen against a scripted API server and test doubles of the Kakao and Facebook
 * sharing, then reads back toasts, alerts, analytics, requests and sent links. The answer is
 * scripted first, because showing the screen sends the request; a tap follows, and the main run
 * loop is drained before results are read. The invite link comes from the signed-in user while
 * pictures and event page come from the event's answer, so the tests vary the two separately. The
 * sharing doubles hold process-wide state, which the fixture clears around every test.
 */
#include "traveler/features/rewards/KOZInviteFriendViewController.h"

#include "tests/traveler/features/rewards/RewardsTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/sdk/SDKError.h"
#include "platform/text/UnicodeText.h"
#include "tests/support/CaseTable.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/KOZShare.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/rewards/KOZInviteFriendRows.h"
#include "traveler/features/rewards/KOZInviteFriendViewModel.h"
#include "traveler/models/common/KOZInviteEvent.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_invite_friend_view_controller_tests {

namespace {

using namespace rewards_test;

// Serves both as the key reply() scripts an answer under and as the text asked() counts among the
// request lines, so a change has to suit both uses.
constexpr const char* kInviteLine = "GET /v2/invite_friends";
// The two pictures differ so a test can tell which field was read: banner.png belongs in the top
// row, message.png in the Kakao feed. There is no event_button_title, which lets the Kakao failure
// test see the default button title.
constexpr const char* kEvent = R"({"main_banner_image": "https://img.test/banner.png",
                                   "message_image": "https://img.test/message.png",
                                   "event_url": "https://kozuna.test/events/invite"})";
// Carries an invite link of its own, so in the gate test it is the unconfirmed phone number that
// stops this user, not a missing link.
constexpr const char* kUnverified = R"({"id": 7, "phone_verified": false, "invite_friend_url": "https://kozuna.test/i/7"})";

// Keeps the screen under test and the steps the tests share. Its members are protected because the
// parameterised suites below derive from it.
class InviteTest : public RewardsScreenTest {
protected:
    void SetUp() override {
        RewardsScreenTest::SetUp();
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
        FBSDKShareDialog::resetForTesting();
    }
    void TearDown() override {
        // The share item is static and would outlive the test, so it is cleared by hand; the
        // test's own hold on the screen goes before the base fixture takes down its part.
        KOZShareManager::item(nullptr);
        screen.reset();
        RewardsScreenTest::TearDown();
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
        FBSDKShareDialog::resetForTesting();
    }
    // Call it once per test, or drop the screen and reset the server in between, since it waits
    // for a count of one request. A failed assertion in here ends only this helper, not the test
    // that called it.
    void open(const std::string& event = kEvent, int status = 200) {
        reply(kInviteLine, event, status);
        screen = std::make_shared<KOZInviteFriendViewController>();
        show(screen);
        ASSERT_TRUE(waitForRequests(1));
        // Events sent while the screen opens are dropped, because the tests compare the whole list
        // of events and expect just those of their own taps.
        FIRAnalytics::resetForTesting();
    }
    std::shared_ptr<UITableViewCell> cell(int section) const {
        return screen->tableView->cellForRow(IndexPath(0, section));
    }
    // Asks the data source for the row instead of looking among the cells on screen, so the row
    // need not be scrolled into view. The result is null if section 1 holds a cell of another
    // class, which callers assert on.
    std::shared_ptr<KOZInviteFriendShareTableViewCell> shareRow() const {
        return std::dynamic_pointer_cast<KOZInviteFriendShareTableViewCell>(
            screen->viewModel->tableViewDataSource->cellForRowAt(*screen->tableView, IndexPath(0, 1)));
    }
    // Finds the button by its accessibility identifier among the stack's arranged views. An
    // identifier that matches none taps nothing and reports nothing; the mistake then shows in the
    // caller's expectations. The row is held in a local because its stack view is reached through
    // a weak pointer.
    void tapShare(const char* identifier) const {
        auto row = shareRow();
        ASSERT_TRUE(row);
        for (const auto& view : row->stackView.lock()->arrangedSubviews())
            if (view->accessibilityIdentifier() == identifier)
                std::dynamic_pointer_cast<UIButton>(view)->simulateTap();
        // Runs what the tap put on the main loop, so callers can read alerts, toasts and sent
        // links straight away.
        RunLoop::main().drain();
    }

    std::shared_ptr<KOZInviteFriendViewController> screen;
};

// ---- leaving without a link ---------------------------------------------------------

struct NoLinkCase {
    // Becomes part of the test's name, so it must be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    // The user's JSON, or nullopt for nobody signed in.
    std::optional<std::string> user;
    bool presented;
    // Read only to decide how the root is shown; it puts the navigation inside a tab bar, so the
    // push has a bar to hide.
    bool inTabs = false;
};

// The signed-in users are phone-verified and lack only invite_friend_url, so the missing link
// alone accounts for the screen leaving.
const NoLinkCase kNoLinkCases[] = {
    {"SignedOutPushed", std::nullopt, false},
    {"SignedOutPushedOnATab", std::nullopt, false, true},
    {"NoLinkPushed", R"({"id": 7, "phone_verified": true})", false},
    {"NoLinkPresented", R"({"id": 7, "phone_verified": true})", true},
};

class InviteWithoutLink : public InviteTest, public WithCase<NoLinkCase> {};

// Brings the screen up over a plain root in each of the ways a case names, lets it leave by
// itself, and checks that the root is what remains.
CASE_TEST(InviteWithoutLink, SaysSoLeavesAndSendsNothing) {
    const auto& c = GetParam();
    // Begins with nobody signed in, whatever the base fixture set up; a case with a user signs in
    // on top of that.
    setLoginUser(nullptr);
    if (c.user) signIn(c.user->c_str());
    auto root = std::make_shared<UIViewController>();
    std::shared_ptr<UITabBarController> tabs;
    if (c.inTabs) {
        navigation = std::make_shared<UINavigationController>(root);
        tabs = window.showInTabs({navigation});
    } else {
        show(root);
    }
    screen = std::make_shared<KOZInviteFriendViewController>();
    // Declared outside the branch so the modal navigation stays alive after it is dismissed and
    // its window can still be checked.
    std::shared_ptr<UINavigationController> holder;
    if (c.presented) {
        holder = std::make_shared<UINavigationController>(screen);
        root->present(holder, false);
    } else {
        // Has to be set before the push, which is when the navigation reads it. In the tab case
        // this hides the bar whose return is checked at the end.
        screen->hidesBottomBarWhenPushed = true;
        navigation->pushViewController(screen, false);
    }
    settle();
    EXPECT_EQ(toastShown(), "초대 URL 생성에 실패하였습니다.");
    // This check tells for the pushed cases, as a modal never changes the navigation's top; for
    // the presented case the next check is the one that counts.
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(root->presentedViewController());
    // The user is back where the link found them: that screen shown, the
    // one that could not show gone from the window.
    EXPECT_EQ(root->view()->window(), window.window());
    EXPECT_EQ(screen->view()->window(), nullptr);
    if (holder) {
        EXPECT_EQ(holder->view()->window(), nullptr);
    }
    if (tabs) {
        EXPECT_FALSE(tabs->tabBar()->isHidden()) << "the tab bar the push hid is back";
    }
    // The screen gives up before asking for the event, so not even the invite request may have
    // reached the server.
    EXPECT_TRUE(apiServer().requests().empty());
}

INSTANTIATE_CASES(Invite, InviteWithoutLink, kNoLinkCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- rows ---------------------------------------------------------------------

TEST_F(InviteTest, FourRowsStandBeforeTheEventAndTheEventFillsTheBanner) {
    reply(kInviteLine, kEvent);
    // The event is held at the server until the rows before it are read: a
    // loopback answer could otherwise land while the screen is shown.
    auto released = std::make_shared<std::atomic<bool>>(false);
    // Waits in steps of 5 ms, at most 2000 of them, so a failed test holds the server for ten
    // seconds and not for ever. Returning nullopt leaves the answer to the one scripted by
    // reply(). The flag is shared by pointer, so it stays valid even if an assertion ends the test
    // early.
    apiServer().setResponder([released](const ApiTestServer::Request&) -> std::optional<ApiTestServer::Reply> {
        for (int i = 0; i < 2000 && !*released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::nullopt;
    });
    screen = std::make_shared<KOZInviteFriendViewController>();
    show(screen);
    ASSERT_EQ(screen->tableView->numberOfSections(), 4);
    for (int section = 0; section < 4; ++section) EXPECT_EQ(screen->tableView->numberOfRows(section), 1);
    auto top = screen->viewModel->tableViewDataSource->firstItem<KOZInviteFriendTopModel>();
    EXPECT_EQ(top->photoURL, std::nullopt) << "no picture before the event";
    *released = true;
    settle();
    apiServer().setResponder(nullptr);
    ASSERT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(apiServer().requests()[0].path, "/v2/invite_friends");
    // Looked up afresh, since the model read before the answer need not be the one the answer
    // filled.
    top = screen->viewModel->tableViewDataSource->firstItem<KOZInviteFriendTopModel>();
    EXPECT_EQ(top->photoURL, std::optional<std::string>("https://img.test/banner.png"));
    // The event holds no such address, so this link can only have come from the signed-in user.
    EXPECT_EQ(screen->inviteFriendURL, "https://kozuna.test/invite/7");
}

// A failed event heals: asked once when the network answers, at once while
// the screen shows, else when it is shown again; then never again.
struct InviteHealCase {
    const char* name;
    bool onScreen;
};

const InviteHealCase kInviteHealCases[] = {{"OnScreen", true}, {"UnderAnotherScreen", false}};

class InviteHeal : public InviteTest, public WithCase<InviteHealCase> {
protected:
    // Counts this endpoint alone, so other requests cannot disturb the numbers.
    std::size_t asked() const {
        const auto lines = requestLines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), std::string(kInviteLine)));
    }
};

// On screen the count goes from 1 to 2 with the notification; under another screen it stays 1
// until the pop and then becomes 2. Both then stay at 2.
CASE_TEST(InviteHeal, AFailedEventIsAskedOnceWhenTheNetworkAnswersAndFills) {
    // The failed answer still carries a complete event body, so the empty banner below shows that
    // a body sent with status 500 is not used.
    open(kEvent, 500);
    settle();
    ASSERT_EQ(asked(), 1u);
    auto banner = [&] { return screen->viewModel->tableViewDataSource->firstItem<KOZInviteFriendTopModel>()->photoURL; };
    ASSERT_EQ(banner(), std::nullopt);
    if (!GetParam().onScreen) navigation->pushViewController(std::make_shared<UIViewController>(), false);

    // Scripted before the notification goes out, as a screen that is showing asks again at once.
    reply(kInviteLine, kEvent);
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(asked(), GetParam().onScreen ? 2u : 1u) << "asked at once only where it shows";
    if (!GetParam().onScreen) {
        (void)navigation->popViewController(false);
        settle();
        EXPECT_EQ(asked(), 2u) << "shown again, it asks what the heal passed by";
    }
    EXPECT_EQ(banner(), std::optional<std::string>("https://img.test/banner.png"));

    // Repeats both triggers, the notification and a return to the screen, now that the event has
    // been answered.
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    (void)navigation->popViewController(false);
    settle();
    EXPECT_EQ(asked(), 2u) << "an answered event is not asked again";
}

INSTANTIATE_CASES(Shown, InviteHeal, kInviteHealCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(InviteTest, TheHeadlineSetsTheAmountsInSemibold) {
    open();
    auto top = std::dynamic_pointer_cast<KOZInviteFriendTopTableViewCell>(
        screen->viewModel->tableViewDataSource->cellForRowAt(*screen->tableView, IndexPath(0, 0)));
    ASSERT_TRUE(top);
    const auto text = top->rewardInfoLabel.lock()->attributedText().value_or(NSAttributedString());
    EXPECT_EQ(text.string(), "친구에게 3,000원 쿠폰 선물하고 2,000포인트 적립 받자!");
    std::string weights;
    for (const char* piece : {"친구에게", "3,000원", "선물하고", "2,000포인트", "적립"}) {
        // find() gives a byte offset while attributes are indexed in UTF-16 units, so the text
        // before the piece is counted again. For "3,000원" that text is four Hangul syllables and a
        // space: 13 bytes in UTF-8, but index 5.
        const auto at = static_cast<std::int64_t>(text.string().find(piece));
        const auto* font = std::get_if<UIFont>(text.attribute(NSAttributedStringKey::font, text::utf16Count(text.string().substr(0, at))));
        // "light" here means anything but the 24-point semibold, a missing font included.
        weights += (weights.empty() ? "" : ",") + std::string(font && *font == ext::font::semiBold(24) ? "semibold" : "light");
    }
    EXPECT_EQ(weights, "light,semibold,light,semibold,light");
}

TEST_F(InviteTest, RowMarginsAtScreenWidth) {
    open();
    // Each expected value comes as a pair, so the test holds whichever screen width it is run
    // with.
    const bool narrow = SCREEN_WIDTH() <= 320;
    auto share = shareRow();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->stackView.lock()->spacing(), narrow ? 22.5 : 35);
    EXPECT_EQ(share->stackViewLeftConstraint.lock()->constant(), narrow ? 22 : 37);
    EXPECT_EQ(share->stackViewRightConstraint.lock()->constant(), narrow ? 22 : 37);
    // Constants can be read at any time, but frames are right only after layout.
    share->layoutIfNeeded();
    const CGRect stack = share->stackView.lock()->frame();
    EXPECT_EQ(stack.minX(), narrow ? 22 : 37) << "the row lays its buttons out within its margins";
    // The right margin is what the stack leaves free: in a row 375 wide, a stack from 37 to 338
    // leaves 37.
    EXPECT_EQ(share->contentView()->bounds().width() - stack.maxX(), narrow ? 22 : 37);
    auto info = std::dynamic_pointer_cast<KOZInviteFriendInfoTableViewCell>(
        screen->viewModel->tableViewDataSource->cellForRowAt(*screen->tableView, IndexPath(0, 2)));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->labelLeftConstraint.lock()->constant(), narrow ? 40 : 60);
    EXPECT_EQ(info->labelRightConstraint.lock()->constant(), narrow ? 16 : 32);
    EXPECT_EQ(info->label1.lock()->attributedText().value_or(NSAttributedString()).string(), "친구에게 링크를 공유합니다.");
}

// ---- the gate and the shares ------------------------------------------------------

struct GateCase {
    const char* name;
    std::optional<std::string> user;
    // Event names in the order sent, each followed by those of the requested parameters it
    // carries.
    std::vector<std::string> analytics;
    std::string toast;
    // Three parts divided by bars, the last naming the buttons with commas between them; empty
    // when no alert is up.
    std::string alert;
    std::optional<std::string> pasteboard;
};

// The first event is the same in every case, which shows that the tap is reported before the gate
// decides. The second tells the outcome, and only success puts a link on the pasteboard.
const GateCase kGateCases[] = {
    {"SignedOut", std::nullopt, {"share_link firebase_screen=invite", "click_invitation_link by=link result=noauth"},
     "로그인이 필요합니다.", "", std::nullopt},
    {"Verified", kVerifiedTraveller,
     {"share_link firebase_screen=invite", "click_invitation_link by=link result=success"}, "링크가 복사되었습니다.", "",
     "https://kozuna.test/invite/7"},
    {"Unverified", kUnverified,
     {"share_link firebase_screen=invite", "click_invitation_link by=link result=nophone"}, "",
     "친구를 초대하고 포인트를 받으려면 휴대폰 번호 인증이 필요합니다. ||취소하기,인증하기", std::nullopt},
};

class InviteGate : public InviteTest, public WithCase<GateCase> {};

CASE_TEST(InviteGate, CopyLinkReportsThenPassesTheGate) {
    const auto& c = GetParam();
    open();
    // The account changes after opening because a screen opened with nobody signed in would leave
    // at once. The gate therefore has to look at the user at the time of the tap.
    setLoginUser(nullptr);
    if (c.user) signIn(c.user->c_str());
    tapShare("invite.share.link");
    EXPECT_EQ(analytics({"firebase_screen", "by", "result"}), c.analytics);
    EXPECT_EQ(toastShown(), c.toast);
    EXPECT_EQ(alertShown(), c.alert);
    EXPECT_EQ(UIPasteboard::general().string(), c.pasteboard);
}

INSTANTIATE_CASES(Invite, InviteGate, kGateCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The event here has no banner picture, so the feed's picture can only come from message_image.
TEST_F(InviteTest, KakaoSendsTheFeedWithTheLinkAndTheEventsPicture) {
    open(R"({"message_image": "https://img.test/message.png", "event_button_title": "초대 받기"})");
    tapShare("invite.share.kakao");
    const auto& sent = KLKTalkLinkCenter::sharedCenter().sentLinks();
    ASSERT_EQ(sent.size(), 1u);
    const auto& feed = sent[0].templateObject;
    EXPECT_EQ(feed.content.title, KOZInviteFriendViewController::kakaoTitle);
    EXPECT_EQ(feed.content.desc, std::optional<std::string>(KOZInviteFriendViewController::kakaoDescription));
    ASSERT_TRUE(feed.content.imageURL);
    EXPECT_EQ(feed.content.imageURL->absoluteString(), "https://img.test/message.png");
    ASSERT_TRUE(feed.content.link.mobileWebURL);
    EXPECT_EQ(feed.content.link.mobileWebURL->absoluteString(), "https://kozuna.test/invite/7");
    ASSERT_EQ(feed.buttons.size(), 1u);
    EXPECT_EQ(feed.buttons[0].title, "초대 받기");
    EXPECT_EQ(analytics({"result"}),
              (std::vector<std::string>{"share_kakao", "click_invitation_link result=success"}));
    EXPECT_EQ(screen->state(), RequestState::loaded) << "the indicator stops with the answer";
}

// Goes through two failures in turn: without a picture nothing is sent at all, while an SDK error
// comes after the feed was sent and adds its own text to the alert in brackets.
TEST_F(InviteTest, KakaoWithoutTheEventsPictureOrWithAFailureSaysSo) {
    open("{}");
    tapShare("invite.share.kakao");
    EXPECT_TRUE(KLKTalkLinkCenter::sharedCenter().sentLinks().empty());
    EXPECT_EQ(alertShown(), "|카카오톡 공유에 실패하였습니다.|확인");
    // Closes the first alert, so the one read further down is the alert of the second failure.
    std::dynamic_pointer_cast<UIAlertController>(Navigator::topMost())->tapAction("확인");
    RunLoop::main().drain();

    // Puts a whole event into the view model directly, which supplies the missing picture without
    // another request.
    screen->viewModel->inviteFriendModel = makeModel<KOZInviteEvent>(*JSON::parse(kEvent));
    KLKTalkLinkCenter::sharedCenter().setAnswerForTesting(SDKError{"KakaoLink", 3, "설치되어 있지 않습니다."});
    tapShare("invite.share.kakao");
    EXPECT_EQ(KLKTalkLinkCenter::sharedCenter().sentLinks().at(0).templateObject.buttons.at(0).title,
              "웹으로 보기");
    EXPECT_EQ(alertShown(), "|카카오톡 공유에 실패하였습니다.(설치되어 있지 않습니다.)|확인");
    EXPECT_EQ(screen->state(), RequestState::loaded);
}

TEST_F(InviteTest, FacebookSharesTheLinkWithTheHashtag) {
    open();
    tapShare("invite.share.facebook");
    const auto& shown = FBSDKShareDialog::shownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0].content.contentURL);
    EXPECT_EQ(shown[0].content.contentURL->absoluteString(), "https://kozuna.test/invite/7");
    EXPECT_EQ(shown[0].content.hashtag, FBSDKHashtag{"#코주나"});
    EXPECT_EQ(shown[0].fromViewController.lock(), screen);
}

TEST_F(InviteTest, TheBannerOpensOnlyAWebEventPage) {
    for (const char* url : {"javascript:alert(1)", ""}) {
        screen.reset();
        // The address is pasted into the JSON as it is, so one added to the loop must not contain
        // quotes or backslashes.
        open(std::string(R"({"event_url": ")") + url + "\"}");
        screen->viewModel->tableViewDataSource->firstItem<KOZInviteFriendTopModel>()->bannerClickHandler();
        RunLoop::main().drain();
        EXPECT_TRUE(analytics().empty()) << url;
        EXPECT_EQ(navigation->presentedViewController(), nullptr) << url;
        // Forgets this round's request, so that open() can wait for a first one again.
        apiServer().reset();
    }
}

TEST_F(InviteTest, AWebEventPageAndTheTermsRowAreReportedWhenTapped) {
    open();
    screen->viewModel->tableViewDataSource->firstItem<KOZInviteFriendTopModel>()->bannerClickHandler();
    (void)screen->tableView->cellForRow(IndexPath(0, 3));
    screen->didSelectRowAt(*screen->tableView, IndexPath(0, 2));
    screen->didSelectRowAt(*screen->tableView, IndexPath(0, 3));
    RunLoop::main().drain();
    // Three taps give two events, in the order of the taps; the banner's event has no
    // firebase_screen and so appears by its name alone.
    EXPECT_EQ(analytics({"firebase_screen"}),
              (std::vector<std::string>{"click_invite_friend_banner", "click_terms firebase_screen=invite"}))
        << "the how-it-works row only deselects";
}

}  // namespace

}  // namespace koz_invite_friend_view_controller_tests
