#pragma once

// Registers the nibs of the home feed's own rows and items; the application
// calls it once at start, beside the cell kit's registrations.
void registerHomeRowNibs();
