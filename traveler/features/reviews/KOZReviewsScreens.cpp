/*
 * Holds the one shared set of screen hooks, built on first use.
 */
#include "traveler/features/reviews/KOZReviewsScreens.h"

KOZReviewsScreens& KOZReviewsScreens::shared() {
    static KOZReviewsScreens screens;
    return screens;
}
