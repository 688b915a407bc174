/*
 * Holds the one shared set, built on first call, empty.
 */
#include "traveler/features/places/KOZPlacesScreens.h"

KOZPlacesScreens& KOZPlacesScreens::shared() {
    static KOZPlacesScreens screens;
    return screens;
}
