/*
 * Keeps one table of screen factories, built on first use.
 */
#include "traveler/auth/KOZAuthScreens.h"

KOZAuthScreens& KOZAuthScreens::shared() {
    static KOZAuthScreens screens;
    return screens;
}
