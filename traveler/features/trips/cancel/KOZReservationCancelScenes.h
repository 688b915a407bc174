#pragma once

// The cancel flow's screens and segues: the bank picker and the finished
// screen, pushed from the cancel screens by segues of their class names,
// and the free-text cancel screen as a scene of "Reservation". Called once
// at start (tests call it again; registering twice replaces).
void registerReservationCancelScenes();
