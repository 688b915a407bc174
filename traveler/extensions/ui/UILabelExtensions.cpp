#include "traveler/extensions/ui/UILabelExtensions.h"

#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIViewExtensions.h"

namespace ext {

namespace {

std::string key(std::string_view name) { return std::string(name); }

// The label's look: the attributes of the first character, none when the
// label has no attributed text or it is empty.
std::optional<NSAttributes> firstAttributes(const UILabel& label) {
    const auto& current = label.attributedText();
    if (!current || current->empty()) return std::nullopt;
    return current->attributes(0);
}

// The variant's own attributes, then the label's look over them.
void applyKeepingLook(UILabel& label, const std::optional<std::string>& text, NSAttributes own) {
    if (!text) {
        label.setAttributedText(std::nullopt);
        return;
    }
    if (auto look = firstAttributes(label)) {
        for (auto& [name, value] : *look) own.insert_or_assign(name, value);
    }
    label.setAttributedText(NSAttributedString(*text, own));
}

NSParagraphStyle lineSpacingStyle(CGFloat lineSpacing, NSTextAlignment alignment) {
    NSParagraphStyle style;
    style.lineSpacing = lineSpacing;
    style.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    style.alignment = alignment;
    return style;
}

NSParagraphStyle lineHeightStyle(CGFloat lineHeightMultiple, NSTextAlignment alignment) {
    NSParagraphStyle style;
    style.lineHeightMultiple = lineHeightMultiple;
    style.alignment = alignment;
    return style;
}

}  // namespace

void setAttributedString(UILabel& label, const std::optional<std::string>& message, float lineSpacing, float kern) {
    NSParagraphStyle style;
    style.alignment = label.textAlignment();
    style.lineSpacing = lineSpacing;
    style.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    const NSAttributes attributes{
        {key(NSAttributedStringKey::font), label.font()},
        {key(NSAttributedStringKey::foregroundColor), label.textColor()},
        {key(NSAttributedStringKey::paragraphStyle), style},
        {key(NSAttributedStringKey::kern), static_cast<double>(kern)},
    };
    label.setAttributedText(NSAttributedString(message.value_or(std::string()), attributes));
}

void setTextWithKerning(UILabel& label, const std::optional<std::string>& text, double kerning,
                        NSTextAlignment alignment) {
    NSParagraphStyle style;
    style.alignment = alignment;
    applyKeepingLook(label, text,
                     {{key(NSAttributedStringKey::kern), kerning}, {key(NSAttributedStringKey::paragraphStyle), style}});
}

void setTextWithLineSpacing(UILabel& label, const std::optional<std::string>& text, CGFloat lineSpacing,
                            NSTextAlignment alignment) {
    applyKeepingLook(label, text,
                     {{key(NSAttributedStringKey::paragraphStyle), lineSpacingStyle(lineSpacing, alignment)}});
}

void setTextWithLineHeightMultiple(UILabel& label, const std::optional<std::string>& text, CGFloat lineHeightMultiple,
                                   NSTextAlignment alignment) {
    applyKeepingLook(label, text,
                     {{key(NSAttributedStringKey::paragraphStyle), lineHeightStyle(lineHeightMultiple, alignment)}});
}

void setTextWithKerningAndLineSpacing(UILabel& label, const std::optional<std::string>& text, double kerning,
                                      CGFloat lineSpacing, NSTextAlignment alignment) {
    applyKeepingLook(label, text,
                     {{key(NSAttributedStringKey::kern), kerning},
                      {key(NSAttributedStringKey::paragraphStyle), lineSpacingStyle(lineSpacing, alignment)}});
}

void setTextWithKerningAndLineHeightMultiple(UILabel& label, const std::optional<std::string>& text, double kerning,
                                             CGFloat lineHeightMultiple, NSTextAlignment alignment) {
    applyKeepingLook(label, text,
                     {{key(NSAttributedStringKey::kern), kerning},
                      {key(NSAttributedStringKey::paragraphStyle), lineHeightStyle(lineHeightMultiple, alignment)}});
}

void setTextWithStrikethrough(UILabel& label, const std::optional<std::string>& text, std::int64_t style) {
    applyKeepingLook(label, text, {{key(NSAttributedStringKey::strikethroughStyle), style}});
}

void changeAttributedText(UILabel& label, const std::optional<std::string>& text) {
    if (!label.text()) {
        label.setAttributedText(std::nullopt);
        return;
    }
    if (!text || text->empty()) return;
    label.setAttributedText(NSAttributedString(*text, firstAttributes(label).value_or(NSAttributes{})));
}

CGFloat letterSpace(const UILabel& label) {
    auto look = firstAttributes(label);
    if (!look) return 0;
    return attributeNumber(*look, NSAttributedStringKey::kern).value_or(0);
}

void setLetterSpace(UILabel& label, CGFloat letterSpace) {
    NSMutableAttributedString copy = label.attributedText()
                                         ? NSMutableAttributedString(*label.attributedText())
                                         : NSMutableAttributedString(label.text().value_or(std::string()));
    copy.addAttribute(NSAttributedStringKey::kern, static_cast<double>(letterSpace), copy.fullRange());
    label.setAttributedText(copy);
}

std::string KOZTextColorName(const UILabel& label) { return paletteName(label.textColor()); }

void setKOZTextColorName(UILabel& label, std::string_view name) {
    if (auto color = paletteColor(name)) label.setTextColor(*color);
}

CGFloat KOZTextColorAlpha(const UILabel& label) {
    if (auto rgba = label.textColor().rgba()) return rgba->alpha;
    return 1;
}

void setKOZTextColorAlpha(UILabel& label, CGFloat alpha) {
    label.setTextColor(label.textColor().withAlphaComponent(alpha));
}

std::string systemFontTypeface(const UILabel& label) { return label.font().fontName(); }

void setSystemFontTypeface(UILabel& label, std::string_view typeface) {
    const UIFont font = systemFontForTypeface(typeface, label.font().pointSize());
    if (auto look = firstAttributes(label)) {
        look->insert_or_assign(key(NSAttributedStringKey::font), font);
        label.setAttributedText(NSAttributedString(label.attributedText()->string(), *look));
    }
    // The label's own font follows its text's, as the phone keeps them in step.
    label.setFont(font);
}

}  // namespace ext
