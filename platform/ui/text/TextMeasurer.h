#pragma once

#include "platform/foundation/values/NSRange.h"
#include "platform/ui/text/NSAttributedString.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Lays attributed text out in lines without drawing, for label sizes and
// bounding rectangles. Lines break where ICU's line-break rules allow (after
// spaces, between Hangul syllables and ideographs, at hard breaks); a word
// wider than the width is broken between characters; char-wrapping mode
// breaks anywhere. Trailing spaces do not count toward a line's width. Each
// line is as tall as its tallest font's line height (times the paragraph's
// line-height multiple, within its minimum and maximum); the paragraph's
// line spacing goes between lines, its paragraph spacing after a hard break.
// Character advances come from TextMetrics::current(), plus the kern after
// every character. Attributes missing from the text use the defaults given.
// Pure and deterministic; main thread only (the metric is process-wide).
class TextMeasurer {
public:
    struct Line {
        NSRange range;  // UTF-16, including trailing spaces and the break
        CGFloat width = 0;
        CGFloat height = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Layout {
        std::vector<Line> lines;
        CGSize size;  // exact, not rounded
        bool truncated = false;  // text remained after the last allowed line
        // Where each line starts: the x of its slot, the y of its top.
        std::vector<CGPoint> origins;
    };
    // Where one line may go: its left edge and the width it may fill (0 or
    // less: unlimited).
    struct LineSlot {
        CGFloat x = 0;
        CGFloat width = 0;
    };
    // Asked before each line with the y of its top and the line height of
    // its first character; may move the line down (y is in-out) and gives
    // none when there is no room left, which ends the layout there.
    using SlotProvider = std::function<std::optional<LineSlot>(CGFloat& y, CGFloat lineHeight)>;
    struct Defaults {
        UIFont font = UIFont::systemFont(17);
        NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    };

    // `width` <= 0 means unlimited; `maximumLines` 0 means unlimited.
    static Layout layout(const NSAttributedString& text, CGFloat width, int maximumLines, const Defaults& defaults);
    // A layout with what taking it up again after an edit needs
    // (TextLayoutCache keeps one); `layout` is what layout() gives.
    struct Resumable {
        Layout layout;
        // Per line: whether it starts where the line rules let a line
        // break (the first line does), not inside a word cut to fit.
        std::vector<bool> startsAtBreak;
        // Per line: the right-most edge of it and of every line before it.
        std::vector<CGFloat> rightEdges;
    };
    // Lays `text` out into `resumable`, keeping its first `keptLines` lines
    // and going on from the start of the next one (inside a word cut to
    // fit, it goes on cutting that word). The caller vouches that the kept
    // lines, the start of the next and every break decision they rest on
    // are still what the text gives at this width (else it keeps none); a
    // layout to keep from is one this made.
    static void layout(const NSAttributedString& text, CGFloat width, int maximumLines, const Defaults& defaults,
                       Resumable& resumable, std::size_t keptLines);
    static Layout layout(const NSAttributedString& text, CGFloat width, int maximumLines = 0) {
        return layout(text, width, maximumLines, Defaults{});
    }
    // The same rules with a slot per line, for text that flows around
    // obstacles; the size's width is the widest line's right edge.
    static Layout layout(const NSAttributedString& text, const SlotProvider& slots, int maximumLines,
                         const Defaults& defaults);

    // The advance of every UTF-16 unit, kern included (0 for the low half
    // of a pair and for line breaks), by the same rules as layout.
    static std::vector<CGFloat> advances(const NSAttributedString& text, const Defaults& defaults);

    // The phone's boundingRect(with:options: .usesLineFragmentOrigin,
    // attributes:): the size of the text laid out within `size.width`
    // (unlimited when 0 or less), rounded up to whole points; the height is
    // not cut to `size.height`.
    static CGRect boundingRect(const NSAttributedString& text, CGSize size);
    static CGRect boundingRect(std::string_view text, CGSize size, const NSAttributes& attributes);
};
