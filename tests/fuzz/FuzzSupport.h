#pragma once

// What the fuzz targets share: cutting one input into several texts, and a
// check that ends the program with a message when a property does not hold,
// so that libFuzzer keeps the input and the replay test fails on it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each NUL byte into at most `count` texts; missing ones are
// empty, so every target sees exactly `count`.
inline std::vector<std::string> pieces(std::string_view input, std::size_t count) {
    std::vector<std::string> out;
    while (out.size() + 1 < count) {
        const auto cut = input.find('\0');
        if (cut == std::string_view::npos) break;
        out.emplace_back(input.substr(0, cut));
        input.remove_prefix(cut + 1);
    }
    out.emplace_back(input);
    out.resize(count);
    return out;
}

[[noreturn]] inline void fail(const char* condition, const char* file, int line, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n%s\n", file, line, condition, detail.c_str());
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                                 \
    do {                                                                              \
        if (!(condition)) ::fuzz::fail(#condition, __FILE__, __LINE__, (detail));     \
    } while (false)
