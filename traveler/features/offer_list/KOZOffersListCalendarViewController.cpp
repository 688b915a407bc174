/*
 * Lets the traveller pick a day or a range from a month list at the bottom of the screen, and
 * hands the result to a handler when apply is pressed. A tap, a clear or a range given from
 * outside ends in setRangeSelectedDates(), which derives the first day, the parameters and the
 * resulting range from one list of days and then updates texts and buttons. The view type decides
 * the wording, how many days enable apply and whether the lodging limit holds. A range given
 * before the view loads is only remembered; viewDidLoad() applies it again once there is a
 * calendar to select in.
 */
#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"

#include "traveler/extensions/foundation/StringExtensions.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/foundation/DateRange.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/calendar/CellView.h"

#include <algorithm>

namespace {

using CalendarCase = KOZOffersListCalendarViewController::ViewType::Case;

}  // namespace

// The colours are local statics, built on first use, so they do not depend on the order in which
// globals of other sources are set up.
const UIColor& KOZOffersListCalendarViewController::ApplyButtonColor::enabledColor() {
    static const UIColor color = ColorName::blue400.color();
    return color;
}
// The disabled colour of the normal and wishlist sheets. The constructor sets it for every sheet,
// and viewDidLoad() changes the other types to disabledColor().
const UIColor& KOZOffersListCalendarViewController::ApplyButtonColor::disabledColorOld() {
    static const UIColor color = ext::alpha(ColorName::blue400.color(), 0.6);
    return color;
}
const UIColor& KOZOffersListCalendarViewController::ApplyButtonColor::disabledColor() {
    static const UIColor color = ColorName::gray200.color();
    return color;
}

KOZOffersListCalendarViewController::KOZOffersListCalendarViewController()
    : UIViewController(std::string(kKOZOffersListCalendarViewController)),
      enabledButtonColor(ApplyButtonColor::enabledColor()),
      disabledButtonColor(ApplyButtonColor::disabledColorOld()) {}

// The type is set before the range, because setDateRange() ends in code that branches on the type.
// No view exists yet, so nothing is selected at this point.
std::shared_ptr<KOZOffersListCalendarViewController> KOZOffersListCalendarViewController::make(
    ViewType type, std::optional<DateRange> range, KOZDateSheetHandler handler) {
    auto sheet = std::make_shared<KOZOffersListCalendarViewController>();
    sheet->viewType = type;
    sheet->setDateRange(std::move(range));
    sheet->completeDateHandler = std::move(handler);
    return sheet;
}

// The offer list leaves the switch and shares the normal type with any value outside the enum. No
// purpose leads to newOfferlist; that type has to be passed to make() directly.
KOZOffersListCalendarViewController::ViewType KOZOffersListCalendarViewController::kindFor(KOZDateSheetPurpose purpose) {
    switch (purpose) {
        case KOZDateSheetPurpose::hotelStay: return ViewType(CalendarCase::reservationHotel);
        case KOZDateSheetPurpose::lodgeStay: return ViewType(CalendarCase::reservationLodge);
        case KOZDateSheetPurpose::wishlist: return ViewType(CalendarCase::wishlist);
        case KOZDateSheetPurpose::offerList: break;
    }
    return ViewType(CalendarCase::normal);
}

// Lets a caller open the sheet knowing only a purpose, a range and a handler, without depending on
// this class.
KOZDateSheetFactory KOZOffersListCalendarViewController::factory() {
    return [](KOZDateSheetPurpose purpose, const std::optional<DateRange>& range,
              KOZDateSheetHandler handler) -> std::shared_ptr<UIViewController> {
        return make(kindFor(purpose), range, std::move(handler));
    };
}

// For closures kept by views, scrolls and animations, which should not keep a dismissed sheet
// alive. Each of them locks the pointer and does nothing when the sheet is gone.
std::weak_ptr<KOZOffersListCalendarViewController> KOZOffersListCalendarViewController::weakSelf() {
    return std::static_pointer_cast<KOZOffersListCalendarViewController>(sharedController());
}

bool KOZOffersListCalendarViewController::isLodging() const {
    return viewType.caseValue() == CalendarCase::reservationLodge ||
           viewType.caseValue() == CalendarCase::reservationHotel;
}

