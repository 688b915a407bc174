#pragma once

// Registers the sign-up screen's scene in the "Profile" storyboard and its
// rows' nibs. Called once at start-up. Main thread only.
void registerSignUpScenes();
