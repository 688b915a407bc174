/*
 * Decodes a table of byte buffers through UIImage::decode and checks that a buffer gives an image
 * only when its header reads as an image of nonzero size within the pixel cap.
 */
#include "platform/ui/images/UIImage.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct DecodeCase {
    const char* name;
    Data bytes;
    // In pixels per point: 400 by 200 pixels at 2 give a size of 200 by 100 points. Zero is read
    // back as 1.
    CGFloat scale;
    // The cap is inclusive and counts width times height: 1000 by 1000 passes at 1'000'000, while
    // 1000 by 1001 makes 1'001'000 and gives null.
    std::uint64_t maximumPixels;
    std::optional<CGSize> size;  // none: not an image
};

class UIImageDecode : public CaseTest<DecodeCase> {};

CASE_TEST(UIImageDecode, GivesAnImageOnlyForAHeaderWithinTheCap) {
    const auto& c = GetParam();
    auto image = UIImage::decode(c.bytes, c.scale, c.maximumPixels);
    if (!c.size) {
        EXPECT_EQ(image, nullptr);
        return;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), *c.size);
    EXPECT_EQ(image->scale(), c.scale > 0 ? c.scale : 1.0);
}

Data textBytes(const std::string& text) { return {text.begin(), text.end()}; }
Data cutTo(Data bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The huge sides need a wide product: multiplied in 32 bits, 0xFFFFFFFF times itself wraps to 1,
// which would slip under the cap.
const DecodeCase kDecodes[] = {
    {"Png", pngBytes(400, 200), 1.0, 1'000'000, CGSize{400, 200}},
    {"Jpeg", jpegBytes(640, 480), 1.0, 1'000'000, CGSize{640, 480}},
    {"PointsAtScale", pngBytes(400, 200), 2.0, 1'000'000, CGSize{200, 100}},
    {"NoScaleIsOne", pngBytes(400, 200), 0, 1'000'000, CGSize{400, 200}},
    {"ExactlyAtTheCap", pngBytes(1000, 1000), 1.0, 1'000'000, CGSize{1000, 1000}},
    {"OnePixelOverTheCap", pngBytes(1000, 1001), 1.0, 1'000'000, std::nullopt},
    {"HugeSidesDoNotOverflow", pngBytes(0xFFFFFFFF, 0xFFFFFFFF), 1.0, 40'000'000, std::nullopt},
    {"ZeroWidth", pngBytes(0, 10), 1.0, 1'000'000, std::nullopt},
    {"CutShortHeader", cutTo(pngBytes(4, 4), 12), 1.0, 1'000'000, std::nullopt},
    {"Html", textBytes("<html>Not found</html>"), 1.0, 1'000'000, std::nullopt},
    {"Empty", Data{}, 1.0, 1'000'000, std::nullopt},
};

INSTANTIATE_CASES(Bodies, UIImageDecode, kDecodes,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