void KOZOffersListCalendarViewController::loadView() {
    // What the interface file held: a dimmed backdrop, and a panel at the
    // bottom with the title, the clear and close buttons, the month list
    // (hidden until first scrolled) and the apply button.
    const CGRect screen = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(screen);
    auto backdrop = std::make_shared<UIView>(screen);
    backdrop->setBackgroundColor(ext::alpha(UIColor::black(), 0.4));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<KOZOffersListCalendarViewController> weak = weakSelf();
    // The sheet owns its view, the view owns the recognizer and the recognizer owns this closure,
    // so a strong pointer here would close a cycle and the sheet would never be freed.
    tap->addTarget([weak](UIGestureRecognizer& sender) {
        if (auto sheet = weak.lock()) sheet->tappedAtBackground(sender);
    });
    backdrop->addGestureRecognizer(tap);
    root->addSubview(backdrop);
    using Action = void (KOZOffersListCalendarViewController::*)(UIButton&);
    // Targets receive a UIControl, while the actions take a UIButton. The cast holds because only
    // buttons are wired through here.
    auto wire = [weak](UIButton& button, Action action) {
        button.addTarget(
            [weak, action](UIControl& sender) {
                if (auto sheet = weak.lock()) ((*sheet).*action)(static_cast<UIButton&>(sender));
            },
            UIControlEvents::touchUpInside);
    };

    // The three bands must add up to this height: 56 for the title row, 392 for the months and 72
    // for the apply button. The button starts at 456 and is 48 tall, which leaves 8 points above
    // it and 16 below.
    const CGFloat panelHeight = 520;
    auto panel = std::make_shared<UIView>(CGRect{0, screen.size.height - panelHeight, screen.size.width, panelHeight});
    panel->setBackgroundColor(UIColor::white());
    root->addSubview(panel);

    // Two lines where a range is wider than the room left of the buttons (a
    // narrow phone), centred where one line stands.
    auto title = std::make_shared<UILabel>(CGRect{20, 7, screen.size.width - 120, 42});
    title->setNumberOfLines(2);
    panel->addSubview(title);
    // On a 375-point screen the title ends at 275 and this button starts at 279. Moving either one
    // means checking the title width of screen minus 120.
    auto clear = std::make_shared<UIButton>(CGRect{screen.size.width - 96, 12, 40, 32});
    clear->setImage(UIImage::named("ic_refresh"), UIControlState::normal);
    wire(*clear, &KOZOffersListCalendarViewController::clearFilterButtonAction);
    panel->addSubview(clear);
    auto close = std::make_shared<UIButton>(CGRect{screen.size.width - 52, 12, 40, 32});
    close->setImage(UIImage::named("ic_close"), UIControlState::normal);
    wire(*close, &KOZOffersListCalendarViewController::closeButtonAction);
    panel->addSubview(close);

    auto calendar = std::make_shared<MonthCalendarView>(CGRect{0, 56, screen.size.width, panelHeight - 56 - 72});
    calendar->setHidden(true);
    // Without this the frame given above would become constraints of its own and conflict with the
    // pins below.
    calendar->setTranslatesAutoresizingMaskIntoConstraints(false);
    panel->addSubview(calendar);
    auto leading = std::make_shared<NSLayoutConstraint>(calendar, NSLayoutAttribute::leading, NSLayoutRelation::equal,
                                                        panel, NSLayoutAttribute::leading, 1, 0);
    // Centred, so the leading space given at load is kept on both sides.
    NSLayoutConstraint::activate({leading});
    pinConstraint(calendar, NSLayoutAttribute::centerX, panel, NSLayoutAttribute::centerX);
    // Below the title row, above the room the apply button keeps.
    pinConstraint(calendar, NSLayoutAttribute::top, panel, NSLayoutAttribute::top, 56);
    // Written from the panel to the calendar so that the constant is positive: the panel's bottom
    // lies 72 points below the calendar's.
    pinConstraint(panel, NSLayoutAttribute::bottom, calendar, NSLayoutAttribute::bottom, 72);

    auto apply = std::make_shared<UIButton>(CGRect{20, panelHeight - 64, screen.size.width - 40, 48});
    wire(*apply, &KOZOffersListCalendarViewController::filterApplyButtonAction);
    panel->addSubview(apply);

    // These members are weak. The views live on through `root`, which setView() takes over at the
    // end, so each has to be in the view tree by then.
    selectedDateLabel = title;
    filterClearButton = clear;
    calendarView = calendar;
    filterApplyButton = apply;
    calendarViewLeadingSpaceConstraint = leading;
    // With the centre pinned, this constant also decides the width: 25 on a 375-point panel leaves
    // the months 325 points.
    if (auto constraint = calendarViewLeadingSpaceConstraint.lock())
        constraint->setConstant(deviceVersion() <= 5.0 ? 1 : 25);
    auto self = std::dynamic_pointer_cast<KOZOffersListCalendarViewController>(sharedController());
    calendar->calendarDataSource = self;
    calendar->calendarDelegate = self;
    setView(root);
}

