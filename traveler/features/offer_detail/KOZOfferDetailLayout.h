#pragma once

#include "platform/foundation/values/Geometry.h"

// The one rule the offer detail screen and its item pages share for a
// phone with a tall status bar (a notch): their own headers grow by 20
// points when the status bar is higher than 20 points.
CGFloat offerDetailTallStatusBarExtraHeight(CGFloat statusBarHeight);
// The same, for the status bar of this device.
CGFloat offerDetailTallStatusBarExtraHeight();
