/*
 * Keeps plain and attributed text in step and answers size questions from a small cache of
 * measurements. Each setter updates the label's own value, rewrites the attributed text where
 * needed, then drops measurements, layout or drawing according to what the change affects. Sizes
 * flow from intrinsicContentSize() through sizeThatFits() and textRect() to measuredTextSize(),
 * the only one that reads or fills the cache.
 */
#include "platform/ui/views/UILabel.h"

#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/text/TextMetrics.h"

#include <cmath>
#include <limits>

void UILabel::setText(std::optional<std::string> text) {
    text_ = std::move(text);
    if (!text_) {
        attributed_.reset();
    } else {
        NSParagraphStyle style;
        style.alignment = alignment_;
        style.lineBreakMode = lineBreakMode_;
        NSAttributes attrs{{std::string(NSAttributedStringKey::font), font_},
                           {std::string(NSAttributedStringKey::foregroundColor), textColor_}};
        // With natural alignment the text carries no paragraph style, and the line breaking
        // reaches the measurer only through the defaults in measuredTextSize().
        if (alignment_ != NSTextAlignment::natural) attrs.emplace(NSAttributedStringKey::paragraphStyle, style);
        attributed_ = NSAttributedString(*text_, attrs);
    }
    textChanged();
}

void UILabel::setAttributedText(std::optional<NSAttributedString> text) {
    // The label's font_ and textColor_ stay as they were; font_ still goes to the measurer as the
    // default font.
    attributed_ = std::move(text);
    if (attributed_) {
        text_ = attributed_->string();
    } else {
        text_.reset();
    }
    textChanged();
}

void UILabel::textChanged() {
    forgetMeasurements();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setFont(const UIFont& font) {
    font_ = font;
    // An empty text has no range to attribute, but font_ is kept for the next setText().
    if (attributed_ && !attributed_->empty()) {
        NSMutableAttributedString copy(*attributed_);
        copy.addAttribute(NSAttributedStringKey::font, font, copy.fullRange());
        attributed_ = copy;
    }
    textChanged();
}

void UILabel::setTextColor(const UIColor& color) {
    textColor_ = color;
    if (attributed_ && !attributed_->empty()) {
        NSMutableAttributedString copy(*attributed_);
        copy.addAttribute(NSAttributedStringKey::foregroundColor, color, copy.fullRange());
        attributed_ = copy;
    }
    // Colour does not affect size, so the kept measurements and the layout stay valid.
    setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    forgetMeasurements();
    layoutInputsChanged();
    if (attributed_ && !attributed_->empty()) {
        // Each paragraph keeps its other settings.
        NSMutableAttributedString copy(*attributed_);
        // The edits are collected first and made after the enumeration, so the runs do not change
        // while they are being walked. A stretch without a paragraph style gets a default one with
        // the new alignment.
        std::vector<std::pair<NSRange, NSParagraphStyle>> edits;
        copy.enumerateAttribute(NSAttributedStringKey::paragraphStyle, copy.fullRange(),
                                [&](const NSAttributeValue* value, NSRange range) {
                                    const auto* p = value ? std::get_if<NSParagraphStyle>(value) : nullptr;
                                    NSParagraphStyle style = p ? *p : NSParagraphStyle{};
                                    style.alignment = alignment;
                                    edits.emplace_back(range, style);
                                });
        for (const auto& [range, style] : edits) copy.addAttribute(NSAttributedStringKey::paragraphStyle, style, range);
        attributed_ = copy;
    }
    setNeedsDisplay();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    lineBreakMode_ = mode;
    forgetMeasurements();
    layoutInputsChanged();
}

void UILabel::setNumberOfLines(int lines) {
    // A negative count becomes 0, meaning unlimited. The measurements need no clearing, because
    // the line limit is part of what a kept size is matched on.
    numberOfLines_ = lines < 0 ? 0 : lines;
    invalidateIntrinsicContentSize();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    preferredMaxLayoutWidth_ = width;
    invalidateIntrinsicContentSize();
}

NSAttributedString UILabel::textForLayout() const { return attributed_ ? *attributed_ : NSAttributedString(); }

CGSize UILabel::measuredTextSize(CGFloat wrapWidth, int lines) const {
    const auto unwrapped = [](CGFloat width) { return width <= 0 || std::isinf(width); };
    // A kept size counts only under the generation it was measured in, so a change of text metrics
    // makes it stale without a call to this label.
    const int metrics = TextMetrics::generation();
    // If the unwrapped size was kept as 80 wide, a request at width 200 with the same line limit
    // returns it, while one at 60 is measured anew.
    for (const auto& kept : measured_) {
        if (!kept.valid || kept.lines != lines || kept.metrics != metrics) continue;
        if (kept.wrapWidth == wrapWidth) return kept.size;
        // Text that fits unwrapped wraps nowhere narrower than it: its
        // unwrapped size stands (the intrinsic width a layout reads first).
        if (unwrapped(kept.wrapWidth) && !unwrapped(wrapWidth) && kept.size.width <= wrapWidth) return kept.size;
    }
    ++measurements_;
    TextMeasurer::Defaults defaults{font_, lineBreakMode_};
    const auto layout = TextMeasurer::layout(textForLayout(), wrapWidth, lines, defaults);
    // Rounding up keeps a frame of this size from being narrower than its text: 41.2 becomes 42.
    const CGSize size{std::ceil(layout.size.width), std::ceil(layout.size.height)};
    // The newest goes first and the older of the two drops out, so an unwrapped and a wrapped size
    // can be held together.
    measured_[1] = measured_[0];
    measured_[0] = {true, wrapWidth, lines, metrics, size};
    return size;
}

CGRect UILabel::textRect(const CGRect& bounds, int limitedToNumberOfLines) const {
    // A one-line label does not wrap: its line is the whole text, cut at the width.
    const CGFloat wrapWidth = limitedToNumberOfLines == 1 ? 0 : bounds.size.width;
    const CGSize measured = measuredTextSize(wrapWidth, limitedToNumberOfLines);
    CGFloat w = measured.width, h = measured.height;
    // A width or height of 0 or less sets no limit. A one-line text 120 wide in bounds 80 wide is
    // reported as 80.
    if (bounds.size.width > 0) w = std::min(w, bounds.size.width);
    if (bounds.size.height > 0) h = std::min(h, bounds.size.height);
    return {bounds.origin.x, bounds.origin.y, w, h};
}

void UILabel::drawText(const CGRect& rect) { lastDrawn_ = rect; }

CGSize UILabel::sizeThatFits(CGSize size) const {
    // No width given means unlimited; infinity passes through the min() in textRect() without
    // cutting anything.
    const CGFloat width = size.width > 0 ? size.width : std::numeric_limits<CGFloat>::infinity();
    const CGRect r = textRect({0, 0, width, std::numeric_limits<CGFloat>::infinity()}, numberOfLines_);
    return r.size;
}

CGSize UILabel::intrinsicContentSize() const {
    // A one-line label ignores the preferred width because it does not wrap; the 0 then becomes
    // unlimited in sizeThatFits().
    const CGFloat width = (numberOfLines_ != 1 && preferredMaxLayoutWidth_ > 0) ? preferredMaxLayoutWidth_ : 0;
    return sizeThatFits({width, 0});
}

bool UILabel::isTruncated(CGFloat width) const {
    TextMeasurer::Defaults defaults;
    defaults.font = font_;
    // Kept sizes do not record truncation, so each call lays the text out again, outside the cache
    // and its count.
    return TextMeasurer::layout(textForLayout(), width, numberOfLines_, defaults).truncated;
}
