/*
 * Builds the photo overlay directly from a frame and checks its single label, first for placement
 * and then for the text that a title, a count and an index produce together.
 */
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"

#include "platform/ui/views/UILabel.h"

#include <gtest/gtest.h>

namespace {

TEST(KOZPhotoLayerHeaderView, MadeWithAFrameItsTitleLabelCoversTheWholeOverlay) {
    auto header = KOZPhotoLayerHeaderView::make({0, 0, 375, 100});
    ASSERT_NE(header->titleLabel, nullptr);
    ASSERT_EQ(header->subviews().size(), 1u);
    EXPECT_EQ(header->subviews().front()->frame(), (CGRect{0, 0, 375, 100}));
    EXPECT_EQ(header->titleLabel->frame(), (CGRect{0, 0, 375, 100}));
    EXPECT_FALSE(header->titleLabel->text().has_value()) << "no title until a caller sets one";
}

TEST(KOZPhotoLayerHeaderView, TitleCarriesThePositionOnlyWhenThereIsACount) {
    struct Row {
        const char* name;
        int count, index;
        const char* text;
    };
    const Row rows[] = {{"position", 10, 4, "사진 (4 / 10)"},
                        {"no count", 0, 3, "사진"},
                        {"index shown as given", 3, 0, "사진 (0 / 3)"}};
    // One header serves all the rows, so an update has to replace the earlier text completely: the
    // second row must lose the "(4 / 10)" left by the first.
    auto header = KOZPhotoLayerHeaderView::make({0, 0, 375, 100});
    for (const auto& row : rows) {
        header->updateViewWithTitle("사진", row.count, row.index);
        EXPECT_EQ(header->titleLabel->text(), row.text) << row.name;
    }
}

}  // namespace
