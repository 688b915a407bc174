#include "traveler/extensions/ui/KeyboardNotification.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Variant.h"
#include "platform/ui/app/UIApplication.h"

namespace ext {

std::optional<CGRect> keyboardEndFrame(const Notification& notification) {
    const auto entry = notification.userInfo.find(UIKeyboardFrameEndUserInfoKey);
    return entry == notification.userInfo.end() ? std::nullopt : entry->second.rect();
}

std::optional<double> keyboardAnimationDuration(const Notification& notification) {
    const auto entry = notification.userInfo.find(UIKeyboardAnimationDurationUserInfoKey);
    return entry == notification.userInfo.end() ? std::nullopt : entry->second.optDouble();
}

}  // namespace ext
