#pragma once

// Registers the nibs of the unified search's own rows (the empty state's,
// the all-results list's and their cards); the application calls it once at
// start, beside the cell kit's registrations, and so do tests that show
// these rows.
void registerSearchRowNibs();
