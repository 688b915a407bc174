#pragma once

// Registers the nibs of the carousel row cell, of the item cells its models
// register on their strips, and of the insetable rows; the application
// calls it once at start, beside registerCellNibs().
void registerCarouselCellNibs();
