/*
 * Holds a field's text and carries out edits, focus changes and accessory layout on it. The text
 * is UTF-8 in text_, while ranges, the selection and length_ count UTF-16 units, so each edit
 * first turns its range into bytes. When attributed_ is set it mirrors text_, and both must change
 * together. Keyboard input goes from simulateTyping to replace, which starts editing if needed,
 * asks the delegate, applies the edit and then sends editingChanged. The text setters send no
 * actions.
 */
#include "platform/ui/controls/UITextField.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/text/TextMeasurer.h"

#include <cmath>

namespace {
NSAttributes fieldAttributes(const std::optional<UIFont>& font, const std::optional<UIColor>& color) {
    NSAttributes attrs;
    if (font) attrs.emplace(NSAttributedStringKey::font, *font);
    if (color) attrs.emplace(NSAttributedStringKey::foregroundColor, *color);
    return attrs;
}

}  // namespace

// Replaces everything that depends on the text in one go: the cached length, the UTF-8 flag and
// the caret, which goes to the end. Dropping attributed_ makes attributedText() build from the
// field's default attributes again.
void UITextField::setText(std::optional<std::string> text) {
    text_ = text.value_or("");
    length_ = text::utf16Count(text_);
    wellFormed_ = text::isWellFormedUTF8(text_);
    attributed_.reset();
    selected_ = {length_, 0};
    invalidateIntrinsicContentSize();
}

// The replacement part views the caller's bytes, so those must outlive the result too. The range
// is converted from UTF-16 to bytes first: in "héllo", range {1, 1} covers two bytes, leaving "h"
// before and "llo" after.
std::optional<UITextField::EditedText> UITextField::textAroundReplacing(NSRange range,
                                                                       std::string_view replacement) const {
    const auto bytes = text::byteRange(text_, range, static_cast<std::size_t>(length_));
    if (!bytes) return std::nullopt;
    const std::string_view whole = text_;
    return EditedText{whole.substr(0, bytes->offset), replacement, whole.substr(bytes->end())};
}

std::optional<std::string> UITextField::textAfterReplacing(NSRange range, std::string_view replacement) const {
    const auto parts = textAroundReplacing(range, replacement);
    if (!parts) return std::nullopt;
    std::string result;
    result.reserve(parts->before.size() + parts->replacement.size() + parts->after.size());
    result.append(parts->before).append(parts->replacement).append(parts->after);
    return result;
}

std::optional<std::int64_t> UITextField::lengthAfterReplacing(NSRange range, std::string_view replacement) const {
    // This check also guarantees that textAfterReplacing has a value to dereference below.
    if (!text::byteRange(text_, range, static_cast<std::size_t>(length_))) return std::nullopt;
    if (!wellFormed_ || !text::isWellFormedUTF8(replacement)) {
        // Bad bytes may join across the edit into another count.
        return text::utf16Count(*textAfterReplacing(range, replacement));
    }
    // With 5 units, replacing 2 of them by 1 gives 5 − 2 + 1 = 4.
    return length_ - range.length + text::utf16Count(replacement);
}

NSAttributes UITextField::defaultTextAttributes() const {
    NSAttributes attrs = furtherTextAttributes_;
    for (auto& [key, value] : fieldAttributes(font, textColor)) attrs.insert_or_assign(key, value);
    return attrs;
}

void UITextField::setDefaultTextAttributes(const NSAttributes& attributes) {
    NSAttributes further;
    for (const auto& [key, value] : attributes) {
        if (key == NSAttributedStringKey::font) {
            // A font key holding some other type is ignored: the current font stays and the key is
            // not kept among the further attributes.
            if (const auto* given = std::get_if<UIFont>(&value)) font = *given;
        } else if (key == NSAttributedStringKey::foregroundColor) {
            if (const auto* given = std::get_if<UIColor>(&value)) textColor = *given;
        } else {
            further.emplace(key, value);
        }
    }
    furtherTextAttributes_ = std::move(further);
    // Runs after the font, the colour and the further attributes are updated, because
    // defaultTextAttributes() reads all three.
    if (attributed_) attributed_->setAttributes(defaultTextAttributes(), attributed_->fullRange());
    invalidateIntrinsicContentSize();
}

NSAttributedString UITextField::attributedText() const {
    if (attributed_) return *attributed_;
    return NSAttributedString(text_, defaultTextAttributes());
}

