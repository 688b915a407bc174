/*
 * Drives the people and room count sheet by tapping its own buttons, and compares two results as
 * text: the three rows on screen and the counts given to its handler. Tests call open() first,
 * since shown() and tap() dereference the sheet's weak outlets without checking them. The handler
 * appends to handed, so a second call would appear as an extra entry. The expected strings put
 * adults between 1 and 30, children between 0 and 10 and rooms between 1 and 30.
 */
#include "traveler/features/accommodation/people_room/KOZSelectAccommodationPeopleRoomCountViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sheet = KOZSelectAccommodationPeopleRoomCountViewController;

// The sheet presented over a screen in the key window, as the home shows it.
class PeopleRoomSheetTest : public ScreenTest {
protected:
    PeopleRoomSheetTest() : ScreenTest(ManualTime{}) {}
    void TearDown() override {
        sheet.reset();
        ScreenTest::TearDown();
    }
    // Counts and handler are set before present(), so they are in place when the sheet appears;
    // the drain then runs what presenting queued. Passing false leaves updateDataHandler unset.
    void open(std::int64_t adults, std::int64_t children, std::int64_t rooms, bool withHandler = true) {
        window.show(root);
        sheet = std::make_shared<Sheet>();
        sheet->initAdultCount = adults;
        sheet->initChildCount = children;
        sheet->initRoomCount = rooms;
        if (withHandler)
            sheet->updateDataHandler = [this](std::int64_t a, std::int64_t c, std::int64_t r) {
                handed.push_back(std::to_string(a) + "," + std::to_string(c) + "," + std::to_string(r));
            };
        root->present(sheet, false);
        RunLoop::main().drain();
    }
    // The three rows as "<count>[-+]" with a sign for each enabled button,
    // e.g. "1+ 0+ 1+".
    std::string shown() const {
        auto row = [](const std::weak_ptr<UILabel>& label, const std::weak_ptr<UIButton>& minus,
                      const std::weak_ptr<UIButton>& plus) {
            // A label without text reads "?", so a lost count can't pass for a zero. Three adults
            // with both buttons enabled give "3-+".
            return label.lock()->text().value_or("?") + (minus.lock()->isEnabled() ? "-" : "") +
                   (plus.lock()->isEnabled() ? "+" : "");
        };
        return row(sheet->adultCountLabel, sheet->adultMinusButton, sheet->adultPlusButton) + " " +
               row(sheet->childCountLabel, sheet->childMinusButton, sheet->childPlusButton) + " " +
               row(sheet->roomCountLabel, sheet->roomMinusButton, sheet->roomPlusButton);
    }
    void tap(const std::weak_ptr<UIButton>& button, int times = 1) {
        // The tap's result is dropped because tests also tap buttons that are disabled.
        for (int i = 0; i < times; ++i) (void)button.lock()->simulateTap();
    }
    bool closed() const { return root->presentedViewController() == nullptr; }

    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    std::shared_ptr<Sheet> sheet;
    std::vector<std::string> handed;
};

struct OpeningCase {
    const char* name;
    std::int64_t adults, children, rooms;
    const char* shown;
};

class PeopleRoomOpeningTest : public PeopleRoomSheetTest, public WithCase<OpeningCase> {};

CASE_TEST(PeopleRoomOpeningTest, InitialCountsShowClampedWithTheButtonsAtALimitDisabled) {
    const auto& c = GetParam();
    open(c.adults, c.children, c.rooms);
    EXPECT_EQ(shown(), c.shown);
    sheet->confirmButton.lock()->simulateTap();
    // What is shown is what is handed back, clamped values included.
    std::string digits;
    // Turns the row notation into the handler's: "30- 3-+ 30-" loses its signs, each space becomes
    // a comma, and "30,3,30" is left.
    for (char ch : std::string(c.shown))
        if (ch != '-' && ch != '+') digits += ch == ' ' ? ',' : ch;
    EXPECT_EQ(handed, std::vector<std::string>{digits});
}

