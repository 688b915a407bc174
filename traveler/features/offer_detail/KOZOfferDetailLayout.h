#pragma once

#include "platform/foundation/values/Geometry.h"

// The one rule the offer detail screen and its item pages share for a
// phone with a tall status bar (a notch): a status bar higher than 20
// points. The item pages' own header then grows by 20 points.
CGFloat offerDetailTallStatusBarExtraHeight(CGFloat statusBarHeight);
// The same, for the status bar of this device.
CGFloat offerDetailTallStatusBarExtraHeight();
// The offer detail screen's header and navigation view grow by the whole
// height above 20 on such a phone (24 points under a 44-point status bar).
CGFloat offerDetailScreenStatusBarExtraHeight(CGFloat statusBarHeight);
