#pragma once

// Registers the nibs of the rows of the traveller's own review screen and
// of the partner review page; the application calls it once at start,
// beside the cell kit's registrations, and so do tests that show them.
void registerReviewDetailRowNibs();
