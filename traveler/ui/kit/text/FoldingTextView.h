#pragma once

#include "platform/foundation/NSRange.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UITextView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// A read-only text view that folds a long text to maximumNumberOfLines
// lines with a tappable read-more suffix (by default "... " and a light-grey
// "more") at the end of the last kept line; a tap on it unfolds the whole
// text, followed by the read-less suffix when one is set, whose tap folds
// again. After each fold or unfold whose natural height differs from the
// last one reported, onSizeChange tells the hosting cell.
//
// The full text survives every fold in the original text; the text storage
// holds only what is shown. Positions count in UTF-16 units, as the text
// storage does, and a cut always falls on a grapheme cluster boundary, so a
// fold never splits an emoji, a surrogate pair or a letter and its marks.
// Touches over ordinary text pass to the views behind. make() runs the
// set-up. Main thread only.
class FoldingTextView : public UITextView {
public:
    static std::shared_ptr<FoldingTextView> make(const CGRect& frame = {});
    using UITextView::UITextView;

    std::function<void(FoldingTextView&)> onSizeChange = [](FoldingTextView&) {};
    int maximumNumberOfLines() const { return maximumNumberOfLines_; }
    void setMaximumNumberOfLines(int lines);
    const std::optional<NSAttributedString>& attributedReadMoreText() const { return readMore_; }
    void setAttributedReadMoreText(std::optional<NSAttributedString> text);
    const std::optional<NSAttributedString>& attributedReadLessText() const { return readLess_; }
    void setAttributedReadLessText(std::optional<NSAttributedString> text);
    std::optional<std::string> readMoreText() const;
    void setReadMoreText(std::optional<std::string> text);
    std::optional<std::string> readLessText() const;
    void setReadLessText(std::optional<std::string> text);
    bool shouldTrim() const { return shouldTrim_; }
    void setShouldTrim(bool trim);
    UIEdgeInsets readMoreTextPadding{};
    UIEdgeInsets readLessTextPadding{};

    // The full text; the next layout pass folds or unfolds it.
    void setText(std::optional<std::string> text);
    void setAttributedText(std::optional<NSAttributedString> text);
    const std::optional<NSAttributedString>& originalAttributedText() const { return original_; }

    virtual void setupDefaults();
    // After a change of width or exclusion paths: the next layout pass puts
    // the full text back and folds it anew.
    void setNeedsUpdateTrim();
    void showLessText();
    void showMoreText();
    bool needsTrim() const { return shouldTrim_ && readMoreText().has_value(); }

    void layoutSubviews() override;
    CGSize intrinsicContentSize() const override;
    std::shared_ptr<UIView> hitTest(CGPoint point) override;
    // A touch lifted at `location`: over the read-more suffix unfolds, over
    // the read-less suffix folds.
    void touchesEnded(CGPoint location);

    // The suffix a tap at the point hits: false = read more (unfold), true =
    // read less (fold), none = neither.
    std::optional<bool> pointIsInReadMoreOrReadLessTextRange(CGPoint point);
    NSRange rangeToReplaceWithReadMoreText();
    std::int64_t characterIndexBeforeTrim(NSRange rangeThatFits);

private:
    NSAttributedString withDefaultAttributes(const std::string& text) const;
    void invokeOnSizeChangeIfNeeded();
    CGFloat intrinsicContentHeight() const { return intrinsicContentSize().height; }
    std::int64_t originalTextLength() const { return original_ ? original_->length() : 0; }
    NSRange readMoreTextRange();
    NSRange readLessTextRange() const;
    NSRange characterRangeThatFits() const;
    CGRect boundingRect(NSRange characterRange) const;
    std::optional<std::int64_t> charIndexForPointInGlyphRect(CGPoint point) const;
    bool pointIsInTextRange(CGPoint point, NSRange range, const UIEdgeInsets& padding) const;

    int maximumNumberOfLines_ = 0;
    std::optional<NSAttributedString> readMore_;
    std::optional<NSAttributedString> readLess_;
    bool shouldTrim_ = false;
    std::optional<CGFloat> cachedIntrinsicContentHeight_;
    bool needsUpdateTrim_ = false;
    int originalMaximumNumberOfLines_ = 0;
    std::optional<NSAttributedString> original_;
};
