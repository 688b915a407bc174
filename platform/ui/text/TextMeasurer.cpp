/*
 * Breaks attributed text into lines with a range, width, height and origin. measureUnits gives
 * each UTF-16 unit its advance and height from the current metrics; layOut then adds up the
 * segments between ICU break positions, asks for a slot for each line and commits the line when
 * the next segment does not fit. The public layout calls all go through layOut, with one fixed
 * slot or with the caller's slots, and a Resumable lets a later call go on from lines already
 * made. The installed metrics are shared by all callers, and their generation number tells holders
 * of a kept layout that it is out of date.
 */
#include "platform/ui/text/TextMeasurer.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/text/TextMetrics.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

// --- metrics

namespace {
// A static inside a function is made on first use, so metrics can be installed during static
// initialisation in any order.
std::shared_ptr<TextMetrics>& installedMetrics() {
    static std::shared_ptr<TextMetrics> metrics;
    return metrics;
}
int& metricsGeneration() {
    static int generation = 0;
    return generation;
}
}  // namespace

// Estimates widths without glyph data: at 16 points a Latin letter is 8 wide and a wide or
// fullwidth character 16. Combining marks and format characters add nothing, so a letter followed
// by a combining accent is as wide as the letter alone.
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
    // The reference may dangle after the next install, which can release the object behind it, so
    // it should not be kept.
    return installed ? *installed : fallback;
}

void TextMetrics::install(std::shared_ptr<TextMetrics> metrics) {
    installedMetrics() = std::move(metrics);
    // Counts every install, even of the same object or of null, which brings the fallback back.
    // TextLayoutCache compares this number before it reuses lines.
    ++metricsGeneration();
}

int TextMetrics::generation() { return metricsGeneration(); }

// --- layout

namespace {

struct Unit {
    CGFloat advance = 0;  // including kern; 0 for the low half of a pair
    CGFloat lineHeight = 0;
    bool space = false;    // counts as trailing white space
    bool hardBreak = false;
};

bool isBreakChar(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x85; }

// Per-unit measures of the units from `from` on, run by run; units[k] is
// unit from + k. Units outside any run (none in a well-formed string) keep
// the defaults.
std::vector<Unit> measureUnits(const NSAttributedString& text, const TextMeasurer::Defaults& defaults,
                               std::size_t from = 0) {
    const std::u16string& s = text.utf16();
    const std::size_t n = s.size();
    from = std::min(from, n);
    const TextMetrics& metrics = TextMetrics::current();
    std::vector<Unit> units(n - from);
    std::vector<std::pair<const UIFont*, CGFloat>> look(n - from, {&defaults.font, 0.0});
    for (const auto& run : text.runs()) {
        if (run.range.upperBound() <= static_cast<std::int64_t>(from)) continue;
        const UIFont* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
        const CGFloat kern = attributeNumber(run.attributes, NSAttributedStringKey::kern).value_or(0);
        for (std::int64_t i = std::max<std::int64_t>(run.range.location, static_cast<std::int64_t>(from));
             i < run.range.upperBound() && i < static_cast<std::int64_t>(n); ++i) {
            look[static_cast<std::size_t>(i) - from] = {font ? font : &defaults.font, kern};
        }
    }
    for (std::size_t i = from; i < n;) {
        char32_t c = s[i];
        std::size_t len = 1;
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A half
        // without its partner is measured alone, as one unit.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            len = 2;
        }
        const auto& [font, kern] = look[i - from];
        Unit& u = units[i - from];
        u.hardBreak = isBreakChar(c);
        u.space = u.hardBreak || u_isWhitespace(static_cast<UChar32>(c));
        // Kern is added once per code point, after its advance; a break character gets neither.
        u.advance = u.hardBreak ? 0 : metrics.advance(c, *font) + kern;
        u.lineHeight = metrics.lineHeight(*font);
        // The low half takes the height but keeps an advance of 0, so summing over units counts
        // the pair once.
        for (std::size_t k = 1; k < len; ++k) units[i - from + k].lineHeight = u.lineHeight;
        i += len;
    }

    return units;
}

