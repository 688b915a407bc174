#include "traveler/features/account/settings/KOZSettingsControls.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/ui/ColorName.h"

namespace settings_controls {

void addButton(UIView& parent, const CGRect& frame, const std::string& title, std::optional<std::string> identifier,
               std::function<void()> action) {
    auto button = std::make_shared<UIButton>(frame);
    button->setTitle(title, UIControlState::normal);
    if (identifier) button->setAccessibilityIdentifier(*identifier);
    (void)button->addTarget(
        [action = std::move(action)](UIControl&) {
            if (action) action();
        },
        UIControlEvents::touchUpInside);
    parent.addSubview(button);
}

void box(UIView& view, const ColorName& colour) {
    auto& layer = view.layer();
    layer.borderColor = colour.color();
    layer.borderWidth = 1.0;
    layer.cornerRadius = 1.0;
    layer.masksToBounds = true;
}

void boxField(UITextField& field, const ColorName& colour, CGFloat leftWidth, CGFloat leftHeight) {
    box(field, colour);
    field.setLeftView(std::make_shared<UIView>(CGRect{0, 0, leftWidth, leftHeight}));
    field.leftViewMode = UITextFieldViewMode::always;
}

}  // namespace settings_controls
