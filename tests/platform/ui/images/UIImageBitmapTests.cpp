/*
 * Checks UIImage's bitmap work by looking at pixels: decoding PNG and JPEG, turning pictures
 * upright, scaling to a width and encoding as PNG. The pictures are made in code, so the colour
 * expected at a given point is known. Limits on pixels and on JPEG scans are tried on both sides,
 * with the last value accepted in one test and the first one refused in a table.
 */
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/JpegSamples.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_image_bitmap_tests {

namespace {

using RGBA = std::array<std::uint8_t, 4>;

// A bitmap whose every pixel differs, so a turned or mirrored copy is told
// apart from the original.
std::shared_ptr<CGImage> numberedBitmap(std::size_t width, std::size_t height) {
    // Four bytes a pixel, row by row: pixel (2, 1) is 80, 40, 21, 202. The last byte is alpha,
    // kept below 255 so that a codec dropping it is noticed. The casts wrap at 256, so this suits
    // small sides only.
    std::vector<std::uint8_t> pixels;
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40),
                                         static_cast<std::uint8_t>(x * 10 + y), static_cast<std::uint8_t>(200 + x)});
        }
    }
    return std::make_shared<CGImage>(width, height, std::move(pixels));
}

std::shared_ptr<CGImage> solidBitmap(std::size_t width, std::size_t height, RGBA colour) {
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = 0; i < width * height; ++i) pixels.insert(pixels.end(), colour.begin(), colour.end());
    return std::make_shared<CGImage>(width, height, std::move(pixels));
}

// Within the error of a lossy codec.
void expectNear(RGBA actual, RGBA expected, const std::string& where) {
    for (std::size_t c = 0; c < 4; ++c) {
        // A channel may be off by up to 24, so 231 still passes for 255, while red and blue stay
        // far apart.
        EXPECT_LE(std::abs(int(actual[c]) - int(expected[c])), 24) << where << " channel " << c;
    }
}

constexpr RGBA kRed = {255, 0, 0, 255};
constexpr RGBA kBlue = {0, 0, 255, 255};

TEST(UIImageBitmap, PngRoundTripKeepsEveryPixelAndAlpha) {
    const auto bitmap = numberedBitmap(3, 2);
    const auto png = UIImage(bitmap, 1.0).pngData();
    ASSERT_TRUE(png.has_value());
    auto decoded = UIImage::decodeBitmap(*png, 2.0);
    ASSERT_NE(decoded, nullptr);
    ASSERT_NE(decoded->cgImage(), nullptr);
    EXPECT_EQ(decoded->cgImage()->pixels(), bitmap->pixels());
    // 3 by 2 pixels at scale 2 make 1.5 by 1 points. The scale comes from the caller, not from the
    // file.
    EXPECT_EQ(decoded->size(), (CGSize{1.5, 1}));
    EXPECT_EQ(decoded->imageOrientation(), UIImage::Orientation::up);
}

struct JpegOrientationCase {
    const char* name;
    std::uint8_t exif;
    // The upright size: values 6 and 8 swap the stored 16 by 8 into 8 by 16.
    CGSize size;
    // Where the red half of the stored picture ends up.
    CGPoint red, blue;
};

class UIImageJpegOrientation : public CaseTest<JpegOrientationCase> {};

CASE_TEST(UIImageJpegOrientation, StandsUpright) {
    const auto& c = GetParam();
    auto image = UIImage::decodeBitmap(redBlueJpeg(c.exif));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), c.size);
    // The turn has been worked into the pixels, so the image must say up; otherwise drawing would
    // turn it a second time.
    EXPECT_EQ(image->imageOrientation(), UIImage::Orientation::up);
    const auto& bitmap = *image->cgImage();
    expectNear(bitmap.pixel(std::size_t(c.red.x), std::size_t(c.red.y)), kRed, "red");
    expectNear(bitmap.pixel(std::size_t(c.blue.x), std::size_t(c.blue.y)), kBlue, "blue");
}

