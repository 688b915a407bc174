#include "traveler/extensions/ui/KOZAlert.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class KOZAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        window = std::make_shared<UIWindow>(UIWindow::screenBounds());
        tabs = std::make_shared<UITabBarController>();
        list = std::make_shared<UIViewController>();
        detail = std::make_shared<UIViewController>();
        auto navigation = std::make_shared<UINavigationController>(list);
        tabs->setViewControllers({navigation, std::make_shared<UIViewController>()});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        navigation->pushViewController(detail, false);
        RunLoop::main().drain();
    }
    void TearDown() override { UIApplication::shared().resetForTesting(); }

    ScopedManualClock clock;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITabBarController> tabs;
    std::shared_ptr<UIViewController> list;
    std::shared_ptr<UIViewController> detail;
};

TEST_F(KOZAlertTest, PresentsOnTheTopMostScreenWithTheActionsInOrder) {
    std::string pressed;
    auto cancel = std::make_shared<UIAlertAction>("취소", UIAlertActionStyle::cancel,
                                                  [&](UIAlertAction&) { pressed += "cancel"; });
    auto ok = std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_,
                                              [&](UIAlertAction&) { pressed += "ok"; });
    showAlert(std::nullopt, std::nullopt, {cancel, ok});

    auto alert = std::dynamic_pointer_cast<UIAlertController>(detail->presentedViewController());
    ASSERT_TRUE(alert) << "shown over the selected tab's visible screen";
    EXPECT_EQ(alert->title(), std::nullopt);
    EXPECT_EQ(alert->message(), std::nullopt);
    EXPECT_EQ(alert->preferredStyle(), UIAlertControllerStyle::alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0], cancel);
    EXPECT_EQ(alert->actions()[1], ok);

    EXPECT_TRUE(alert->tapAction(1));
    EXPECT_EQ(pressed, "ok");
    RunLoop::main().advance(1);
    EXPECT_EQ(detail->presentedViewController(), nullptr);
}

TEST_F(KOZAlertTest, GivenScreenAndSheetStyleAreUsed) {
    showAlert(list, "제목", "내용", UIAlertControllerStyle::actionSheet,
              {std::make_shared<UIAlertAction>("닫기", UIAlertActionStyle::cancel)});
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(list->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "제목");
    EXPECT_EQ(sheet->message(), "내용");
    EXPECT_EQ(sheet->preferredStyle(), UIAlertControllerStyle::actionSheet);
}

TEST(KOZAlertWithoutWindowTest, NoScreenShowsNothing) {
    UIApplication::shared().resetForTesting();
    showAlert("t", "m", {std::make_shared<UIAlertAction>("ok", UIAlertActionStyle::default_)});
    SUCCEED() << "nothing to present on, and no crash";
}

}  // namespace
