#pragma once

#include <string_view>

// The identifier of the search's navigation controller in "Main_v2".
inline constexpr std::string_view kSearchNavigationScene = "KOZMainV2SearchUnifiedResultsNavigationController";

// The identifier of the legacy search's navigation controller in "Search".
inline constexpr std::string_view kLegacySearchNavigationScene = "KOZSearchNavigationController";

// The unified search's scenes: the navigation controller
// "KOZMainV2SearchUnifiedResultsNavigationController" of "Main_v2", which
// the legacy link dispatch presents, and the initial scene of "NewSearch",
// which a search window gets as its root; both hold a new search screen as
// their first screen; and the legacy search's navigation controller
// "KOZSearchNavigationController" of "Search", which `koz://search`, the home
// search button and the landmark list open. Registering again replaces them.
// Main thread only.
void registerSearchScenes();
