#pragma once

// Hands onboarding the screens and application steps it opens: the login
// prompt, the e-mail sign-up screen, the consent result dialog, and the
// application delegate's push registration and switch to the main window.
// Called once at start-up; calling it again replaces the same hooks. Main
// thread only.
void installOnboardingScreens();
