#include "traveler/features/home/rows/KOZHomeOfferAnalytics.h"

#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"

std::string homeItemCategory(const KOZOfferLeastProtocol& offer) {
    const auto info = offer.categoryInfo();
    return info ? info->code() : std::string();
}

void postHomeWishAdded(std::string_view section, const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
    if (!wished || !offer) return;
    KOZStatistics2::EventBuilder::add_to_wishlist(KOZStatistics2::Screen::home.identifier(), std::string(section),
                                                  std::nullopt, offer->ID(), homeItemCategory(*offer), offer->type())
        .post();
}