// The stored picture is 16 by 8 with red on the left. The points lie well inside each half, away
// from the edge at the middle where a lossy codec blends the colours. Turned clockwise, left
// becomes top, so red goes from (3, 4) to (4, 3).
const JpegOrientationCase kJpegOrientations[] = {
    {"AsStored", 1, {16, 8}, {3, 4}, {12, 4}},
    {"Turned180", 3, {16, 8}, {12, 4}, {3, 4}},
    {"TurnedClockwise", 6, {8, 16}, {4, 3}, {4, 12}},
    {"TurnedCounterClockwise", 8, {8, 16}, {4, 12}, {4, 3}},
    {"UnknownValueIsAsStored", 9, {16, 8}, {3, 4}, {12, 4}},
};

INSTANTIATE_CASES(Exif, UIImageJpegOrientation, kJpegOrientations,
                  [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    Data bytes;
    std::uint64_t maximumPixels;
};

class UIImageRefusedBytes : public CaseTest<RefusedCase> {};

CASE_TEST(UIImageRefusedBytes, GiveNoImage) {
    const auto& c = GetParam();
    EXPECT_EQ(UIImage::decodeBitmap(c.bytes, 1.0, c.maximumPixels), nullptr);
}

// Meant for a size below the length; a larger one would add zeros instead of cutting.
Data cut(Data bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

Data pngOf(std::size_t width, std::size_t height) {
    return UIImage(solidBitmap(width, height, kRed), 1.0).pngData().value_or(Data{});
}

// The caps lie one below the need: 100 by 100 is 10,000 pixels against 9,999, and 16 by 8 is 128
// against 127. The huge PNG claims 4294967295 pixels a side, whose byte count at four a pixel
// would not fit in 64 bits, so it must be refused on its header's word.
const RefusedCase kRefused[] = {
    {"Empty", Data{}, UIImage::defaultMaximumPixels},
    {"Text", dataFromString("<html>Not found</html>"), UIImage::defaultMaximumPixels},
    {"PngHeaderOnly", pngBytes(4, 4), UIImage::defaultMaximumPixels},
    {"JpegHeaderOnly", jpegBytes(16, 8), UIImage::defaultMaximumPixels},
    {"PngCutShort", cut(pngOf(20, 20), 60), UIImage::defaultMaximumPixels},
    {"JpegCutBeforeItsPixels", cut(redBlueJpeg(), 300), UIImage::defaultMaximumPixels},
    {"PngOverTheCap", pngOf(100, 100), 9'999},
    {"JpegOverTheCap", redBlueJpeg(), 127},
    {"PngClaimingHugeSides", pngBytes(0xFFFFFFFF, 0xFFFFFFFF, 200), UIImage::defaultMaximumPixels},
    // Every scan passes over the whole picture again: a few bytes a scan make
    // a small file that takes minutes.
    {"JpegOfThousandsOfScans", greyProgressiveJpeg(20, 12, 5'000), UIImage::defaultMaximumPixels},
    {"JpegOfOneScanTooMany", greyProgressiveJpeg(20, 12, 501), UIImage::defaultMaximumPixels},
};

INSTANTIATE_CASES(Bytes, UIImageRefusedBytes, kRefused,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(UIImageBitmap, ExactlyAtTheCapDecodes) {
    EXPECT_NE(UIImage::decodeBitmap(pngOf(100, 100), 1.0, 10'000), nullptr);
    EXPECT_NE(UIImage::decodeBitmap(redBlueJpeg(), 1.0, 128), nullptr);
}

TEST(UIImageBitmap, AProgressiveJpegOfUpToFiveHundredScansDecodes) {
    // 500 is the most that is taken; the table above refuses 501.
    for (std::size_t scans : {1u, 12u, 500u}) {
        auto image = UIImage::decodeBitmap(greyProgressiveJpeg(20, 12, scans));
        ASSERT_NE(image, nullptr) << scans << " scans";
        EXPECT_EQ(image->size(), (CGSize{20, 12}));
    }
}

struct WidthCase {
    const char* name;
    std::size_t width, height, toWidth;
    std::optional<CGSize> size;  // none: refused
};

class UIImageResizeToWidth : public CaseTest<WidthCase> {};

CASE_TEST(UIImageResizeToWidth, KeepsTheAspectWithinTheCap) {
    const auto& c = GetParam();
    // The source has scale 2 and the result scale 1: the target width counts pixels, and the
    // result's points equal its pixels.
    UIImage image(solidBitmap(c.width, c.height, kBlue), 2.0);
    auto scaled = image.resizedToWidth(c.toWidth);
    if (!c.size) {
        EXPECT_EQ(scaled, nullptr);
        return;
    }
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->scale(), 1.0);
    EXPECT_EQ(scaled->size(), *c.size);
    EXPECT_EQ(scaled->cgImage()->pixel(0, 0), kBlue);
    // The far corner, like the first pixel, must be plain blue: scaling may not blend the edges
    // with anything outside the picture.
    EXPECT_EQ(scaled->cgImage()->pixel(std::size_t(c.size->width) - 1, std::size_t(c.size->height) - 1), kBlue);
}

// The height follows the width: 3 * 10 / 7 is 4.29 and becomes 4, while 1 * 600 / 3000 is 0.2 and
// is held at 1. The tall strip would grow to 600 by 42,000,000 pixels and is refused.
const WidthCase kWidths[] = {
    {"Shrunk", 1200, 900, 600, CGSize{600, 450}},
    {"EnlargedWhenSmaller", 300, 600, 600, CGSize{600, 1200}},
    {"HeightRounded", 7, 3, 10, CGSize{10, 4}},
    {"NeverThinnerThanAPixel", 3000, 1, 600, CGSize{600, 1}},
    {"TallStripBeyondTheCap", 1, 70'000, 600, std::nullopt},
    {"ZeroWidth", 40, 30, 0, std::nullopt},
};

INSTANTIATE_CASES(Sizes, UIImageResizeToWidth, kWidths,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(UIImageBitmap, ImagesWithoutPixelsCannotBeScaledOrEncoded) {
    UIImage asset("icon", {20, 20});
    EXPECT_EQ(asset.resizedToWidth(600), nullptr);
    EXPECT_FALSE(asset.pngData().has_value());
    EXPECT_FALSE(UIImagePNGRepresentation(nullptr).has_value());
    // Unlike decodeBitmap, which refuses such header-only bytes, decode gives an image that has a
    // size but no pixels to encode.
    auto headerOnly = UIImage::decode(pngBytes(40, 30), 1.0, 10'000);
    ASSERT_NE(headerOnly, nullptr);
    EXPECT_FALSE(headerOnly->pngData().has_value());
}

TEST(UIImageBitmap, TurnedImagesAreEncodedAndScaledUpright) {
    const auto bitmap = numberedBitmap(3, 2);
    // The bitmap stays 3 by 2 in storage; the orientation alone makes it stand 2 by 3.
    UIImage turned(bitmap, 1.0, UIImage::Orientation::right);
    auto decoded = UIImage::decodeBitmap(turned.pngData().value_or(Data{}));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->size(), (CGSize{2, 3}));
    // Turned clockwise, the stored bottom-left pixel comes to the top left.
    EXPECT_EQ(decoded->cgImage()->pixel(0, 0), bitmap->pixel(0, 1));
    // The stored top-right pixel comes to the bottom right. With the corner above, this tells a
    // turn from a mirroring.
    EXPECT_EQ(decoded->cgImage()->pixel(1, 2), bitmap->pixel(2, 0));

    // Scaled from the upright 2 by 3, so width 4 gives height 6; from the stored 3 by 2 it would
    // be about 3.
    auto scaled = turned.resizedToWidth(4);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->size(), (CGSize{4, 6}));
}

}  // namespace

}  // namespace ui_image_bitmap_tests
