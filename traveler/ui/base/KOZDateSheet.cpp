/*
 * Makes the date sheet through the factory in KOZBaseScreens, read anew at each call; while that
 * is empty the answer is null, so callers must check it.
 */
#include "traveler/ui/base/KOZDateSheet.h"

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/base/KOZBaseScreens.h"

std::shared_ptr<UIViewController> makeDateSheet(KOZDateSheetPurpose purpose,
                                                const std::optional<Parameters::OfferList::DateRange>& range,
                                                KOZDateSheetHandler handler) {
    const auto& factory = KOZBaseScreens::shared().makeDateSheet;
    return factory ? factory(purpose, range, std::move(handler)) : nullptr;
}