void KOZOffersListCalendarViewController::showMonths() {
    if (auto calendar = calendarView.lock()) calendar->setHidden(false);
}

void KOZOffersListCalendarViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto calendar = calendarView.lock()) {
        calendar->scrollingMode = ScrollingMode::stopAtEachSection;
        calendar->isRangeSelectionUsed = true;
        calendar->allowsMultipleSelection = true;
        // Cells and headers are registered before the first scroll, which makes the list ask for
        // them.
        CellView::registerNibs();
        calendar->registerNib(kCellView, kCellView);
        calendar->registerHeaderNib(kCalendarHeaderView, kCalendarHeaderView);
        auto weak = weakSelf();
        // Brings the list to today and reveals it only when the scroll is done, so the jump from
        // the first month is not seen. viewWillAppear() may follow with a scroll to the chosen
        // start.
        calendar->scrollToDate(Date::now(), true, false, [weak] {
            if (auto sheet = weak.lock()) sheet->showMonths();
        });
    }
    auto apply = filterApplyButton.lock();
    auto setApplyTitle = [&](std::string_view text) {
        if (apply) apply->setTitle(std::string(text), UIControlState::normal);
    };
    auto setLabel = [&](std::string_view text) {
        if (auto label = selectedDateLabel.lock()) label->setText(std::string(text));
    };
    // Only wording and the disabled colour are set here, ahead of updateSubviews(), which paints
    // the button with that colour.
    switch (viewType.caseValue()) {
        case CalendarCase::normal:
        case CalendarCase::wishlist:
            setApplyTitle("적용하기");
            // What a clear shows is also the title before any choice.
            setLabel("여행날짜");
            break;
        case CalendarCase::newOfferlist:
            disabledButtonColor = ApplyButtonColor::disabledColor();
            setApplyTitle("날짜 또는 기간을 선택해주세요.");
            setLabel("여행 검색");
            break;
        case CalendarCase::reservationLodge:
            disabledButtonColor = ApplyButtonColor::disabledColor();
            setApplyTitle("체크인-체크아웃 날짜를 선택해주세요.");
            setLabel("숙소 검색");
            if (auto clear = filterClearButton.lock()) clear->setImage(nullptr, UIControlState::normal);
            break;
        case CalendarCase::reservationHotel:
            disabledButtonColor = ApplyButtonColor::disabledColor();
            setApplyTitle("날짜 선택 완료");
            setLabel("예약날짜");
            if (auto clear = filterClearButton.lock()) clear->setImage(nullptr, UIControlState::normal);
            break;
    }
    // Needed even without a range, since it gives the apply and clear buttons their first state.
    updateSubviews();
    // The call from make() found no calendar, so the range is applied again to select its days. It
    // comes after the texts above, because a chosen range replaces some of them. The argument is
    // copied, so moving it back into dateRange_ is harmless.
    if (dateRange_) setDateRange(dateRange_);
}

void KOZOffersListCalendarViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Wishlist and lodging sheets open at the month of the chosen start; the other types stay at
    // today.
    const bool scrolls = viewType.caseValue() == CalendarCase::wishlist || isLodging();
    if (scrolls && isFristLaunch && dateRange_) {
        if (auto start = datePickerDay(dateRange_->start)) {
            if (auto calendar = calendarView.lock()) {
                auto weak = weakSelf();
                calendar->scrollToDate(*start, true, false, [weak] {
                    if (auto sheet = weak.lock()) sheet->showMonths();
                });
            }
        }
    }
    // Cleared even when nothing was scrolled, so a later appearance does not move the list away
    // from where the traveller left it.
    isFristLaunch = false;
}

