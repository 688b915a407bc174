/*
 * Holds the one process-wide set of screen makers, created on first use.
 */
#include "traveler/features/messaging/KOZMessagingScreens.h"

KOZMessagingScreens& KOZMessagingScreens::shared() {
    static KOZMessagingScreens screens;
    return screens;
}
