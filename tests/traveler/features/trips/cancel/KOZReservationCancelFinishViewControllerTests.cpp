#include "traveler/features/trips/cancel/KOZReservationCancelFinishViewController.h"

#include "tests/traveler/features/trips/cancel/CancelTestSupport.h"

#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_cancel_finish_view_controller_tests {

namespace {

using namespace cancel_test;
using Finish = KOZReservationCancelFinishViewController;

// The finished screen pushed by its segue onto a presented cancel stack.
class CancelFinishTest : public CancelFlowTest {
protected:
    void TearDown() override {
        finish.reset();
        CancelFlowTest::TearDown();
    }
    void open(std::optional<FinishType> type) {
        auto form = std::make_shared<KOZViewController>(std::string("Form"));
        present(form);
        finish = std::make_shared<Finish>();
        if (type) finish->finishType = *type;
        stack()->pushViewController(finish, false);
        settle();
    }
    std::string shown() const {
        auto title = std::dynamic_pointer_cast<UILabel>(finish->navigationItem()->titleView());
        auto label = finish->descriptionLabel.lock();
        return (title ? title->text().value_or("") : "(none)") + " | " + (label ? label->text().value_or("") : "(none)");
    }
    void tapClose() {
        auto close = barButton(*finish, false);
        ASSERT_TRUE(close);
        EXPECT_EQ(close->accessibilityIdentifier(), "cancelFinish.close");
        close->sendActions(UIControlEvents::touchUpInside);
    }

    std::shared_ptr<Finish> finish;
};

struct FinishCase {
    const char* name;
    std::optional<FinishType> type;
    const char* shown;
    std::vector<std::string> notified;
};

const FinishCase kFinishCases[] = {
    {"UnsetIsACancellation", std::nullopt, "취소 완료 | 취소가 완료되었습니다.\n다른 여행으로 또 만나요!",
     {"ReservationsDismissDetail (0 keys) over (none)"}},
    {"Cancellation", FinishType::cancel, "취소 완료 | 취소가 완료되었습니다.\n다른 여행으로 또 만나요!",
     {"ReservationsDismissDetail (0 keys) over (none)"}},
    {"Request", FinishType::cancelRequest,
     "취소요청 완료 | 취소요청이 완료되었습니다.\n\n취소 가능여부를 확인 후\n영업일 기준 1~3일 내에 연락드리겠습니다.\n감사합니다.",
     {}},
};

class CancelFinishCaseTest : public CancelFinishTest, public WithCase<FinishCase> {};

CASE_TEST(CancelFinishCaseTest, ShowsItsEndingAndClosingTheWholeStackTellsTheDetailOnlyAfterACancellation) {
    const auto& c = GetParam();
    open(c.type);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_FALSE(stack()->interactivePopGestureRecognizer()->isEnabled());
    tapClose();
    // Nothing is posted before the dismissal has finished.
    EXPECT_TRUE(notified.empty());
    runMainUntil([this] { return !root->presentedViewController(); }, 2);
    settle();
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_EQ(notified, c.notified);
}

INSTANTIATE_CASES(Endings, CancelFinishCaseTest, kFinishCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The ending's text stands below the navigation bar over the screen, whole
// on the narrow screen as on the wide ones.
TEST_F(CancelFinishTest, TheEndingStandsBelowTheBarWholeAtScreenWidth) {
    for (const auto type : {FinishType::cancel, FinishType::cancelRequest}) {
        SCOPED_TRACE(FinishType(type).title());
        open(type);
        finish->view()->window()->layoutIfNeeded();
        EXPECT_EQ(bar_clearance::underBars(*finish), std::vector<std::string>{});
        auto label = finish->descriptionLabel.lock();
        EXPECT_GE(label->bounds().size.height + 0.5, label->sizeThatFits({label->bounds().size.width, 1e6}).height);
        EXPECT_EQ(frame_reading::onScreen(*label).maxX(), UIWindow::screenBounds().size.width - 20);
        root->dismiss(false);
        settle();
    }
}

// Signed out here, so the account service registers the device on its way.
TEST_F(CancelFinishTest, LoadingAsksTheAccountServiceForTheAccountAgain) {
    auto asked = [] {
        for (const auto& request : apiServer().requests())
            if (request.path.ends_with("/auth")) return true;
        return false;
    };
    ASSERT_FALSE(asked());
    open(FinishType::cancel);
    runMainUntil(asked, 2);
    EXPECT_TRUE(asked());
}

}  // namespace

}  // namespace koz_reservation_cancel_finish_view_controller_tests