void KOZOffersListCalendarViewController::setDateRange(std::optional<DateRange> range) {
    dateRange_ = std::move(range);
    if (!dateRange_) return;
    // The starting point updateSubviews() compares against to tell whether there is anything new
    // to apply.
    oldSelectedDatesParameter = dateRange_->parameter();
    std::vector<Date> days;
    auto calendar = calendarView.lock();
    auto start = datePickerDay(dateRange_->start);
    // Only days the sheet can show count: the rest could never be seen or
    // cleared, yet would be handed back. The walk starts and ends inside the
    // months shown, so a range of centuries from a link costs no more than
    // the months themselves. Before the view loads nothing is shown; the
    // range is selected when it loads.
    if (calendar && start && !calendar->months().empty()) {
        std::optional<Date> end = dateRange_->end ? datePickerDay(*dateRange_->end) : std::nullopt;
        // A missing end, or one before the start, makes a single day: start 10 with end 5 selects
        // only day 10.
        if (!end || *end < *start) end = start;
        // Cuts the range to the months shown. If they begin on the 1st, a range from the 20th of
        // the month before to the 3rd gives days 1, 2 and 3. A range wholly outside makes `from`
        // later than `to` and selects nothing.
        const Date from = std::max(*start, calendar->months().front().first);
        const Date to = std::min(*end, calendar->months().back().last);
        if (from <= to) {
            for (Date day : ext::dateRange(Calendar::current(), from, to, Calendar::Component::day, 1))
                if (calendar->indexPath(day)) days.push_back(day);
        }
    }
    // The former selection is dropped first; otherwise its days would stay marked beside the new
    // ones.
    if (calendar) {
        calendar->deselectAllDates(false);
        calendar->selectDates(days, false, false);
    }
    setRangeSelectedDates(std::move(days));
}

// The one place that replaces the chosen days, so the values derived from them cannot drift apart.
// The days must be in ascending order, because the first is taken as the start and the last as the
// end. An empty list clears everything derived.
void KOZOffersListCalendarViewController::setRangeSelectedDates(std::vector<Date> dates) {
    rangeSelectedDates_ = std::move(dates);
    firstDate = rangeSelectedDates_.empty() ? std::nullopt : std::optional<Date>(rangeSelectedDates_.front());
    parameters_.clear();
    parameterDateRange_.reset();
    if (firstDate) {
        const std::string start = datePickerDayText(*firstDate);
        parameters_.emplace("start_date", Variant(start));
        std::optional<std::string> end;
        // Days 3, 4 and 5 give a start of 3 and an end of 5. Day 3 alone gives a start and no
        // "end_date"; filterApplyButtonAction() closes such a range later.
        if (rangeSelectedDates_.back() != *firstDate) {
            end = datePickerDayText(rangeSelectedDates_.back());
            parameters_.emplace("end_date", Variant(*end));
        }
        parameterDateRange_ = DateRange::date(start, end);
    }
    // Called after the parameters are rebuilt, since it compares them with the old ones.
    updateSubviews();
    switch (viewType.caseValue()) {
        case CalendarCase::newOfferlist: updateApplyButtonText(); break;
        case CalendarCase::reservationLodge: updateApplyButtonTextForReservationLodge(); break;
        case CalendarCase::reservationHotel: updateHotelTitleLabel(); break;
        case CalendarCase::normal:
        case CalendarCase::wishlist: updateTitleLabel(); break;
    }
}

