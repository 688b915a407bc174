#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UIView.h"

#include <optional>
#include <string>

// A text label. The plain text and the attributed text are one: setting the
// text makes an attributed text in the label's font, colour and alignment;
// setting an attributed text sets the plain text to its characters; reading
// either gives none when none was set. Setting the font, colour or
// alignment on a label with attributed text applies it over the whole text,
// as on the phone. Sizes come from the text measurer (TextMeasurer.h) and
// depend on numberOfLines (0 = unlimited) and preferredMaxLayoutWidth.
// The text is measured once per width and line limit until it, its font or
// its line breaking changes, so the passes that read a label's size (a
// fit, a layout at the fitted frame) measure it once between them; a new
// line breaking or alignment moves its layout revision (UIView.h), as a
// new text, font or line limit does by invalidating its intrinsic size.
// Main thread only.
class UILabel : public UIView {
public:
    // Takes no touches until told to, as on the phone: a finger goes to what holds it.
    UILabel() { setUserInteractionEnabled(false); }
    explicit UILabel(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }

    const std::optional<std::string>& text() const { return text_; }
    virtual void setText(std::optional<std::string> text);
    const std::optional<NSAttributedString>& attributedText() const { return attributed_; }
    virtual void setAttributedText(std::optional<NSAttributedString> text);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    int numberOfLines() const { return numberOfLines_; }
    virtual void setNumberOfLines(int lines);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    virtual void setPreferredMaxLayoutWidth(CGFloat width);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    const std::optional<UIColor>& highlightedTextColor() const { return highlightedTextColor_; }
    void setHighlightedTextColor(std::optional<UIColor> color) { highlightedTextColor_ = std::move(color); }
    // What ends a text cut at the line limit instead of the ellipsis; none
    // keeps the ellipsis.
    const std::optional<NSAttributedString>& truncationToken() const { return truncationToken_; }
    void setTruncationToken(std::optional<NSAttributedString> token) { truncationToken_ = std::move(token); }
    // Whether the text needs more lines than the label shows at that width.
    bool isTruncated(CGFloat width) const;
    bool adjustsFontSizeToFitWidth = false;
    CGFloat minimumScaleFactor = 0;

    // The text as it would be laid out: the attributed text, or an empty one.
    NSAttributedString textForLayout() const;
    // The rectangle the text occupies inside `bounds`, at most `lines` lines
    // (0 = unlimited), its origin at the bounds' origin.
    virtual CGRect textRect(const CGRect& bounds, int limitedToNumberOfLines) const;
    // Where the text would be drawn; recorded for tests (lastDrawnTextRectForTesting).
    virtual void drawText(const CGRect& rect);
    std::optional<CGRect> lastDrawnTextRectForTesting() const { return lastDrawn_; }
    void draw(const CGRect& rect) override { drawText(rect); }

    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;

    // How many times this label's text was measured (not answered from
    // what it measured before).
    int measurementCountForTesting() const { return measurements_; }

private:
    void textChanged();
    // The text's size wrapped at `wrapWidth` (0: not wrapped) within `lines`
    // lines, rounded up to whole points; the last two asked are kept, each
    // with the text metric's generation it was measured under.
    CGSize measuredTextSize(CGFloat wrapWidth, int lines) const;
    void forgetMeasurements() const { measured_[0].valid = measured_[1].valid = false; }

    struct Measurement {
        bool valid = false;
        CGFloat wrapWidth = 0;
        int lines = 0;
        int metrics = 0;
        CGSize size;
    };
    mutable Measurement measured_[2];
    mutable int measurements_ = 0;

    std::optional<std::string> text_;
    std::optional<NSAttributedString> attributed_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::darkText();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    CGFloat preferredMaxLayoutWidth_ = 0;
    bool enabled_ = true;
    bool highlighted_ = false;
    std::optional<UIColor> highlightedTextColor_;
    std::optional<CGRect> lastDrawn_;
    std::optional<NSAttributedString> truncationToken_;
};
