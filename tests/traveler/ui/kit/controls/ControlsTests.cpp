/*
 * Compares the rectangles that inset text fields, a button with its image above the title and a
 * padded label compute, using frames small enough to check by hand. The controls are asked for
 * their rectangles directly, without a layout pass. The last test covers a bridge that runs a
 * callable and turns a platform exception into an error value.
 */
#include "traveler/ui/kit/CatchExceptionBridge.h"
#include "traveler/ui/kit/controls/InsetControls.h"

#include "platform/ui/images/UIImage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(InsetControls, TextFieldInsetsTextAndEditingAreas) {
    auto field = std::make_shared<TextField>(CGRect{0, 0, 200, 40});
    // 6 points come off each side: 200 - 12 = 188 and 40 - 12 = 28.
    EXPECT_EQ(field->textRect(field->bounds()), (CGRect{6, 6, 188, 28}));
    EXPECT_EQ(field->editingRect(field->bounds()), (CGRect{6, 6, 188, 28}));
    field->setInsetX(10);
    // Changing the horizontal inset leaves the vertical one at 6.
    EXPECT_EQ(field->textRect(field->bounds()), (CGRect{10, 6, 180, 28}));
}

TEST(InsetControls, SearchFieldInsetsSixteenAtTheSides) {
    auto field = std::make_shared<KOZSearchTextField>(CGRect{0, 0, 300, 36});
    const CGRect expected{16, 0, 268, 36};
    EXPECT_EQ(field->textRect(field->bounds()), expected);
    EXPECT_EQ(field->placeholderRect(field->bounds()), expected);
    EXPECT_EQ(field->editingRect(field->bounds()), expected);
}

TEST(InsetControls, CenteredButtonPutsTheImageAboveAFullWidthTitle) {
    auto button = CenteredButton::make({0, 0, 100, 80});
    button->setImage(std::make_shared<UIImage>("icon", CGSize{24, 24}), UIControlState::normal);
    button->setTitle("title", UIControlState::normal);
    const CGRect content{0, 0, 100, 80};
    const CGRect title = button->titleRect(content);
    const CGRect image = button->imageRect(content);
    EXPECT_EQ(image.size, (CGSize{24, 24}));
    EXPECT_DOUBLE_EQ(image.origin.x, 38);
    // The image's centre lies on the line where a vertically centred title would start, hence half
    // of its 24 points.
    EXPECT_DOUBLE_EQ(image.origin.y, (80 - title.size.height) / 2 - 12);
    EXPECT_DOUBLE_EQ(title.origin.x, 0);
    EXPECT_DOUBLE_EQ(title.size.width, 100);
    // The qualified call skips the override and asks the standard button where its image would
    // end; the title starts there.
    EXPECT_DOUBLE_EQ(title.origin.y, button->UIButton::imageRect(content).maxY());
    EXPECT_EQ(button->titleLabel()->textAlignment(), NSTextAlignment::center);
}

TEST(InsetControls, EdgeInsetLabelGrowsByItsInsets) {
    auto plain = std::make_shared<UILabel>();
    plain->setText("badge");
    auto label = std::make_shared<EdgeInsetLabel>();
    label->setText("badge");
    EXPECT_EQ(label->intrinsicContentSize(), plain->intrinsicContentSize()) << "zero insets: a plain label";
    const int before = label->intrinsicContentSizeInvalidationCount();
    label->setTextInsets({4, 8, 4, 8});
    const CGSize text = plain->intrinsicContentSize();
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{text.width + 16, text.height + 8}));
    label->setLeftTextInset(2);
    EXPECT_EQ(label->textInsets(), (UIEdgeInsets{4, 2, 4, 8}));
    // One invalidation for each of the two inset changes, so that layout asks for the new size.
    EXPECT_EQ(label->intrinsicContentSizeInvalidationCount(), before + 2);
    label->drawText({0, 0, 56, 25});
    EXPECT_EQ(label->lastDrawnTextRectForTesting()->origin.x, 2);
}

TEST(CatchExceptionBridge, TurnsAPlatformExceptionIntoAnErrorValue) {
    int ran = 0;
    EXPECT_TRUE(CatchExceptionBridge::catchException([&ran] { ++ran; }));
    EXPECT_EQ(ran, 1);

    const Variant::Map info{{"row", Variant(std::int64_t{7})}};
    auto failed = CatchExceptionBridge::catchException([&ran, &info] {
        ++ran;
        throw NSException(NSRangeException, "row 7 beyond 3", info);
    });
    ASSERT_FALSE(failed);
    // The exception's name becomes the domain, the code is 0 and the info map is carried over.
    EXPECT_EQ(failed.error(), (NSError{"NSRangeException", 0, info}));
    EXPECT_EQ(ran, 2) << "what ran before the exception stays done";

    auto bare = CatchExceptionBridge::catchException([] { throw NSException("Custom", "x"); });
    ASSERT_FALSE(bare);
    EXPECT_TRUE(bare.error().userInfo.empty());

    // Other exception types pass through, so a caller still has to handle them.
    EXPECT_THROW(CatchExceptionBridge::catchException([] { throw std::runtime_error("other"); }), std::runtime_error);
}

}  // namespace
