/*
 * Holds the one shared set of slots, created on first use with all of them empty.
 */
#include "traveler/features/onboarding/KOZOnboardingScreens.h"

KOZOnboardingScreens& KOZOnboardingScreens::shared() {
    static KOZOnboardingScreens screens;
    return screens;
}