void KOZOffersListCalendarViewController::updateSubviews() {
    KOZLog("old: ", koz_log::redactedParameters(oldSelectedDatesParameter), " new: ", koz_log::redactedParameters(parameters_));
    const std::size_t count = rangeSelectedDates_.size();
    bool enabled = false;
    switch (viewType.caseValue()) {
        case CalendarCase::normal:
        case CalendarCase::wishlist:
        case CalendarCase::newOfferlist:
            // Enabled once the parameters differ from those the sheet was opened with. Opened
            // without a range, both are empty and apply stays off. Opened with one and then
            // cleared, they differ, so the traveller can apply having no dates at all.
            enabled = ext::parameterString(parameters_) != ext::parameterString(oldSelectedDatesParameter);
            break;
        // A lodge accepts a single day, while a hotel needs a check-in and a check-out.
        case CalendarCase::reservationLodge: enabled = count >= 1; break;
        case CalendarCase::reservationHotel: enabled = count >= 2; break;
    }
    const bool hasChoice = count > 0;
    // Hotel sheets never show the clear button; the others show it once a day is chosen.
    const bool hideClear = !hasChoice || viewType.caseValue() == CalendarCase::reservationHotel;
    auto weak = weakSelf();
    // The two flags are fixed now, but the views and colours are looked up when the closure runs,
    // as the sheet may be gone or its view not yet loaded.
    UIView::animate(0.12, [weak, enabled, hideClear] {
        auto sheet = weak.lock();
        if (!sheet) return;
        if (auto apply = sheet->filterApplyButton.lock()) {
            apply->setEnabled(enabled);
            apply->setBackgroundColor(enabled ? sheet->enabledButtonColor : sheet->disabledButtonColor);
        }
        if (auto clear = sheet->filterClearButton.lock()) clear->setHidden(hideClear);
    });
}

void KOZOffersListCalendarViewController::updateTitleLabel() {
    std::string text = "여행날짜";
    if (firstDate) {
        text = ext::stringKoreanFormat(*firstDate);
        // Calling back() is valid because firstDate is set exactly when the list has a day. The
        // same test guards the other text methods.
        if (rangeSelectedDates_.back() != *firstDate) text += " - " + ext::stringKoreanFormat(rangeSelectedDates_.back());
    }
    if (auto label = selectedDateLabel.lock()) label->setText(text);
}

void KOZOffersListCalendarViewController::updateHotelTitleLabel() {
    std::string text = "예약날짜";
    if (firstDate) {
        // The dash stands after the check-in from the start, showing that a check-out is still
        // awaited; the second day is added behind it.
        text = ext::stringKoreanFormat(*firstDate) + " -";
        if (rangeSelectedDates_.back() != *firstDate) text += " " + ext::stringKoreanFormat(rangeSelectedDates_.back());
    }
    if (auto label = selectedDateLabel.lock()) label->setText(text);
}

// This type shows the choice on the apply button instead of in the title: one day, or first and
// last joined by a dash, followed by the word for searching.
void KOZOffersListCalendarViewController::updateApplyButtonText() {
    std::string text = "날짜 또는 기간을 선택해주세요.";
    if (firstDate) {
        auto slash = datePickerFormatter("yyyy/MM/dd");
        text = slash.string(*firstDate);
        if (rangeSelectedDates_.back() != *firstDate) text += " - " + slash.string(rangeSelectedDates_.back());
        text += " 검색하기";
    }
    if (auto apply = filterApplyButton.lock()) apply->setTitle(text, UIControlState::normal);
}

void KOZOffersListCalendarViewController::updateApplyButtonTextForReservationLodge() {
    // The lodge button only tells whether something is chosen, not which days.
    const std::string text = firstDate ? " 적용하기" : "체크인-체크아웃 날짜를 선택해주세요.";
    if (auto apply = filterApplyButton.lock()) apply->setTitle(text, UIControlState::normal);
}

// Asked before a tap takes effect; false leaves the selection as it was. The night limit matters
// only when exactly one day is chosen, because only then can the tap be a check-out.
bool KOZOffersListCalendarViewController::shouldSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*,
                                                           const CellState&) {
    const Calendar calendar = Calendar::current();
    // A check-out past 30 nights is refused with a word; today is never one.
    if (isLodging() && rangeSelectedDates_.size() == 1 && !calendar.isDateInSameDayAs(date, rangeSelectedDates_[0]) &&
        !calendar.isDateInSameDayAs(date, Date::now())) {
        // Checking in on day 1 puts the limit on day 31, which is 30 nights and still allowed; day
        // 32 is refused. The comparison is by day, so the time within a date does not count.
        auto limit = calendar.dateByAdding(Calendar::Component::day, 30, rangeSelectedDates_[0]);
        if (limit && calendar.compare(date, *limit, Calendar::Component::day) == std::strong_ordering::greater) {
            showAlert(std::nullopt, std::string("30박 이하의 예약만 가능합니다."),
                      {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                       UIAlertActionStyle::cancel)});
            return false;
        }
    }
    // The general rule for selectable days applies to every type, including lodging days that
    // passed the limit.
    return datePickerAllowsDay(date);
}

