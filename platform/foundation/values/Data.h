/*
 * Text and bytes convert one for one in both directions, zero bytes included, with no check of the
 * encoding.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Raw bytes, as the platform's Data.
using Data = std::vector<std::uint8_t>;

inline Data dataFromString(std::string_view text) { return Data(text.begin(), text.end()); }
inline std::string stringFromData(const Data& data) { return std::string(data.begin(), data.end()); }
