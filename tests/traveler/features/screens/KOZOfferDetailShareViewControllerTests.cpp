#include "traveler/features/screens/KOZOfferDetailShareViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/Device.h"
#include "platform/foundation/url/URL.h"
#include "platform/json/JSON.h"
#include "platform/text/PercentEncoding.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/Toast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Keeps the share events the sheet posts: "provider offer-id".
// A share event as "<provider> <offer id>"; every other value is left out.
std::optional<std::string> shareStep(const KOZStatisticsManagerProtocol& value) {
    const auto* posted = dynamic_cast<const KOZStatistics::event*>(&value);
    const auto* share = posted ? std::get_if<KOZStatistics::event::share>(&posted->value) : nullptr;
    if (!share) return std::nullopt;
    return share->provider + " " + std::to_string(share->offer ? share->offer->ID() : 0);
}

const char* const kOffer = R"({"id": 1234, "title": "부산 야경 투어",
    "guide": {"id": 9, "name": "김가이드", "profile_image": {"urls": {"thumb": "https://img.kozuna.com/g9.jpg"}}},
    "photos": [{"urls": {"medium": "https://img.kozuna.com/o1234.jpg"}}]})";

// The sheet presented over a plain screen in a key window, on a manual
// clock, with the share events recorded.
class OfferShareSheetTest : public ScreenTest {
protected:
    OfferShareSheetTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
        FBSDKShareDialog::resetForTesting();
        UIPasteboard::general().resetForTesting();
        recordStatistics(shareStep);
        window.show(behind);
    }
    void TearDown() override {
        window.close();
        MFMailComposeViewController::setCanSendMailForTesting(true);
        MFMessageComposeViewController::setCanSendTextForTesting(true);
        UIDevice::current().setModelName(modelBefore);
        UIPasteboard::general().resetForTesting();
        ScreenTest::TearDown();
    }
    // The shares posted, in order.
    std::vector<std::string> shares() { return statistics->steps(); }
    std::shared_ptr<KOZOfferDetailShareViewController> present(const char* offer) {
        auto sheet = std::make_shared<KOZOfferDetailShareViewController>();
        if (offer) sheet->offer = makeModel<KOZOffer>(JSON::parse(offer).value_or(JSON()));
        behind->present(sheet, false);
        return sheet;
    }
    static void logInAs(const char* name) {
        setLoginUser(makeModel<KOZUser>(JSON::parse(std::string(R"({"id": 7, "username": ")") + name + "\"}")
                                            .value_or(JSON())));
    }
    static std::string link() { return WEB_DOMAIN_STRING() + "/offers/1234"; }
    static std::optional<std::string> toastText() {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }
    std::optional<std::string> alertMessage() const {
        auto alert = std::dynamic_pointer_cast<UIAlertController>(sheetOrBehindPresented());
        return alert ? alert->message() : std::nullopt;
    }
    std::shared_ptr<UIViewController> sheetOrBehindPresented() const {
        std::shared_ptr<UIViewController> screen = behind;
        while (auto next = screen->presentedViewController()) screen = next;
        return screen;
    }

    ScopedKOZLogCapture log;
    const std::string modelBefore = UIDevice::current().modelName();
    std::shared_ptr<UIViewController> behind = std::make_shared<UIViewController>();
};

