#pragma once

#include "traveler/config/vocabulary/TabBarMenu.h"

#include <optional>

// The tab bar's badges: whether an unread chat message and an unseen server
// notification exist, kept process-wide and re-checked with the server on
// request. Main thread only.

// An unread chat message / an unseen server notification exists. Every
// assignment, even of the same value, posts "UpdateBadge" with "badge" (the
// value) and "index" (2 for messages, 4 for notifications).
bool newMessage();
void setNewMessage(bool value);
bool newNotification();
void setNewNotification(bool value);

// Sets or re-checks the badges. Nobody signed in: both flags false. `isOn`
// given: posts "UpdateBadge" with it and tabBar's raw value, flags
// untouched. Otherwise asks the server: the messages check for `ask`, the
// notifications check for `profile`, both for any other tab; a failed or
// empty answer turns the flag off.
void updateTabBarIconForNotification(TabBarMenu tabBar = TabBarMenu::all, std::optional<bool> isOn = std::nullopt);
