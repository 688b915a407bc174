#pragma once

// Registers the nibs of the wish list's own rows (the travel-dates row and
// the wished-city row) and of the insetable rows a city's page shows; the
// application calls it once at start, and so do tests that show these rows.
void registerWishlistNibs();
