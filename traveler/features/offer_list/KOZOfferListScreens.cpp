/*
 * Holds the one shared KOZOfferListScreens, built on first use.
 */
#include "traveler/features/offer_list/KOZOfferListScreens.h"

KOZOfferListScreens& KOZOfferListScreens::shared() {
    static KOZOfferListScreens screens;
    return screens;
}