TEST_F(OfferShareSheetTest, ShowsTheOffersCardOrNothingWithoutAnOffer) {
    auto sheet = present(kOffer);
    ASSERT_TRUE(sheet->offerTitleLabel);
    EXPECT_EQ(sheet->offerTitleLabel->attributedText()->string(), "부산 야경 투어");
    EXPECT_EQ(sheet->partnerNameLabel->text(), std::optional<std::string>("김가이드"));
    for (const auto& button : {sheet->kakaoButton, sheet->lineButton, sheet->facebookButton, sheet->emailButton,
                               sheet->messageButton, sheet->urlButton}) {
        EXPECT_EQ(button->layer().cornerRadius, 35);
        EXPECT_TRUE(button->layer().masksToBounds);
    }
    // One blur behind everything, one in front inside the background area.
    auto rootBlur = std::dynamic_pointer_cast<UIVisualEffectView>(sheet->view()->subviews().front());
    ASSERT_TRUE(rootBlur && rootBlur->effect());
    EXPECT_EQ(*rootBlur->effect(), UIBlurEffect(UIBlurEffect::Style::dark));
    EXPECT_TRUE(std::dynamic_pointer_cast<UIVisualEffectView>(sheet->backgroundView->subviews().back()));
    sheet->dismiss(false);
    ASSERT_TRUE(runMainUntil([&] { return !behind->presentedViewController(); }));

    auto empty = present(nullptr);
    ASSERT_TRUE(empty->offerTitleLabel);
    EXPECT_EQ(empty->offerTitleLabel->attributedText()->string(), "");
}

TEST_F(OfferShareSheetTest, TheCloseButtonDismissesTheSheet) {
    auto sheet = present(R"({"id": 3})");
    ASSERT_EQ(behind->presentedViewController(), sheet);
    auto close = sheet->closeButton;
    ASSERT_TRUE(close);
    EXPECT_EQ(close->accessibilityIdentifier(), KOZOfferDetailShareViewController::closeButtonIdentifier);
    ASSERT_TRUE(close->simulateTap());
    RunLoop::main().advance(1);
    EXPECT_FALSE(behind->presentedViewController());
}

TEST_F(OfferShareSheetTest, WithoutAnOfferItSaysSoClosesAfterASecondAndSharesNothing) {
    auto sheet = present(nullptr);
    EXPECT_EQ(toastText(), std::optional<std::string>(KOZOfferDetailShareViewController::noOfferMessage));
    ASSERT_TRUE(sheet->urlButton->simulateTap());
    EXPECT_TRUE(shares().empty());
    RunLoop::main().advance(0.9);
    EXPECT_EQ(behind->presentedViewController(), sheet);
    RunLoop::main().advance(0.2);
    RunLoop::main().advance(1);
    EXPECT_FALSE(behind->presentedViewController());
}

TEST_F(OfferShareSheetTest, AnotherTagDoesNothing) {
    auto sheet = present(kOffer);
    const auto linesBefore = log.lines().size();
    UIButton stray(CGRect{});
    stray.setTag(0);
    sheet->shareButtonAction(stray);
    stray.setTag(106);
    sheet->shareButtonAction(stray);
    EXPECT_TRUE(shares().empty());
    EXPECT_FALSE(UIPasteboard::general().string());
    EXPECT_EQ(log.lines().size(), linesBefore) << "not even the tag is logged";
}

// ---- The text channels, logged in or out ---------------------------------------------

struct TextChannelCase {
    const char* name;
    const char* user;  // none: logged out
    const char* provider;
    std::shared_ptr<UIButton> KOZOfferDetailShareViewController::*button;
};

const TextChannelCase kTextChannelCases[] = {
    {"LineLoggedIn", "kim", "line", &KOZOfferDetailShareViewController::lineButton},
    {"LineLoggedOut", nullptr, "line", &KOZOfferDetailShareViewController::lineButton},
    {"EmailLoggedIn", "kim", "email", &KOZOfferDetailShareViewController::emailButton},
    {"EmailLoggedOut", nullptr, "email", &KOZOfferDetailShareViewController::emailButton},
    {"SmsLoggedIn", "kim", "sms", &KOZOfferDetailShareViewController::messageButton},
    {"SmsLoggedOut", nullptr, "sms", &KOZOfferDetailShareViewController::messageButton},
};

