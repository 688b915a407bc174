#pragma once

#include <typeindex>

// Registers the price detail ("KOZReservationPriceDetailViewController") and
// the e-ticket list ("KOZReservationDetailETicketListViewController") as
// scenes of the "Reservation" storyboard, and the segues of the same names
// from every scene of that storyboard, so the reservation detail opens them
// by class name. The overload also registers both segues for one source
// class, for a screen made without the storyboard. Repeating a call
// replaces the same factories; the application calls it once at start.
// Main thread only.
void registerReservationPriceAndTicketScenes();
void registerReservationPriceAndTicketScenes(std::type_index sourceClass);
