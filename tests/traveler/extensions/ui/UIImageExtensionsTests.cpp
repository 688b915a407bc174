/*
 * Checks the helpers that derive a new image: one resized to a width, one faded, and one taken
 * from a view. The tests look at size, scale, opacity and name rather than at pixels, and check
 * that the source of a fade is left as it was.
 */
#include "traveler/extensions/ui/UIImageExtensions.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct ResizeCase {
    const char* name;
    CGSize source;
    CGFloat width;
    CGSize expected;
    // Tells the two outcomes apart: a redrawn image has scale 1, while one given back unchanged
    // still has the source's 3.
    CGFloat expectedScale;
};

class ResizeImage : public CaseTest<ResizeCase> {};

CASE_TEST(ResizeImage, GivesTheWidthWithAProportionalHeight) {
    const auto& c = GetParam();
    UIImage source("photo", c.source, 3.0, UIImage::RenderingMode::alwaysTemplate);
    // The height follows the width: 400 by 300 asked at 100 gives 300 * 100 / 400 = 75. NaN
    // compares false with everything, so a check for width <= 0 alone would not stop the NaN row.
    auto resized = ext::resizeImage(source, c.width);
    ASSERT_NE(resized, nullptr);
    EXPECT_DOUBLE_EQ(resized->size().width, c.expected.width);
    EXPECT_DOUBLE_EQ(resized->size().height, c.expected.height);
    EXPECT_DOUBLE_EQ(resized->scale(), c.expectedScale);
}

// Sizes nothing can be drawn at give the image back unchanged.
const ResizeCase kResizeCases[] = {
    {"Landscape", {400, 300}, 100, {100, 75}, 1.0},
    {"Portrait", {300, 600}, 150, {150, 300}, 1.0},
    {"Enlarges", {50, 20}, 200, {200, 80}, 1.0},
    {"ZeroWidthAsked", {400, 300}, 0, {400, 300}, 3.0},
    {"NegativeWidthAsked", {400, 300}, -10, {400, 300}, 3.0},
    {"NaNWidthAsked", {400, 300}, std::numeric_limits<double>::quiet_NaN(), {400, 300}, 3.0},
    {"ImageWithoutWidth", {0, 300}, 100, {0, 300}, 3.0},
};

INSTANTIATE_CASES(Cases, ResizeImage, kResizeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ImageAlpha, FadesACopyAtTheImagesOwnSizeAndScale) {
    UIImage source("badge", {20, 10}, 3.0);
    auto faded = ext::alpha(source, 0.4);
    EXPECT_DOUBLE_EQ(faded->alpha(), 0.4);
    EXPECT_EQ(faded->size(), (CGSize{20, 10}));
    EXPECT_DOUBLE_EQ(faded->scale(), 3.0);
    EXPECT_EQ(faded->name(), "badge");
    // The fade went to the copy; the source, which other views may share, is still opaque.
    EXPECT_DOUBLE_EQ(source.alpha(), 1.0);

    // Fading a faded image fades further; out-of-range opacities are kept within 0...1.
    EXPECT_DOUBLE_EQ(ext::alpha(*faded, 0.5)->alpha(), 0.2);
    EXPECT_DOUBLE_EQ(ext::alpha(source, 3)->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(ext::alpha(source, -1)->alpha(), 0.0);
}

TEST(ImageWithView, HasTheViewsBoundsSizeAtTheScreenScale) {
    // The origin is away from zero to show that only the size of the view reaches the image.
    UIView view(CGRect{30, 40, 120, 80});
    auto image = ext::imageWithView(view);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{120, 80}));
    EXPECT_DOUBLE_EQ(image->scale(), UIWindow::screenScale());

    // A view without a size still yields an image, an empty one, so the result is not null here
    // either.
    UIView empty;
    auto none = ext::imageWithView(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->size(), (CGSize{0, 0}));
}

}  // namespace