class OfferShareTextTest : public OfferShareSheetTest, public WithCase<TextChannelCase> {
protected:
    // What the channel carried: LINE's decoded address text, the mail's
    // body, the message's body.
    std::string carried(const KOZOfferDetailShareViewController& sheet) {
        const std::string provider = GetParam().provider;
        if (provider == "line") {
            const auto& opened = UIApplication::shared().openedURLs();
            if (opened.empty()) return "?";
            const auto& address = opened.back().absoluteString();
            const std::string prefix = "line://msg/text/";
            EXPECT_TRUE(address.starts_with(prefix));
            return text::removingPercentEncoding(address.substr(prefix.size())).value_or("?");
        }
        auto presented = sheet.presentedViewController();
        if (auto mail = std::dynamic_pointer_cast<MFMailComposeViewController>(presented)) {
            EXPECT_EQ(mail->subject(), "부산 야경 투어");
            EXPECT_FALSE(mail->isBodyHTML());
            return mail->messageBody();
        }
        if (auto message = std::dynamic_pointer_cast<MFMessageComposeViewController>(presented)) {
            EXPECT_TRUE(message->recipients.empty());
            return message->body;
        }
        return "?";
    }
};

CASE_TEST(OfferShareTextTest, CarriesTheRecommendationAndTheLinkThenPostsTheProvider) {
    const auto& c = GetParam();
    if (c.user) logInAs(c.user);
    UIApplication::shared().addInstalledScheme("line");
    auto sheet = present(kOffer);
    ASSERT_TRUE(((*sheet).*c.button)->simulateTap());
    const std::string expected = c.user ? std::string(c.user) + "님이 추천하는 진짜 여행!\n" + link() : link();
    EXPECT_EQ(carried(*sheet), expected);
    EXPECT_EQ(shares(), std::vector<std::string>{std::string(c.provider) + " 1234"});

    // A composer closes whatever the user did; the sheet stays.
    if (auto mail = std::dynamic_pointer_cast<MFMailComposeViewController>(sheet->presentedViewController())) {
        mail->finishForTesting(MFMailComposeResult::sent);
    } else if (auto message =
                   std::dynamic_pointer_cast<MFMessageComposeViewController>(sheet->presentedViewController())) {
        message->finishForTesting(MessageComposeResult::cancelled);
    }
    RunLoop::main().advance(1);
    EXPECT_FALSE(sheet->presentedViewController());
    EXPECT_EQ(behind->presentedViewController(), sheet);
}

INSTANTIATE_CASES(Channels, OfferShareTextTest, kTextChannelCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferShareSheetTest, TheLineAddressEncodesForAHost) {
    logInAs("kim");
    UIApplication::shared().addInstalledScheme("line");
    auto sheet = present(kOffer);
    ASSERT_TRUE(sheet->lineButton->simulateTap());
    ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    const auto address = UIApplication::shared().openedURLs()[0].absoluteString();
    // The line feed, the blank-free Korean and the link's slashes are
    // encoded; letters, digits, ":" , "." and "!" stay.
    EXPECT_NE(address.find("kim%EB%8B%98"), std::string::npos) << address;
    EXPECT_NE(address.find("!%0Ahttps:%2F%2F"), std::string::npos) << address;
    EXPECT_NE(address.find("%2Foffers%2F1234"), std::string::npos) << address;
}

TEST_F(OfferShareSheetTest, WithoutLineTheAlertSaysSoAndTheShareStillCounts) {
    auto sheet = present(kOffer);
    ASSERT_TRUE(sheet->lineButton->simulateTap());
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    EXPECT_EQ(alertMessage(), std::optional<std::string>("라인 앱이 설치되지 않았습니다."));
    EXPECT_EQ(shares(), std::vector<std::string>{"line 1234"});
}

TEST_F(OfferShareSheetTest, CopyPutsTheLinkAloneOnThePasteboardAndSaysSo) {
    logInAs("kim");
    auto sheet = present(kOffer);
    ASSERT_TRUE(sheet->urlButton->simulateTap());
    EXPECT_EQ(UIPasteboard::general().string(), std::optional<std::string>(link()));
    EXPECT_EQ(toastText(), std::optional<std::string>(KOZOfferDetailShareViewController::copiedMessage));
    EXPECT_EQ(shares(), std::vector<std::string>{"url 1234"});
}

