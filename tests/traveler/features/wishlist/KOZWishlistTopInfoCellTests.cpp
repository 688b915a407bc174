/*
 * Checks the wish list's top row, which shows a city name, a travel date button and a menu button.
 * A test builds a KOZWishlistTopInfoCellModel and has it produce its cell from a registered table,
 * then reads the button's title, colours, width and taps. The cell takes its look from the model
 * when it is configured, so a later change of the model appears only after the row is asked for
 * again.
 */
#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/BundledImages.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One pair of dates with the title, selected state and button width they should give.
struct DatesCase {
    const char* name;
    std::optional<std::string> start;
    std::optional<std::string> end;
    const char* title;
    bool selected;
    CGFloat width;
};

// Dashes become dots and a leading "20" is dropped: "2019-03-01" gives "19.03.01", "2020-01-15"
// gives "20.01.15" because only the first "20" goes, and 1999 stays whole. An end equal to the
// start, ignoring case, is not repeated. A missing start gives the prompt even if there is an end,
// while an empty start counts as given and yields an empty, selected title. The width follows the
// form: 175 for a range, 102 for one day, 143 for the prompt.
const DatesCase kDatesCases[] = {
    {"range", "2019-03-01", "2019-03-05", "19.03.01 ~ 19.03.05", true, 175},
    {"same_day_twice", "2019-03-01", "2019-03-01", "19.03.01", true, 102},
    {"start_alone", "2019-03-01", std::nullopt, "19.03.01", true, 102},
    {"empty_end", "2019-03-01", "", "19.03.01", true, 102},
    {"end_alone", std::nullopt, "2019-03-05", "언제 떠나시나요?", false, 143},
    {"nothing", std::nullopt, std::nullopt, "언제 떠나시나요?", false, 143},
    {"empty_start", "", "2019-03-05", "", true, 102},
    {"other_century_keeps_its_year", "1999-12-31", std::nullopt, "1999.12.31", true, 102},
    {"same_but_for_case", "day-a", "DAY-A", "day.a", true, 102},
    {"twenty_twenty", "2020-01-15", "2020-01-20", "20.01.15 ~ 20.01.20", true, 175},
};

// Each test gets a table of its own, with the cell registered before any model asks for one.
class TravelDateRowTest : public CaseTest<DatesCase> {
protected:
    void SetUp() override {
        registerWishlistNibs();
        ext::register_<KOZWishlistTopInfoCell>(*table);
    }
    // Stands in for a table reload: every call has the model supply a cell for the first row. The
    // result is null if the cell is of another type.
    std::shared_ptr<KOZWishlistTopInfoCell> show(const std::shared_ptr<KOZWishlistTopInfoCellModel>& model) {
        return std::dynamic_pointer_cast<KOZWishlistTopInfoCell>(model->cellForTableView(*table, IndexPath(0, 0)));
    }
    // Puts title and selection into one string, such as "19.03.01 on", so that one comparison
    // covers both. The cell holds its button weakly, so it must be alive when this is called.
    static std::string look(const KOZWishlistTopInfoCell& cell) {
        auto button = cell.dateButton.lock();
        return button->title(UIControlState::normal).value_or("<none>") + (button->isSelected() ? " on" : " off");
    }
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
};

CASE_TEST(TravelDateRowTest, TheDateButtonShowsTheDaysItWasGiven) {
    const auto& c = GetParam();
    auto model = std::make_shared<KOZWishlistTopInfoCellModel>("오사카", c.start, c.end);
    auto cell = show(model);
    ASSERT_TRUE(cell);
    auto button = cell->dateButton.lock();
    EXPECT_EQ(look(*cell), std::string(c.title) + (c.selected ? " on" : " off"));
    EXPECT_EQ(cell->dateButtonConstraintWidth.lock()->constant(), c.width);
    // Setting the constraint's constant does not move the button; its frame is right only after a
    // layout pass.
    cell->layoutIfNeeded();
    EXPECT_EQ(button->frame(), (CGRect{16, 62, c.width, 32})) << "the row lays the button out at its width";
    EXPECT_EQ(button->titleColor(UIControlState::normal),
              (c.selected ? ColorName::blue500 : ColorName::gray600).color());
    EXPECT_EQ(button->layer().borderColor, (c.selected ? ColorName::blue400 : ColorName::gray300).color());
    EXPECT_EQ(model->startDateAt, c.start) << "the model keeps the server's text";
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->alpha(), 1.0);
}

