#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <string>


// Helpers the kit's nib-backed views share.
namespace kit {

// Flexible width and flexible height.
inline constexpr UIViewAutoresizing kFlexibleSize = (1u << 1) | (1u << 4);

// Instantiates the nib `nibName` (UINib.h) with `owner` as its owner, so
// the factory wires the owner's outlets; the kit's views build their nibs in
// code, and `factory` is registered under the name on first use. The owner
// must be owned by a shared_ptr.
std::shared_ptr<UIView> loadNib(UIView& owner, const std::string& nibName,
                                const std::function<std::shared_ptr<UIView>(const AnyObject&)>& factory);

// The rest of the nib-backed view steps: the content takes the host's
// bounds (and, when `flexible`, a flexible size) and becomes its subview.
void installContent(UIView& host, const std::shared_ptr<UIView>& content, bool flexible = true);

// Sends a touch-up-inside of `control` to `action` of `owner`, as an
// interface file's action connection does; the owner is held weakly.
template <typename Owner>
void connectAction(UIControl& control, const std::shared_ptr<Owner>& owner, void (Owner::*action)(const AnyObject&)) {
    std::weak_ptr<Owner> weak = owner;
    control.addTarget(
        [weak, action](UIControl&) {
            if (auto self = weak.lock()) ((*self).*action)(nullptr);
        },
        UIControlEvents::touchUpInside);
}

}  // namespace kit