TEST_F(OfferShareSheetTest, FacebookSharesTheLinkWithTheHashtagFromTheSheet) {
    auto sheet = present(kOffer);
    ASSERT_TRUE(sheet->facebookButton->simulateTap());
    ASSERT_EQ(FBSDKShareDialog::shownDialogs().size(), 1u);
    const auto& shown = FBSDKShareDialog::shownDialogs()[0];
    ASSERT_TRUE(shown.content.contentURL);
    EXPECT_EQ(shown.content.contentURL->absoluteString(), link());
    ASSERT_TRUE(shown.content.hashtag);
    EXPECT_EQ(shown.content.hashtag->stringRepresentation, "#코주나");
    EXPECT_EQ(shown.fromViewController.lock(), sheet);
    EXPECT_EQ(shares(), std::vector<std::string>{"facebook 1234"});
}

// KakaoTalk: the description by login, the indicator until it answers, the
// event before the answer, and the failure's alert.
struct KakaoCase {
    const char* name;
    const char* user;
    bool fails;
    const char* desc;
};

const KakaoCase kKakaoCases[] = {
    {"LoggedInSucceeds", "kim", false, "kim님이 추천하는 진짜 여행!\n"},
    {"LoggedOutSucceeds", nullptr, false, "코주나이 추천하는 진짜 여행!\n"},
    {"FailureSaysWhy", "kim", true, "kim님이 추천하는 진짜 여행!\n"},
};

class OfferShareKakaoTest : public OfferShareSheetTest, public WithCase<KakaoCase> {};

CASE_TEST(OfferShareKakaoTest, SendsTheFeedAndAnswersAsKakaoTalkDoes) {
    const auto& c = GetParam();
    if (c.user) logInAs(c.user);
    if (c.fails) KLKTalkLinkCenter::sharedCenter().setAnswerForTesting(SDKError{"kakao", 5, "앱이 없음"});
    auto sheet = present(kOffer);
    ASSERT_TRUE(sheet->kakaoButton->simulateTap());
    EXPECT_EQ(shares(), std::vector<std::string>{"kakao 1234"}) << "posted before KakaoTalk answers";
    EXPECT_TRUE(sheet->indicator->isAnimating());
    const auto& sent = KLKTalkLinkCenter::sharedCenter().sentLinks();
    ASSERT_EQ(sent.size(), 1u);
    const auto& feed = sent[0].templateObject;
    EXPECT_EQ(feed.content.title, "부산 야경 투어");
    EXPECT_EQ(feed.content.desc, std::optional<std::string>(c.desc));
    ASSERT_TRUE(feed.content.imageURL);
    EXPECT_EQ(feed.content.imageURL->absoluteString(), "https://img.kozuna.com/o1234.jpg");
    ASSERT_TRUE(feed.content.link.mobileWebURL);
    EXPECT_EQ(feed.content.link.mobileWebURL->absoluteString(), link());
    ASSERT_EQ(feed.buttons.size(), 1u);

    RunLoop::main().advance(0.5);
    EXPECT_FALSE(sheet->indicator->isAnimating());
    if (c.fails) {
        EXPECT_EQ(alertMessage(), std::optional<std::string>("카카오톡 공유에 실패하였습니다.(앱이 없음)"));
    } else {
        EXPECT_FALSE(alertMessage());
    }
}

