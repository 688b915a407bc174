/*
 * Keeps the one shared set of openers, made on first use.
 */
#include "traveler/features/trips/KOZTripsScreens.h"

KOZTripsScreens& KOZTripsScreens::shared() {
    static KOZTripsScreens screens;
    return screens;
}
