#pragma once

// Registers the nibs of the offer list's own rows; the application calls it
// once at start, beside the cell kit's registration.
void registerOfferListNibs();
