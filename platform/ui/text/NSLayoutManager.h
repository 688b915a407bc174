#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/NSRange.h"
#include "platform/foundation/values/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

class NSTextContainer;
class NSTextStorage;

// Lays its text storage out in its text containers and answers where the
// glyphs went. There are no fonts' glyphs here: one glyph is one UTF-16
// code unit of the storage, so glyph and character indexes are the same
// numbers. A glyph range widened to whole characters never splits a
// surrogate pair; the low half of a pair is a glyph with no width.
//
// Layout follows TextMeasurer (advances, line heights, ICU line breaks) with
// one line fragment per line: a line spans the container's width, less the
// parts covered by exclusion paths at its height; it takes the left-most
// free part wider than twice the padding, and when none is free it moves
// below the exclusion in its way. The padding is kept at both ends of the
// part. Lines stop at the container's line limit or at its bottom; glyphs
// past that are not laid out and lie in no container. Text goes into the
// first container only; further containers stay empty.
//
// Layout is made lazily when asked and kept until the storage changes, a
// container changes or invalidateLayout is called. Coordinates are the
// container's. Out-of-range indexes and ranges are clamped, never fatal.
// Main thread only.
class NSLayoutManager : public Object {
public:
    NSLayoutManager();
    ~NSLayoutManager() override;

    std::shared_ptr<NSTextStorage> textStorage() const { return storage_.lock(); }
    const std::vector<std::shared_ptr<NSTextContainer>>& textContainers() const { return containers_; }
    void addTextContainer(const std::shared_ptr<NSTextContainer>& container);

    std::int64_t numberOfGlyphs() const;
    // The glyphs of a character range; `actualCharacterRange` receives the
    // range widened to whole characters.
    NSRange glyphRange(NSRange characterRange, NSRange* actualCharacterRange = nullptr) const;
    NSRange characterRange(NSRange glyphRange, NSRange* actualGlyphRange = nullptr) const;
    std::int64_t characterIndexForGlyph(std::int64_t glyphIndex) const;
    std::int64_t glyphIndexForCharacter(std::int64_t characterIndex) const;

    // The glyphs laid out in the container (from 0; empty for any container
    // but the first).
    NSRange glyphRange(const NSTextContainer& container);
    // The union of the glyphs' boxes (line height tall, advance wide) in the
    // container; an empty range gives a zero-width box where it would stand;
    // glyphs not laid out add nothing (all of them: the zero rectangle).
    CGRect boundingRect(NSRange glyphRange, const NSTextContainer& container);
    // The glyph nearest the point: on the nearest line, the glyph under x
    // (the first or last of the line beyond its ends; a line's closing break
    // is never chosen unless the line has nothing else). `fraction` gets how
    // far across that glyph x lies, 0...1. 0 with no glyphs laid out.
    std::int64_t glyphIndex(CGPoint point, const NSTextContainer& container, CGFloat* fraction = nullptr);
    // The box of the line fragments used, padding included.
    CGRect usedRect(const NSTextContainer& container);

    void invalidateLayout(NSRange characterRange, NSRange* actualCharacterRange = nullptr);
    void ensureLayout(const NSTextContainer& container);
    // How many times the layout was made; lets a test see the cache at work.
    int layoutPasses() const { return passes_; }

private:
    friend class NSTextStorage;
    friend class NSTextContainer;
    struct Line;
    struct Layout;
    const Layout* layoutFor(const NSTextContainer& container);
    void invalidateAll() { valid_ = false; }
    std::int64_t length() const;

    std::weak_ptr<NSTextStorage> storage_;
    std::vector<std::shared_ptr<NSTextContainer>> containers_;
    std::unique_ptr<Layout> layout_;
    bool valid_ = false;
    int passes_ = 0;
};
