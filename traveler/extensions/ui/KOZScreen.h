#pragma once

#include "platform/foundation/values/Geometry.h"

#include <string>

// The screen the application draws on, as layouts read it, and the name of
// the screen last shown. Main thread only.

// The main screen's size and the status bar's height, in points, read once.
CGFloat SCREEN_WIDTH();
CGFloat SCREEN_HEIGHT();
CGFloat statusBarHeight();
// The application's one rule for a phone with a taller top area (a notch):
// a status bar higher than 20 points gives 20 points more, else 0.
CGFloat tallStatusBarExtraHeight(CGFloat statusBarHeight);
// The same for this device's status bar.
CGFloat tallStatusBarExtraHeight();
// The screen-size class layouts compare with 5.0, 6.0 and 6.5.
CGFloat deviceVersion();
// The class of a screen of this size: width 415 → 6.5; 375 → 6.0; 320 →
// 4.0 at height 480, else 5.0; any other width → 6.0.
CGFloat deviceVersion(CGFloat width, CGFloat height);

// The analytics name of the screen that appeared last (ext::setCurrentScreenName).
// Plain storage.
const std::string& lastScreenName();
void setLastScreenName(std::string name);
