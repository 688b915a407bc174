/*
 * Holds the application's one set of hooks, built on first use.
 */
#include "traveler/features/screens/KOZScreensScreens.h"

KOZScreensScreens& KOZScreensScreens::shared() {
    static KOZScreensScreens screens;
    return screens;
}
