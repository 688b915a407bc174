#include "traveler/extensions/ui/controls/UITextFieldExtensions.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "traveler/extensions/ui/UIViewExtensions.h"

namespace ext {

namespace {

constexpr CGFloat kSizeWithoutFont = 10.0;

std::shared_ptr<UIView> paddingView(const UITextField& field, CGFloat amount) {
    return std::make_shared<UIView>(CGRect{{0, 0}, {amount, field.frame().size.height}});
}

// Text fields and text views share these; both keep an optional font and
// colour and an attributed text that reads the plain text when none was set.
template <class T>
std::string colorName(const T& view) {
    return paletteName(view.textColor);
}

template <class T>
void setColorName(T& view, std::string_view name) {
    if (auto color = paletteColor(name)) view.textColor = *color;
}

template <class T>
CGFloat colorAlpha(const T& view) {
    if (!view.textColor) return 1;
    if (auto rgba = view.textColor->rgba()) return rgba->alpha;
    return 1;
}

template <class T>
void setColorAlpha(T& view, CGFloat alpha) {
    if (view.textColor) view.textColor = view.textColor->withAlphaComponent(alpha);
}

template <class T>
std::string typeface(const T& view) {
    return view.font ? view.font->fontName() : std::string("regular");
}

template <class T>
void setTypeface(T& view, std::string_view word) {
    const UIFont font = systemFontForTypeface(word, view.font ? view.font->pointSize() : kSizeWithoutFont);
    view.font = font;
    // Plain text reads in the font property and already shows the new font;
    // text given with its own attributes takes its first character's look
    // with the new font, over the whole text.
    const NSAttributedString current = view.attributedText();
    if (current.empty()) return;
    NSAttributes look = current.attributes(0);
    const auto* shown = attributeValue<UIFont>(look, NSAttributedStringKey::font);
    if (shown && *shown == font) return;
    look.insert_or_assign(std::string(NSAttributedStringKey::font), font);
    view.setAttributedText(NSAttributedString(current.string(), look));
}

}  // namespace

void setLeftPaddingPoints(UITextField& field, CGFloat amount) {
    field.setLeftView(paddingView(field, amount));
    field.leftViewMode = UITextFieldViewMode::always;
}

void setRightPaddingPoints(UITextField& field, CGFloat amount) {
    field.setRightView(paddingView(field, amount));
    field.rightViewMode = UITextFieldViewMode::always;
}

void setPaddingPoints(UITextField& field, CGFloat amount) {
    setLeftPaddingPoints(field, amount);
    setRightPaddingPoints(field, amount);
}

std::string KOZTextColorName(const UITextField& field) { return colorName(field); }
void setKOZTextColorName(UITextField& field, std::string_view name) { setColorName(field, name); }
CGFloat KOZTextColorAlpha(const UITextField& field) { return colorAlpha(field); }
void setKOZTextColorAlpha(UITextField& field, CGFloat alpha) { setColorAlpha(field, alpha); }
std::string systemFontTypeface(const UITextField& field) { return typeface(field); }
void setSystemFontTypeface(UITextField& field, std::string_view word) { setTypeface(field, word); }

std::string KOZTextColorName(const UITextView& textView) { return colorName(textView); }
void setKOZTextColorName(UITextView& textView, std::string_view name) { setColorName(textView, name); }
CGFloat KOZTextColorAlpha(const UITextView& textView) { return colorAlpha(textView); }
void setKOZTextColorAlpha(UITextView& textView, CGFloat alpha) { setColorAlpha(textView, alpha); }
std::string systemFontTypeface(const UITextView& textView) { return typeface(textView); }
void setSystemFontTypeface(UITextView& textView, std::string_view word) { setTypeface(textView, word); }

}  // namespace ext
