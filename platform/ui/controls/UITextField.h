#pragma once

#include "platform/foundation/values/NSRange.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/controls/UIControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UITextField;

// What a text field asks and tells its delegate; every member optional.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField& textField) {
        (void)textField;
        return true;
    }
    virtual void textFieldDidBeginEditing(UITextField& textField) { (void)textField; }
    virtual bool textFieldShouldEndEditing(UITextField& textField) {
        (void)textField;
        return true;
    }
    virtual void textFieldDidEndEditing(UITextField& textField) { (void)textField; }
    // `range` counts UTF-16 units of the current text.
    virtual bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) {
        (void)textField, (void)range, (void)replacement;
        return true;
    }
    virtual bool textFieldShouldClear(UITextField& textField) {
        (void)textField;
        return true;
    }
    virtual bool textFieldShouldReturn(UITextField& textField) {
        (void)textField;
        return true;
    }
};

enum class UITextBorderStyle { none, line, bezel, roundedRect };
enum class UITextFieldViewMode { never, whileEditing, unlessEditing, always };
enum class UIKeyboardType { defaultType, asciiCapable, numbersAndPunctuation, URL, numberPad, phonePad, namePhonePad,
                            emailAddress, decimalPad, twitter, webSearch, asciiCapableNumberPad };
enum class UIReturnKeyType { defaultType, go, google, join, next, route, search, send, yahoo, done, emergencyCall,
                             continueType };
enum class UITextAutocapitalizationType { none, words, sentences, allCharacters };
enum class UITextAutocorrectionType { defaultType, no, yes };

// A one-line text field. Editing is first-responder status: becoming first
// responder asks the delegate (should-begin), then tells it (did-begin) and
// sends editingDidBegin; resigning asks should-end, then did-end and
// editingDidEnd. Text set in code changes silently, as on the phone. The
// harness types as the keyboard would with simulateTyping / replace: the
// field must be able to edit (it becomes first responder if it is not), the
// delegate is asked with the UTF-16 range and the replacement, and only an
// accepted change is applied and followed by editingChanged. A range that
// does not fit the text is refused. The delegate is weak. Main thread only.
class UITextField : public UIControl {
public:
    using UIControl::UIControl;

    void setDelegate(std::weak_ptr<UITextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }

    // Never none on the phone: unset reads as "".
    const std::string& text() const { return text_; }
    void setText(std::optional<std::string> text);
    // What the text becomes once `range` (UTF-16) is replaced by
    // `replacement`, or nothing when the range does not fit, as
    // text::replacingCharacters(text(), range, replacement) answers; for a
    // delegate that must judge the whole text at every key, the edit is
    // found from the nearer end of the text, so only the copy grows with it.
    std::optional<std::string> textAfterReplacing(NSRange range, std::string_view replacement) const;
    // The same text in its three parts, without a copy: the field's text
    // before the range, the replacement, the field's text after the range
    // (views valid until the text changes).
    struct EditedText {
        std::string_view before, replacement, after;
    };
    std::optional<EditedText> textAroundReplacing(NSRange range, std::string_view replacement) const;
    // The text's length in UTF-16 units after the same edit, or nothing when
    // the range does not fit; found without copying the text.
    std::optional<std::int64_t> lengthAfterReplacing(NSRange range, std::string_view replacement) const;
    // The set attributed text, else the text in the field's font and colour.
    NSAttributedString attributedText() const;
    void setAttributedText(std::optional<NSAttributedString> text);
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    std::optional<NSAttributedString> attributedPlaceholder() const;
    void setAttributedPlaceholder(std::optional<NSAttributedString> placeholder);

    std::optional<UIFont> font = UIFont::systemFont(17);
    std::optional<UIColor> textColor = UIColor::black();
    // The attributes the field's text is drawn in: the font, the text colour
    // and whatever further attributes (kern, a paragraph style) were set
    // with them. Setting them takes the font and the colour from the map when
    // it has them, keeps every other key as the further attributes (they
    // replace the earlier ones) and applies the whole map to the text the
    // field holds, attributed text included; typed text then takes them too.
    NSAttributes defaultTextAttributes() const;
    void setDefaultTextAttributes(const NSAttributes& attributes);
    NSTextAlignment textAlignment = NSTextAlignment::natural;
    UITextBorderStyle borderStyle = UITextBorderStyle::none;
    UITextFieldViewMode clearButtonMode = UITextFieldViewMode::never;
    bool isSecureTextEntry = false;
    UIKeyboardType keyboardType = UIKeyboardType::defaultType;
    UIReturnKeyType returnKeyType = UIReturnKeyType::defaultType;
    UITextAutocapitalizationType autocapitalizationType = UITextAutocapitalizationType::sentences;
    UITextAutocorrectionType autocorrectionType = UITextAutocorrectionType::defaultType;
    std::string textContentType;
    bool clearsOnBeginEditing = false;
    bool adjustsFontSizeToFitWidth = false;
    std::shared_ptr<UIView> inputView;
    std::shared_ptr<UIView> inputAccessoryView;

    // Accessory views are subviews while they are set.
    const std::shared_ptr<UIView>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view);
    const std::shared_ptr<UIView>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view);
    UITextFieldViewMode leftViewMode = UITextFieldViewMode::never;
    UITextFieldViewMode rightViewMode = UITextFieldViewMode::never;
    // Whether the accessory shows now, by its mode and the editing state.
    bool isLeftViewShown() const;
    bool isRightViewShown() const;

    bool isEditing() const { return editing_; }
    // The selection in UTF-16 units; at the end of the text unless moved.
    NSRange selectedRange() const { return selected_; }
    void setSelectedRange(NSRange range);

    // Rectangles of the parts, in bounds coordinates; overridable.
    virtual CGRect textRect(const CGRect& bounds) const;
    virtual CGRect editingRect(const CGRect& bounds) const { return textRect(bounds); }
    virtual CGRect placeholderRect(const CGRect& bounds) const { return textRect(bounds); }
    virtual CGRect leftViewRect(const CGRect& bounds) const;
    virtual CGRect rightViewRect(const CGRect& bounds) const;

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Harness: the keyboard inserts `text` at the selection.
    bool simulateTyping(const std::string& text);
    // Harness: the keyboard replaces `range` (UTF-16) with `text`; a delete is an empty text.
    bool replace(NSRange range, const std::string& text);
    // Harness: the return key. Asks should-return; when it agrees, sends editingDidEndOnExit.
    bool simulateReturn();
    // Harness: the clear button. Asks should-clear; clears and sends editingChanged when it agrees.
    bool simulateClear();

    void layoutSubviews() override;
    CGSize intrinsicContentSize() const override;

private:
    std::weak_ptr<UITextFieldDelegate> delegate_;
    std::string text_;
    // The text's length in UTF-16 units, kept edit by edit.
    std::int64_t length_ = 0;
    // Whether the text is well-formed UTF-8, which keeping length_ rests on.
    bool wellFormed_ = true;
    std::optional<NSMutableAttributedString> attributed_;
    // Default attributes besides the font and the colour.
    NSAttributes furtherTextAttributes_;
    std::optional<std::string> placeholder_;
    std::optional<NSAttributedString> attributedPlaceholder_;
    std::shared_ptr<UIView> leftView_;
    std::shared_ptr<UIView> rightView_;
    bool editing_ = false;
    NSRange selected_;
};
