#include "traveler/services/KOZStartupFeed.h"

std::shared_ptr<KOZMainV2Protocol>& startupMainV2Protocol() {
    static auto* const feed = new std::shared_ptr<KOZMainV2Protocol>();  // never destroyed: outlives every screen
    return *feed;
}
