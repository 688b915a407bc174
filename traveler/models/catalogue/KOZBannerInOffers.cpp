#include "traveler/models/catalogue/KOZBannerInOffers.h"

std::int64_t KOZBannerInOffersProtocol::firstOccurrence() const { return json()["first_occurrence"].intValue(); }

bool KOZBannerInOffersProtocol::repeated() const { return json()["repeated"].boolValue(); }
