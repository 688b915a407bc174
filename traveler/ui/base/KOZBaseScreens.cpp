/*
 * Holds the one shared set of screen factories, made on first use.
 */
#include "traveler/ui/base/KOZBaseScreens.h"

KOZBaseScreens& KOZBaseScreens::shared() {
    static KOZBaseScreens screens;
    return screens;
}
