#pragma once

// The account settings scene of "Profile" ("KOZProfileSettingViewController"),
// which the profile tab's segue of that name opens, and the cells of its
// table. Once at start; main thread only.
void registerProfileSettingScenes();
