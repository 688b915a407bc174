#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/request/core/KOZParameters.h"

#include <optional>
#include <utility>

// The input of the offer list screen: the kind of list and the query that
// opened it.
struct KOZOfferListContainerViewParam {
    KOZOfferListContainerViewParam(Parameters::OfferList::ListType offerListType,
                                   std::optional<Variant::Map> parameter)
        : offerListType(std::move(offerListType)), parameter(std::move(parameter)) {}
    Parameters::OfferList::ListType offerListType;
    std::optional<Variant::Map> parameter;
};
