#pragma once

#include "traveler/config/vocabulary/TabBarMenu.h"

#include <memory>
#include <string>

class KOZTabBarController;
class UIViewController;

// Steps the route classes share. Main thread only.
namespace route_support {

// The key window's root when it is the main tab bar; nullptr otherwise.
std::shared_ptr<KOZTabBarController> rootTabBar();
// Moves the main tab bar to `tab` (selects it, dismisses what the tab bar
// presents, pops the tab to its root); false when the tab bar is not the
// key window's root.
bool moveToTab(TabBarMenu tab);
// A bottom toast with every option at its default, shown at once.
void notice(const std::string& text);
// `screen` inside a new navigation controller (unless it is one), presented
// animated by Util::topViewController(); false when there is no screen or
// nothing to present from.
bool presentOnTop(const std::shared_ptr<UIViewController>& screen);
// An invite-a-friend code reached a signed-in user: one whose phone is not
// verified keeps the code and is sent to the verification; anyone else is
// told the event is not theirs.
void inviteSignedInUser(const std::string& code);

}  // namespace route_support
