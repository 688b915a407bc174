#include "platform/ui/drawing/BoxConvolution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A w × h bitmap whose red channel is given per pixel, the rest zero.
std::vector<std::uint8_t> reds(const std::vector<std::uint8_t>& values) {
    std::vector<std::uint8_t> pixels;
    for (auto v : values) pixels.insert(pixels.end(), {v, 0, 0, 0});
    return pixels;
}

TEST(BoxConvolution, AveragesTheBoxAndRepeatsTheEdge) {
    const auto in = reds({0, 0, 90, 0, 0});
    std::vector<std::uint8_t> out(in.size());
    boxConvolveARGB8888(in.data(), out.data(), 5, 1, 20, 1, 3);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[4], 30);
    EXPECT_EQ(out[8], 30);
    EXPECT_EQ(out[12], 30);

    const auto edge = reds({90, 0, 0});
    std::vector<std::uint8_t> spread(edge.size());
    boxConvolveARGB8888(edge.data(), spread.data(), 3, 1, 12, 1, 3);
    EXPECT_EQ(spread[0], 60) << "the edge pixel counts twice";
}

TEST(BoxConvolution, ABoxOfOneLeavesThePixels) {
    const auto in = reds({10, 20, 30, 40});
    std::vector<std::uint8_t> out(in.size());
    boxConvolveARGB8888(in.data(), out.data(), 2, 2, 8, 1, 1);
    EXPECT_EQ(out, in);
}

TEST(BoxConvolution, UniformPictureStaysUniform) {
    std::vector<std::uint8_t> in(4 * 4 * 4, 77);
    std::vector<std::uint8_t> out(in.size());
    boxConvolveARGB8888(in.data(), out.data(), 4, 4, 16, 5, 5);
    EXPECT_EQ(out, in);
}

}  // namespace
