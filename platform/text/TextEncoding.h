#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text in a legacy encoding read into UTF-8 through ICU's converters, as the
// phone's String(data:encoding:) does for the encodings pages still answer in.
//
// Decoding is strict: a byte sequence the encoding does not define, or one
// cut off at the end, fails the whole text (none), never a replacement
// character. Pure functions, any thread.
namespace text {

enum class TextEncoding {
    utf8,
    // Code page 949, the DOS and Windows Korean encoding (a superset of
    // EUC-KR), ICU's "windows-949".
    dosKorean,
};

std::optional<std::string> decoded(std::string_view bytes, TextEncoding encoding);

}  // namespace text
