#pragma once

// Registers the price detail ("KOZReservationPriceDetailViewController") and
// the e-ticket list ("KOZReservationDetailETicketListViewController") as
// scenes of the "Reservation" storyboard, and the segues of the same names
// from every scene of that storyboard, so the reservation detail opens them
// by class name. Idempotent (a second call replaces the same factories);
// called once by the application at start. Main thread only.
void registerReservationPriceAndTicketScenes();
