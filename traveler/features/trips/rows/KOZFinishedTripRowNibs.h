#pragma once

class UITableView;

// Registers the nibs of the past trips rows (card, header, review banner and
// the review rows); the application calls it once at start.
void registerFinishedTripNibs();

// Registers the past trips list's rows with its table under their class names.
void registerFinishedTripRows(UITableView& tableView);
