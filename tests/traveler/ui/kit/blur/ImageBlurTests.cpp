/*
 * Checks the image blur on a five-pixel row small enough to work out by hand. A radius is first
 * turned into an odd box width, then the box average runs once per iteration, and last an optional
 * fill colour is blended over the result. The tests also fix the early exits, where the given
 * image or nothing at all comes back.
 */
#include "traveler/ui/kit/blur/ImageBlur.h"

#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 5 × 1 picture at scale 1: black, with one white pixel in the middle.
std::shared_ptr<UIImage> spot(CGFloat scale = 1) {
    std::vector<std::uint8_t> pixels(5 * 4, 0);
    // Each pixel takes four bytes with alpha last, so this makes all five opaque. The middle pixel
    // starts at byte 2 * 4 = 8, and its three colour bytes are set next.
    for (int i = 0; i < 5; ++i) pixels[static_cast<std::size_t>(i * 4 + 3)] = 255;
    for (int c = 0; c < 3; ++c) pixels[static_cast<std::size_t>(8 + c)] = 255;
    return std::make_shared<UIImage>(std::make_shared<CGImage>(5, 1, pixels), scale, UIImage::Orientation::left);
}

struct BoxCase {
    const char* name;
    CGFloat radius, scale, ratio;
    std::uint32_t box;
};

// The product of radius, scale and ratio is cut to a whole number and an even result goes up by
// one: 70 * 2 = 140 gives 141, while 10 * 0.5 = 5 stays. The box is at least 1.
const BoxCase kBoxCases[] = {
    {"SeventyAtScaleOne", 70, 1, 1, 71},
    {"SeventyAtScaleTwo", 70, 2, 1, 141},
    {"OddStays", 3, 1, 1, 3},
    {"TruncatesToZeroGivesOne", 0.4, 1, 1, 1},
    {"RatioScalesTheBox", 10, 1, 0.5, 5},
};

class BoxSizeTest : public CaseTest<BoxCase> {};

CASE_TEST(BoxSizeTest, BoxIsOdd) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(ext::boxSize(c.radius, c.scale, c.ratio), c.box);
}

INSTANTIATE_CASES(Sizes, BoxSizeTest, kBoxCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ImageBlur, SpreadsThePixelsAndKeepsScaleAndOrientation) {
    auto image = spot(1);
    auto result = ext::blurred(image, 3, 1, 1, std::nullopt, CGBlendMode::plusLighter);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->cgImage());
    // A box of three reaches the white pixel from either neighbour: (0 + 0 + 255) / 3 = 85. The
    // outermost pixels are two steps away and stay black after one pass.
    EXPECT_EQ(result->cgImage()->pixel(1, 0)[0], 85) << "a third of the white";
    EXPECT_EQ(result->cgImage()->pixel(2, 0)[0], 85);
    EXPECT_EQ(result->cgImage()->pixel(0, 0)[0], 0);
    EXPECT_EQ(result->cgImage()->pixel(0, 0)[3], 255);
    EXPECT_EQ(result->scale(), 1);
    EXPECT_EQ(result->imageOrientation(), UIImage::Orientation::left);
    EXPECT_EQ(result->cgImage()->width(), 5u);

    // After two passes the middle is still 85, as it averages three pixels of 85; the third pass
    // brings it down.
    auto twice = ext::blurred(image, 3, 3, 1, std::nullopt, CGBlendMode::plusLighter);
    EXPECT_LT(twice->cgImage()->pixel(2, 0)[0], 85) << "more passes spread further";
    EXPECT_GT(twice->cgImage()->pixel(0, 0)[0], 0);
}

TEST(ImageBlur, NoRadiusGivesTheSameImageWithoutTheFill) {
    auto image = spot();
    // Compares pointers: the very same image comes back and the white fill is not applied.
    EXPECT_EQ(ext::blurred(image, 0, 3, 1, UIColor::white(), CGBlendMode::plusLighter), image);
    EXPECT_EQ(ext::blurred(image, -4, 3, 1, UIColor::white(), CGBlendMode::plusLighter), image);
    auto empty = std::make_shared<UIImage>(std::make_shared<CGImage>(0, 0), 1);
    EXPECT_EQ(ext::blurred(empty, 5, 3, 1, std::nullopt, CGBlendMode::plusLighter), empty);
    EXPECT_FALSE(ext::blurred(std::make_shared<UIImage>("asset", CGSize{4, 4}), 5, 3, 1, std::nullopt,
                              CGBlendMode::plusLighter))
        << "an image without a bitmap gives nothing";
}

TEST(ImageBlur, ZeroIterationsOnlyFillAndPlusLighterSaturates) {
    auto image = spot();
    auto filled = ext::blurred(image, 5, 0, 1, UIColor::white(), CGBlendMode::plusLighter);
    for (std::size_t x = 0; x < 5; ++x) {
        EXPECT_EQ(filled->cgImage()->pixel(x, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    }
    auto untouched = ext::blurred(image, 5, 0, 1, std::nullopt, CGBlendMode::plusLighter);
    EXPECT_EQ(untouched->cgImage()->pixels(), image->cgImage()->pixels());

    auto grey = ext::blurred(image, 5, 0, 1, UIColor::withWhite(0.2), CGBlendMode::plusLighter);
    // 0.2 * 255 = 51 is added to black. On the white pixel 255 + 51 would be 306, so it has to
    // stop at 255 instead of wrapping round.
    EXPECT_EQ(grey->cgImage()->pixel(0, 0)[0], 51) << "the colour is added to each pixel";
    EXPECT_EQ(grey->cgImage()->pixel(2, 0)[0], 255) << "clamped at full intensity";
}

}  // namespace
