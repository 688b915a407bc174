#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/request/core/KOZErrorData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class KOZCityProtocol;
class KOZMainV2SearchUnifiedResultsViewController;

class UIView;

// What the result pages share: the no-results view and the offer list link
// of a city.

inline constexpr std::string_view kSearchNoResultsText = "검색 결과가 없습니다.";

// The white view a result page lays over its list when a search found
// nothing: "검색 결과가 없습니다." centred near its top, its words wrapped
// whole at the page's width.
std::shared_ptr<UIView> makeSearchEmptyView(const CGRect& bounds);

// What a page's empty view says of the search: a failure's words (shown at
// once, and `askAgain` joined to the heal of failed loads while they show),
// or none: "검색 결과가 없습니다." (shown or not as the page decides), out of
// the heal.
void saySearchOutcome(const std::shared_ptr<UIView>& empty, const std::optional<KOZErrorData>& failure,
                      std::function<void()> askAgain = nullptr);

// What a results tab's empty view says as the search's failure is set: the
// failure, its retry (and the heal) asking the tabs' pager to search again
// (held weakly); or, once cleared where one was said (`said`), the
// no-results words again, hidden.
void saySearchFailure(const std::shared_ptr<UIView>& empty, const std::optional<KOZErrorData>& failure, bool said,
                      std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController> pager);

// The link of the offer list of a tapped city, "koz://offers?city=…&country=…"
// with both key names percent-encoded, so a key name can add no parameter of
// its own; none for a city without a country.
std::optional<std::string> searchCityOffersLink(const KOZCityProtocol& city);
