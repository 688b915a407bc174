#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>

struct Notification;

namespace ext {

// What a keyboard notification's user information tells (UIApplication.h):
// none where the key is missing or holds another kind of value, so a screen
// decides itself whether it moves at all or moves at once.

// The keyboard's frame at the end of its animation (UIKeyboardFrameEndUserInfoKey).
std::optional<CGRect> keyboardEndFrame(const Notification& notification);
// The length of the keyboard's animation in seconds (UIKeyboardAnimationDurationUserInfoKey).
std::optional<double> keyboardAnimationDuration(const Notification& notification);

}  // namespace ext
