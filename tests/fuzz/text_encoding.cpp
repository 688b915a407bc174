// The legacy-encoding decoder over any bytes a page may answer with: what it
// accepts comes out as well-formed UTF-8, plain ASCII comes out unchanged, and
// UTF-8 input is accepted exactly when it is well-formed.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/text/TextEncoding.h"

namespace {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool wellFormedUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        if ((length == 3 && point < 0x800) || (length == 4 && point < 0x10000)) return false;
        if ((point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

bool ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);

    const auto korean = text::decoded(input, text::TextEncoding::dosKorean);
    if (korean) FUZZ_CHECK(wellFormedUTF8(*korean), std::string(input));
    if (ascii(input)) FUZZ_CHECK(korean == std::string(input), std::string(input));

    const auto utf8 = text::decoded(input, text::TextEncoding::utf8);
    FUZZ_CHECK(utf8.has_value() == wellFormedUTF8(input), std::string(input));
    if (utf8) FUZZ_CHECK(*utf8 == input, std::string(input));
    return 0;
}
