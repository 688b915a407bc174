#pragma once

#include "traveler/request/core/KOZParameters.h"

#include <functional>
#include <memory>
#include <optional>

class UIViewController;

// The travel-date sheet as every screen reaches it: one factory,
// KOZBaseScreens::makeDateSheet, which the application fills at start-up
// with the offer lists' sheet; while it is unset a date button opens
// nothing.

// What the sheet is opened for, which decides its texts and its rules.
enum class KOZDateSheetPurpose {
    offerList,       // the dates of an offer list's query
    hotelStay,       // check-in and check-out of a hotel search
    lodgeStay,       // check-in and check-out of a place page's lodging search
    wishlist,        // the travel dates of a wished city
};

// Told the range the sheet applied, or none when the traveller cleared it.
using KOZDateSheetHandler = std::function<void(const std::optional<Parameters::OfferList::DateRange>&)>;

// Makes a sheet for `purpose` opened on `range` (none: no day chosen) that
// tells `handler` what is applied and closes itself.
using KOZDateSheetFactory = std::function<std::shared_ptr<UIViewController>(
    KOZDateSheetPurpose purpose, const std::optional<Parameters::OfferList::DateRange>& range,
    KOZDateSheetHandler handler)>;

// KOZBaseScreens::makeDateSheet's sheet; none while it is unset.
std::shared_ptr<UIViewController> makeDateSheet(KOZDateSheetPurpose purpose,
                                                const std::optional<Parameters::OfferList::DateRange>& range,
                                                KOZDateSheetHandler handler);
