#pragma once

#include "platform/foundation/values/Data.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// The first bytes of image files, enough for a header reader to find the
// pixel size: a PNG signature with its IHDR chunk (padded with zeros to
// `padTo` bytes), and a JPEG with an APP0 segment before its frame header.
inline Data pngBytes(std::uint32_t width, std::uint32_t height, std::size_t padTo = 0) {
    Data d = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) d.push_back(static_cast<std::uint8_t>(v >> shift));
    if (d.size() < padTo) d.resize(padTo, 0);
    return d;
}

inline Data jpegBytes(std::uint16_t width, std::uint16_t height) {
    // SOI, an APP0 segment to skip, then a baseline frame header.
    Data d = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F', 0xFF, 0xC0, 0x00, 0x11, 0x08};
    d.push_back(static_cast<std::uint8_t>(height >> 8));
    d.push_back(static_cast<std::uint8_t>(height));
    d.push_back(static_cast<std::uint8_t>(width >> 8));
    d.push_back(static_cast<std::uint8_t>(width));
    d.resize(d.size() + 12, 0);
    return d;
}
