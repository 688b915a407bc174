#pragma once

class UITableView;

// The nibs of the reservation detail's rows (basic, ordered item, progress,
// information and the cancellation sub-title row); registerTripsNibs()
// registers them with the other trip rows.
void registerReservationDetailNibs();

// Registers, with the detail's table, every row cell its items produce,
// each under its class name.
void registerReservationDetailRows(UITableView& tableView);