void UITextField::setAttributedText(std::optional<NSAttributedString> text) {
    if (text) attributed_.emplace(*text);
    else attributed_.reset();
    text_ = attributed_ ? attributed_->string() : std::string();
    length_ = attributed_ ? attributed_->length() : 0;
    wellFormed_ = true;  // written out from UTF-16
    // An empty attributed text is dropped, so attributedText() and later typing use the field's
    // default attributes.
    if (attributed_ && attributed_->empty()) attributed_.reset();
    selected_ = {length_, 0};
    invalidateIntrinsicContentSize();
}

// The plain and attributed placeholders follow whichever was set last; a plain one discards the
// earlier styling.
void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    attributedPlaceholder_.reset();
}

std::optional<NSAttributedString> UITextField::attributedPlaceholder() const {
    if (attributedPlaceholder_) return attributedPlaceholder_;
    if (!placeholder_) return std::nullopt;
    // Placeholders show in light grey unless given their own colour.
    NSAttributes attrs = fieldAttributes(font, UIColor::lightGray());
    return NSAttributedString(*placeholder_, attrs);
}

void UITextField::setAttributedPlaceholder(std::optional<NSAttributedString> placeholder) {
    attributedPlaceholder_ = std::move(placeholder);
    placeholder_ = attributedPlaceholder_ ? std::optional<std::string>(attributedPlaceholder_->string()) : std::nullopt;
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    // Setting the same view again must not take it out of the hierarchy and add it back.
    if (leftView_ == view) return;
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_) addSubview(leftView_);
    setNeedsLayout();
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    if (rightView_ == view) return;
    if (rightView_) rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    if (rightView_) addSubview(rightView_);
    setNeedsLayout();
}

namespace {
bool shown(UITextFieldViewMode mode, bool editing) {
    switch (mode) {
        case UITextFieldViewMode::never: return false;
        case UITextFieldViewMode::whileEditing: return editing;
        case UITextFieldViewMode::unlessEditing: return !editing;
        case UITextFieldViewMode::always: return true;
    }
    return false;
}
}  // namespace

// A mode alone shows nothing: without a view this is false, which lets intrinsicContentSize read
// the view's frame unchecked.
bool UITextField::isLeftViewShown() const { return leftView_ && shown(leftViewMode, editing_); }
bool UITextField::isRightViewShown() const { return rightView_ && shown(rightViewMode, editing_); }

void UITextField::setSelectedRange(NSRange range) {
    // The start is clamped first so that length_ - start cannot be negative. In a text of 5 units,
    // {3, 9} becomes {3, 2} and {8, 1} becomes {5, 0}.
    const std::int64_t start = std::clamp<std::int64_t>(range.location, 0, length_);
    selected_ = {start, std::clamp<std::int64_t>(range.length, 0, length_ - start)};
}

// The view keeps its own size and is centred vertically: a view 20 high in bounds 40 high starts
// 10 below the top.
CGRect UITextField::leftViewRect(const CGRect& bounds) const {
    if (!leftView_) return {};
    const CGSize s = leftView_->frame().size;
    return {bounds.minX(), bounds.minY() + (bounds.height() - s.height) / 2, s.width, s.height};
}

CGRect UITextField::rightViewRect(const CGRect& bounds) const {
    if (!rightView_) return {};
    const CGSize s = rightView_->frame().size;
    return {bounds.maxX() - s.width, bounds.minY() + (bounds.height() - s.height) / 2, s.width, s.height};
}

CGRect UITextField::textRect(const CGRect& bounds) const {
    CGFloat left = isLeftViewShown() ? leftViewRect(bounds).width() : 0;
    CGFloat right = isRightViewShown() ? rightViewRect(bounds).width() : 0;
    // Bordered fields keep their text off the border.
    if (borderStyle != UITextBorderStyle::none) {
        // The 7 points are a minimum, not an addition. In a bordered field 100 wide with a
        // 20-point left view showing and no right view, the text starts at 20 and is 100 − 20 − 7
        // = 73 wide.
        left = std::max<CGFloat>(left, 7);
        right = std::max<CGFloat>(right, 7);
    }
    return {bounds.minX() + left, bounds.minY(), std::max<CGFloat>(0, bounds.width() - left - right), bounds.height()};
}

// Accessories are hidden rather than removed when their mode says so, hence the setNeedsLayout
// calls wherever editing starts or stops.
void UITextField::layoutSubviews() {
    if (leftView_) {
        leftView_->setHidden(!isLeftViewShown());
        leftView_->setFrame(leftViewRect(bounds()));
    }
    if (rightView_) {
        rightView_->setHidden(!isRightViewShown());
        rightView_->setFrame(rightViewRect(bounds()));
    }
}

