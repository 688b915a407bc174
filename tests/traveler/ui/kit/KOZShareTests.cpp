#include "traveler/ui/kit/KOZShare.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/ui/controllers/MFMessageComposeViewController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/ShareButtonTag.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A channel that only counts its shares.
class CountingChannel : public ShareProtocol {
public:
    void share() override { ++shares; }
    int shares = 0;
};

// A screen that handles the composer's result, as the sharing screens do.
class ComposingScreen : public UIViewController, public MFMessageComposeViewControllerDelegate {
public:
    void messageComposeViewController(MFMessageComposeViewController&, MessageComposeResult) override {}
};

// A key window on a fresh application, a clean data folder (so the web host
// is the built-in one), clean service stand-ins and no toast on screen.
class ShareTest : public ::testing::Test {
protected:
    // The shared objects are cleared before the screen goes up, so a sheet, toast or sent card
    // left by an earlier test cannot be taken for this one's. Sending texts is switched on here,
    // and tests that need a device without it switch it off themselves.
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
        FBSDKShareDialog::resetForTesting();
        UIPasteboard::general().resetForTesting();
        MFMessageComposeViewController::setCanSendTextForTesting(true);
        ToastCenter::default_().cancelAll();
        screen = std::make_shared<ComposingScreen>();
        window.show(screen);
    }
    // Draining comes before the resets, so an answer still queued is delivered now and not during
    // the next test.
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        RunLoop::main().drain();
        // The manager keeps its last channel for as long as no other replaces it, so it has to be
        // told to let go of the one made here.
        KOZShareManager::item(nullptr);
        MFMessageComposeViewController::setCanSendTextForTesting(true);
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
        FBSDKShareDialog::resetForTesting();
        UIPasteboard::general().resetForTesting();
        UIApplication::shared().resetForTesting();
    }

    // Built before SetUp runs and destroyed after the other members, so the temporary data folder
    // is in place for as long as anything here might read settings.
    ScopedTempHome home;
    ScopedManualClock clock;
    std::shared_ptr<ComposingScreen> screen;
    ScreenWindow window;
};

// ---- the dispatcher -----------------------------------------------------------

TEST_F(ShareTest, ManagerStartsWithTheChannelThatDoesNothing) {
    KOZShareManager::item(nullptr);
    // Passing null stores the do-nothing channel instead of a null pointer, so a caller may share
    // without checking whether a channel was chosen.
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZShareNone>(KOZShareManager::instance().item()));
    KOZShareManager::instance().then().share();  // nothing to see, nothing to crash
}

TEST_F(ShareTest, ManagerRunsOnlyTheLastChannelAndKeepsIt) {
    auto first = std::make_shared<CountingChannel>();
    auto second = std::make_shared<CountingChannel>();
    // Choosing a channel shares nothing by itself. The first one is replaced before share() is
    // called, so its count stays at 0.
    KOZShareManager::item(first);
    KOZShareManager::item(second).share();
    EXPECT_EQ(first->shares, 0);
    EXPECT_EQ(second->shares, 1);
    EXPECT_EQ(KOZShareManager::instance().item(), second) << "kept until the next channel";
}

// ---- KakaoTalk ----------------------------------------------------------------

struct KakaoCase {
    std::string name;
    // What the channel is given. The members after it are what the sent card must show, with no
    // value meaning that the field is left out of the card.
    KOZShareKakao::Content content;
    std::optional<std::string> desc;
    std::optional<std::string> imageURL;
    std::string buttonTitle;
    std::optional<std::string> link;  // none: the web host
};

// The first row leaves the fields alone and the last sets them to nothing explicitly; both must
// end with the default button title and the web host as link. An empty string counts as absent
// too, so the second row's empty button title also gives the default.
const KakaoCase kKakaoCases[] = {
    {"Defaults", {}, std::nullopt, std::nullopt, "웹으로 보기", std::nullopt},
    {"EmptyTextsCountAsAbsent",
     {.title = "서울 야경 투어", .desc = "", .webButtonTitle = "", .imageURL = "", .link = "https://www.example.com/o/1"},
     std::nullopt, std::nullopt, "웹으로 보기", "https://www.example.com/o/1"},
    {"EverythingGiven",
     {.title = "부산 맛집", .desc = "설명", .webButtonTitle = "자세히 보기", .imageURL = "https://img.example.com/a.jpg",
      .link = "https://www.example.com/o/2"},
     "설명", "https://img.example.com/a.jpg", "자세히 보기", "https://www.example.com/o/2"},
    {"AbsentLinkFallsBackToTheWebHost",
     {.desc = std::nullopt, .webButtonTitle = std::nullopt, .imageURL = std::nullopt, .link = std::nullopt},
     std::nullopt, std::nullopt, "웹으로 보기", std::nullopt},
};

