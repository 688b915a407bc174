#include "traveler/features/home/KOZMainV2NearbyOffersSection.h"

#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"

KOZMainV2NearbyOffersSection nearbyOffersSection(
    KOZMainV2Protocol& feed, const std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>>& offers,
    bool isAgreeGetAuthorizationLocation, KOZMainV2NearbyOffersSection::SelectHandler selectHandler,
    std::function<void()> moreButtonHandler) {
    using Row = KOZMainV2NearbyOffersSection::Row;
    if (offers) {
        feed.setNearbyOffers(*offers);
    }
    KOZMainV2NearbyOffersSection section;
    if (!feed.isHaveHistory() || !feed.isTravelingAbroad()) {
        return section;
    }
    if (!isAgreeGetAuthorizationLocation) {
        section.rows = {Row::nearbyForNotAgree, Row::separator};
        return section;
    }
    auto nearby = feed.nearbyOffers();
    if (nearby.empty()) {
        return section;
    }
    section.rows = {Row::nearbyOffers, Row::separator};
    section.offers = std::move(nearby);
    section.selectHandler = std::move(selectHandler);
    section.moreButtonHandler = std::move(moreButtonHandler);
    return section;
}
