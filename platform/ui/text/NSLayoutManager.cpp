#include "platform/ui/text/NSLayoutManager.h"

#include "platform/ui/text/NSTextContainer.h"
#include "platform/ui/text/NSTextStorage.h"
#include "platform/ui/text/TextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <limits>

struct NSLayoutManager::Line {
    NSRange range;
    CGPoint origin;  // of the first glyph, padding excluded
    CGFloat height = 0;
    CGFloat padding = 0;
    CGFloat width = 0;  // without trailing white space
};

struct NSLayoutManager::Layout {
    const NSTextContainer* container = nullptr;
    std::vector<Line> lines;
    std::vector<CGFloat> advances;
    std::u16string text;
};

namespace {
bool isHigh(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLow(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// The free parts of [0, width) at a band after taking out the exclusions.
std::vector<std::pair<CGFloat, CGFloat>> freeParts(CGFloat width, CGFloat top, CGFloat bottom,
                                                    const std::vector<UIBezierPath>& exclusions, CGFloat& lowestBlock) {
    std::vector<std::pair<CGFloat, CGFloat>> parts{{0, width}};
    lowestBlock = std::numeric_limits<CGFloat>::infinity();
    for (const auto& path : exclusions) {
        const CGRect r = path.bounds();
        if (r.isEmpty() || !(r.minY() < bottom && r.maxY() > top)) continue;
        lowestBlock = std::min(lowestBlock, r.maxY());
        std::vector<std::pair<CGFloat, CGFloat>> next;
        for (const auto& [a, b] : parts) {
            if (r.maxX() <= a || r.minX() >= b) {
                next.emplace_back(a, b);
                continue;
            }
            if (r.minX() > a) next.emplace_back(a, r.minX());
            if (r.maxX() < b) next.emplace_back(r.maxX(), b);
        }
        parts = std::move(next);
    }
    return parts;
}
}  // namespace

NSLayoutManager::NSLayoutManager() = default;
NSLayoutManager::~NSLayoutManager() = default;

void NSLayoutManager::addTextContainer(const std::shared_ptr<NSTextContainer>& container) {
    if (!container || std::find(containers_.begin(), containers_.end(), container) != containers_.end()) return;
    if (auto other = container->layoutManager()) {
        auto& list = other->containers_;
        list.erase(std::remove(list.begin(), list.end(), container), list.end());
        other->invalidateAll();
    }
    containers_.push_back(container);
    container->manager_ = std::static_pointer_cast<NSLayoutManager>(shared_from_this());
    invalidateAll();
}

std::int64_t NSLayoutManager::length() const {
    auto s = storage_.lock();
    return s ? s->length() : 0;
}

std::int64_t NSLayoutManager::numberOfGlyphs() const { return length(); }

namespace {
// The range clamped to [0, n) and widened so that it splits no pair.
NSRange wholeCharacters(NSRange range, const std::u16string& text) {
    const auto n = static_cast<std::int64_t>(text.size());
    std::int64_t a = std::clamp<std::int64_t>(range.location, 0, n);
    std::int64_t b = std::clamp<std::int64_t>(range.length > 0 ? a + range.length : a, a, n);
    const bool empty = b == a;
    if (a > 0 && a < n && isLow(text[static_cast<std::size_t>(a)]) && isHigh(text[static_cast<std::size_t>(a - 1)])) --a;
    if (empty) return {a, 0};
    if (b > 0 && b < n && isLow(text[static_cast<std::size_t>(b)]) && isHigh(text[static_cast<std::size_t>(b - 1)])) ++b;
    return {a, b - a};
}
}  // namespace

NSRange NSLayoutManager::glyphRange(NSRange characterRange, NSRange* actualCharacterRange) const {
    auto s = storage_.lock();
    const NSRange r = wholeCharacters(characterRange, s ? s->attributedString().utf16() : std::u16string());
    if (actualCharacterRange) *actualCharacterRange = r;
    return r;
}

NSRange NSLayoutManager::characterRange(NSRange glyphRange, NSRange* actualGlyphRange) const {
    auto s = storage_.lock();
    const NSRange r = wholeCharacters(glyphRange, s ? s->attributedString().utf16() : std::u16string());
    if (actualGlyphRange) *actualGlyphRange = r;
    return r;
}

std::int64_t NSLayoutManager::characterIndexForGlyph(std::int64_t glyphIndex) const {
    return std::clamp<std::int64_t>(glyphIndex, 0, length());
}

std::int64_t NSLayoutManager::glyphIndexForCharacter(std::int64_t characterIndex) const {
    return std::clamp<std::int64_t>(characterIndex, 0, length());
}

void NSLayoutManager::invalidateLayout(NSRange characterRange, NSRange* actualCharacterRange) {
    // Layout is remade whole, so every range widens to the whole text.
    (void)characterRange;
    if (actualCharacterRange) *actualCharacterRange = {0, length()};
    invalidateAll();
}

void NSLayoutManager::ensureLayout(const NSTextContainer& container) { (void)layoutFor(container); }

const NSLayoutManager::Layout* NSLayoutManager::layoutFor(const NSTextContainer& container) {
    if (containers_.empty() || containers_.front().get() != &container) return nullptr;
    if (valid_ && layout_) return layout_.get();
    auto storage = storage_.lock();
    auto layout = std::make_unique<Layout>();
    layout->container = &container;
    valid_ = true;
    ++passes_;
    if (!storage) {
        layout_ = std::move(layout);
        return layout_.get();
    }
    const NSAttributedString& text = storage->attributedString();
    layout->text = text.utf16();
    TextMeasurer::Defaults defaults;
    defaults.font = UIFont::systemFont(12);  // text with no font shows in the text view's default
    defaults.lineBreakMode = container.lineBreakMode();
    layout->advances = TextMeasurer::advances(text, defaults);

    const CGSize size = container.size();
    const bool boundedWidth = size.width > 0 && std::isfinite(size.width);
    const bool boundedHeight = size.height > 0 && std::isfinite(size.height);
    const CGFloat padding = container.lineFragmentPadding();
    const auto& exclusions = container.exclusionPaths();
    std::vector<CGFloat> paddings;
    const auto slots = [&](CGFloat& y, CGFloat lineHeight) -> std::optional<TextMeasurer::LineSlot> {
        for (;;) {
            if (boundedHeight && y + lineHeight > size.height + 1e-9) return std::nullopt;
            if (!boundedWidth) return TextMeasurer::LineSlot{padding, 0};
            CGFloat lowest = 0;
            const auto parts = freeParts(size.width, y, y + lineHeight, exclusions, lowest);
            for (const auto& [a, b] : parts) {
                if (b - a > 2 * padding) return TextMeasurer::LineSlot{a + padding, b - a - 2 * padding};
            }
            if (!std::isfinite(lowest) || lowest <= y) return std::nullopt;
            y = lowest;
        }
    };
    const auto laid = TextMeasurer::layout(text, slots, container.maximumNumberOfLines(), defaults);
    for (std::size_t k = 0; k < laid.lines.size(); ++k) {
        layout->lines.push_back({laid.lines[k].range, laid.origins[k], laid.lines[k].height, padding,
                                 laid.lines[k].width});
    }
    layout_ = std::move(layout);
    return layout_.get();
}

NSRange NSLayoutManager::glyphRange(const NSTextContainer& container) {
    const Layout* l = layoutFor(container);
    if (!l || l->lines.empty()) return {0, 0};
    return {0, l->lines.back().range.upperBound()};
}

CGRect NSLayoutManager::boundingRect(NSRange glyphRange, const NSTextContainer& container) {
    const Layout* l = layoutFor(container);
    if (!l || l->lines.empty()) return CGRect::zero();
    const NSRange r = wholeCharacters(glyphRange, l->text);
    bool any = false;
    CGFloat x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const auto add = [&](CGFloat a, CGFloat top, CGFloat b, CGFloat bottom) {
        if (!any) {
            x0 = a, y0 = top, x1 = b, y1 = bottom;
            any = true;
            return;
        }
        x0 = std::min(x0, a), y0 = std::min(y0, top), x1 = std::max(x1, b), y1 = std::max(y1, bottom);
    };
    for (const auto& line : l->lines) {
        const std::int64_t from = std::max(r.location, line.range.location);
        const std::int64_t to = std::min(r.upperBound(), line.range.upperBound());
        const bool emptyHere = r.length == 0 && r.location >= line.range.location &&
                               (r.location < line.range.upperBound() || &line == &l->lines.back());
        if (from >= to && !emptyHere) continue;
        CGFloat x = line.origin.x;
        for (std::int64_t i = line.range.location; i < from; ++i) x += l->advances[static_cast<std::size_t>(i)];
        CGFloat w = 0;
        for (std::int64_t i = from; i < to; ++i) w += l->advances[static_cast<std::size_t>(i)];
        add(x, line.origin.y, x + w, line.origin.y + line.height);
        if (r.length == 0) break;
    }
    if (!any) return CGRect::zero();
    return {x0, y0, x1 - x0, y1 - y0};
}

std::int64_t NSLayoutManager::glyphIndex(CGPoint point, const NSTextContainer& container, CGFloat* fraction) {
    if (fraction) *fraction = 0;
    const Layout* l = layoutFor(container);
    if (!l || l->lines.empty()) return 0;
    // The nearest line: the one whose band holds y, else the closest band.
    const Line* best = &l->lines.front();
    CGFloat bestDistance = std::numeric_limits<CGFloat>::infinity();
    for (const auto& line : l->lines) {
        const CGFloat top = line.origin.y, bottom = line.origin.y + line.height;
        const CGFloat d = point.y < top ? top - point.y : point.y >= bottom ? point.y - bottom : 0;
        if (d < bestDistance) {
            bestDistance = d;
            best = &line;
        }
    }
    std::int64_t first = best->range.location;
    std::int64_t last = best->range.upperBound();  // one past
    // A closing break is no place to put a point when the line has more.
    while (last - 1 > first) {
        const char16_t c = l->text[static_cast<std::size_t>(last - 1)];
        if (c != u'\n' && c != u'\r' && c != 0x2028 && c != 0x2029 && c != 0x85) break;
        --last;
    }
    CGFloat x = best->origin.x;
    std::int64_t chosen = first;
    for (std::int64_t i = first; i < last; ++i) {
        if (i > first && isLow(l->text[static_cast<std::size_t>(i)]) && isHigh(l->text[static_cast<std::size_t>(i - 1)])) {
            continue;
        }
        std::int64_t end = i + 1;
        CGFloat w = l->advances[static_cast<std::size_t>(i)];
        if (end < last && isHigh(l->text[static_cast<std::size_t>(i)]) && isLow(l->text[static_cast<std::size_t>(end)])) {
            w += l->advances[static_cast<std::size_t>(end)];
        }
        chosen = i;
        if (point.x < x + w || end >= last) {
            if (fraction) *fraction = w > 0 ? std::clamp((point.x - x) / w, 0.0, 1.0) : 0;
            return chosen;
        }
        x += w;
    }
    return chosen;
}

CGRect NSLayoutManager::usedRect(const NSTextContainer& container) {
    const Layout* l = layoutFor(container);
    if (!l || l->lines.empty()) return CGRect::zero();
    CGFloat x0 = std::numeric_limits<CGFloat>::infinity(), x1 = 0, y1 = 0;
    for (const auto& line : l->lines) {
        x0 = std::min(x0, line.origin.x - line.padding);
        x1 = std::max(x1, line.origin.x + line.width + line.padding);
        y1 = std::max(y1, line.origin.y + line.height);
    }
    return {x0, 0, x1 - x0, y1};
}