class KakaoPayload : public ShareTest, public WithCase<KakaoCase> {};

CASE_TEST(KakaoPayload, SendsOneCardWithOneButtonToTheSameLink) {
    const auto& c = GetParam();
    // Both handlers are null here, so a channel must be able to share for a caller that does not
    // want to hear the outcome.
    KOZShareManager::item(std::make_shared<KOZShareKakao>(c.content, nullptr, nullptr)).share();

    const auto& sent = KLKTalkLinkCenter::sharedCenter().sentLinks();
    ASSERT_EQ(sent.size(), 1u);
    const auto& feed = sent[0].templateObject;
    // Compared with the input itself, since a title left out of a row already has its default
    // inside Content.
    EXPECT_EQ(feed.content.title, c.content.title);
    EXPECT_EQ(feed.content.desc, c.desc);
    // Turns the optional URL into an optional string, so that a missing image compares equal to a
    // row that expects none.
    EXPECT_EQ(feed.content.imageURL ? std::optional(feed.content.imageURL->absoluteString()) : std::nullopt,
              c.imageURL);
    // The fallback is read at the time of the test, not written into the table, so the rows hold
    // whatever host the settings give.
    const std::string link = c.link.value_or(getWEBUrlHost());
    ASSERT_TRUE(feed.content.link.mobileWebURL);
    EXPECT_EQ(feed.content.link.mobileWebURL->absoluteString(), link);
    ASSERT_EQ(feed.buttons.size(), 1u);
    EXPECT_EQ(feed.buttons[0].title, c.buttonTitle);
    EXPECT_EQ(feed.buttons[0].link, feed.content.link);
}

INSTANTIATE_CASES(KOZShare, KakaoPayload, kKakaoCases,
                  [](const auto& info) { return info.param.name; });

TEST_F(ShareTest, KakaoDefaultsNameTheAppAndItsWebHost) {
    KOZShareKakao channel({}, nullptr, nullptr);
    EXPECT_EQ(channel.title(), "코주나");
    EXPECT_EQ(channel.webButtonTitle(), "웹으로 보기");
    EXPECT_EQ(channel.link(), "www.kozuna.com");
    // The description is the one text without a default: left out, it stays absent rather than
    // becoming an empty line on the card.
    EXPECT_EQ(channel.desc(), std::nullopt);
}

TEST_F(ShareTest, KakaoLinkThatIsNoAddressIsLeftOut) {
    KOZShareManager::item(std::make_shared<KOZShareKakao>(KOZShareKakao::Content{.link = "not an address"},
                                                          nullptr, nullptr))
        .share();
    // The card is sent all the same; a link that does not parse is dropped from both the content
    // and the button instead of stopping the share.
    const auto& feed = KLKTalkLinkCenter::sharedCenter().sentLinks().at(0).templateObject;
    EXPECT_EQ(feed.content.link.mobileWebURL, std::nullopt);
    EXPECT_EQ(feed.buttons.at(0).link.mobileWebURL, std::nullopt);
}

struct KakaoAnswerCase {
    std::string name;
    KLKTalkLinkCenter::Answer answer;
    // Whether the manager lets go of the channel after the share but before the service's answer
    // is delivered.
    bool releaseBeforeAnswer;
    // Each handler call adds its name and a semicolon, so a second call or a call to the wrong
    // handler would show in this string.
    std::string handlers;
    // The expected log lines in order. A missing dictionary and an empty one both appear as [:],
    // and the value "v" appears only as ****(1). In the last row the deinit line comes first,
    // because the channel goes before the answer does.
    std::vector<std::string> log;
};

