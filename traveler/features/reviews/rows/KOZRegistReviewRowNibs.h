#pragma once

class UITableView;

// Registers the nibs (built in code) of the review form's rows, the ones no
// screen shows yet included. The application calls it once at start.
void registerRegistReviewRowNibs();

// Registers every row the review form shows with its table, each under its
// class name; registers the rows' nibs first when nothing has yet.
void registerRegistReviewRows(UITableView& tableView);
