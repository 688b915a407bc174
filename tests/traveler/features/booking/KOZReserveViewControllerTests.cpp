#include "traveler/features/booking/KOZReserveViewController.h"

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/booking/internal/KOZBookingDays.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

namespace {

// The booking options screen at the root of a navigation stack in a key
// window, on 31 August 2019 at 10:00 in Seoul.
class ReserveScreenTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
        screen = std::make_shared<KOZReserveViewController>();
        auto json = JSON::parse(R"({"id": 77, "title": "투어"})");
        screen->offer = makeModel<KOZOffer>(*json);
        navigation = std::make_shared<UINavigationController>(screen);
        window = std::make_shared<UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        RunLoop::main().advance(10);
        UIApplication::shared().resetForTesting();
        TimeZone::setCurrent(std::nullopt);
        RequestTest::TearDown();
    }
    std::shared_ptr<KOZReserveCalendarViewController> calendar() {
        return std::dynamic_pointer_cast<KOZReserveCalendarViewController>(navigation->presentedViewController());
    }

    ScopedManualClock clock{1567213200.0};  // 2019-08-31 10:00 in Seoul
    std::shared_ptr<KOZReserveViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIWindow> window;
};

TEST_F(ReserveScreenTest, TheDateButtonOpensTheCalendarSixMonthsOnAndKeepsTheAppliedDay) {
    screen->occupiedDates = {"2019-09-02"};
    screen->selectedDate = koz_booking::dayFromKey("2019-09-05");
    screen->didTouchedDateButton();
    auto opened = calendar();
    ASSERT_TRUE(opened) << "presented from the navigation controller";
    EXPECT_EQ(opened->pivotDateString, "2020-02-29") << "six months on, in the shorter month";
    EXPECT_EQ(opened->offerID, 77);
    EXPECT_EQ(opened->occupiedDates, std::vector<std::string>{"2019-09-02"});
    EXPECT_EQ(opened->selectedDate, screen->selectedDate);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "end_date=2020-08-29&start_date=2020-02-29");

    ASSERT_TRUE(opened->calendarView.lock()->userSelectDate(*koz_booking::dayFromKey("2019-09-10")));
    ASSERT_TRUE(opened->navigationBar.lock()->topItem()->rightBarButtonItem()->tap());
    RunLoop::main().advance(1);
    EXPECT_FALSE(calendar());
    ASSERT_TRUE(screen->selectedDate);
    EXPECT_EQ(koz_booking::dayKey(*screen->selectedDate), "2019-09-10");
}

TEST_F(ReserveScreenTest, ARowsToastShowsAndEndsWithItsCompletion) {
    int ended = 0;
    screen->makeToast("구매 가능한 최대 개수는 5개입니다.", [&] { ++ended; });
    RunLoop::main().drain();
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), "구매 가능한 최대 개수는 5개입니다.");
    EXPECT_EQ(ended, 0);
    RunLoop::main().advance(Delay::short_ + 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
