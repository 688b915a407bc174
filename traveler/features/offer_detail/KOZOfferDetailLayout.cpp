#include "traveler/features/offer_detail/KOZOfferDetailLayout.h"

#include "traveler/extensions/ui/KOZScreen.h"

CGFloat offerDetailTallStatusBarExtraHeight(CGFloat statusBarHeight) { return statusBarHeight > 20 ? 20 : 0; }

CGFloat offerDetailTallStatusBarExtraHeight() { return offerDetailTallStatusBarExtraHeight(statusBarHeight()); }

CGFloat offerDetailScreenStatusBarExtraHeight(CGFloat statusBarHeight) {
    return offerDetailTallStatusBarExtraHeight(statusBarHeight) > 0 ? statusBarHeight - 20 : 0;
}
