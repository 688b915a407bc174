#include "platform/ui/text/TextMeasurer.h"

#include "platform/ui/text/TextMetrics.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

// --- metrics

namespace {
std::shared_ptr<TextMetrics>& installedMetrics() {
    static std::shared_ptr<TextMetrics> metrics;
    return metrics;
}
}  // namespace

CGFloat TextMetrics::advance(char32_t c, const UIFont& font) const {
    const auto cp = static_cast<UChar32>(c);
    const auto category = static_cast<UCharCategory>(u_charType(cp));
    if (category == U_CONTROL_CHAR || category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
        category == U_FORMAT_CHAR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR) {
        return 0;
    }
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(cp, UCHAR_EAST_ASIAN_WIDTH));
    const bool wide = width == U_EA_WIDE || width == U_EA_FULLWIDTH;
    return (wide ? 1.0 : 0.5) * font.pointSize();
}

const TextMetrics& TextMetrics::current() {
    static const TextMetrics fallback;
    const auto& installed = installedMetrics();
    return installed ? *installed : fallback;
}

void TextMetrics::install(std::shared_ptr<TextMetrics> metrics) { installedMetrics() = std::move(metrics); }

// --- layout

namespace {

struct Unit {
    CGFloat advance = 0;  // including kern; 0 for the low half of a pair
    CGFloat lineHeight = 0;
    bool space = false;    // counts as trailing white space
    bool hardBreak = false;
};

bool isBreakChar(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x85; }

// Per-unit measures, run by run. Units outside any run (none in a
// well-formed string) keep the defaults.
std::vector<Unit> measureUnits(const NSAttributedString& text, const TextMeasurer::Defaults& defaults) {
    const std::u16string& s = text.utf16();
    const std::size_t n = s.size();
    const TextMetrics& metrics = TextMetrics::current();
    std::vector<Unit> units(n);
    std::vector<std::pair<const UIFont*, CGFloat>> look(n, {&defaults.font, 0.0});
    for (const auto& run : text.runs()) {
        const UIFont* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
        const CGFloat kern = attributeNumber(run.attributes, NSAttributedStringKey::kern).value_or(0);
        for (std::int64_t i = run.range.location; i < run.range.upperBound() && i < static_cast<std::int64_t>(n); ++i) {
            look[static_cast<std::size_t>(i)] = {font ? font : &defaults.font, kern};
        }
    }
    for (std::size_t i = 0; i < n;) {
        char32_t c = s[i];
        std::size_t len = 1;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            len = 2;
        }
        const auto& [font, kern] = look[i];
        Unit& u = units[i];
        u.hardBreak = isBreakChar(c);
        u.space = u.hardBreak || u_isWhitespace(static_cast<UChar32>(c));
        u.advance = u.hardBreak ? 0 : metrics.advance(c, *font) + kern;
        u.lineHeight = metrics.lineHeight(*font);
        for (std::size_t k = 1; k < len; ++k) units[i + k].lineHeight = u.lineHeight;
        i += len;
    }

    return units;
}

}  // namespace

TextMeasurer::Layout TextMeasurer::layout(const NSAttributedString& text, CGFloat width, int maximumLines,
                                          const Defaults& defaults) {
    const LineSlot slot{0, width};
    return layout(text, [slot](CGFloat&, CGFloat) { return std::optional<LineSlot>(slot); }, maximumLines, defaults);
}