void KOZOffersListCalendarViewController::didSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*,
                                                        const CellState&) {
    updateDataAtSelected(date);
}

void KOZOffersListCalendarViewController::didDeselectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*,
                                                          const CellState&) {
    updateDataAtDeselected(date);
}

void KOZOffersListCalendarViewController::updateDataAtSelected(Date date) {
    auto calendar = calendarView.lock();
    // Judged against the days chosen before this tap, since rangeSelectedDates_ has not been
    // updated yet.
    const auto tap = datePickerTap(rangeSelectedDates_, date);
    if (tap == DatePickerTap::start) {
        // The calendar has already marked the tapped day, so only the sheet's own list needs it.
        setRangeSelectedDates({date});
        return;
    }
    if (tap == DatePickerTap::restart) {
        // Starting over from the tapped day.
        if (calendar) {
            calendar->deselectAllDates(false);
            // Clearing the old range has also unmarked the tapped day, so it is selected again.
            calendar->selectDates(std::vector<Date>{date}, false);
        }
        setRangeSelectedDates({date});
        return;
    }
    // Without a calendar the days in between cannot be filled in, so the tapped day stands alone.
    if (!calendar) {
        setRangeSelectedDates({date});
        return;
    }
    // Fills the range from the first chosen day to the tapped one: with day 3 chosen, a tap on 6
    // selects 3, 4, 5 and 6. The result is read back from the calendar, so the sheet's list is
    // what the traveller sees. This needs a day already chosen.
    calendar->selectDates(rangeSelectedDates_.front(), date, false, true);
    setRangeSelectedDates(calendar->selectedDates());
}

// Tapping a chosen day does not remove it but shrinks the choice to that day: with 3 to 6 chosen,
// a tap on 5 leaves only 5. The calendar has just unmarked it, so it is selected again below.
// Getting back to no choice takes the clear button.
void KOZOffersListCalendarViewController::updateDataAtDeselected(Date date) {
    if (rangeSelectedDates_.empty()) {
        setRangeSelectedDates({});
        return;
    }
    if (auto calendar = calendarView.lock()) {
        calendar->deselectAllDates(false);
        calendar->selectDates(std::vector<Date>{date}, false);
    }
    setRangeSelectedDates({date});
}

// Empties the choice but tells no one yet; the handler hears of it only through apply. The
// parameters from opening are kept, so clearing a preset range counts as a change.
void KOZOffersListCalendarViewController::clearFilterButtonAction(UIButton&) {
    if (auto calendar = calendarView.lock()) calendar->deselectAllDates(false);
    setRangeSelectedDates({});
}

// Closing, like a tap on the backdrop, drops the choice without calling the handler.
void KOZOffersListCalendarViewController::closeButtonAction(UIButton&) { dismiss(true); }

void KOZOffersListCalendarViewController::tappedAtBackground(UIGestureRecognizer&) { dismiss(true); }

void KOZOffersListCalendarViewController::filterApplyButtonAction(UIButton&) {
    // A single day becomes a range that ends where it starts, so day 3 is handed over as 3 to 3.
    // With nothing chosen the handler gets no range, which offer list callers pass on to the query
    // as cleared dates.
    if (parameterDateRange_ && !parameterDateRange_->end)
        parameterDateRange_ = DateRange::date(parameterDateRange_->start, parameterDateRange_->start);
    if (completeDateHandler) completeDateHandler(parameterDateRange_);
    dismiss(true);
    // Only the wishlist submit is counted here. The offer list page counts its own submit in the
    // handler it passes in.
    if (viewType.caseValue() == CalendarCase::wishlist)
        KOZStatistics::click(KOZStatistics::click::wishlist{KOZStatistics::click::WishlistType::wishlistCalendarSubmit{}})
            .post();
}
