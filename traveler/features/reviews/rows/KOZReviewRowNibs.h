#pragma once

// Registers the nibs (built in code) of the review list's own rows: the
// score summary and the photo strip. The application calls it once at start.
void registerReviewRowNibs();
