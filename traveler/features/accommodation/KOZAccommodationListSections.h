#pragma once

#include "traveler/features/accommodation/KOZAccommodationListViewController.h"

#include <functional>
#include <memory>
#include <vector>

class CollectionViewSection;
class KOZAccommodationsProtocol;

// The two blocks one answer of GET "/hotels" makes of a city's accommodation
// list, four sections each (title, banner, up to four tiles, more button),
// sorted 0-3 for the hotels and 4-7 for the guesthouses. Pure builders: they
// change nothing but the list they return; the more actions keep the answer
// and the callback given here.
namespace koz_accommodation {

using PresentHandler = std::function<void(const KOZAccommodationListViewController::Handler::Present&)>;
using PushHandler = std::function<void(const KOZAccommodationListViewController::Handler::Push&)>;

// The popular hotels of a city; nothing on a country page. The more button
// posts its analytics and asks the screen to present the partner's list only
// when the answer names an https partner address.
std::vector<std::shared_ptr<CollectionViewSection>> hotelSections(
    const std::shared_ptr<KOZAccommodationsProtocol>& answer, bool isCountry, PresentHandler presentHandler);

// The popular Korean-run guesthouses; nothing when the answer has no offers.
std::vector<std::shared_ptr<CollectionViewSection>> lodgingSections(
    const std::shared_ptr<KOZAccommodationsProtocol>& answer, PushHandler pushHandler);

}  // namespace koz_accommodation
