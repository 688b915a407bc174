#pragma once

#include "platform/foundation/values/Data.h"

#include <cstdint>
#include <optional>

// The pixel size of a PNG whose structure is whole, read without decoding
// its pixels: the signature, a header the decoder takes (sides from 1 to
// 2^31 - 1, a valid depth for its colour type, the standard compression and
// filter, no or Adam7 interlacing), every chunk within the bytes with its
// checksum right, a palette before the pixels where the colour type needs
// one, at least one chunk of pixels, and the end chunk. Nothing for
// anything else: a file cut short, changed bytes, another format.
struct PNGPixelSize {
    std::uint32_t width;
    std::uint32_t height;
};
std::optional<PNGPixelSize> intactPNGSize(const Data& bytes);
