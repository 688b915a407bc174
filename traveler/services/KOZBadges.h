#pragma once

#include "traveler/config/vocabulary/TabBarMenu.h"
#include "traveler/models/core/Requestable.h"

#include <optional>

class KOZRoomsProtocol;

// The tab bar's badges: whether an unread chat message and an unseen server
// notification exist, kept process-wide and re-checked with the server on
// request. Main thread only.

// An unread chat message / an unseen server notification exists. Every
// assignment, even of the same value, posts "UpdateBadge" with "badge" (the
// value) and "index" (2 for messages, 4 for notifications). A check with the
// server that failed (no answer, a refusal) turns its flag off and posts
// "failed" true beside them: the badge is not known, and whoever keeps it
// (the tab bar) asks it again when the network answers again.
bool newMessage();
void setNewMessage(bool value);
bool newNotification();
void setNewNotification(bool value);

// Shows or hides a tab's badge ("UpdateBadge" with `isOn` and the tab's raw
// value), the flags untouched and nothing asked.
void showTabBarBadge(TabBarMenu tabBar, bool isOn);

// Sets or re-checks the badges. Nobody signed in: both flags false. `isOn`
// given: showTabBarBadge(tabBar, *isOn). Otherwise asks the server: the
// messages check for `ask`, the notifications check for `profile`, both for
// any other tab; a failed or empty answer turns the flag off.
void updateTabBarIconForNotification(TabBarMenu tabBar = TabBarMenu::all, std::optional<bool> isOn = std::nullopt);

// The first page of the traveller's rooms (GET /messenger/rooms without a
// cursor), which the messages badge and the messages tab both read. A caller
// that `joins` hears the answer of one on its way for the sign-in under way
// instead of sending another (the badge check, the tab's first load); a
// `fresh` one, or one of another sign-in, sends its own, which later joiners
// hear. Each completion runs once, in the order asked.
enum class RoomsPageAsk { joins, fresh };
void askFirstRoomsPage(KOZRequestCompletion<KOZRoomsProtocol> completion, RoomsPageAsk ask = RoomsPageAsk::joins);
// Hears the answer of the next first page of rooms asked for the sign-in
// under way (the one on its way, else the next one), whoever asks it, and
// asks none itself: a list whose own first page failed takes in what the
// badge's check, asked again when the network answers, brings. Called
// once; a sign-in that ends drops it uncalled.
void hearNextRoomsPage(KOZRequestCompletion<KOZRoomsProtocol> completion);
