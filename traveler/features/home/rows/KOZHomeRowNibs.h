#pragma once

// Registers the nibs of the home feed's own rows and items; the application
// calls it once at start, beside the cell kit's registrations.
void registerHomeRowNibs();

class UITableView;

// Registers every home row's nib with the home table under its class name.
void registerHomeRows(UITableView& tableView);
