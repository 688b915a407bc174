#include "platform/ui/drawing/BoxConvolution.h"

#include <algorithm>
#include <vector>

namespace {

// One pass along rows (horizontal) or columns, with a running sum.
void pass(const std::uint8_t* in, std::uint8_t* out, std::size_t width, std::size_t height, std::size_t rowBytes,
          std::uint32_t kernel, bool horizontal) {
    const long radius = static_cast<long>(kernel / 2);
    const std::size_t lines = horizontal ? height : width;
    const std::size_t length = horizontal ? width : height;
    const auto at = [&](std::size_t line, long i) {
        const auto clamped = static_cast<std::size_t>(std::clamp<long>(i, 0, static_cast<long>(length) - 1));
        return horizontal ? line * rowBytes + clamped * 4 : clamped * rowBytes + line * 4;
    };
    const std::uint32_t size = static_cast<std::uint32_t>(2 * radius + 1);
    for (std::size_t line = 0; line < lines; ++line) {
        for (int channel = 0; channel < 4; ++channel) {
            std::uint32_t sum = 0;
            for (long i = -radius; i <= radius; ++i) sum += in[at(line, i) + static_cast<std::size_t>(channel)];
            for (std::size_t i = 0; i < length; ++i) {
                out[at(line, static_cast<long>(i)) + static_cast<std::size_t>(channel)] =
                    static_cast<std::uint8_t>((sum + size / 2) / size);
                sum += in[at(line, static_cast<long>(i) + radius + 1) + static_cast<std::size_t>(channel)];
                sum -= in[at(line, static_cast<long>(i) - radius) + static_cast<std::size_t>(channel)];
            }
        }
    }
}

}  // namespace

void boxConvolveARGB8888(const std::uint8_t* source, std::uint8_t* destination, std::size_t width, std::size_t height,
                         std::size_t rowBytes, std::uint32_t kernelHeight, std::uint32_t kernelWidth) {
    if (width == 0 || height == 0) return;
    std::vector<std::uint8_t> middle(source, source + rowBytes * height);
    pass(source, middle.data(), width, height, rowBytes, kernelWidth | 1u, true);
    std::copy(middle.begin(), middle.end(), destination);
    pass(middle.data(), destination, width, height, rowBytes, kernelHeight | 1u, false);
}
