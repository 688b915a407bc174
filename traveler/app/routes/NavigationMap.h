#pragma once

class Navigator;

// Fills a navigator with the application's thirty routes, each under its
// pattern in both tables, and gives it the application's top-screen lookup
// and the step a default open runs first (dropping prefetched home
// content). Start-up calls it once on the global navigator, before the
// first link is opened; calling it again registers the same routes again.
namespace NavigationMap {
void initialize(Navigator& navigator);
}
