#include "traveler/features/account/KOZLoginSearchPasswordViewController.h"

#include "tests/traveler/features/account/LoginScreenTestSupport.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_login_search_password_view_controller_tests {

using namespace login_screen_test;
using auth_test::reply;

namespace {

constexpr const char* kResetPath = "/v2/users/forgot-password";

class SearchPasswordTest : public LoginScreenTest {
protected:
    // Presented as the e-mail login screen presents it: the root of a new stack.
    std::shared_ptr<KOZLoginSearchPasswordViewController> open() {
        auto screen = std::make_shared<KOZLoginSearchPasswordViewController>();
        home->present(std::make_shared<UINavigationController>(screen), false);
        settle();
        return screen;
    }
    bool isOpen() const { return home->presentedViewController() != nullptr; }
    static bool tapBar(const std::shared_ptr<UIBarButtonItem>& item) { return item && item->tap(); }
    std::size_t resetRequests() const {
        std::size_t count = 0;
        for (const auto& request : apiServer().requests()) count += request.path == kResetPath;
        return count;
    }
};

TEST_F(SearchPasswordTest, ShowsItsTitleCancelAndSendInTheOpaqueBar) {
    auto screen = open();
    EXPECT_EQ(navigationTitle(*screen), std::optional<std::string>("비밀번호 찾기"));
    const auto left = screen->navigationItem()->leftBarButtonItem();
    const auto right = screen->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->title, std::optional<std::string>("취소"));
    EXPECT_EQ(right->title, std::optional<std::string>("전송"));
    for (const auto& item : {left, right}) {
        EXPECT_EQ(item->tintColor, std::optional<UIColor>(ColorName::gray800.color()));
        const auto attributes = item->titleTextAttributes();
        ASSERT_TRUE(attributes);
        const auto* font = attributeValue<UIFont>(*attributes, NSAttributedStringKey::font);
        ASSERT_TRUE(font);
        EXPECT_EQ(*font, ext::font::medium(16));
    }
    EXPECT_FALSE(screen->navigationController()->navigationBar()->isTranslucent);
    EXPECT_EQ(screen->emailTextField->layer().borderColor, std::optional<UIColor>(ColorName::gray200.color()));
    EXPECT_EQ(screen->emailTextField->text(), "");
}

TEST_F(SearchPasswordTest, AnEmptyFieldIsToldAndNothingIsSent) {
    auto screen = open();
    ASSERT_TRUE(tapBar(screen->navigationItem()->rightBarButtonItem()));
    EXPECT_TRUE(waitForToast("메일 주소를 입력하지 않았습니다."));
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(isOpen());
}

TEST_F(SearchPasswordTest, SendsTheTextAsTypedThenClosesAndSaysItWasSent) {
    apiServer().setReply(std::string("POST ") + kResetPath, reply(200, "null"));
    auto screen = open();
    screen->emailTextField->setText(std::string("  no at sign "));
    ASSERT_TRUE(screen->emailTextField->simulateReturn()) << "return sends like the button";
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(apiServer().requests().front().form, (std::map<std::string, std::string>{{"email", "  no at sign "}}));
    EXPECT_TRUE(waitForToast("전송되었습니다."));
    EXPECT_FALSE(isOpen());
}

TEST_F(SearchPasswordTest, ASecondSendWhileTheFirstIsAnsweredIsIgnored) {
    apiServer().setReply(std::string("POST ") + kResetPath, reply(404, "{}", 0, "가입되지 않은 이메일입니다."));
    auto screen = open();
    screen->emailTextField->setText(std::string("kim@example.com"));
    ASSERT_TRUE(tapBar(screen->navigationItem()->rightBarButtonItem()));
    ASSERT_TRUE(tapBar(screen->navigationItem()->rightBarButtonItem()));
    EXPECT_TRUE(screen->isSending());
    ASSERT_TRUE(runMainUntil([&] { return !screen->isSending(); }));
    settle();
    EXPECT_EQ(resetRequests(), 1u);

    // The refusal is the request layer's alert; the screen and its text stay.
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("가입되지 않은 이메일입니다."));
    ASSERT_TRUE(alert->tapAction("확인"));
    settle();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(screen->emailTextField->text(), "kim@example.com");

    ASSERT_TRUE(tapBar(screen->navigationItem()->rightBarButtonItem())) << "answered: it may send again";
    ASSERT_TRUE(runMainUntil([&] { return resetRequests() == 2; }));
}

TEST_F(SearchPasswordTest, CancelClosesWithoutARequest) {
    auto screen = open();
    screen->emailTextField->setText(std::string("kim@example.com"));
    ASSERT_TRUE(tapBar(screen->navigationItem()->leftBarButtonItem()));
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(SearchPasswordTest, AScreenClosedBeforeTheAnswerIsNotKeptButTheToastStillShows) {
    apiServer().setReply(std::string("POST ") + kResetPath, reply(200, "null"));
    std::weak_ptr<KOZLoginSearchPasswordViewController> weak;
    {
        auto screen = open();
        weak = screen;
        screen->emailTextField->setText(std::string("kim@example.com"));
        ASSERT_TRUE(tapBar(screen->navigationItem()->rightBarButtonItem()));
        ASSERT_TRUE(tapBar(screen->navigationItem()->leftBarButtonItem()));
    }
    settle();
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(waitForToast("전송되었습니다."));
}

}  // namespace

}  // namespace koz_login_search_password_view_controller_tests
