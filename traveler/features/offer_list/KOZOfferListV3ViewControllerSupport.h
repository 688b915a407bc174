#pragma once

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZParameters.h"

#include <memory>
#include <string_view>

// What the offer list page's files (its loading, its chips, its sheets)
// share. Internal to the page; its names are the page's own, so a file may
// take them all with `using namespace offer_list_page`.
namespace offer_list_page {

using OfferListQuery = Parameters::OfferList;
using OfferListType = OfferListQuery::ListType;
using OfferListGet = OfferListQuery::GetParameterType;

// The analytics group of the tour-and-ticket tabs.
inline constexpr std::string_view kOfferListPageTourTicketGroup = "tour_ticket";

// A completion told that a newer request replaced its own: the newer one
// speaks for the page, so nothing may change here.
inline bool offerListPageWasReplaced(const KOZOfferListV3ViewModel::Result& result) {
    return KOZOfferListV3ViewModel::wasReplaced(result);
}

inline std::shared_ptr<KOZClassification> offerListPageClassification(const OfferListQuery& query, OfferListGet type) {
    return query.get<std::shared_ptr<KOZClassification>>(type).value_or(nullptr);
}

inline bool offerListPageIsGuideTour(const OfferListQuery& query) {
    auto category = offerListPageClassification(query, OfferListGet::category);
    return category && category->code() == Constants::Experience(Constants::Experience::Case::guideTours).rawValue();
}

}  // namespace offer_list_page
