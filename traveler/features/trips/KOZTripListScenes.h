#pragma once

// The two trip lists as scenes of "Reservation", each under its class name
// ("KOZTravelerFinishedTripViewController", "KOZTravelerCanceledTripViewController"),
// which the profile tab's rows push. Registering again replaces them. Main
// thread only.
void registerTripListScenes();