const KakaoAnswerCase kKakaoAnswerCases[] = {
    {"SuccessWithoutDictionaries", KLKTalkLinkCenter::Success{}, false, "success;",
     {R"(["warning message: [:]"])", R"(["argument message: [:]"])"}},
    {"SuccessWithDictionaries",
     KLKTalkLinkCenter::Success{KLKTalkLinkCenter::Dictionary{{"k", "v"}}, KLKTalkLinkCenter::Dictionary{}}, false,
     "success;", {R"x(["warning message: [\"k\": \"****(1)\"]"])x", R"(["argument message: [:]"])"}},
    {"FailureGivesTheTextForTheUser", SDKError{"KakaoLink", 3, "카카오톡이 설치되어 있지 않습니다."}, false,
     "failure 카카오톡이 설치되어 있지 않습니다.;",
     {R"(["error Error Domain=KakaoLink Code=3 \"카카오톡이 설치되어 있지 않습니다.\""])"}},
    {"ReleasedChannelOnlyLogs", KLKTalkLinkCenter::Success{}, true, "",
     {R"(["*** KOZShareKakao deinit"])", R"(["warning message: [:]"])", R"(["argument message: [:]"])"}},
};

class KakaoAnswer : public ShareTest, public WithCase<KakaoAnswerCase> {};

CASE_TEST(KakaoAnswer, CallsExactlyOneHandlerOnceWhileTheChannelLives) {
    const auto& c = GetParam();
    KLKTalkLinkCenter::sharedCenter().setAnswerForTesting(c.answer);
    // Held jointly by the handlers and the test, so the text can still be read after the channel
    // and its handlers are gone.
    auto handlers = std::make_shared<std::string>();
    // Starts before the channel exists and is read while the manager may still hold it; that is
    // why the deinit line appears only in the row that releases the channel early.
    ScopedKOZLogCapture log;
    {
        // This handle ends with the block, so from then on only the manager's reference can keep
        // the channel alive. If that was dropped as well, the channel is destroyed before the loop
        // below is drained.
        auto channel = std::make_shared<KOZShareKakao>(
            KOZShareKakao::Content{}, [handlers] { *handlers += "success;"; },
            [handlers](const std::string& message) { *handlers += "failure " + message + ";"; });
        KOZShareManager::item(channel).share();
        EXPECT_EQ(*handlers, "") << "the service answers later";
        if (c.releaseBeforeAnswer) KOZShareManager::item(nullptr);
    }
    RunLoop::main().drain();
    EXPECT_EQ(*handlers, c.handlers);
    EXPECT_EQ(log.lines(), c.log);
}

INSTANTIATE_CASES(KOZShare, KakaoAnswer, kKakaoAnswerCases,
                  [](const auto& info) { return info.param.name; });

// ---- Facebook -----------------------------------------------------------------

TEST_F(ShareTest, FacebookSharesTheLinkWithTheAppsHashtagFromTheScreen) {
    KOZShareManager::item(std::make_shared<KOZShareFacebook>("https://www.example.com/invite/A1", "#코주나", screen))
        .share();
    const auto& shown = FBSDKShareDialog::shownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].content.contentURL->absoluteString(), "https://www.example.com/invite/A1");
    EXPECT_EQ(shown[0].content.hashtag, FBSDKHashtag{"#코주나"});
    // The dialog refers to its screen weakly, so the reference has to be locked before it can be
    // compared.
    EXPECT_EQ(shown[0].fromViewController.lock(), screen);
}

TEST_F(ShareTest, FacebookDefaultHashtagAndBadAddress) {
    // Neither a hashtag nor a screen is given, so the default hashtag applies and the screen is
    // set afterwards. The text does not parse as an address, and the dialog is shown regardless,
    // without a content URL.
    KOZShareFacebook channel("주소 아님");
    EXPECT_EQ(channel.hashtag(), "#코주나");
    channel.setViewController(screen);
    channel.share();
    ASSERT_EQ(FBSDKShareDialog::shownDialogs().size(), 1u);
    EXPECT_EQ(FBSDKShareDialog::shownDialogs()[0].content.contentURL, std::nullopt);
}

TEST_F(ShareTest, FacebookAndSMSWithTheirScreenGoneDoNothing) {
    auto gone = std::make_shared<UIViewController>();
    auto facebook = std::make_shared<KOZShareFacebook>("https://www.example.com", "#코주나", gone);
    auto sms = std::make_shared<KOZShareSMS>("hi", gone);
    // With its screen alive, an SMS channel on such a device would show a toast. No toast below
    // means that the missing screen settles the matter before the device is considered.
    MFMessageComposeViewController::setCanSendTextForTesting(false);
    // Drops the only strong reference to the screen; the channels hold it weakly and find nothing
    // when they share.
    gone.reset();
    facebook->share();
    sms->share();
    EXPECT_TRUE(FBSDKShareDialog::shownDialogs().empty());
    EXPECT_FALSE(ToastCenter::default_().currentToast()) << "nothing to present from is silent";
}

// ---- LINE -----------------------------------------------------------------------

