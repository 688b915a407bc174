#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/features/places/KOZCountryCityHandler.h"

#include <functional>
#include <memory>
#include <vector>

class KOZCityNewProtocol;
class KOZCountryProtocol;
class TableViewCellModel;

// The rows of a country or city page, built from the page's answer. The
// builders only read the place and make row models; every tap of a row
// posts its analytics first and then hands its action to the callback the
// caller passed (nothing more when that callback is unset). Rows keep the
// place and the callbacks they were given for their whole life. Pure
// functions of the answer at call time; main thread only.
namespace koz_places {

using PresentHandler = std::function<void(const KOZCountryCityHandler::Present&)>;
using PushHandler = std::function<void(const KOZCountryCityHandler::Push&)>;
using Rows = std::vector<std::shared_ptr<TableViewCellModel>>;

// A country page's head: always exactly one country information row, whose
// city button asks to choose a city of the country.
Rows countryInfoItems(const std::shared_ptr<KOZCountryProtocol>& country, const PresentHandler& presentHandler);

// A country page's contents, block after block: things to do, popular
// travel by city, popular guesthouses, hotel search, theme travel, guides,
// photo reviews. A block without content adds no row at all. Each block is
// a card header then its row (things to do is the row alone); a header
// right after the things-to-do row stands 31 below it, every other 44.
Rows contentItems(const std::shared_ptr<KOZCountryProtocol>& country, const PresentHandler& presentHandler,
                  const PushHandler& pushHandler);

// A city page's head: its title and travel-date row, whose city button asks
// to choose another city and whose dates open the calendar.
Rows cityInfoItems(const std::shared_ptr<KOZCityNewProtocol>& city, const PresentHandler& presentHandler,
                   const PushHandler& pushHandler);

// A city page's contents: things to do, then for a featured city
// recommended travel, landmarks and best sellers (for any other city best
// sellers before landmarks, no recommended travel), then popular hotels,
// guesthouses, air+hotel and (featured only) theme travel. A city answer
// without its city has no contents at all; a block without content adds no
// row, and the header margins follow the country page's rule.
Rows contentItems(const std::shared_ptr<KOZCityNewProtocol>& city, const PresentHandler& presentHandler,
                  const PushHandler& pushHandler);

// The query a city page starts its offer lists with: "from" =
// "country_city", plus "start_date" and "end_date" of the traveller's plan
// for the city when present.
Variant::Map travelDateParam(const KOZCityNewProtocol& city);

}  // namespace koz_places
