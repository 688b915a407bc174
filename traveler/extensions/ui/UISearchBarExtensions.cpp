#include "traveler/extensions/ui/UISearchBarExtensions.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIAppearance.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace ext {

void styleSearchField(UITextField& field, const UIColor& background, CGFloat fontSize, const CGRect& iconFrame,
                      std::optional<double> kern) {
    field.setBackgroundColor(background);
    field.borderStyle = UITextBorderStyle::none;
    field.textColor = ColorName::gray800.color();
    field.layer().cornerRadius = 4;
    field.setClipsToBounds(true);
    field.font = font::regular(fontSize);
    if (kern) {
        auto attributes = field.defaultTextAttributes();
        attributes.insert_or_assign(std::string(NSAttributedStringKey::kern), NSAttributeValue(*kern));
        field.setDefaultTextAttributes(attributes);
    }
    (void)field.becomeFirstResponder();
    auto icon = std::make_shared<UIImageView>(UIImage::named("ic_search_grey"));
    icon->setFrame(iconFrame);
    icon->setContentMode(UIViewContentMode::left);
    field.setLeftView(icon);
}

void setUpSearchBar(UISearchBar& bar, const std::string& placeholder) {
    bar.sizeToFit();
    bar.setPlaceholder(placeholder);
    bar.setBackgroundColor(ColorName::clear.color());
    bar.setTintColor(ColorName::blue500.color());
    CGRect frame = bar.frame();
    frame.size.width = SCREEN_WIDTH();
    bar.setFrame(frame);
    bar.setAutocorrectionType(UITextAutocorrectionType::no);
    bar.setAutocapitalizationType(UITextAutocapitalizationType::none);
    bar.spellCheckingType = UITextSpellCheckingType::no;
}

void setSearchBarButtonAppearance() {
    NSAttributes attributes{{std::string(NSAttributedStringKey::foregroundColor), NSAttributeValue(ColorName::gray800.color())}};
    UIAppearance<UIBarButtonItem>::whenContainedInInstancesOf<UISearchBar>().set(
        "titleTextAttributes", attributes,
        std::function<void(UIBarButtonItem&, const NSAttributes&)>(
            [](UIBarButtonItem& item, const NSAttributes& value) { item.setTitleTextAttributes(value); }));
}

}  // namespace ext