INSTANTIATE_CASES(Dates, TravelDateRowTest, kDatesCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The fourth argument marks a row of several cities. It disables and fades the date button even
// though both dates are given, and leaves the menu button working.
TEST_F(TravelDateRowTest, ARowOfSeveralCitiesKeepsItsDateButtonOffWhateverTheDates) {
    int dateTaps = 0;
    int moreTaps = 0;
    auto model = std::make_shared<KOZWishlistTopInfoCellModel>(
        "기타", "2019-03-01", "2019-03-05", true, [&] { ++dateTaps; }, [&] { ++moreTaps; });
    auto cell = show(model);
    auto button = cell->dateButton.lock();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->alpha(), 0.4);
    button->simulateTap();
    cell->moreButton.lock()->simulateTap();
    EXPECT_EQ(dateTaps, 0) << "a disabled button sends nothing";
    EXPECT_EQ(moreTaps, 1);
}

// The title, the date button and the menu button stand inside the row at
// the screen's width, and the menu button, which has no title, shows its
// picture (the shipped catalogue's): without one nothing there reads as a
// button to tap.
TEST_F(TravelDateRowTest, ItsViewsStandInsideTheRowAndTheMenuButtonShowsItsPictureAtScreenWidth) {
    // Has to live until the end of the test, as the menu button's picture is read last.
    const ScopedBundledImages images;
    const CGFloat width = UIWindow::screenBounds().size.width;
    table->setFrame(CGRect{0, 0, width, 600});
    auto cell = show(std::make_shared<KOZWishlistTopInfoCellModel>("오사카", "2019-03-01", "2019-03-05"));
    ASSERT_TRUE(cell);
    cell->setFrame(CGRect{0, 0, width, 110});
    cell->layoutIfNeeded();
    const CGRect row = cell->bounds();
    for (const auto& view : {std::static_pointer_cast<UIView>(cell->titleLabel.lock()),
                             std::static_pointer_cast<UIView>(cell->dateButton.lock()),
                             std::static_pointer_cast<UIView>(cell->moreButton.lock())}) {
        // Converted to the cell's coordinates, because a view's own frame is relative to its
        // superview and could not be compared with the row.
        const CGRect frame = view->convert(view->bounds(), cell.get());
        EXPECT_TRUE(frame_reading::within(frame, row)) << frame_reading::frameText(frame);
    }
    const auto picture = cell->moreButton.lock()->currentImage();
    EXPECT_GT(picture ? picture->size().width : 0, 0) << "the menu button shows no picture";
}

// In set, a missing name or handler means "leave as it is", but a missing date means "no date";
// callers must therefore pass the dates every time.
TEST_F(TravelDateRowTest, SetKeepsTheNameAndHandlersItIsNotGivenAndAlwaysReplacesTheDates) {
    int first = 0;
    int second = 0;
    auto model = std::make_shared<KOZWishlistTopInfoCellModel>("오사카", "2019-03-01", "2019-03-05", false,
                                                               [&] { ++first; }, nullptr);
    auto cell = show(model);
    model->set(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(look(*cell), "19.03.01 ~ 19.03.05 on") << "nothing shows before the table reloads";
    // Asking the model for the row again is what brings the cleared dates to the screen.
    cell = show(model);
    EXPECT_EQ(look(*cell), "언제 떠나시나요? off");
    EXPECT_EQ(model->cityName, std::optional<std::string>("오사카"));
    cell->dateButton.lock()->simulateTap();
    cell->moreButton.lock()->simulateTap();
    EXPECT_EQ(first, 1) << "the earlier handler stays; no more handler: nothing";

    model->set("교토", "2019-04-01", std::nullopt, [&] { ++second; });
    cell = show(model);
    cell->dateButton.lock()->simulateTap();
    EXPECT_EQ(look(*cell) + " " + model->cityName.value_or(""), "19.04.01 on 교토");
    // Packs two counters into one number: 11 means one tap each for the old and the new handler.
    // Had the old one run again instead, the sum would be 2; had both run, 12.
    EXPECT_EQ(first + 10 * second, 11);
}

// Starts from the look furthest from the default, a disabled and selected button with a range, and
// configures the same cell again. Whatever the second model did not reset would carry over into
// the next row.
TEST_F(TravelDateRowTest, AReusedRowTakesItsWholeLookFromTheNewModel) {
    auto cell = show(std::make_shared<KOZWishlistTopInfoCellModel>("기타", "2019-03-01", "2019-03-05", true));
    cell->configureWithModel(std::make_shared<KOZWishlistTopInfoCellModel>("부산", std::nullopt, std::nullopt));
    auto button = cell->dateButton.lock();
    EXPECT_EQ(look(*cell), "언제 떠나시나요? off");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->layer().borderColor, ColorName::gray300.color());
    EXPECT_EQ(cell->dateButtonConstraintWidth.lock()->constant(), 143);
}

}  // namespace
