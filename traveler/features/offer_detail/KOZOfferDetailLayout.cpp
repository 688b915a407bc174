/*
 * Forwards the tall status bar test to the shared screen helpers and reuses it for the screen's
 * own growth, so both pick the same phones.
 */
#include "traveler/features/offer_detail/KOZOfferDetailLayout.h"

#include "traveler/extensions/ui/KOZScreen.h"

CGFloat offerDetailTallStatusBarExtraHeight(CGFloat statusBarHeight) { return tallStatusBarExtraHeight(statusBarHeight); }

CGFloat offerDetailTallStatusBarExtraHeight() { return tallStatusBarExtraHeight(); }

CGFloat offerDetailScreenStatusBarExtraHeight(CGFloat statusBarHeight) {
    return offerDetailTallStatusBarExtraHeight(statusBarHeight) > 0 ? statusBarHeight - 20 : 0;
}
