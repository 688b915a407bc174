#include "traveler/extensions/ui/controls/UIButtonExtensions.h"

#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIViewExtensions.h"

namespace ext {

namespace {

std::optional<NSAttributes> labelLook(UIButton& button) {
    const auto& text = button.titleLabel()->attributedText();
    if (!text || text->empty()) return std::nullopt;
    return text->attributes(0);
}

// The normal attributed title's characters in the label's look with one
// attribute replaced; false when there is no look or no attributed title.
bool restyleTitle(UIButton& button, std::string_view attribute, NSAttributeValue value) {
    auto look = labelLook(button);
    auto title = button.attributedTitle(UIControlState::normal);
    if (!look || !title) return false;
    look->insert_or_assign(std::string(attribute), std::move(value));
    button.setAttributedTitle(NSAttributedString(title->string(), *look), UIControlState::normal);
    return true;
}

}  // namespace

CGFloat letterSpace(const UIButton& button) {
    auto title = button.attributedTitle(UIControlState::normal);
    if (!title || title->empty()) return 0;
    return attributeNumber(title->attributes(0), NSAttributedStringKey::kern).value_or(0);
}

void setLetterSpace(UIButton& button, CGFloat letterSpace) {
    std::optional<NSMutableAttributedString> copy;
    if (auto title = button.attributedTitle(UIControlState::normal)) {
        copy.emplace(*title);
    } else {
        copy.emplace(button.titleLabel()->text().value_or(std::string()));
        button.setTitle(std::nullopt, UIControlState::normal);
    }
    copy->addAttribute(NSAttributedStringKey::kern, static_cast<double>(letterSpace), copy->fullRange());
    button.setAttributedTitle(*copy, UIControlState::normal);
}

std::string KOZTitleColorName(UIButton& button) { return paletteName(button.titleLabel()->textColor()); }

void setKOZTitleColorName(UIButton& button, std::string_view name) {
    auto color = paletteColor(name);
    if (!color) return;
    if (restyleTitle(button, NSAttributedStringKey::foregroundColor, *color)) return;
    button.setTitleColor(*color, UIControlState::normal);
}

CGFloat KOZTitleColorAlpha(UIButton& button) {
    if (auto rgba = button.titleLabel()->textColor().rgba()) return rgba->alpha;
    return 1;
}

void setKOZTitleColorAlpha(UIButton& button, CGFloat alpha) {
    const UIColor color = button.titleLabel()->textColor().withAlphaComponent(alpha);
    // The button repaints its label from the title colour on every change of
    // state; keeping the colour there is what makes the alpha stay.
    button.setTitleColor(color, UIControlState::normal);
    button.titleLabel()->setTextColor(color);
}

std::string systemFontTypeface(UIButton& button) { return button.titleLabel()->font().fontName(); }

void setSystemFontTypeface(UIButton& button, std::string_view typeface) {
    const UIFont font = systemFontForTypeface(typeface, button.titleLabel()->font().pointSize());
    restyleTitle(button, NSAttributedStringKey::font, font);
    button.titleLabel()->setFont(font);
}

}  // namespace ext
