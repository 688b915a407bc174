#include "platform/ui/controls/UITextView.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/text/NSLayoutManager.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/text/NSTextContainer.h"
#include "platform/ui/text/NSTextStorage.h"
#include "platform/ui/text/TextLayoutCache.h"
#include "platform/ui/text/TextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <limits>

UITextView::UITextView() : UITextView(CGRect::zero(), nullptr) {}

UITextView::UITextView(const CGRect& frame) : UITextView(frame, nullptr) {}

UITextView::UITextView(const CGRect& frame, std::shared_ptr<NSTextContainer> textContainer)
    : UIScrollView(frame), container_(std::move(textContainer)), fitting_(std::make_unique<TextLayoutCache>()) {
    ownsContainer_ = !container_;
    if (!container_) container_ = std::make_shared<NSTextContainer>();
    manager_ = container_->layoutManager();
    if (!manager_) {
        manager_ = std::make_shared<NSLayoutManager>();
        manager_->addTextContainer(container_);
    }
    storage_ = manager_->textStorage();
    if (!storage_) {
        storage_ = std::make_shared<NSTextStorage>();
        storage_->addLayoutManager(manager_);
    }
    plainEdit_ = storage_->length() == 0 ? std::optional<int>(storage_->editCount()) : std::nullopt;
    trackWidth();
}

UITextView::~UITextView() = default;

NSLayoutManager& UITextView::layoutManager() const {
    refreshPlainText();
    return *manager_;
}

NSTextStorage& UITextView::textStorage() const {
    refreshPlainText();
    return *storage_;
}

void UITextView::setTextContainerInset(const UIEdgeInsets& inset) {
    inset_ = inset;
    trackWidth();
}

void UITextView::boundsDidChange(const CGRect& old) {
    UIScrollView::boundsDidChange(old);
    trackWidth();
}

void UITextView::trackWidth() {
    if (!ownsContainer_) return;
    const CGFloat width = std::max<CGFloat>(0, bounds().size.width - inset_.left - inset_.right);
    if (container_->size().width == width) return;
    container_->setSize({width, std::numeric_limits<CGFloat>::max()});
}

std::int64_t UITextView::length() const { return storage_->length(); }

std::string UITextView::text() const { return storage_->string(); }

std::optional<std::int64_t> UITextView::lengthAfterReplacing(NSRange range, const std::string& replacement) const {
    if (!text::fitsUTF16(storage_->attributedString().utf16(), range)) return std::nullopt;
    return length() - range.length + text::utf16Count(replacement);
}

std::size_t UITextView::characterCount() const { return storage_->characterCount(); }

// Plain text follows the view's font and colour, whenever they were set.
void UITextView::refreshPlainText() const {
    if (!plainEdit_ || *plainEdit_ != storage_->editCount() || storage_->length() == 0) return;
    NSAttributes attrs;
    if (font) attrs.emplace(NSAttributedStringKey::font, *font);
    if (textColor) attrs.emplace(NSAttributedStringKey::foregroundColor, *textColor);
    if (storage_->attributes(0) == attrs && storage_->attributedString().runs().size() == 1) return;
    storage_->setAttributes(attrs, {0, storage_->length()});
    plainEdit_ = storage_->editCount();
}

void UITextView::setDelegate(std::weak_ptr<UITextViewDelegate> delegate) {
    textDelegate_ = delegate;
    UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
}

void UITextView::setText(std::optional<std::string> text) {
    storage_->setAttributedString(NSAttributedString(text.value_or("")));
    plainEdit_ = storage_->editCount();
    refreshPlainText();
    selected_ = {length(), 0};
    setNeedsDisplay();
}

NSAttributedString UITextView::attributedText() const {
    refreshPlainText();
    return storage_->attributedString();
}

void UITextView::setAttributedText(std::optional<NSAttributedString> text) {
    storage_->setAttributedString(text.value_or(NSAttributedString()));
    plainEdit_ = text ? std::nullopt : std::optional<int>(storage_->editCount());
    selected_ = {length(), 0};
    setNeedsDisplay();
}

void UITextView::setSelectedRange(NSRange range) {
    const std::int64_t n = length();
    const std::int64_t start = std::clamp<std::int64_t>(range.location, 0, n);
    const NSRange clamped{start, std::clamp<std::int64_t>(range.length, 0, n - start)};
    if (clamped == selected_) return;
    selected_ = clamped;
    if (auto d = delegate()) d->textViewDidChangeSelection(*this);
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto d = delegate(); d && !d->textViewShouldBeginEditing(*this)) return false;
    if (!takeFirstResponder()) return false;
    editing_ = true;
    if (auto d = delegate()) d->textViewDidBeginEditing(*this);
    // A keyboard already up stays, and the phone brings this input into
    // sight above it.
    Keyboard::scrollFirstResponderIntoSight();
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto d = delegate(); d && !d->textViewShouldEndEditing(*this)) return false;
    giveUpFirstResponder();
    editing_ = false;
    if (auto d = delegate()) d->textViewDidEndEditing(*this);
    return true;
}

bool UITextView::simulateTyping(const std::string& typed) {
    if (!editing_ && !becomeFirstResponder()) return false;
    return replace(selected_, typed);
}

bool UITextView::deleteBackward() {
    if (!isEditable) return false;
    if (!editing_ && !becomeFirstResponder()) return false;
    if (selected_.length > 0) return replace(selected_, "");
    const auto caret = static_cast<std::size_t>(selected_.location);
    const auto start = text::characterStartBefore(storage_->attributedString().utf16(), caret);
    if (!start) return false;
    return replace(NSRange{static_cast<std::int64_t>(*start), static_cast<std::int64_t>(caret - *start)}, "");
}

bool UITextView::replace(NSRange range, const std::string& replacement) {
    if (!isEditable) return false;
    if (!editing_ && !becomeFirstResponder()) return false;
    if (!text::fitsUTF16(storage_->attributedString().utf16(), range)) return false;
    const int editsAsked = storage_->editCount();
    if (auto d = delegate(); d && !d->shouldChangeTextIn(*this, range, replacement)) return false;
    // The delegate set the text while it was asked: the range it was asked
    // about no longer means anything, the caret does.
    if (storage_->editCount() != editsAsked) range = selected_;
    if (!text::fitsUTF16(storage_->attributedString().utf16(), range)) return false;
    const bool plain = plainEdit_ && *plainEdit_ == storage_->editCount();
    const int editsBefore = storage_->editCount();
    storage_->replaceCharacters(range, replacement);
    if (plain) {
        plainEdit_ = storage_->editCount();
        refreshPlainText();
    }
    lastEdit_ = TypedEdit{range, replacement, editsBefore, storage_->editCount()};
    selected_ = {range.location + text::utf16Count(replacement), 0};
    if (auto d = delegate()) d->textViewDidChange(*this);
    return true;
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    const CGFloat chrome = inset_.left + inset_.right + 2 * container_->lineFragmentPadding();
    const CGFloat width = size.width > 0 ? std::max<CGFloat>(0, size.width - chrome) : 0;
    const UIFont f = font.value_or(UIFont::systemFont(12));
    refreshPlainText();
    const auto& layout =
        fitting_->layout(*storage_, width, container_->maximumNumberOfLines(), {f, container_->lineBreakMode()});
    // An empty text view is still one line tall.
    const CGFloat height = std::max(std::ceil(layout.size.height), layout.lines.empty() ? f.lineHeight() : 0.0);
    const CGFloat w = size.width > 0 ? size.width : std::ceil(layout.size.width) + chrome;
    return {w, height + inset_.top + inset_.bottom};
}
