#pragma once

#include <string_view>

// Scene names that two areas must spell alike: the one that registers the
// scene and the one that opens it by name (features never include each
// other, so the name lives here).
inline constexpr std::string_view kKOZNotificationViewController = "KOZNotificationViewController";
