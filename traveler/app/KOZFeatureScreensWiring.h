#pragma once

// Fills every slot of every feature's screens struct (`KOZ<Feature>Screens::
// shared()`, KOZBaseScreens of the UI base) and the tab bar's tabs
// (`KOZTabBarController::screens()`); wireApplication() calls it. Calling it
// again fills the same slots again. Main thread only.
void wireFeatureScreens();