TEST_F(ShareTest, LineOpensTheEncodedTextWhenInstalled) {
    // Without this the scheme counts as not installed, and the channel shows its alert instead of
    // opening the address.
    UIApplication::shared().addInstalledScheme("line");
    KOZShareManager::item(std::make_shared<KOZShareLine>("코주나 여행 https://www.example.com/o/1")).share();
    const auto& opened = UIApplication::shared().openedURLs();
    ASSERT_EQ(opened.size(), 1u);
    // The text travels as one piece of the path, so its slashes are escaped as %2F and its spaces
    // as %20, while the colon stays as it is.
    EXPECT_EQ(opened[0].absoluteString(),
              "line://msg/text/%EC%BD%94%EC%A3%BC%EB%82%98%20%EC%97%AC%ED%96%89%20https:%2F%2Fwww.example.com%2Fo%2F1");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ShareTest, LineMissingTellsTheUserOnTheTopScreen) {
    KOZShareManager::item(std::make_shared<KOZShareLine>("코주나")).share();
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    // The channel was given no screen, so it has to find the one on top by itself; here that is
    // the root of the fixture's window.
    auto alert = std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "알림");
    EXPECT_EQ(alert->message(), "라인 앱이 설치되지 않았습니다.");
    EXPECT_EQ(alert->preferredStyle(), UIAlertControllerStyle::alert);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "확인");
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::cancel);
}

// ---- SMS ------------------------------------------------------------------------

TEST_F(ShareTest, SMSPresentsTheComposerWithTheScreenAsItsDelegate) {
    KOZShareManager::item(std::make_shared<KOZShareSMS>("코주나에서 만나요", screen)).share();
    auto composer = std::dynamic_pointer_cast<MFMessageComposeViewController>(screen->presentedViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->body, "코주나에서 만나요");
    EXPECT_TRUE(composer->recipients.empty());
    // The screen has two polymorphic bases, and the delegate one lies at a different address from
    // the object itself. The cast yields that base's pointer, which is what the composer returns.
    EXPECT_EQ(composer->messageComposeDelegate().get(), static_cast<MFMessageComposeViewControllerDelegate*>(screen.get()));
    EXPECT_FALSE(ToastCenter::default_().currentToast());
}

TEST_F(ShareTest, SMSFromAScreenThatHandlesNoResultHasNoDelegate) {
    auto plain = std::make_shared<UIViewController>();
    // The plain screen has to be in the window before it can present. It does not implement the
    // composer's delegate interface, which the fixture's own screen does.
    window->setRootViewController(plain);
    // The channel is a temporary that is gone after this statement; the composer stays up because
    // the presenting screen holds it.
    KOZShareSMS("hi", plain).share();
    auto composer = std::dynamic_pointer_cast<MFMessageComposeViewController>(plain->presentedViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->messageComposeDelegate(), nullptr);
}

TEST_F(ShareTest, SMSOnADeviceThatCannotSendShowsAToastInstead) {
    MFMessageComposeViewController::setCanSendTextForTesting(false);
    KOZShareManager::item(std::make_shared<KOZShareSMS>("hi", screen)).share();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // The toast is current as soon as the share returns, so neither the clock nor the loop has to
    // be advanced.
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), std::optional<std::string>("이 기기에서는 문자 메시지를 보낼 수 없습니다."));
}

// ---- copy link and the sheet's tags ------------------------------------------------

TEST_F(ShareTest, CopyLinkLeavesTheTextOnTheGeneralPasteboard) {
    int changes = 0;
    // The observer counts into a local variable by reference, so it is removed before the test
    // returns. The count of 1 shows that one share writes to the pasteboard once and does not
    // clear it in a separate step.
    NotificationToken token = NotificationCenter::defaultCenter().addObserver(
        UIPasteboardChangedNotification, [&](const Notification&) { ++changes; });
    KOZShareManager::item(std::make_shared<KOZShareURLLink>("https://www.kozuna.com/invite/AB12")).share();
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(UIPasteboard::general().string(), "https://www.kozuna.com/invite/AB12");
    EXPECT_EQ(changes, 1);
}

TEST(ShareButtonTagTest, TagsRoundTripAndOthersGiveNothing) {
    // The six tags from 100 to 105 have no gaps. The checks below pin 104 to the message channel
    // and try the nearest values on either side, 99 and 106.
    for (int raw = 100; raw <= 105; ++raw) {
        auto tag = ShareButtonTag::fromRawValue(raw);
        ASSERT_TRUE(tag) << raw;
        EXPECT_EQ(tag->rawValue(), raw);
    }
    EXPECT_EQ(ShareButtonTag::fromRawValue(104), ShareButtonTag::message);
    EXPECT_FALSE(ShareButtonTag::fromRawValue(99));
    EXPECT_FALSE(ShareButtonTag::fromRawValue(106));
    // Zero is the tag a UIKit view has until one is set, so a button nobody tagged must not select
    // a channel.
    EXPECT_FALSE(ShareButtonTag::fromRawValue(0));
}

}  // namespace
