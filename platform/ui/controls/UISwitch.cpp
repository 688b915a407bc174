#include "platform/ui/controls/UISwitch.h"

void UISwitch::setOn(bool on, bool animated) {
    (void)animated;  // the end state is what matters; nothing is drawn
    on_ = on;
}

bool UISwitch::simulateToggle() {
    if (!isEnabled() || isHidden() || !isUserInteractionEnabled()) return false;
    on_ = !on_;
    sendActions(UIControlEvents::valueChanged);
    return true;
}
