/*
 * Checks that bytes in a named encoding become UTF-8 text, or no value at all if any part can't be
 * read. Nothing is replaced or skipped, so a caller never gets partly decoded text.
 */
#include "platform/text/TextEncoding.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using text::TextEncoding;

struct DecodeRow {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::optional<std::string> text;
};

// In the Korean encoding \xb0 opens a two-byte character. It fails both at the end of the input
// and before a space, which can't be a second byte. Empty input is a success with empty text.
const DecodeRow kDecodeRows[] = {
    {"KoreanWords", "\xb0\xe1\xc1\xa6 \xbf\xcf\xb7\xe1", TextEncoding::dosKorean, "결제 완료"},
    // A syllable of code page 949's extension, outside EUC-KR.
    {"ExtensionSyllable", "\x8c\x63", TextEncoding::dosKorean, "똠"},
    {"AsciiStaysAscii", "<p>ok</p>", TextEncoding::dosKorean, "<p>ok</p>"},
    {"Empty", "", TextEncoding::dosKorean, ""},
    {"CutInTheMiddleOfACharacter", "<p>\xb0", TextEncoding::dosKorean, std::nullopt},
    {"LeadByteWithoutItsSecondByte", "\xb0\x20ok", TextEncoding::dosKorean, std::nullopt},
    // The same Korean bytes are no UTF-8 at all.
    {"KoreanBytesAsUtf8", "\xb0\xe1\xc1\xa6", TextEncoding::utf8, std::nullopt},
    {"Utf8", "결제", TextEncoding::utf8, "결제"},
};

class DecodeTest : public CaseTest<DecodeRow> {};

CASE_TEST(DecodeTest, ReadsTheWholeTextOrNothing) {
    const auto& row = GetParam();
    EXPECT_EQ(text::decoded(row.bytes, row.encoding), row.text);
}

INSTANTIATE_CASES(TextEncoding, DecodeTest, kDecodeRows,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
