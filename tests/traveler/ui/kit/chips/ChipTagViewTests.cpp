/*
 * Exercises a view that asks its data source for titles and kinds, builds a chip for each and
 * wraps the chips into rows. The fixture connects one recording object as both data source and
 * delegate, so a test sets up titles, taps a chip and reads which reports came back. Selectable
 * chips report the whole selection, while cancel chips report their own index and leave removal to
 * the owner. The last two tests use a single chip without the view, for its insets, touch area and
 * colours per state.
 */
#include "traveler/ui/kit/chips/ChipTagView.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays both roles for the view and keeps the reports in the order they arrive, so a test can
// check that nothing was sent as well as what was.
class Source : public ChipTagViewDataSource, public ChipTagViewDelegate {
public:
    std::vector<std::string> titles;
    std::vector<ChipTagType> types;
    std::vector<std::vector<int>> selectionReports;
    std::vector<int> cancels;

    int numberOfTags(ChipTagView&) override { return static_cast<int>(titles.size()); }
    std::string titleOfTagAtIndex(ChipTagView&, int index) override { return titles.at(static_cast<std::size_t>(index)); }
    ChipTagType tagTypeAtIndex(ChipTagView&, int index) override {
        // An index past the end of types counts as a select chip, so tests that leave types empty
        // get selectable chips throughout.
        return static_cast<std::size_t>(index) < types.size() ? types[static_cast<std::size_t>(index)]
                                                              : ChipTagType::select;
    }
    void tagSelectionDidChange(ChipTagView&, const std::vector<int>& selected) override {
        selectionReports.push_back(selected);
    }
    void didCancelTagAtIndex(ChipTagView&, int index) override { cancels.push_back(index); }
};

class ChipTagViewTest : public ::testing::Test {
protected:
    // Four-letter titles are 28 points wide in the 14-point font and 17
    // high; these insets make every chip 60 × 30.
    std::shared_ptr<ChipTagView> makeView(std::vector<std::string> titles, CGFloat width = 200) {
        // The titles go in before setDataSource, because the tests expect chips right after this
        // call without reloading.
        source->titles = std::move(titles);
        auto view = ChipTagView::make({0, 0, width, 0});
        view->setTagContentEdgeInsets({6.5, 16, 6.5, 16});
        view->delegate = source;
        view->setDataSource(source);
        return view;
    }
    static void tap(ChipTag& chip) { chip.sendActions(UIControlEvents::touchUpInside); }

    std::shared_ptr<Source> source = std::make_shared<Source>();
};

TEST_F(ChipTagViewTest, Defaults) {
    auto view = ChipTagView::make();
    EXPECT_TRUE(view->tags.empty());
    EXPECT_TRUE(view->multiselect);
    EXPECT_EQ(view->marg, 20);
    EXPECT_EQ(view->btwTags, 8);
    EXPECT_EQ(view->btwLines, 8);
    EXPECT_EQ(view->fontSize(), 14);
    EXPECT_EQ(view->tagCornerRadiusToHeightRatio(), 0.2);
    EXPECT_EQ(view->tagBorderWidth(), 0);
}

TEST_F(ChipTagViewTest, ChipsWrapIntoLeftAlignedRowsAndTheViewFitsItsHeight) {
    auto view = makeView({"abcd", "efgh", "ijkl"});
    ASSERT_EQ(view->tags.size(), 3u);
    ASSERT_EQ(view->tags[0]->frame().size, (CGSize{60, 30}));
    EXPECT_EQ(view->tags[0]->frame().origin, (CGPoint{20, 20}));
    // Each start is 60 + 8 after the last: 20, 88, then 156, which no longer fits, so the third
    // chip goes to y = 20 + 30 + 8 = 58.
    EXPECT_EQ(view->tags[1]->frame().origin, (CGPoint{88, 20}));
    EXPECT_EQ(view->tags[2]->frame().origin, (CGPoint{20, 58})) << "156 + 60 > 180 opens a row";
    // Two rows with their margins: 20 + 30 + 8 + 30 + 20 = 108.
    EXPECT_EQ(view->frame().size.height, 108);
    EXPECT_EQ(view->intrinsicContentSize().height, 108);
    // The radius is fixed before the title arrives, from the untitled height
    // (the insets alone, 13), until the ratio is set again.
    EXPECT_DOUBLE_EQ(view->tags[0]->layer().cornerRadius, 13 * 0.2);
    // Writing the ratio it already has must still recompute the radius, from 2.6 to 6.
    view->setTagCornerRadiusToHeightRatio(0.2);
    EXPECT_DOUBLE_EQ(view->tags[0]->layer().cornerRadius, 30 * 0.2);
}

TEST_F(ChipTagViewTest, ChipEndingExactlyOnTheMarginStaysInItsRow) {
    auto view = makeView({"abcd", "efgh"}, 168);  // 88 + 60 = 148 = 168 - 20
    EXPECT_EQ(view->tags[1]->frame().origin, (CGPoint{88, 20}));
    // One point less moves the limit to 147, below the 148 the second chip needs.
    auto wider = makeView({"abcd", "efgh"}, 167);
    EXPECT_EQ(wider->tags[1]->frame().origin, (CGPoint{20, 58}));
}

TEST_F(ChipTagViewTest, NoEntriesGiveNoHeight) {
    auto view = makeView({});
    EXPECT_TRUE(view->tags.empty());
    // The two margins of 20 are not counted when there are no rows; otherwise the height would be
    // 40.
    EXPECT_EQ(view->frame().size.height, 0);
    EXPECT_EQ(view->intrinsicContentSize().height, 0);
}

