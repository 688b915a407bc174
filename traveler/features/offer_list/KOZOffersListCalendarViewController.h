#pragma once

#include "traveler/request/core/KOZParameters.h"

#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <optional>
#include <string>

// The calendar sheet's class name, also the name its interface is kept under.
inline constexpr const char* kKOZOffersListCalendarViewController = "KOZOffersListCalendarViewController";

// Told the travel-date range a calendar applied.
class KOZOffersListCalendarViewControllerDelegate {
public:
    virtual ~KOZOffersListCalendarViewControllerDelegate() = default;
    virtual void completeSelect(const std::optional<Parameters::OfferList::DateRange>& dateRange) = 0;
};

// The travel-date sheet of the offer lists. This form keeps what its
// presenter fills in and hands the range back: `apply()` reports the sheet's
// range and dismisses the sheet, `clear()` only forgets the selection.
// Main thread only.
class KOZOffersListCalendarViewController : public UIViewController {
public:
    enum class ViewType { normal, wishlist, newOfferlist, reservationLodge, reservationHotel };

    KOZOffersListCalendarViewController();

    ViewType viewType = ViewType::normal;
    std::optional<Parameters::OfferList::DateRange> dateRange;
    std::function<void(const std::optional<Parameters::OfferList::DateRange>&)> completeDateHandler;

    void apply();
    void clear();
};
