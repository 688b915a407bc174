#pragma once

// Registers the nibs of the trip screens' own rows (the cards of the
// reservations tab, the past and canceled trips); the application calls it
// once at start, beside the cell kit's registrations, and so do tests that
// show these screens.
void registerTripsNibs();
