#pragma once

#include "platform/ui/text/UIFont.h"

#include <memory>

// The per-character measure every text size in the UI comes from. There are
// no glyphs, so the default is a rule, chosen to be deterministic and close
// enough to the phone for layout decisions:
//   - East Asian Width wide or fullwidth (Hangul, CJK, most emoji): 1.0 × size;
//   - everything else that shows: 0.5 × size (ambiguous counts as narrow);
//   - line breaks, other controls, combining and enclosing marks, format
//     characters (zero-width joiner, …): 0;
//   - line height: the font's, ceil(1.2 × size).
// Tests install their own metric to hit a threshold exactly; install(nullptr)
// puts the default back. Main thread only.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual CGFloat advance(char32_t character, const UIFont& font) const;
    virtual CGFloat lineHeight(const UIFont& font) const { return font.lineHeight(); }

    static const TextMetrics& current();
    static void install(std::shared_ptr<TextMetrics> metrics);
    // Grows with every install, so that a layout kept for later can tell
    // it was measured with another metric.
    static int generation();
};
