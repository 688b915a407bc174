#pragma once

#include "traveler/request/core/KOZParameters.h"

#include <functional>
#include <memory>
#include <optional>

class UIViewController;

// The travel-date sheet as screens of other features reach it: they name the
// factory's type, the application fills it with the offer lists' sheet.

// Told the range the sheet applied, or none when the traveller cleared it.
using KOZDateSheetHandler = std::function<void(const std::optional<Parameters::OfferList::DateRange>&)>;

// Makes a sheet opened on `range` (none: no day chosen) that tells `handler`
// what is applied and closes itself.
using KOZDateSheetFactory = std::function<std::shared_ptr<UIViewController>(
    const std::optional<Parameters::OfferList::DateRange>& range, KOZDateSheetHandler handler)>;
