#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/ui/kit/KOZToast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every toast that appears is announced as it appears, one after another
// as the phone queues them, a toast of the same text as the one before too.
namespace koz_screen_feedback_toast_tests {

namespace {

struct ToastCase {
    const char* name;
    int taps;
    // What one tap shows, in order.
    std::vector<const char*> toasts;
    const char* printed;
};

const ToastCase kToastCases[] = {
    {"OneToast", 1, {"저장되었습니다."}, "toast \"저장되었습니다.\"\n"},
    {"TwoToastsOfOneTap", 1, {"저장되었습니다.", "삭제되었습니다."},
     "toast \"저장되었습니다.\"\ntoast \"삭제되었습니다.\"\n"},
    {"TheSameToastTwiceByOneTap", 1, {"저장되었습니다.", "저장되었습니다."},
     "toast \"저장되었습니다.\"\ntoast \"저장되었습니다.\"\n"},
    {"TheSameToastByTwoTaps", 2, {"저장되었습니다."}, "toast \"저장되었습니다.\"\ntoast \"저장되었습니다.\"\n"},
    {"TheSameToastThreeTimes", 1, {"사진을 터치하시면 확대/축소가 가능합니다.", "사진을 터치하시면 확대/축소가 가능합니다.",
                                   "사진을 터치하시면 확대/축소가 가능합니다."},
     "toast \"사진을 터치하시면 확대/축소가 가능합니다.\"\ntoast \"사진을 터치하시면 확대/축소가 가능합니다.\"\n"
     "toast \"사진을 터치하시면 확대/축소가 가능합니다.\"\n"},
};

class ScreenFeedbackToastTest : public AppConsoleTest, public WithCase<ToastCase> {};

}  // namespace

CASE_TEST(ScreenFeedbackToastTest, EachToastThatAppearsIsAnnounced) {
    const auto& c = GetParam();
    ScopedManualClock clock;
    auto button = std::make_shared<UIButton>(CGRect{0, 120, 100, 30});
    button->setTitle(std::string("저장"), UIControlState::normal);
    (void)button->addTarget(
        [&c](UIControl&) {
            for (const char* text : c.toasts) std::make_shared<KOZToast>(std::string(text))->show();
        },
        UIControlEvents::touchUpInside);
    screen->view()->addSubview(button);

    std::string printed;
    for (int tap = 0; tap < c.taps; ++tap) printed += run("tap 저장");
    // Each toast lives three seconds (its fade in, its two seconds, its fade
    // out) before the next one shows; the console looks between the steps.
    for (int step = 0; step < 60; ++step) {
        RunLoop::main().advance(0.25);
        printed += run("wait 0");
    }
    EXPECT_EQ(printed, c.printed);
}

INSTANTIATE_CASES(Cases, ScreenFeedbackToastTest, kToastCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_screen_feedback_toast_tests
