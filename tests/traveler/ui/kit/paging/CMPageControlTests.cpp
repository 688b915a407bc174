/*
 * Drives a CMPageControl through its setters, its buttons and direct layout calls, and checks the
 * element views and buttons it keeps in parallel lists. Setting the number of elements rebuilds
 * both lists, and a layout pass then moves them to their final places. Styles apply to existing
 * elements according to whether each is the current one. A tap goes through the delegate, which
 * may refuse the change and is told of the click in either case.
 */
#include "traveler/ui/kit/paging/CMPageControl.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PositionCase {
    const char* name;
    CMPageControlOrientation orientation;
    CGRect frame;
};

// The two frames mirror each other, so one set of expected positions serves both orientations.
const PositionCase kPositionCases[] = {
    {"Horizontal", CMPageControlOrientation::horizontal, {0, 0, 100, 20}},
    {"Vertical", CMPageControlOrientation::vertical, {0, 0, 20, 100}},
};

class PageControlPositionTest : public CaseTest<PositionCase> {};

CASE_TEST(PageControlPositionTest, RebuildSpreadsThenLayoutCentresTheBlock) {
    const PositionCase& c = GetParam();
    auto control = std::make_shared<CMPageControl>(c.frame);
    control->setOrientation(c.orientation);
    control->setNumberOfElements(3);
    const bool horizontal = c.orientation == CMPageControlOrientation::horizontal;
    // Along is the axis the elements are lined up on and across is the other, which lets the same
    // numbers be checked for x or y.
    const auto along = [horizontal](const UIView& v) { return horizontal ? v.frame().origin.x : v.frame().origin.y; };
    const auto across = [horizontal](const UIView& v) { return horizontal ? v.frame().origin.y : v.frame().origin.x; };

    // Three elements of 7 leave 79 of the 100 free, and a rebuild shares that among four equal
    // gaps: 79 / 4 = 19.75, then 19.75 + 7 + 19.75 = 46.5.
    const std::vector<CGFloat> spread{19.75, 46.5, 73.25};
    // Layout packs the elements with gaps of 10: the block is 3 * 7 + 2 * 10 = 41 long, so it
    // starts at (100 - 41) / 2 = 29.5 and steps by 17. The middle element does not move.
    const std::vector<CGFloat> centred{29.5, 46.5, 63.5};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(along(*control->views()[i]), spread[i]);
        // Centred across the short side: (20 - 7) / 2 = 6.5.
        EXPECT_DOUBLE_EQ(across(*control->views()[i]), 6.5);
    }
    control->layoutSubviews();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(along(*control->views()[i]), centred[i]);
        EXPECT_DOUBLE_EQ(across(*control->views()[i]), 6.5);
        EXPECT_EQ(control->buttons()[i]->center(), control->views()[i]->center());
    }
    EXPECT_EQ(control->currentView(), control->views()[0]);
    EXPECT_EQ(control->views()[0]->backgroundColor(), UIColor::white());
    EXPECT_EQ(control->views()[1]->backgroundColor(), UIColor::white().withAlphaComponent(0.2));
}

INSTANTIATE_CASES(Orientations, PageControlPositionTest, kPositionCases,
                  [](const auto& info) { return std::string(info.param.name); });

class Listener : public CMPageControlDelegate {
public:
    bool allow = true;
    std::vector<int> clicked;
    void elementClicked(CMPageControl&, int atIndex) override { clicked.push_back(atIndex); }
    // Gives the same answer for any pair of indices, so a test sets allow before each tap.
    bool shouldChangeIndex(int, int) override { return allow; }
};

TEST(PageControl, TapAsksTheDelegateAndTellsItEitherWay) {
    auto control = std::make_shared<CMPageControl>(CGRect{0, 0, 100, 20});
    control->setNumberOfElements(3);
    auto listener = std::make_shared<Listener>();
    control->delegate = listener;
    listener->allow = false;
    control->buttons()[2]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(control->currentIndex(), 0);
    listener->allow = true;
    control->buttons()[2]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(control->currentIndex(), 2);
    // The first 2 comes from the refused tap: the delegate hears of a click even when the index
    // stays at 0.
    EXPECT_EQ(listener->clicked, (std::vector<int>{2, 2}));

    listener.reset();  // held weakly: gone, and a tap always moves
    control->buttons()[1]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(control->currentIndex(), 1);
}

