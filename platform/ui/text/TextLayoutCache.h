#pragma once

#include "platform/ui/text/TextMeasurer.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class NSTextStorage;

// The layout of one text storage at one width, kept between questions and,
// after the text is edited, made again only from a line or two before the
// first edited unit: lines before it stand as they were. What it answers is
// always what TextMeasurer::layout gives for the whole text now; it only
// spares the work. A text view typing at the end of a long text thus lays
// out its last lines, not all of them, at every keystroke.
//
// Lines are kept only where no line rule could reach from the edit back to
// them, some code points before the edit (combining marks not counted;
// scripts broken by dictionary, such as Thai, push the mark back past their
// run): the last line starting before that mark is laid out again, and the
// one before it too when the last starts at a break, since the word there
// decided where the line before ended. A line that starts inside a word too
// wide for a line is taken up again inside it, so a long address, a token
// or digits without a space cost no more per key than words do. Anything
// else — another width, font, break mode, line limit, metric or storage,
// edits too many to know — lays out anew.
// Main thread only.
class TextLayoutCache {
public:
    const TextMeasurer::Layout& layout(const NSTextStorage& storage, CGFloat width, int maximumLines,
                                       const TextMeasurer::Defaults& defaults);

    // How many lines the last layout kept from the one before; lets a test
    // see that the cache is used.
    std::size_t lastKeptLines() const { return lastKept_; }

private:
    std::size_t linesToKeep(const std::u16string& units, std::int64_t unchanged) const;

    TextMeasurer::Resumable kept_;
    const NSTextStorage* storage_ = nullptr;
    std::optional<int> edit_;
    CGFloat width_ = 0;
    int maximumLines_ = 0;
    std::optional<UIFont> font_;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byWordWrapping;
    int metrics_ = 0;
    std::size_t lastKept_ = 0;
};
