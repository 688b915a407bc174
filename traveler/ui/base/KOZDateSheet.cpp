#include "traveler/ui/base/KOZDateSheet.h"

#include "platform/ui/controllers/UIViewController.h"

KOZDateSheetFactory& dateSheetFactory() {
    static KOZDateSheetFactory factory;
    return factory;
}

std::shared_ptr<UIViewController> makeDateSheet(KOZDateSheetPurpose purpose,
                                                const std::optional<Parameters::OfferList::DateRange>& range,
                                                KOZDateSheetHandler handler) {
    const auto& factory = dateSheetFactory();
    return factory ? factory(purpose, range, std::move(handler)) : nullptr;
}
