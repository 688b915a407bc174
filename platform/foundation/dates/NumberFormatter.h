#pragma once

#include "platform/foundation/dates/Locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Writes numbers as text in a locale and reads them back (ICU). The decimal
// style groups thousands as the locale does (ko_KR and en_US: 1234567 →
// "1,234,567") and keeps up to three fraction digits; the none style writes
// plain whole numbers. Choosing a style resets the fraction digits and the
// grouping to that style's defaults, as the phone's formatter does.
//
// Rounding happens at the last kept fraction digit with the chosen mode:
// halfUp rounds halves away from zero (2.5 → 3, -2.5 → -3), halfEven to the
// even neighbour (2.5 → 2); values are rounded as their shortest decimal
// form, so 1.005 rounds like the text "1.005". Reading needs the whole text to
// be a number in the formatter's locale and style; anything else gives none.
//
// A new formatter takes the current locale when it is made. Cheap to make
// and copy; the ICU formatters behind it are kept per thread.
class NumberFormatter {
public:
    enum class Style { none, decimal };
    enum class RoundingMode { ceiling, floor, down, up, halfEven, halfDown, halfUp };

    NumberFormatter();

    // The current locale's text of `number` in `style`.
    static std::string localizedString(double number, Style style);

    Style numberStyle() const { return style_; }
    void setNumberStyle(Style style);
    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale) { locale_ = std::move(locale); }
    RoundingMode roundingMode() const { return roundingMode_; }
    void setRoundingMode(RoundingMode mode) { roundingMode_ = mode; }
    int minimumFractionDigits() const { return minimumFractionDigits_; }
    // Raising the minimum above the maximum raises the maximum with it;
    // negative values count as 0.
    void setMinimumFractionDigits(int digits);
    int maximumFractionDigits() const { return maximumFractionDigits_; }
    // Lowering the maximum below the minimum lowers the minimum with it.
    void setMaximumFractionDigits(int digits);
    bool usesGroupingSeparator() const { return usesGroupingSeparator_; }
    void setUsesGroupingSeparator(bool uses) { usesGroupingSeparator_ = uses; }

    std::string string(double number) const;
    std::string string(std::int64_t number) const;
    std::string string(int number) const { return string(static_cast<std::int64_t>(number)); }

    std::optional<double> number(std::string_view text) const;

private:
    Style style_ = Style::none;
    Locale locale_;
    RoundingMode roundingMode_ = RoundingMode::halfEven;
    int minimumFractionDigits_ = 0;
    int maximumFractionDigits_ = 0;
    bool usesGroupingSeparator_ = false;
};
