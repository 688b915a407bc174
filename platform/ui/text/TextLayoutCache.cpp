#include "platform/ui/text/TextLayoutCache.h"

#include "platform/ui/text/NSTextStorage.h"
#include "platform/ui/text/TextMetrics.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace {

// Code points between a kept line's end and the edit: more than any line
// rule looks ahead (number and quotation rules look a few code points on).
constexpr int kLineRuleReach = 16;

// Where the code point ending at `end` starts, and what it is.
std::pair<std::int64_t, UChar32> codePointBefore(const std::u16string& units, std::int64_t end) {
    const auto low = units[static_cast<std::size_t>(end - 1)];
    if (end >= 2 && low >= 0xDC00 && low < 0xE000) {
        const auto high = units[static_cast<std::size_t>(end - 2)];
        if (high >= 0xD800 && high < 0xDC00) {
            return {end - 2, 0x10000 + ((static_cast<UChar32>(high) - 0xD800) << 10) + (low - 0xDC00)};
        }
    }
    return {end - 1, low};
}

// The last place before `unchanged` that the edit cannot reach back past.
std::int64_t reachOfEdit(const std::u16string& units, std::int64_t unchanged) {
    std::int64_t at = std::min<std::int64_t>(unchanged, static_cast<std::int64_t>(units.size()));
    int counted = 0;
    while (at > 0 && counted < kLineRuleReach) {
        const auto [start, c] = codePointBefore(units, at);
        at = start;
        const auto kind = static_cast<ULineBreak>(u_getIntPropertyValue(c, UCHAR_LINE_BREAK));
        if (kind == U_LB_COMBINING_MARK || kind == U_LB_ZWJ) continue;
        // A dictionary-broken run is broken as a whole.
        if (kind == U_LB_COMPLEX_CONTEXT) {
            counted = 0;
            continue;
        }
        ++counted;
    }
    return counted < kLineRuleReach ? 0 : at;
}

}  // namespace

std::size_t TextLayoutCache::linesToKeep(const std::u16string& units, std::int64_t unchanged) const {
    const auto& lines = kept_.layout.lines;
    const std::int64_t reach = reachOfEdit(units, unchanged);
    // Lines [0, starting) start at or before the reach.
    const auto starting = static_cast<std::size_t>(
        std::upper_bound(lines.begin(), lines.end(), reach,
                         [](std::int64_t at, const TextMeasurer::Line& line) { return at < line.range.location; }) -
        lines.begin());
    if (starting < 2) return 0;
    // The last line that starts at or before the reach, k. Where it starts
    // inside a word cut to fit (or anywhere, wrapping by character), the
    // line before it ended because the next code point did not fit: what
    // lies before the reach decided that, so line k is laid out again.
    // Where it starts at a break, the line before it ended there because
    // the word at k did not fit, and that word may reach the edit: line
    // k - 1 is laid out again, from its start (at a break, or inside a cut
    // word, both before the reach).
    const std::size_t k = starting - 1;
    return kept_.startsAtBreak[k] ? k - 1 : k;
}

const TextMeasurer::Layout& TextLayoutCache::layout(const NSTextStorage& storage, CGFloat width, int maximumLines,
                                                    const TextMeasurer::Defaults& defaults) {
    const bool sameSetting = storage_ == &storage && edit_ && width_ == width && maximumLines_ == maximumLines &&
                             font_ == defaults.font && lineBreakMode_ == defaults.lineBreakMode &&
                             metrics_ == TextMetrics::generation();
    if (sameSetting && *edit_ == storage.editCount()) {
        lastKept_ = kept_.layout.lines.size();
        return kept_.layout;
    }
    std::size_t keep = 0;
    if (sameSetting) {
        if (auto unchanged = storage.unchangedPrefix(*edit_)) keep = linesToKeep(storage.attributedString().utf16(), *unchanged);
    }
    TextMeasurer::layout(storage.attributedString(), width, maximumLines, defaults, kept_, keep);
    storage_ = &storage;
    edit_ = storage.editCount();
    width_ = width;
    maximumLines_ = maximumLines;
    font_ = defaults.font;
    lineBreakMode_ = defaults.lineBreakMode;
    metrics_ = TextMetrics::generation();
    lastKept_ = keep;
    return kept_.layout;
}
