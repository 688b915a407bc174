#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/values/Variant.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZDateSheet.h"
#include "traveler/ui/kit/calendar/CellView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class NSLayoutConstraint;
class UIButton;
class UIGestureRecognizer;
class UILabel;

// The interface file's name, the class name.
inline constexpr std::string_view kKOZOffersListCalendarViewController = "KOZOffersListCalendarViewController";

// Told the travel-date range a calendar applied.
class KOZOffersListCalendarViewControllerDelegate {
public:
    virtual ~KOZOffersListCalendarViewControllerDelegate() = default;
    virtual void completeSelect(const std::optional<Parameters::OfferList::DateRange>& dateRange) = 0;
};

struct KOZOffersListCalendarViewTypeCases {
    enum class Case : std::uint8_t { normal, wishlist, newOfferlist, reservationLodge, reservationHotel };
    static constexpr std::array<std::pair<Case, int>, 5> rawValues{{{Case::normal, 0},
                                                                     {Case::wishlist, 1},
                                                                     {Case::newOfferlist, 2},
                                                                     {Case::reservationLodge, 3},
                                                                     {Case::reservationHotel, 4}}};
};

// The bottom sheet on which a day or a span of days is chosen over six
// years of months (three back, three ahead) and handed back as a
// "yyyy-MM-dd" date range. Its view type sets the title texts, the apply
// button's text and rule, and the 30-night limit of the two lodging kinds.
//
// Past days are refused, today never is. One day then a later day makes a
// span; any tap on a span starts over from that day. Apply reports once,
// before the sheet closes (one day comes back with the same start and end,
// nothing chosen as none); close, a background tap or a drag-down report
// nothing. Setting `dateRange` (after the view has loaded) replaces the
// selection with the days of the range that lie in the months shown; a
// start that is not a "yyyy-MM-dd" day selects nothing; a range set before
// the view loads selects nothing until it loads, then is selected. Only the
// days of the months shown are walked, however long the range. Main thread
// only.
class KOZOffersListCalendarViewController : public UIViewController, public DatePickerCalendar {
public:
    class ViewType : public RawValueEnum<ViewType, KOZOffersListCalendarViewTypeCases> {
    public:
        using RawValueEnum::RawValueEnum;
    };
    struct ApplyButtonColor {
        static const UIColor& enabledColor();
        static const UIColor& disabledColorOld();
        static const UIColor& disabledColor();
    };
    using DateRange = Parameters::OfferList::DateRange;

    // The sheet every opener makes: of `type`, opened on `range` (none: no
    // day chosen), telling `handler` what it applies.
    static std::shared_ptr<KOZOffersListCalendarViewController> make(ViewType type, std::optional<DateRange> range,
                                                                     KOZDateSheetHandler handler);
    // The kind a purpose of the application's date sheet opens.
    static ViewType kindFor(KOZDateSheetPurpose purpose);
    // make() of kindFor(purpose), as the application fills KOZBaseScreens::makeDateSheet.
    static KOZDateSheetFactory factory();

    KOZOffersListCalendarViewController();

    std::weak_ptr<MonthCalendarView> calendarView;
    std::weak_ptr<UIButton> filterApplyButton;
    std::weak_ptr<UIButton> filterClearButton;
    std::weak_ptr<UILabel> selectedDateLabel;
    UIColor enabledButtonColor;
    UIColor disabledButtonColor;
    ViewType viewType = ViewType::Case::normal;
    std::weak_ptr<NSLayoutConstraint> calendarViewLeadingSpaceConstraint;
    std::optional<Date> firstDate;
    Variant::Map oldSelectedDatesParameter;
    std::function<void(const std::optional<DateRange>&)> completeDateHandler;
    bool isFristLaunch = true;

    const std::optional<DateRange>& dateRange() const { return dateRange_; }
    void setDateRange(std::optional<DateRange> range);
    const std::vector<Date>& rangeSelectedDates() const { return rangeSelectedDates_; }
    void setRangeSelectedDates(std::vector<Date> dates);
    const std::optional<DateRange>& parameterDateRange() const { return parameterDateRange_; }
    const Variant::Map& parameters() const { return parameters_; }

    void closeButtonAction(UIButton& sender);
    void clearFilterButtonAction(UIButton& sender);
    void tappedAtBackground(UIGestureRecognizer& sender);
    void filterApplyButtonAction(UIButton& sender);
    void updateSubviews();
    void updateTitleLabel();
    void updateHotelTitleLabel();
    void updateApplyButtonText();
    void updateApplyButtonTextForReservationLodge();
    void updateDataAtSelected(Date date);
    void updateDataAtDeselected(Date date);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool shouldSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                          const CellState& cellState) override;
    void didSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                       const CellState& cellState) override;
    void didDeselectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                         const CellState& cellState) override;

private:
    bool isLodging() const;
    std::weak_ptr<KOZOffersListCalendarViewController> weakSelf();
    void showMonths();

    std::optional<DateRange> dateRange_;
    std::vector<Date> rangeSelectedDates_;
    Variant::Map parameters_;
    std::optional<DateRange> parameterDateRange_;
};