INSTANTIATE_CASES(Answers, OfferShareKakaoTest, kKakaoCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferShareSheetTest, MailAndMessagesAreOffOnADeviceThatCannotSend) {
    MFMailComposeViewController::setCanSendMailForTesting(false);
    MFMessageComposeViewController::setCanSendTextForTesting(false);
    auto sheet = present(kOffer);
    EXPECT_FALSE(sheet->emailButton->isEnabled());
    EXPECT_FALSE(sheet->messageButton->isEnabled());
    EXPECT_TRUE(sheet->kakaoButton->isEnabled());
}

// The two spacings the phone model adjusts.
struct ModelCase {
    const char* name;
    const char* model;
    CGFloat between;
    CGFloat top;
};

const ModelCase kModelCases[] = {
    {"iPhoneSE", "iPhone SE", 0, 20},
    {"iPhone5s", "iPhone 5s", 0, 20},
    {"iPhoneX", "iPhone X", 40, 40},
    {"iPhone8", "iPhone 8", 40, 20},
};

class OfferShareModelTest : public OfferShareSheetTest, public WithCase<ModelCase> {};

CASE_TEST(OfferShareModelTest, AdjustsTheSpacingsByPhone) {
    const auto& c = GetParam();
    UIDevice::current().setModelName(c.model);
    auto sheet = present(kOffer);
    EXPECT_EQ(sheet->betweenViewsSpaceConstraint->constant(), c.between);
    ASSERT_TRUE(sheet->navigationViewTopSpaceConstraint.lock());
    EXPECT_EQ(sheet->navigationViewTopSpaceConstraint.lock()->constant(), c.top);
}

// Every control of the sheet inside the screen and inside the area that
// holds it, and reached by a finger on its centre, whatever the spacings the
// phone model sets (375 points, and 320 in the narrow-screen run).
CASE_TEST(OfferShareModelTest, AFingerReachesTheCloseButtonAndEveryChannelAtScreenWidth) {
    UIDevice::current().setModelName(GetParam().model);
    auto sheet = present(kOffer);
    settle();
    const auto onScreen = [](const UIView& view) { return view.convert(view.bounds(), static_cast<const UIView*>(nullptr)); };
    const auto inside = [](const CGRect& inner, const CGRect& outer) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    };
    for (const auto& control : {sheet->closeButton, sheet->kakaoButton, sheet->lineButton, sheet->facebookButton,
                                sheet->emailButton, sheet->messageButton, sheet->urlButton}) {
        ASSERT_TRUE(control);
        SCOPED_TRACE(control->accessibilityIdentifier());
        const CGRect frame = onScreen(*control);
        EXPECT_TRUE(inside(frame, UIWindow::screenBounds())) << "at " << frame.origin.x << "," << frame.origin.y;
        EXPECT_TRUE(inside(frame, onScreen(*control->superview()))) << "outside its area";
        const auto hit = window->hitTest(CGPoint{frame.midX(), frame.midY()});
        EXPECT_TRUE(hit == control) << "a finger reaches " << (hit ? ext::runtimeClassName(*hit) : "nothing");
    }
}

// Each channel's title whole inside its round button: as wide as the circle
// is where the title's top and bottom edges cross it.
TEST_F(OfferShareSheetTest, EveryChannelsTitleFitsInsideItsCircle) {
    auto sheet = present(kOffer);
    settle();
    for (const auto& button : {sheet->kakaoButton, sheet->lineButton, sheet->facebookButton, sheet->emailButton,
                               sheet->messageButton, sheet->urlButton}) {
        ASSERT_TRUE(button);
        SCOPED_TRACE(button->accessibilityIdentifier());
        const CGFloat radius = button->layer().cornerRadius;
        ASSERT_EQ(radius * 2, button->bounds().size.width);
        const CGSize title = button->titleLabel()->intrinsicContentSize();
        const CGFloat halfChord = std::sqrt(radius * radius - title.height * title.height / 4);
        EXPECT_LE(title.width, 2 * halfChord) << button->currentTitle().value_or("");
        EXPECT_GT(title.width, 0);
    }
}

INSTANTIATE_CASES(Phones, OfferShareModelTest, kModelCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