TEST_F(ChipTagViewTest, SingleSelectionSwitchesAndTellsTheDelegateAfterward) {
    auto view = makeView({"abcd", "efgh", "ijkl"});
    view->multiselect = false;
    view->selectTagAtIndex(2);
    EXPECT_EQ(view->selectedIndices(), std::vector<int>{2});
    tap(*view->tags[2]);
    EXPECT_TRUE(view->selectedIndices().empty());
    tap(*view->tags[1]);
    // Two reports for two taps: the selectTagAtIndex call before them sent none.
    ASSERT_EQ(source->selectionReports.size(), 2u);
    // Tapping the selected chip unselects it, and the delegate gets an empty list rather than no
    // report.
    EXPECT_TRUE(source->selectionReports[0].empty());
    EXPECT_EQ(source->selectionReports[1], std::vector<int>{1});
    view->selectTagAtIndex(0);
    EXPECT_EQ(view->selectedIndices(), std::vector<int>{0}) << "selecting one unselects the others";
}

TEST_F(ChipTagViewTest, MultipleSelectionAccumulates) {
    auto view = makeView({"abcd", "efgh", "ijkl"});
    tap(*view->tags[0]);
    tap(*view->tags[2]);
    // A report carries the complete selection, not just the chip that was tapped.
    EXPECT_EQ(source->selectionReports, (std::vector<std::vector<int>>{{0}, {0, 2}}));
    EXPECT_EQ(view->tags[2]->layer().borderColor, view->tagSelectedBorderColor());
}

TEST_F(ChipTagViewTest, CancelChipIsShownSelectedButOnlyAsksForRemoval) {
    source->types = {ChipTagType::select, ChipTagType::cancel};
    auto view = makeView({"abcd", "efgh"});
    EXPECT_TRUE(view->tags[1]->isSelected());
    // A cancel chip looks selected but must stay out of the selected indices.
    EXPECT_TRUE(view->selectedIndices().empty());
    tap(*view->tags[1]);
    EXPECT_EQ(source->cancels, std::vector<int>{1});
    EXPECT_TRUE(source->selectionReports.empty());
    EXPECT_EQ(view->tags.size(), 2u) << "the owner removes it by reloading";
}

TEST_F(ChipTagViewTest, ReloadKeepsOrDropsTheSelectionByPosition) {
    source->types = {ChipTagType::select, ChipTagType::select, ChipTagType::cancel};
    auto view = makeView({"abcd", "efgh", "ijkl"});
    view->selectTagAtIndex(1);
    view->reloadData(true);
    EXPECT_EQ(view->selectedIndices(), std::vector<int>{1});
    view->reloadData(false);
    EXPECT_TRUE(view->selectedIndices().empty());
    EXPECT_TRUE(view->tags[2]->isSelected()) << "cancel chips are selected either way";
}

TEST_F(ChipTagViewTest, AStaleChipReportingATapIsIgnored) {
    auto view = makeView({"abcd"});
    // This copy keeps the old chip alive after the reload has replaced it in tags.
    auto stale = view->tags[0];
    view->reloadData();
    tap(*stale);
    EXPECT_TRUE(source->selectionReports.empty());
}

TEST(ChipTag, CancelChipGeometryAndTouchBand) {
    auto chip = ChipTag::make();
    EXPECT_EQ(chip->contentInsets(), (UIEdgeInsets{8, 8, 8, 8}));
    EXPECT_FALSE(chip->cancelButton()->superview());
    chip->setFrame({0, 0, 100, 32});
    chip->setWithCancelButton(true);
    chip->setFrame({0, 0, chip->frame().size.width, 32});
    // Writing the insets back must not add the room for the mark a second time: the left edge
    // stays at 8 + 8 + 10 = 26.
    chip->setContentInsets(chip->contentInsets());
    EXPECT_EQ(chip->contentEdgeInsets().left, 8 + 8 + 10) << "the title moves right by the mark and the gap";
    chip->setFrame({0, 0, 100, 32});
    chip->configureCancelButton();
    chip->setFrame({0, 0, 100, 32});
    // The touch area ends just before x = 44, although the chip itself is 100 points wide.
    EXPECT_TRUE(chip->pointInside({43.9, 10}));
    EXPECT_FALSE(chip->pointInside({44, 10}));
    chip->setWithCancelButton(false);
    EXPECT_EQ(chip->contentEdgeInsets().left, 8);
    EXPECT_FALSE(chip->cancelButton()->superview());
}

TEST(ChipTag, LooksPerStateAndTapsWithoutADelegate) {
    auto chip = ChipTag::make();
    // The first colour belongs to the selected state and the second to the normal one.
    chip->setBackColors(UIColor::red(), UIColor::white());
    chip->setTextColors(UIColor::black(), UIColor::gray());
    EXPECT_EQ(chip->backgroundImage(UIControlState::normal)->cgImage()->pixel(0, 0),
              (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(chip->backgroundImage(UIControlState::selected)->cgImage()->pixel(0, 0),
              (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(chip->titleColor(UIControlState::selected), UIColor::black());
    chip->sendActions(UIControlEvents::touchUpInside);
    // The chip does not toggle itself; with no delegate to act on the tap it stays unselected.
    EXPECT_FALSE(chip->isSelected());
}

}  // namespace
