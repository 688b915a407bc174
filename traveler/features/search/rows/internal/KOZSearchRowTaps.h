#pragma once

#include "platform/ui/controls/UIButton.h"

#include <memory>

// Hands every tap of `button` (touch up inside) to `action` of the row that
// owns it, as the interface file's action connection would. The row is held
// weakly: a tap after it is gone does nothing.
template <class Row>
void connectButtonAction(UIButton& button, const std::shared_ptr<Row>& row, void (Row::*action)(UIButton&)) {
    std::weak_ptr<Row> weak = row;
    button.addTarget(
        [weak, action](UIControl& sender) {
            auto owner = weak.lock();
            auto* tapped = dynamic_cast<UIButton*>(&sender);
            if (owner && tapped) ((*owner).*action)(*tapped);
        },
        UIControlEvents::touchUpInside);
}
