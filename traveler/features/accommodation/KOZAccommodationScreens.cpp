/*
 * Holds the program's one set of screen hooks, built at the first shared() call.
 */
#include "traveler/features/accommodation/KOZAccommodationScreens.h"

KOZAccommodationScreens& KOZAccommodationScreens::shared() {
    static KOZAccommodationScreens screens;
    return screens;
}
