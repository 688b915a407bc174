/*
 * Formats and parses numbers through two separate ICU paths. Both string() overloads turn the
 * formatter's settings into a key and fetch a matching ICU formatter from a per-thread cache,
 * while number() builds a fresh parser on each call. The setters keep the minimum fraction digits
 * at or below the maximum. Failures inside ICU come back as empty text or nullopt.
 */
#include "platform/foundation/dates/NumberFormatter.h"

#include "platform/foundation/dates/IcuSupport.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {
using icu_support::utf8;
using Key = std::tuple<std::string, int, int, int, bool>;

UNumberFormatRoundingMode icuMode(NumberFormatter::RoundingMode mode) {
    switch (mode) {
    case NumberFormatter::RoundingMode::ceiling: return UNUM_ROUND_CEILING;
    case NumberFormatter::RoundingMode::floor: return UNUM_ROUND_FLOOR;
    case NumberFormatter::RoundingMode::down: return UNUM_ROUND_DOWN;
    case NumberFormatter::RoundingMode::up: return UNUM_ROUND_UP;
    case NumberFormatter::RoundingMode::halfEven: return UNUM_ROUND_HALFEVEN;
    case NumberFormatter::RoundingMode::halfDown: return UNUM_ROUND_HALFDOWN;
    case NumberFormatter::RoundingMode::halfUp: return UNUM_ROUND_HALFUP;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return UNUM_ROUND_HALFEVEN;
}

// Building a formatter resolves locale data; callers make a NumberFormatter
// per call, so each thread keeps what it has built.
const icu::number::LocalizedNumberFormatter& formatterFor(const Key& key) {
    // One cache per thread, so no lock is needed. The returned reference points into the map and
    // dies when a later call on this thread clears it, so callers use it at once and never store
    // it.
    thread_local std::map<Key, icu::number::LocalizedNumberFormatter> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Bounds the memory a thread can hold: a miss with 64 entries present drops them all, and they
    // are rebuilt on demand.
    if (cache.size() >= 64) cache.clear();
    const auto& [locale, mode, minFraction, maxFraction, grouping] = key;
    auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                         .precision(icu::number::Precision::minMaxFraction(minFraction, maxFraction))
                         .roundingMode(static_cast<UNumberFormatRoundingMode>(mode))
                         .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
    return cache.emplace(key, std::move(formatter)).first->second;
}

}  // namespace

NumberFormatter::NumberFormatter() : locale_(Locale::current()) {}

// Uses the default halfEven rounding, so 2.5 in the none style gives "2", and 1234.5 in the
// decimal style gives "1,234.5" in en_US.
std::string NumberFormatter::localizedString(double number, Style style) {
    NumberFormatter formatter;
    formatter.setNumberStyle(style);
    return formatter.string(number);
}

// Call this before the fraction digit and grouping setters, because it overwrites what they set.
// The rounding mode and locale are left alone.
void NumberFormatter::setNumberStyle(Style style) {
    style_ = style;
    minimumFractionDigits_ = 0;
    maximumFractionDigits_ = style == Style::decimal ? 3 : 0;
    usesGroupingSeparator_ = style == Style::decimal;
}

void NumberFormatter::setMinimumFractionDigits(int digits) {
    // ICU accepts at most 999 fraction digits.
    minimumFractionDigits_ = std::clamp(digits, 0, 999);
    // With the none style's maximum of 0, asking for a minimum of 2 moves the maximum to 2 as
    // well.
    maximumFractionDigits_ = std::max(maximumFractionDigits_, minimumFractionDigits_);
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
    maximumFractionDigits_ = std::clamp(digits, 0, 999);
    // From a minimum of 2 and a maximum of 3, setting the maximum to 1 leaves both at 1.
    minimumFractionDigits_ = std::min(minimumFractionDigits_, maximumFractionDigits_);
}

std::string NumberFormatter::string(double number) const {
    UErrorCode status = U_ZERO_ERROR;
    const auto& formatter = formatterFor(Key{locale_.identifier(), static_cast<int>(icuMode(roundingMode_)),
                                             minimumFractionDigits_, maximumFractionDigits_,
                                             usesGroupingSeparator_});
    auto text = formatter.formatDouble(number, status).toString(status);
    // One check covers both ICU calls, because a failed status passes through the second
    // unchanged.
    if (U_FAILURE(status)) return {};
    return utf8(text);
}

// Kept apart from the double overload so that integers beyond 2^53, which a double cannot all
// hold, are written exactly.
std::string NumberFormatter::string(std::int64_t number) const {
    UErrorCode status = U_ZERO_ERROR;
    const auto& formatter = formatterFor(Key{locale_.identifier(), static_cast<int>(icuMode(roundingMode_)),
                                             minimumFractionDigits_, maximumFractionDigits_,
                                             usesGroupingSeparator_});
    auto text = formatter.formatInt(number, status).toString(status);
    if (U_FAILURE(status)) return {};
    return utf8(text);
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icu::Locale(locale_.identifier().c_str()), UNUM_DECIMAL, status));
    if (U_FAILURE(status) || !format) return std::nullopt;
    format->setGroupingUsed(usesGroupingSeparator_);
    // In the none style parsing stops at the decimal separator, so in en_US "12.5" ends at index 2
    // of 4 and is refused below.
    format->setParseIntegerOnly(style_ == Style::none);
    format->setLenient(false);
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::Formattable result;
    icu::ParsePosition position(0);
    format->parse(input, result, position);
    // Both the position and the length count UTF-16 units, so the comparison uses the converted
    // text and not the UTF-8 size. Trailing characters make it fail.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    const double value = result.getDouble(status);
    if (U_FAILURE(status) || std::isnan(value)) return std::nullopt;
    return value;
}
