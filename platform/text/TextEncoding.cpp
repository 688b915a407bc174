#include "platform/text/TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <vector>

namespace text {
namespace {

const char* converterName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::utf8: return "UTF-8";
        case TextEncoding::dosKorean: return "windows-949";
    }
    return "UTF-8";
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Bytes to UTF-16 with the converter stopping at the first undefined or
// broken sequence, then UTF-16 to UTF-8 (which cannot fail on what ICU made).
std::optional<std::string> convertStrictly(std::string_view bytes, const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(name, &status));
    if (U_FAILURE(status) || !converter) return std::nullopt;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    std::vector<UChar> units(bytes.size() * 2 + 1);
    const int32_t count = ucnv_toUChars(converter.get(), units.data(), static_cast<int32_t>(units.size()),
                                        bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;

    std::unique_ptr<UConverter, ConverterCloser> utf8(ucnv_open("UTF-8", &status));
    if (U_FAILURE(status) || !utf8) return std::nullopt;
    std::string out(static_cast<std::size_t>(count) * 3 + 1, '\0');
    const int32_t written = ucnv_fromUChars(utf8.get(), out.data(), static_cast<int32_t>(out.size()), units.data(),
                                            count, &status);
    if (U_FAILURE(status)) return std::nullopt;
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

std::optional<std::string> decoded(std::string_view bytes, TextEncoding encoding) {
    if (bytes.empty()) return std::string();
    return convertStrictly(bytes, converterName(encoding));
}

}  // namespace text
