#pragma once

#include "platform/foundation/values/Data.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A complete, valid PNG of the given size (one-bit grey, every pixel black,
// the pixels in stored deflate blocks), so any decoder, one that reads only
// the header or one that inflates every row, takes it as an image.
inline Data wholePngBytes(std::uint32_t width, std::uint32_t height) {
    auto crcTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    Data out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto put32 = [](Data& d, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) d.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    auto chunk = [&](std::string_view type, const Data& body) {
        put32(out, static_cast<std::uint32_t>(body.size()));
        Data typed(type.begin(), type.end());
        typed.insert(typed.end(), body.begin(), body.end());
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::uint8_t byte : typed) crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
        out.insert(out.end(), typed.begin(), typed.end());
        put32(out, crc ^ 0xFFFFFFFFu);
    };
    Data header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0});  // one bit, grey, deflate, no filter kinds, no interlace
    chunk("IHDR", header);

    const std::size_t rowBytes = 1 + (static_cast<std::size_t>(width) + 7) / 8;
    const Data raw(rowBytes * height, 0);  // filter byte 0 and black pixels on every row
    Data zlib = {0x78, 0x01};
    std::size_t offset = 0;
    do {
        const std::size_t size = std::min<std::size_t>(65535, raw.size() - offset);
        const bool last = offset + size == raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(size));
        zlib.push_back(static_cast<std::uint8_t>(size >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~size));
        zlib.push_back(static_cast<std::uint8_t>(~size >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                    raw.begin() + static_cast<std::ptrdiff_t>(offset + size));
        offset += size;
    } while (offset < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib, (b << 16) | a);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    return out;
}
