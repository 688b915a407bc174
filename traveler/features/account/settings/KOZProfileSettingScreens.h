#pragma once

// The account settings scene of "Profile" ("KOZProfileSettingViewController"),
// which the profile tab's segue of that name opens. Once at start; main
// thread only.
void registerProfileSettingScreens();
