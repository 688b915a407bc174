#include "platform/ui/views/UIResponder.h"

namespace {
std::weak_ptr<UIResponder>& firstResponderSlot() {
    static std::weak_ptr<UIResponder> slot;
    return slot;
}
}  // namespace

std::shared_ptr<UIResponder> UIResponder::currentFirstResponder() { return firstResponderSlot().lock(); }

bool UIResponder::isFirstResponder() const {
    auto current = firstResponderSlot().lock();
    return current && current.get() == this;
}

bool UIResponder::takeFirstResponder() {
    auto current = firstResponderSlot().lock();
    if (current.get() == this) return true;
    if (current && !current->resignFirstResponder()) return false;
    // Only shared-owned responders can be tracked.
    auto self = std::dynamic_pointer_cast<UIResponder>(weak_from_this().lock());
    if (!self) return false;
    firstResponderSlot() = self;
    return true;
}

void UIResponder::giveUpFirstResponder() { firstResponderSlot().reset(); }

bool UIResponder::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    return takeFirstResponder();
}

bool UIResponder::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    giveUpFirstResponder();
    return true;
}
