#pragma once

// Registers the nibs of the accommodation screens' own rows (the event
// banner, the loader, city and contact rows, the region picker's rows, the
// destination rows); the application calls it once at start, after the cell
// kit's.
void registerAccommodationNibs();
