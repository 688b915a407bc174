#pragma once

#include "platform/foundation/values/NSRange.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UIScrollView.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class UITextView;

// What a text view asks and tells its delegate, besides the scroll view's.
class UITextViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(UITextView& textView) {
        (void)textView;
        return true;
    }
    virtual void textViewDidBeginEditing(UITextView& textView) { (void)textView; }
    virtual bool textViewShouldEndEditing(UITextView& textView) {
        (void)textView;
        return true;
    }
    virtual void textViewDidEndEditing(UITextView& textView) { (void)textView; }
    // `range` counts UTF-16 units of the current text.
    virtual bool shouldChangeTextIn(UITextView& textView, NSRange range, const std::string& replacement) {
        (void)textView, (void)range, (void)replacement;
        return true;
    }
    virtual void textViewDidChange(UITextView& textView) { (void)textView; }
    virtual void textViewDidChangeSelection(UITextView& textView) { (void)textView; }
};

class NSTextContainer;
class NSTextStorage;
class NSLayoutManager;
class TextLayoutCache;

// A multi-line text view, a scroll view of its text. Editing follows the
// text field's pattern: first-responder status asked of and told to the
// delegate (which is weak and also hears scroll events); text set in code
// changes silently; the harness types through simulateTyping / replace /
// deleteBackward, which need an editable view, ask shouldChangeTextIn with
// the UTF-16 range and, when accepted, apply the change and tell did-change.
// A delegate may set the text (and the selection) while it is asked and
// still accept: the keyboard then puts the replacement at the selection the
// view has after the answer, as the phone's does, so typing over a text
// shown as a placeholder leaves just what was typed. Main thread only.
//
// The text lives in the text storage of its text system (NSTextStorage.h,
// NSLayoutManager.h, NSTextContainer.h): what is set as text shows up there
// and an edit of the storage is what the view shows. Plain text takes the
// view's font and colour as they are when it is read. The view's own text
// container is as wide as the bounds less the inset's left and right, and of
// unlimited height; a container given at construction keeps its size and,
// when already joined to a layout manager and storage, brings them along.
class UITextView : public UIScrollView {
public:
    UITextView();
    explicit UITextView(const CGRect& frame);
    UITextView(const CGRect& frame, std::shared_ptr<NSTextContainer> textContainer);
    ~UITextView() override;

    void setDelegate(std::weak_ptr<UITextViewDelegate> delegate);
    std::shared_ptr<UITextViewDelegate> delegate() const { return textDelegate_.lock(); }

    std::string text() const;
    void setText(std::optional<std::string> text);
    // Whether the view holds any text, without reading it out.
    bool hasText() const { return length() > 0; }
    // The text's length in UTF-16 units once `range` is replaced by
    // `replacement`, or nothing when the range does not fit the text (as
    // text::replacingCharacters(text(), range, replacement) would answer),
    // found without copying the text.
    std::optional<std::int64_t> lengthAfterReplacing(NSRange range, const std::string& replacement) const;
    // The characters (grapheme clusters) of the text, kept up to date edit
    // by edit rather than counted from the start every time.
    std::size_t characterCount() const;
    NSAttributedString attributedText() const;
    void setAttributedText(std::optional<NSAttributedString> text);

    std::optional<UIFont> font = UIFont::systemFont(12);
    std::optional<UIColor> textColor = UIColor::black();
    NSTextAlignment textAlignment = NSTextAlignment::natural;
    const UIEdgeInsets& textContainerInset() const { return inset_; }
    void setTextContainerInset(const UIEdgeInsets& inset);
    NSTextContainer& textContainer() const { return *container_; }
    NSLayoutManager& layoutManager() const;
    NSTextStorage& textStorage() const;
    bool isEditable = true;
    bool isSelectable = true;

    NSRange selectedRange() const { return selected_; }
    void setSelectedRange(NSRange range);
    bool isEditing() const { return editing_; }

    bool canBecomeFirstResponder() const override { return isEditable; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Harness: the keyboard inserts at the selection, or replaces a range.
    bool simulateTyping(const std::string& text);
    bool replace(NSRange range, const std::string& text);
    // The delete key: removes the selection, else the character (a whole
    // grapheme cluster, so both halves of a surrogate pair and every part of
    // a flag) before the caret; with neither it asks nothing and is false.
    bool deleteBackward();

    // The last change typed (simulateTyping, replace, deleteBackward): the
    // UTF-16 range it replaced, what it put there, and the text storage's
    // edit count just before and just after it. A reader that keeps its own
    // copy of the text, made at `editsBefore`, applies this edit to it
    // instead of reading the whole text again at every key.
    struct TypedEdit {
        NSRange range;
        std::string replacement;
        int editsBefore = 0;
        int editsAfter = 0;
    };
    const std::optional<TypedEdit>& lastTypedEdit() const { return lastEdit_; }

    // The text laid out at the width, plus the container inset and padding.
    CGSize sizeThatFits(CGSize size) const override;

protected:
    void boundsDidChange(const CGRect& old) override;

private:
    void trackWidth();
    void refreshPlainText() const;
    std::int64_t length() const;

    std::weak_ptr<UITextViewDelegate> textDelegate_;
    UIEdgeInsets inset_{8, 0, 8, 0};
    std::shared_ptr<NSTextContainer> container_;
    std::shared_ptr<NSLayoutManager> manager_;
    std::shared_ptr<NSTextStorage> storage_;
    bool ownsContainer_ = true;
    // What sizeThatFits laid out last, taken up again after an edit.
    std::unique_ptr<TextLayoutCache> fitting_;
    // The storage's edit count when it last held plain text set here; the
    // text is plain while the count is unchanged.
    mutable std::optional<int> plainEdit_;
    NSRange selected_;
    bool editing_ = false;
    std::optional<TypedEdit> lastEdit_;
};
