#pragma once

// Registers the sign-up screen's scene in the "Profile" storyboard and its
// rows' nibs, and gives its view model the router's presentation of a
// social sign-up. Called once at start-up. Main thread only.
void registerSignUpScenes();
