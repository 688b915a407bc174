#pragma once

// Registers the nibs of the offer detail's own rows that the detail table
// registers by nib; the application calls it once at start, beside the cell
// kit's registrations.
void registerOfferDetailRowNibs();
