#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class KOZCityProtocol;
class UIView;

// What the result pages share: the no-results view and the offer list link
// of a city.

// The white view a result page lays over its list when a search found
// nothing: "검색 결과가 없습니다." centred near its top.
std::shared_ptr<UIView> makeSearchEmptyView(const CGRect& bounds);

// The link of the offer list of a tapped city, "koz://offers?city=…&country=…"
// with both key names percent-encoded, so a key name can add no parameter of
// its own; none for a city without a country.
std::optional<std::string> searchCityOffersLink(const KOZCityProtocol& city);
