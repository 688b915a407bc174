/*
 * Posts keyboard notices by hand and checks what the follower passes on to its setter. A follower
 * listens from construction to destruction, and only to the notices it was given by name. The
 * table covers which notices are heard and what happens when the frame or the time is missing; the
 * last test joins the follower to its ready-made setter, which writes the height into a layout
 * constraint.
 */
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koz_keyboard_follower_tests {

namespace {

// One keyboard notice as a form hears it, and what the follower hands its
// setter: the end frame's height (none on will-hide) and the time, or no
// call at all.
struct NoticeCase {
    const char* name;
    std::vector<std::string_view> named;  // the notices the form names
    std::string_view posted;
    // Whether the posted notice carries the end frame. Without one a will-show is dropped, while a
    // will-hide still reaches the setter, because it needs no height.
    bool withFrame;
    bool withDuration;
    // Decides what a notice without a time does: atOnceWhenMissing passes 0 to the setter, and
    // required drops the notice, for will-hide as well as will-show.
    KOZKeyboardFollower::Duration rule;
    // When false, the height and the duration in the row are fillers and are not compared.
    bool set;                       // the setter runs
    std::optional<CGFloat> height;  // what it is given
    double duration;
};

using Rule = KOZKeyboardFollower::Duration;
const std::vector<std::string_view> kShowHide = {UIKeyboardWillShowNotification, UIKeyboardWillHideNotification};
const std::vector<std::string_view> kChangeHide = {UIKeyboardWillChangeFrameNotification,
                                                   UIKeyboardWillHideNotification};

const NoticeCase kKeyboardNoticeCases[] = {
    {"WillShowGivesTheEndHeightAndTime", kShowHide, UIKeyboardWillShowNotification, true, true, Rule::atOnceWhenMissing,
     true, 260, 0.25},
    {"WillHideGivesNoHeight", kShowHide, UIKeyboardWillHideNotification, true, true, Rule::atOnceWhenMissing, true,
     std::nullopt, 0.25},
    {"WillHideWithoutAFrameStillSets", kShowHide, UIKeyboardWillHideNotification, false, true, Rule::atOnceWhenMissing,
     true, std::nullopt, 0.25},
    {"WillChangeFrameWhereNamed", kChangeHide, UIKeyboardWillChangeFrameNotification, true, true,
     Rule::atOnceWhenMissing, true, 260, 0.25},
    {"ANoticeTheFormDoesNotNameIsNotHeard", kShowHide, UIKeyboardWillChangeFrameNotification, true, true,
     Rule::atOnceWhenMissing, false, std::nullopt, 0},
    {"WillShowUnheardByAFormNamingOnlyTheFrameChange", kChangeHide, UIKeyboardWillShowNotification, true, true,
     Rule::atOnceWhenMissing, false, std::nullopt, 0},
    {"ADidNoticeIsNeverHeard", kShowHide, UIKeyboardDidShowNotification, true, true, Rule::atOnceWhenMissing, false,
     std::nullopt, 0},
    {"WillShowWithoutAFrameMovesNothing", kShowHide, UIKeyboardWillShowNotification, false, true,
     Rule::atOnceWhenMissing, false, std::nullopt, 0},
    {"WithoutATimeMovesAtOnce", kShowHide, UIKeyboardWillShowNotification, true, false, Rule::atOnceWhenMissing, true,
     260, 0},
    {"WithoutATimeMovesNothingWhereATimeIsRequired", kShowHide, UIKeyboardWillShowNotification, true, false,
     Rule::required, false, std::nullopt, 0},
    {"WillHideWithoutATimeWhereATimeIsRequired", kShowHide, UIKeyboardWillHideNotification, true, false,
     Rule::required, false, std::nullopt, 0},
    {"WithATimeWhereATimeIsRequired", kShowHide, UIKeyboardWillShowNotification, true, true, Rule::required, true, 260,
     0.25},
};

class KeyboardNoticeTest : public CaseTest<NoticeCase> {};

CASE_TEST(KeyboardNoticeTest, HandsTheSetterWhatTheNoticeTells) {
    const auto& row = GetParam();
    int calls = 0;
    std::optional<CGFloat> height;
    // No row expects a negative time, so a setter that ran without passing its time on would show.
    double duration = -1;
    // The follower is a local, so it stops listening at the end of each case and does not hear the
    // notices posted for the next one.
    KOZKeyboardFollower follower(
        row.named,
        [&](std::optional<CGFloat> given, double time) {
            ++calls;
            height = given;
            duration = time;
        },
        row.rule);
    Variant::Map info;
    // The frame reaches the bottom of a 667-point screen, 407 + 260, and only its height of 260 is
    // expected at the setter.
    if (row.withFrame) info.emplace(std::string(UIKeyboardFrameEndUserInfoKey), Variant(CGRect{0, 407, 375, 260}));
    if (row.withDuration) info.emplace(std::string(UIKeyboardAnimationDurationUserInfoKey), Variant(0.25));
    // Delivery is synchronous, so the calls can be counted on the next line without running a
    // loop.
    NotificationCenter::defaultCenter().post(row.posted, nullptr, info);
    EXPECT_EQ(calls, row.set ? 1 : 0);
    if (!row.set) return;
    EXPECT_EQ(height, row.height);
    EXPECT_DOUBLE_EQ(duration, row.duration);
}

INSTANTIATE_CASES(Notices, KeyboardNoticeTest, kKeyboardNoticeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The usual setter: the constraint takes the height plus its rest, and the
// rest alone on will-hide; a follower gone hears nothing more.
TEST(KeyboardConstantTest, TakesTheHeightPlusItsRestAndTheRestOnHide) {
    auto root = std::make_shared<UIView>(CGRect{0, 0, 375, 667});
    auto field = std::make_shared<UIView>(CGRect{0, 600, 375, 67});
    root->addSubview(field);
    // Says root.bottom = field.bottom + constant, so a larger constant lifts the field further
    // above the bottom edge.
    auto bottom = std::make_shared<NSLayoutConstraint>(root, NSLayoutAttribute::bottom, NSLayoutRelation::equal, field,
                                                       NSLayoutAttribute::bottom, 1, 0);
    // The will-hide below is posted without a frame, which shows that the rest of 20 comes from
    // the setter and not from the notice.
    auto post = [](std::string_view name, bool withFrame) {
        Variant::Map info{{std::string(UIKeyboardAnimationDurationUserInfoKey), Variant(0.0)}};
        if (withFrame) info.emplace(std::string(UIKeyboardFrameEndUserInfoKey), Variant(CGRect{0, 407, 375, 260}));
        NotificationCenter::defaultCenter().post(name, nullptr, info);
    };
    {
        // The inner block stands for the life of a screen. With a rest of 20, the 260-point
        // keyboard gives 280 on show, and hiding it gives 20 rather than 0.
        KOZKeyboardFollower follower(kShowHide, KOZKeyboardFollower::constant(root, bottom, 20));
        post(UIKeyboardWillShowNotification, true);
        EXPECT_DOUBLE_EQ(bottom->constant(), 280);
        post(UIKeyboardWillHideNotification, false);
        EXPECT_DOUBLE_EQ(bottom->constant(), 20);
    }
    // A follower still listening would bring the constant back to 280.
    post(UIKeyboardWillShowNotification, true);
    EXPECT_DOUBLE_EQ(bottom->constant(), 20) << "the follower ended with its screen";
}

}  // namespace

}  // namespace koz_keyboard_follower_tests
