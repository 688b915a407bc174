#include "traveler/features/screens/KOZManagingDormancyAccountViewController.h"
#include "traveler/features/screens/KOZScreensScreens.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/auth/AuthTestSupport.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/screens/KOZLoginViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The notice presented over the account fixture's stack, with the return
// to the main window counted.
class DormancyNoticeTest : public auth_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        KOZScreensScreens::shared().changeApplicationWindowToMain = [this] { ++returnsToMain; };
    }
    void TearDown() override {
        notice.reset();
        ScreensTest::TearDown();
    }

    void present(std::optional<std::string> email, const std::shared_ptr<UIViewController>& from = nullptr) {
        notice = std::make_shared<KOZManagingDormancyAccountViewController>();
        notice->email = std::move(email);
        (from ? from : std::static_pointer_cast<UIViewController>(navigation_))
            ->present(std::make_shared<UINavigationController>(notice), false);
    }
    bool noticeShown() const {
        for (auto screen = std::static_pointer_cast<UIViewController>(navigation_); screen;
             screen = screen->presentedViewController()) {
            auto stack = std::dynamic_pointer_cast<UINavigationController>(screen);
            if (stack && !stack->viewControllers().empty() && stack->viewControllers().front() == notice) return true;
        }
        return false;
    }
    std::string text() const { return notice->messageLabel.lock()->attributedText()->string(); }

    std::shared_ptr<KOZManagingDormancyAccountViewController> notice;
    int returnsToMain = 0;
};

TEST_F(DormancyNoticeTest, TellsTheAddressWhyTheAccountSleepsWithoutABarButton) {
    present("kim@example.com");
    EXPECT_EQ(text(), " kim@example.com님은 1년간 코주나 서비스에 로그인하지 않으신 관계로 계정의 안전한 보호를 위해 "
                      "휴면 상태로 전환되었습니다.\n\n 코주나 서비스를 계속 이용하시려면 아래의 “휴면 해제하기” 버튼을 "
                      "클릭해주세요.");
    auto title = std::dynamic_pointer_cast<UILabel>(notice->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("휴면 해제 안내"));
    EXPECT_FALSE(notice->navigationItem()->leftBarButtonItem());
    EXPECT_FALSE(notice->navigationController()->navigationBar()->isTranslucent);

    // The two highlights are blue, the address and the rest gray.
    const auto attributed = *notice->messageLabel.lock()->attributedText();
    const auto colourAt = [&](std::string_view piece) {
        const std::string whole = attributed.string();
        const auto at = whole.find(piece);
        const auto attributes = attributed.attributes(text::utf16Count(std::string_view(whole).substr(0, at)));
        const auto* colour = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
        return colour ? *colour : UIColor::clear();
    };
    EXPECT_EQ(colourAt("1년간"), ColorName::blue500.color());
    EXPECT_EQ(colourAt("휴면 상태로 전환"), ColorName::blue500.color());
    EXPECT_EQ(colourAt("kim@"), ColorName::gray800.color());
}

TEST_F(DormancyNoticeTest, WithoutAnAddressItNamesTheUser) {
    present("사용자");
    EXPECT_TRUE(text().starts_with(" 사용자님은 1년간"));
}

TEST_F(DormancyNoticeTest, WakingUpClosesTheNoticeAndTheLoginPromptUnderItAndGoesHome) {
    logIn();
    auto prompt = std::make_shared<KOZLoginViewController>();
    std::vector<bool> promptDone;
    prompt->completeHandler = [&](bool success) { promptDone.push_back(success); };
    auto promptStack = std::make_shared<UINavigationController>(prompt);
    navigation_->present(promptStack, false);
    present("kim@example.com", promptStack);
    apiServer().setReply("PUT /v2/users/wake", auth_test::reply(200, auth_test::record("user-token", 1)));

    notice->awakeButtonAction();
    ASSERT_TRUE(runMainUntil([&] { return returnsToMain > 0; }));
    settle();
    only("PUT", "/v2/users/wake");
    EXPECT_EQ(returnsToMain, 1);
    EXPECT_EQ(promptDone, std::vector<bool>{true});
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(navigation_->presentedViewController());
}

TEST_F(DormancyNoticeTest, AFailedWakeUpKeepsTheNoticeForAnotherTry) {
    logIn();
    present("kim@example.com");
    apiServer().setReply("PUT /v2/users/wake", auth_test::reply(409, "{}", 4, "잠김"));
    notice->awakeButtonAction();
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(returnsToMain, 0);
    EXPECT_TRUE(noticeShown());
}

// Giving up: who is signed in, and how the server answers the logout.
struct GiveUpCase {
    const char* name;
    bool signedIn;
    int logoutStatus;  // 0: nothing is sent
    bool closes;
    const char* shown;  // what the top shows afterwards
};

const GiveUpCase kGiveUpCases[] = {
    {"SignedInLogsOutAndGoesHome", true, 200, true, "root"},
    {"NobodySignedInClosesWithoutARequest", false, 0, true, "root"},
    // Mended: the user is still signed in and dormant, so the notice stays
    // under the request's alert.
    {"AFailedLogoutKeepsTheNoticeUnderItsAlert", true, 409, false, "alert 실패"},
};

class DormancyGiveUpTest : public DormancyNoticeTest, public WithCase<GiveUpCase> {};

CASE_TEST(DormancyGiveUpTest, EndsAsTheLogoutAllows) {
    const auto& c = GetParam();
    if (c.signedIn) logIn();
    if (c.logoutStatus)
        apiServer().setReply("DELETE /v2/users/session",
                             auth_test::reply(c.logoutStatus, c.logoutStatus == 200 ? auth_test::record("device-tk") : "{}",
                                              c.logoutStatus == 200 ? 0 : 4, c.logoutStatus == 200 ? "" : "실패"));
    present("kim@example.com");
    notice->cancelAwakeButtonAction();
    if (c.logoutStatus) {
        ASSERT_TRUE(runMainUntil([&] { return returnsToMain > 0 || shown() != "?"; }));
        only("DELETE", "/v2/users/session");
    }
    settle();
    EXPECT_EQ(returnsToMain, c.closes ? 1 : 0);
    EXPECT_EQ(noticeShown(), !c.closes);
    EXPECT_EQ(shown(), c.shown);
    if (!c.logoutStatus) {
        EXPECT_TRUE(apiServer().requests().empty());
    }
}

INSTANTIATE_CASES(Outcomes, DormancyGiveUpTest, kGiveUpCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