TEST(PageControl, OutOfRangeIndexIsStoredWithoutRestyling) {
    auto control = std::make_shared<CMPageControl>(CGRect{0, 0, 100, 20});
    control->setNumberOfElements(3);
    // Valid indices are 0 to 2. The value 3 is stored, but the current view stays the first one,
    // so the index and the highlighted element can disagree.
    control->setCurrentIndex(3);
    EXPECT_EQ(control->currentIndex(), 3);
    EXPECT_EQ(control->currentView(), control->views()[0]);
    control->setCurrentIndex(-1);
    EXPECT_EQ(control->views()[0]->backgroundColor(), UIColor::white());
}

TEST(PageControl, ButtonSizeFollowsTheElementWidthAtTheNextRebuild) {
    auto control = std::make_shared<CMPageControl>(CGRect{0, 0, 100, 20});
    control->setNumberOfElements(2);
    EXPECT_EQ(control->buttons()[0]->frame().size, (CGSize{10, 10}));
    control->setElementWidth(8);
    EXPECT_EQ(control->buttons()[0]->frame().size, (CGSize{10, 10}));
    // The count is unchanged, yet setting it rebuilds the elements; that is when the new width
    // reaches the buttons.
    control->setNumberOfElements(2);
    EXPECT_EQ(control->buttons()[0]->frame().size, (CGSize{12, 12}));
}

TEST(PageControl, StylesReachOnlyTheElementsTheyNameAndRoundingToggles) {
    auto control = std::make_shared<CMPageControl>(CGRect{0, 0, 100, 20});
    control->setNumberOfElements(3);
    control->setCurrentIndex(1);
    // This colour is for elements that are not current, so the second view, current since the line
    // above, keeps white.
    control->setElementBackgroundColor(UIColor::red());
    EXPECT_EQ(control->views()[0]->backgroundColor(), UIColor::red());
    EXPECT_EQ(control->views()[1]->backgroundColor(), UIColor::white());
    control->setRounded(false);
    EXPECT_EQ(control->views()[0]->layer().cornerRadius, 0);
    EXPECT_FALSE(control->views()[0]->clipsToBounds());
    control->setRounded(true);
    EXPECT_EQ(control->views()[0]->layer().cornerRadius, 5);
    // Zero elements is allowed: the list empties and the index goes back from 1 to 0.
    control->setNumberOfElements(0);
    EXPECT_TRUE(control->views().empty());
    EXPECT_EQ(control->currentIndex(), 0);
}

TEST(PageControl, ImageElementsTakeTheSelectedImageOnlyWhenCurrent) {
    auto control = std::make_shared<CMPageControl>(CGRect{0, 0, 100, 20});
    auto dot = std::make_shared<UIImage>("dot", CGSize{7, 7});
    auto selected = std::make_shared<UIImage>("dot_on", CGSize{7, 7});
    control->setNumberOfElements(2);
    control->setElementImage(dot);
    control->setElementSelectedImage(selected);
    // Fetched after both images are set, and the cast checks that the elements are image views by
    // then.
    auto first = std::dynamic_pointer_cast<UIImageView>(control->views()[0]);
    auto second = std::dynamic_pointer_cast<UIImageView>(control->views()[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->contentMode(), UIViewContentMode::scaleAspectFit);
    EXPECT_EQ(first->image(), selected);
    EXPECT_EQ(second->image(), dot);
    control->setElementSelectedImage(nullptr);
    // Without a selected image the current element shows nothing; it does not fall back to the
    // ordinary dot. The pointer was taken earlier, so the existing view was updated in place.
    EXPECT_FALSE(first->image());
}

}  // namespace