CGSize UITextField::intrinsicContentSize() const {
    const UIFont f = font.value_or(UIFont::systemFont(17));
    const auto layout = TextMeasurer::layout(attributedText(), 0, 1, {f, NSLineBreakMode::byClipping});
    CGFloat width = std::ceil(layout.size.width);
    if (isLeftViewShown()) width += leftView_->frame().width();
    if (isRightViewShown()) width += rightView_->frame().width();
    // The line height is the floor, so the field does not collapse when its text measures lower.
    return {width, std::max(std::ceil(layout.size.height), f.lineHeight())};
}

bool UITextField::canBecomeFirstResponder() const { return isEnabled() && isUserInteractionEnabled(); }

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // The delegate is asked before first-responder status is taken, so a refusal changes nothing.
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    if (!takeFirstResponder()) return false;
    // Set before the callbacks, so the delegate and the action handlers already see isEditing() as
    // true.
    editing_ = true;
    // Clearing goes through setText, so it sends no editingChanged and does not ask
    // textFieldShouldClear.
    if (clearsOnBeginEditing) setText(std::string());
    selected_ = {length_, 0};
    setNeedsLayout();
    if (auto d = delegate()) d->textFieldDidBeginEditing(*this);
    sendActions(UIControlEvents::editingDidBegin);
    // A keyboard already up stays, and the phone brings this input into
    // sight above it.
    Keyboard::scrollFirstResponderIntoSight();
    return true;
}

bool UITextField::resignFirstResponder() {
    // A field that is not first responder counts as resigned; no one is asked or told.
    if (!isFirstResponder()) return true;
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this)) return false;
    giveUpFirstResponder();
    // Cleared before the delegate and the actions hear of the end, and before layout decides which
    // accessories show.
    editing_ = false;
    setNeedsLayout();
    if (auto d = delegate()) d->textFieldDidEndEditing(*this);
    sendActions(UIControlEvents::editingDidEnd);
    return true;
}

bool UITextField::simulateTyping(const std::string& typed) {
    if (!editing_ && !becomeFirstResponder()) return false;
    // selected_ is read only after editing has begun, since becomeFirstResponder moves the caret
    // to the end and may clear the text.
    return replace(selected_, typed);
}

bool UITextField::replace(NSRange range, const std::string& replacement) {
    if (!editing_ && !becomeFirstResponder()) return false;
    // Every key comes here: the edit is found and made in place, reading
    // only the text between it and the nearer end, never the whole text.
    const auto fitting = [&] { return text::byteRange(text_, range, static_cast<std::size_t>(length_)); };
    // Refuses a range that does not fit before the delegate sees it. The lambda reads text_ and
    // length_ afresh at each call, so the second call judges whatever the delegate left.
    if (!fitting()) return false;
    if (auto d = delegate(); d && !d->shouldChangeCharactersIn(*this, range, replacement)) return false;
    // The delegate may have set the text itself; the keyboard's edit then
    // applies to that text, as on the phone only when it still fits.
    const auto bytes = fitting();
    if (!bytes) return false;
    // The attributed copy takes the UTF-16 range and text_ the byte range; skipping either would
    // let them drift apart.
    if (attributed_) attributed_->replaceCharacters(range, replacement);
    text_.replace(bytes->offset, bytes->length, replacement);
    const std::int64_t typed = text::utf16Count(replacement);
    // Bytes that are not UTF-8 may join others across the edit into a
    // different count; only then is the text counted again.
    wellFormed_ = wellFormed_ && text::isWellFormedUTF8(replacement);
    // With 5 units, replacing {1, 2} by 3 units gives 5 + 3 − 2 = 6, and the caret lands at 1 + 3
    // = 4.
    length_ = wellFormed_ ? length_ + typed - range.length : text::utf16Count(text_);
    selected_ = {range.location + typed, 0};
    invalidateIntrinsicContentSize();
    // Sent last, so handlers read the new text, length and selection.
    sendActions(UIControlEvents::editingChanged);
    return true;
}

// Return does not end editing here; a handler or the delegate has to resign the field.
bool UITextField::simulateReturn() {
    if (auto d = delegate(); d && !d->textFieldShouldReturn(*this)) return false;
    sendActions(UIControlEvents::editingDidEndOnExit);
    return true;
}

bool UITextField::simulateClear() {
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) return false;
    // The delegate is asked even when the field is empty, but then nothing changes and no
    // editingChanged is sent.
    if (text_.empty()) return true;
    setText(std::string());
    sendActions(UIControlEvents::editingChanged);
    return true;
}