// The line layout itself, resumed at the start of line `kept` of what
// `out` holds (0: from the start of the text).
void layOut(const NSAttributedString& text, const TextMeasurer::SlotProvider& slots, int maximumLines,
            const TextMeasurer::Defaults& defaults, TextMeasurer::Resumable& out, std::size_t kept) {
    using LineSlot = TextMeasurer::LineSlot;
    TextMeasurer::Layout& result = out.layout;
    const std::u16string& s = text.utf16();
    const std::size_t n = s.size();
    // Line `kept` is the first to be made again, and its start and y are read below, so it must
    // exist and start within the text. Otherwise everything is laid out anew.
    if (kept >= result.lines.size() || result.lines[kept].range.location > static_cast<std::int64_t>(n)) kept = 0;
    // These three values are read before the resizes below drop the line they come from.
    const std::size_t from = kept ? static_cast<std::size_t>(result.lines[kept].range.location) : 0;
    CGFloat y = kept ? result.origins[kept].y : 0;
    bool startsAtBreak = kept ? out.startsAtBreak[kept] : true;
    result.lines.resize(kept);
    result.origins.resize(kept);
    out.startsAtBreak.resize(kept);
    out.rightEdges.resize(kept);
    // The height ends at the bottom of the last kept line, without the spacing below it. The width
    // is filled in at the end.
    result.size = {0, kept ? result.origins[kept - 1].y + result.lines[kept - 1].height : 0};
    result.truncated = false;
    if (n == 0) {
        out = {};
        return;
    }
    const std::vector<Unit> measured = measureUnits(text, defaults, from);
    // Indexed by the text's own unit numbers.
    const auto units = [&](std::size_t i) -> const Unit& { return measured[i - from]; };

    // Positions after which a line may end; a "\r\n" pair is one break.
    const std::vector<text::LineBreak> breaks = text::lineBreaksAfter(s, from);

    // A paragraph style in the text wins as a whole: one that sets only an alignment still brings
    // its own word wrapping and hides the default break mode.
    const auto style = [&](std::size_t at) {
        const NSAttributes attrs = text.attributes(static_cast<std::int64_t>(at));
        const NSParagraphStyle* p = attributeValue<NSParagraphStyle>(attrs, NSAttributedStringKey::paragraphStyle);
        NSParagraphStyle out = p ? *p : NSParagraphStyle{};
        if (!p) out.lineBreakMode = defaults.lineBreakMode;
        return out;
    };
    // The first unit's mode holds for the whole text, also when resuming further on; heights and
    // spacing are instead read at the start of each line.
    const NSLineBreakMode mode = style(0).lineBreakMode;
    const bool charWrap = mode == NSLineBreakMode::byCharWrapping;

    // Widths of [a, b): full, and without trailing white space.
    const auto measure = [&](std::size_t a, std::size_t b, CGFloat& full, CGFloat& visible) {
        full = 0;
        visible = 0;
        CGFloat trailing = 0;
        // Any unit that is not a space sets the trailing sum back to 0, so only spaces at the end
        // are left out: two letters and two spaces of 8 each give full 32, visible 16.
        for (std::size_t i = a; i < b; ++i) {
            full += units(i).advance;
            trailing = units(i).space ? trailing + units(i).advance : 0;
        }
        visible = full - trailing;
    };

    // Lines are placed as they are made: each asks for its slot at the y
    // where the previous one ended.
    const std::size_t allowed = maximumLines > 0 ? static_cast<std::size_t>(maximumLines) : SIZE_MAX;
    std::size_t lineStart = from;
    std::size_t lineEnd = from;  // end of the content placed so far
    CGFloat lineFull = 0;
    LineSlot slot;
    bool unlimitedWidth = true;
    bool done = false;
    const auto placeNext = [&]() {
        // Kept lines count towards the limit too.
        if (result.lines.size() >= allowed) {
            done = true;
            return;
        }
        // A resumed layout can start at the very end of the text, when all that followed was
        // deleted; there is no unit to measure there.
        const CGFloat firstHeight = lineStart < n ? units(lineStart).lineHeight : 0;
        // y is passed by reference: the provider may move the line down, and commit places the
        // line at the moved y.
        const auto next = slots(y, firstHeight);
        if (!next) {
            done = true;
            return;
        }
        slot = *next;
        // Written as a negation so that NaN counts as unlimited, along with zero, negative and
        // infinite widths.
        unlimitedWidth = !(slot.width > 0) || !std::isfinite(slot.width);
    };
    // `atBreak`: the next line starts where ICU lets a line break, not
    // inside a word cut to fit.
    const auto commit = [&](std::size_t end, bool endsParagraph, bool atBreak) {
        CGFloat full, visible;
        measure(lineStart, end, full, visible);
        const NSParagraphStyle ps = style(lineStart);
        CGFloat h = 0;
        for (std::size_t i = lineStart; i < end; ++i) h = std::max(h, units(i).lineHeight);
        // The order matters: a height of 20 with a multiple of 1.5 becomes 30, and a maximum of 24
        // then cuts it to 24. The maximum also wins over a larger minimum.
        if (ps.lineHeightMultiple > 0) h *= ps.lineHeightMultiple;
        if (ps.minimumLineHeight > 0) h = std::max(h, ps.minimumLineHeight);
        if (ps.maximumLineHeight > 0) h = std::min(h, ps.maximumLineHeight);
        result.lines.push_back({{static_cast<std::int64_t>(lineStart), static_cast<std::int64_t>(end - lineStart)},
                                visible, h});
        result.origins.push_back({slot.x, y});
        out.startsAtBreak.push_back(startsAtBreak);
        startsAtBreak = atBreak && !charWrap;
        // Spacing moves the next line but is not part of the size: two lines of 20 with a line
        // spacing of 4 stand at 0 and 24, and the height is 44.
        result.size.height = y + h;
        y += h + ps.lineSpacing + (endsParagraph ? ps.paragraphSpacing : 0);
        lineStart = end;
        lineEnd = end;
        lineFull = 0;
        // Must come after y and lineStart have moved on, since the new slot is asked for at those
        // positions.
        if (end < n) placeNext();
    };

    // Segments: between break opportunities, or single code points when
    // wrapping by character.
    std::vector<std::pair<std::size_t, bool>> segments;  // end, hard
    if (charWrap) {
        std::size_t bi = 0;
        for (std::size_t i = from; i < n; ++i) {
            if (i + 1 < n && s[i] >= 0xD800 && s[i] < 0xDC00) continue;  // keep pairs whole
            while (bi < breaks.size() && breaks[bi].offset < i + 1) ++bi;
            const bool h = bi < breaks.size() && breaks[bi].offset == i + 1 && breaks[bi].hard;
            segments.emplace_back(i + 1, h || units(i).hardBreak);
        }
    } else {
        for (const auto& lineBreak : breaks) segments.emplace_back(lineBreak.offset, lineBreak.hard);
    }

    // If the first slot is refused, no line is added and the loop ends at once.
    placeNext();
    std::size_t segStart = from;
    // A line taken up again inside a word wider than the line goes on
    // cutting that word where the line before it stopped; the word itself
    // starts further back, but only its rest is needed.
    bool insideCutWord = kept && !startsAtBreak && !charWrap;
    for (const auto& [segEnd, isHard] : segments) {
        if (done) break;
        CGFloat segFull, segVisible;
        measure(segStart, segEnd, segFull, segVisible);
        // Only the visible part has to fit, so trailing spaces may hang over the edge. In a slot
        // of 40 with units of 8, "a " and "abc " share a line: 16 + 24 is 40, though their full
        // width is 48. The small tolerance absorbs rounding, so text exactly as wide as its slot
        // stays on one line.
        if (!unlimitedWidth && lineEnd > lineStart && lineFull + segVisible > slot.width + 1e-9) {
            commit(segStart, false, true);
            if (done) break;
        }
        // Tested after the commit above, so an oversized word is compared with its new line's
        // slot.
        if (insideCutWord || (!unlimitedWidth && lineEnd == lineStart && segVisible > slot.width + 1e-9)) {
            insideCutWord = false;
            // A word wider than the line: break it between code points.
            std::size_t i = segStart;
            while (i < segEnd && !done) {
                std::size_t j = i + 1;
                if (s[i] >= 0xD800 && s[i] < 0xDC00 && j < segEnd) ++j;
                CGFloat cFull, cVisible;
                measure(i, j, cFull, cVisible);
                // A line is closed only once it holds something, so even a slot narrower than one
                // glyph takes one code point and the loop moves on. Ten units of 8 in a slot of 30
                // give lines of 3, 3, 3 and 1; the last stays open for the next word.
                if (lineEnd > lineStart && lineFull + cVisible > slot.width + 1e-9) {
                    commit(i, false, false);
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
        // A break at the very end of the text is left to the commit after the loop, so "a\n" makes
        // one line and "a\nb" two.
        if (isHard && segEnd < n) commit(segEnd, true, true);
        segStart = segEnd;
    }
    if (!done && lineEnd > lineStart) commit(lineEnd, false, false);
    // lineStart has moved past every committed line, so anything left means that the line limit or
    // a refused slot stopped the layout.
    result.truncated = lineStart < n;

    // rightEdges holds the largest right edge up to each line: edges of 30, 50 and 20 are stored
    // as 30, 50, 50. A resumed layout thus gets the kept lines' width without visiting them.
    CGFloat right = kept ? out.rightEdges[kept - 1] : 0;
    for (std::size_t k = kept; k < result.lines.size(); ++k) {
        auto& line = result.lines[k];
        // The line cut short shows no more than its slot.
        if (result.truncated && k + 1 == result.lines.size() && !unlimitedWidth) {
            // The slot is still this line's own, because placeNext leaves it alone when it gives
            // no further line.
            line.width = std::min(line.width, slot.width);
        }
        right = std::max(right, result.origins[k].x + line.width);
        out.rightEdges.push_back(right);
    }
    result.size.width = right;
}

}  // namespace

TextMeasurer::Layout TextMeasurer::layout(const NSAttributedString& text, CGFloat width, int maximumLines,
                                          const Defaults& defaults) {
    Resumable made;
    layout(text, width, maximumLines, defaults, made, 0);
    return std::move(made.layout);
}

// The caller must make sure that the kept lines still hold for this text, as
// TextLayoutCache::linesToKeep does; layOut checks only that the restart position exists.
void TextMeasurer::layout(const NSAttributedString& text, CGFloat width, int maximumLines, const Defaults& defaults,
                          Resumable& resumable, std::size_t keptLines) {
    const LineSlot slot{0, width};
    // Every line gets the same slot at x 0 and none is refused, so only the line limit can cut the
    // text short.
    layOut(text, [slot](CGFloat&, CGFloat) { return std::optional<LineSlot>(slot); }, maximumLines, defaults,
           resumable, keptLines);
}

TextMeasurer::Layout TextMeasurer::layout(const NSAttributedString& text, const SlotProvider& slots, int maximumLines,
                                          const Defaults& defaults) {
    Resumable made;
    layOut(text, slots, maximumLines, defaults, made, 0);
    return std::move(made.layout);
}

CGRect TextMeasurer::boundingRect(const NSAttributedString& text, CGSize size) {
    const Layout l = layout(text, size.width, 0);
    // Rounded up to whole points, so 40.2 by 33 becomes 41 by 33. Only the width shapes the lines;
    // the box may be taller than the given size.
    return {0, 0, std::ceil(l.size.width), std::ceil(l.size.height)};
}

CGRect TextMeasurer::boundingRect(std::string_view text, CGSize size, const NSAttributes& attributes) {
    return boundingRect(NSAttributedString(text, attributes), size);
}

// One entry per UTF-16 unit, kern included, so adding the entries of a range gives its width; low
// surrogates and line breaks hold 0.
std::vector<CGFloat> TextMeasurer::advances(const NSAttributedString& text, const Defaults& defaults) {
    const std::vector<Unit> units = measureUnits(text, defaults);
    std::vector<CGFloat> out;
    out.reserve(units.size());
    for (const auto& u : units) out.push_back(u.advance);
    return out;
}