TextMeasurer::Layout TextMeasurer::layout(const NSAttributedString& text, const SlotProvider& slots, int maximumLines,
                                          const Defaults& defaults) {
    Layout result;
    const std::u16string& s = text.utf16();
    const std::size_t n = s.size();
    if (n == 0) return result;
    std::vector<Unit> units = measureUnits(text, defaults);

    // Break opportunities: ICU's line rules; a "\r\n" pair is one break.
    std::vector<std::size_t> breaks;  // positions after which a line may end
    std::vector<bool> hard;
    {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        const icu::UnicodeString ustr(false, reinterpret_cast<const UChar*>(s.data()), static_cast<int32_t>(n));
        if (U_SUCCESS(status) && it) {
            it->setText(ustr);
            for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
                const int32_t tag = it->getRuleStatus();
                breaks.push_back(static_cast<std::size_t>(p));
                hard.push_back(tag >= UBRK_LINE_HARD && tag < UBRK_LINE_HARD_LIMIT);
            }
        }
        if (breaks.empty() || breaks.back() != n) {
            breaks.push_back(n);
            hard.push_back(false);
        }
    }

    const auto style = [&](std::size_t at) {
        const NSAttributes attrs = text.attributes(static_cast<std::int64_t>(at));
        const NSParagraphStyle* p = attributeValue<NSParagraphStyle>(attrs, NSAttributedStringKey::paragraphStyle);
        NSParagraphStyle out = p ? *p : NSParagraphStyle{};
        if (!p) out.lineBreakMode = defaults.lineBreakMode;
        return out;
    };
    const NSLineBreakMode mode = style(0).lineBreakMode;
    const bool charWrap = mode == NSLineBreakMode::byCharWrapping;

    // Widths of [a, b): full, and without trailing white space.
    const auto measure = [&](std::size_t a, std::size_t b, CGFloat& full, CGFloat& visible) {
        full = 0;
        visible = 0;
        CGFloat trailing = 0;
        for (std::size_t i = a; i < b; ++i) {
            full += units[i].advance;
            trailing = units[i].space ? trailing + units[i].advance : 0;
        }
        visible = full - trailing;
    };

    // Lines are placed as they are made: each asks for its slot at the y
    // where the previous one ended.
    const std::size_t allowed = maximumLines > 0 ? static_cast<std::size_t>(maximumLines) : SIZE_MAX;
    std::size_t lineStart = 0;
    std::size_t lineEnd = 0;  // end of the content placed so far
    CGFloat lineFull = 0;
    CGFloat y = 0, right = 0;
    LineSlot slot;
    bool unlimitedWidth = true;
    bool done = false;
    const auto placeNext = [&]() {
        if (result.lines.size() >= allowed) {
            done = true;
            return;
        }
        const CGFloat firstHeight = lineStart < n ? units[lineStart].lineHeight : 0;
        const auto next = slots(y, firstHeight);
        if (!next) {
            done = true;
            return;
        }
        slot = *next;
        unlimitedWidth = !(slot.width > 0) || !std::isfinite(slot.width);
    };
    const auto commit = [&](std::size_t end, bool endsParagraph) {
        CGFloat full, visible;
        measure(lineStart, end, full, visible);
        const NSParagraphStyle ps = style(lineStart);
        CGFloat h = 0;
        for (std::size_t i = lineStart; i < end; ++i) h = std::max(h, units[i].lineHeight);
        if (ps.lineHeightMultiple > 0) h *= ps.lineHeightMultiple;
        if (ps.minimumLineHeight > 0) h = std::max(h, ps.minimumLineHeight);
        if (ps.maximumLineHeight > 0) h = std::min(h, ps.maximumLineHeight);
        result.lines.push_back({{static_cast<std::int64_t>(lineStart), static_cast<std::int64_t>(end - lineStart)},
                                visible, h});
        result.origins.push_back({slot.x, y});
        result.size.height = y + h;
        y += h + ps.lineSpacing + (endsParagraph ? ps.paragraphSpacing : 0);
        lineStart = end;
        lineEnd = end;
        lineFull = 0;
        if (end < n) placeNext();
    };

    // Segments: between break opportunities, or single code points when
    // wrapping by character.
    std::vector<std::pair<std::size_t, bool>> segments;  // end, hard
    if (charWrap) {
        std::size_t bi = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 1 < n && s[i] >= 0xD800 && s[i] < 0xDC00) continue;  // keep pairs whole
            while (bi < breaks.size() && breaks[bi] < i + 1) ++bi;
            const bool h = bi < breaks.size() && breaks[bi] == i + 1 && hard[bi];
            segments.emplace_back(i + 1, h || units[i].hardBreak);
        }
    } else {
        for (std::size_t k = 0; k < breaks.size(); ++k) segments.emplace_back(breaks[k], hard[k]);
    }

    placeNext();
    std::size_t segStart = 0;
    for (const auto& [segEnd, isHard] : segments) {
        if (done) break;
        CGFloat segFull, segVisible;
        measure(segStart, segEnd, segFull, segVisible);
        if (!unlimitedWidth && lineEnd > lineStart && lineFull + segVisible > slot.width + 1e-9) {
            commit(segStart, false);
            if (done) break;
        }
        if (!unlimitedWidth && lineEnd == lineStart && segVisible > slot.width + 1e-9) {
            // A word wider than the line: break it between code points.
            std::size_t i = segStart;
            while (i < segEnd && !done) {
                std::size_t j = i + 1;
                if (s[i] >= 0xD800 && s[i] < 0xDC00 && j < segEnd) ++j;
                CGFloat cFull, cVisible;
                measure(i, j, cFull, cVisible);
                if (lineEnd > lineStart && lineFull + cVisible > slot.width + 1e-9) {
                    commit(i, false);
                    if (done) break;
                }
                lineFull += cFull;
                lineEnd = j;
                i = j;
            }
            if (done) break;
        } else {
            lineFull += segFull;
            lineEnd = segEnd;
        }
        if (isHard && segEnd < n) commit(segEnd, true);
        segStart = segEnd;
    }
    if (!done && lineEnd > lineStart) commit(lineEnd, false);
    result.truncated = lineStart < n;

    for (std::size_t k = 0; k < result.lines.size(); ++k) {
        auto& line = result.lines[k];
        // The line cut short shows no more than its slot.
        if (result.truncated && k + 1 == result.lines.size() && !unlimitedWidth) {
            line.width = std::min(line.width, slot.width);
        }
        right = std::max(right, result.origins[k].x + line.width);
    }
    result.size.width = right;
    return result;
}

CGRect TextMeasurer::boundingRect(const NSAttributedString& text, CGSize size) {
    const Layout l = layout(text, size.width, 0);
    return {0, 0, std::ceil(l.size.width), std::ceil(l.size.height)};
}

CGRect TextMeasurer::boundingRect(std::string_view text, CGSize size, const NSAttributes& attributes) {
    return boundingRect(NSAttributedString(text, attributes), size);
}

std::vector<CGFloat> TextMeasurer::advances(const NSAttributedString& text, const Defaults& defaults) {
    const std::vector<Unit> units = measureUnits(text, defaults);
    std::vector<CGFloat> out;
    out.reserve(units.size());
    for (const auto& u : units) out.push_back(u.advance);
    return out;
}