const OpeningCase kOpenings[] = {
    {"minimums", 1, 0, 1, "1+ 0+ 1+"},
    {"thirtyAdults", 30, 0, 1, "30- 0+ 1+"},
    {"noAdultsTooManyChildrenNoRooms", 0, 12, 0, "1+ 10- 1+"},
    {"tooManyAdultsAndRooms", 35, 3, 31, "30- 3-+ 30-"},
    {"negativeCounts", -4, -1, -9, "1+ 0+ 1+"},
};

INSTANTIATE_CASES(Counts, PeopleRoomOpeningTest, kOpenings,
                  [](const testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

TEST_F(PeopleRoomSheetTest, StepsStopAtEachCountsLimitsAndReEnableTheirButton) {
    // Each row starts one step from a limit: adults at 2 above 1, children at 9 below 10, rooms at
    // 29 below 30.
    open(2, 9, 29);
    tap(sheet->adultMinusButton);
    EXPECT_EQ(shown(), "1+ 9-+ 29-+");
    tap(sheet->adultMinusButton);  // disabled: nothing happens
    tap(sheet->adultPlusButton);
    EXPECT_EQ(shown(), "2-+ 9-+ 29-+");
    tap(sheet->childPlusButton, 3);
    tap(sheet->roomPlusButton, 3);
    EXPECT_EQ(shown(), "2-+ 10- 30-");
    // More taps than needed: ten bring children from 10 to 0 and 29 bring rooms from 30 to 1; the
    // rest change nothing.
    tap(sheet->childMinusButton, 12);
    tap(sheet->roomMinusButton, 40);
    EXPECT_EQ(shown(), "2-+ 0+ 1+");
    tap(sheet->adultPlusButton, 40);
    EXPECT_EQ(shown(), "30- 0+ 1+");
}

TEST_F(PeopleRoomSheetTest, AnUnreadableCountReadsAsZeroBeforeItsStep) {
    // Steps start from the label's text. Adults become 0 - 1 = -1, raised to 1; children 0 + 1 =
    // 1; rooms also 1, since the trailing space makes "2 " unreadable, where a lenient parse would
    // show 3.
    open(3, 2, 2);
    sheet->adultCountLabel.lock()->setText("여럿");
    sheet->childCountLabel.lock()->setText(std::nullopt);
    sheet->roomCountLabel.lock()->setText("2 ");
    tap(sheet->adultMinusButton);
    tap(sheet->childPlusButton);
    tap(sheet->roomPlusButton);
    EXPECT_EQ(shown(), "1+ 1-+ 1+");
}

TEST_F(PeopleRoomSheetTest, ConfirmHandsBackTheShownCountsInOrderOnceAndCloses) {
    open(1, 0, 1);
    tap(sheet->roomPlusButton, 29);
    tap(sheet->childPlusButton, 10);
    EXPECT_TRUE(handed.empty());
    tap(sheet->confirmButton);
    EXPECT_EQ(handed, std::vector<std::string>{"1,10,30"}) << "no count limits another";
    RunLoop::main().advance(1);
    RunLoop::main().drain();
    EXPECT_TRUE(closed());
}

TEST_F(PeopleRoomSheetTest, ConfirmWithoutAHandlerOnlyCloses) {
    open(2, 0, 1, false);
    tap(sheet->confirmButton);
    RunLoop::main().drain();
    EXPECT_TRUE(closed());
}

TEST_F(PeopleRoomSheetTest, ABackgroundTapClosesAndHandsNothingBack) {
    open(2, 0, 1);
    // Leaves an unconfirmed count of 3 for the background tap to discard.
    tap(sheet->adultPlusButton);
    auto background = sheet->view()->subviews().front();
    // ASSERT stops the test here if no recognizer is attached, before front() is called on an
    // empty list.
    ASSERT_EQ(background->gestureRecognizers().size(), 1u);
    ASSERT_TRUE(background->gestureRecognizers().front()->fire());
    RunLoop::main().drain();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(handed.empty());
}

}  // namespace
