/*
 * Drives the picker screen by calling its methods directly: cities go in through updatePickerView,
 * rows and titles are read back as the picker would ask for them, and a recording delegate notes
 * what ok and cancel send. Row 0 means all cities, so the city at list position n is shown at row
 * n + 1. A last test covers the rating view, which gets its nib content when made with a frame.
 */
#include "traveler/ui/kit/picker/KOZPickerViewController.h"
#include "traveler/ui/kit/rating/KOZRatingView.h"

#include "platform/json/JSON.h"
#include "platform/ui/NSLayoutConstraint.h"
#include "platform/ui/UIButton.h"
#include "traveler/models/KOZCity.h"
#include "traveler/models/KOZResponse.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps the reported rows in order, so a test can tell both which row arrived and how often.
class Chooser : public KOZPickerViewControllerDelegate {
public:
    std::vector<int> rows;
    void didSelectPickerRow(int row) override { rows.push_back(row); }
};

std::shared_ptr<KOZCityProtocol> city(const char* json) { return makeModel<KOZCity>(JSON::parse(json)); }

TEST(KOZPickerViewController, FirstRowIsAllCitiesAndCitiesWithoutNameShowTheirKey) {
    auto screen = std::make_shared<KOZPickerViewController>();
    screen->updatePickerView({city(R"({"name":"도쿄","key_name":"tokyo"})"), city(R"({"key_name":"osaka"})")});
    auto& picker = *screen->pickerView;
    EXPECT_EQ(screen->numberOfRowsInComponent(picker, 0), 3);
    EXPECT_EQ(screen->titleForRow(picker, 0, 0), "- 전체 도시 -");
    EXPECT_EQ(screen->titleForRow(picker, 1, 0), "도쿄");
    EXPECT_EQ(screen->titleForRow(picker, 2, 0), "osaka");
}

TEST(KOZPickerViewController, AppearingSelectsTheRowAndSlidesThePickerIn) {
    auto screen = std::make_shared<KOZPickerViewController>();
    screen->updatePickerView({city(R"({"name":"a"})"), city(R"({"name":"b"})"), city(R"({"name":"c"})")});
    auto chooser = std::make_shared<Chooser>();
    screen->delegate = chooser;
    // Three cities and the leading row make rows 0 to 3, so 3 is the last row and stands for city
    // "c".
    screen->indexOfCity = 3;
    screen->viewWillAppear(false);
    EXPECT_EQ(screen->pickerView->selectedRow(0), 3);
    EXPECT_EQ(screen->pickerViewBottomSpaceConstraint->constant(), 0);
    EXPECT_EQ(screen->cancelButton->alpha(), 1.0);
    screen->ok();
    EXPECT_EQ(chooser->rows, std::vector<int>{3});
    screen->cancel();
    EXPECT_EQ(chooser->rows.size(), 1u) << "cancelling never calls the delegate";
}

TEST(KOZPickerViewController, WithoutCitiesOnlyAllCities) {
    auto screen = std::make_shared<KOZPickerViewController>();
    auto chooser = std::make_shared<Chooser>();
    screen->delegate = chooser;
    screen->viewWillAppear(false);
    EXPECT_EQ(screen->numberOfRowsInComponent(*screen->pickerView, 0), 1);
    EXPECT_FALSE(screen->titleForRow(*screen->pickerView, 4, 0)) << "a row beyond the list has no title";
    screen->ok();
    EXPECT_EQ(chooser->rows, std::vector<int>{0});
}

TEST(KOZRatingView, MadeWithAFrameHoldsTheNibViewAtItsBounds) {
    auto view = KOZRatingView::make({0, 0, 300, 20});
    // Stops the test on an empty list, because front() below would then be undefined.
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews().front()->frame(), (CGRect{0, 0, 300, 20}));
    EXPECT_TRUE(std::make_shared<KOZRatingView>()->subviews().empty()) << "decoded: loads nothing";
}

}  // namespace
