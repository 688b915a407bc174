/*
 * Styles the text fields of the account forms and recolours their borders. The two border
 * functions change only the colour, so a field needs `styleFormField` first to have a border of
 * width 1.
 */
#include "traveler/features/account/internal/KOZAccountFormFields.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/ui/ColorName.h"

#include <memory>

namespace koz_account {

// Each field gets its own spacer, since a view can have only one superview.
void styleFormField(UITextField& field) {
    field.setLeftView(std::make_shared<UIView>(CGRect{0, 0, 10, 44}));
    field.leftViewMode = UITextFieldViewMode::always;
    auto& layer = field.layer();
    layer.cornerRadius = 2;
    layer.borderColor = ColorName::gray200.color();
    layer.borderWidth = 1;
    layer.masksToBounds = true;
}

void setFormFieldBorder(UITextField& field, bool valid) {
    field.layer().borderColor = (valid ? ColorName::green400 : ColorName::red300).color();
}

void resetFormFieldBorder(UITextField& field) { field.layer().borderColor = ColorName::gray200.color(); }

}  // namespace koz_account
