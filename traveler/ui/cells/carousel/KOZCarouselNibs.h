#pragma once

class UITableView;

// Registers the nibs of the carousel row cell, of the item cells its models
// register on their strips, and of the insetable rows; the application
// calls it once at start, beside registerCellNibs().
void registerCarouselCellNibs();

// Registers on `table` the carousel row under every identifier a place strip
// or a small-offer strip (recommended, hot deal, lodging) asks for: the
// screens that show such strips share one list.
void registerPlaceCarouselRows(UITableView& table);
