// The booking half of the booking options screen: the occupied days, the
// option row and its total, the calendar, and the way on to the booking form.

#include "traveler/features/booking/KOZReserveViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/booking/KOZReserveTourTableViewCell.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/features/booking/internal/KOZBookingAmounts.h"
#include "traveler/features/booking/internal/KOZBookingDays.h"
#include "traveler/features/booking/internal/KOZOccupiedDatesAnswer.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZCourse.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {
// What the price label shows while no total is known.
constexpr std::string_view kReservePricePending = "확인중";
// How far ahead the screen asks for occupied days, and the calendar goes on.
constexpr int kReserveMonthsAhead = 6;
// In seconds. The option row keeps the tapped stepper button disabled until the toast has gone, so
// a longer toast also locks that button for longer.
constexpr double kReserveToastDuration = 1.5;
}  // namespace

// The label's text is itself the state: any text but the pending one counts as a price, and so
// does a label that is gone. Code that changes the label must therefore do so before it asks
// canNextStep().
bool KOZReserveViewController::settingPrice() const {
    auto label = priceLabel.lock();
    return !label || label->text() != std::optional<std::string>(std::string(kReservePricePending));
}

// ---- Occupied days ------------------------------------------------------------------

void KOZReserveViewController::request() {
    // Several paths can ask: loading, showing the screen again, occupiedHeal_ and the calendar.
    // This check keeps them to one load at a time. A finished load does not block a new one.
    if (!offer || occupiedLoad_ == OccupiedLoad::underWay) return;
    // Both ends of the range come from one reading of the clock, so they cannot fall on either
    // side of midnight.
    const Date now = Date::now();
    const std::string start = koz_booking::dayKey(now);
    const std::string end = koz_booking::dayKey(koz_booking::addingMonths(now, kReserveMonthsAhead));
    // Set before the request goes out, so a second call meanwhile returns at the check above.
    // occupiedFailure_ is left alone: a calendar opened during a retry still gets the last error,
    // and only a successful answer clears it.
    occupiedLoad_ = OccupiedLoad::underWay;
    startIndicator();
    auto weak = weakReserveScreen();
    KOZRequest::offers::occupiedDates(offer->ID(), start, end,
                                      [weak](const KOZRequestResult<KOZOccupiedDatesProtocol>& result) {
                                          auto self = weak.lock();
                                          if (!self) return;
                                          // Stopped before the answer is looked at, so success and
                                          // failure both end the indicator started above.
                                          self->stopIndicator();
                                          self->occupiedDatesAnswered(result);
                                      });
}

// A failure leaves occupiedDates untouched, so days from an earlier load stay known. The state is
// updated before the calendar is told, in both branches.
void KOZReserveViewController::occupiedDatesAnswered(const KOZRequestResult<KOZOccupiedDatesProtocol>& result) {
    auto dates = koz_booking::occupiedDaysOrAlert(result);
    // A calendar on show greys these months until they have answered.
    auto calendar = calendar_.lock();
    if (!dates) {
        occupiedLoad_ = OccupiedLoad::failed;
        occupiedFailure_ = dates.error();
        // The key must match the one given to answered() below, which reports the same load as
        // settled.
        occupiedHeal_.failed("occupiedDates", askOccupiedDatesAgain());
        if (calendar) calendar->presenterDaysUnanswered(occupiedFailure_, askOccupiedDatesAgain());
        return;
    }
    occupiedLoad_ = OccupiedLoad::loaded;
    occupiedFailure_.reset();
    occupiedHeal_.answered("occupiedDates");
    // The days are moved out of the answer here, so the calendar has to be given the member and
    // not the emptied result.
    occupiedDates = std::move(*dates);
    if (calendar) calendar->presenterDaysAnswered(occupiedDates);
}

// The function goes to occupiedHeal_ and to the calendar, and either may outlive the screen; it
// then does nothing. Going through request() also makes a late call harmless while another load
// runs.
std::function<void()> KOZReserveViewController::askOccupiedDatesAgain() {
    auto weak = weakReserveScreen();
    return [weak] {
        if (auto self = weak.lock()) self->request();
    };
}

// ---- Rows -----------------------------------------------------------------------------

int KOZReserveViewController::numberOfRowsInSection(UITableView&, int) { return isTour() ? 1 : 0; }

// The prices go in before the count, because the row compares the count with the minimum it takes
// from them. tourMemberCount_ is 0 until didCalcuratePrice() has read the row, so only then does
// the row start at its minimum. With a minimum of 2, the first showing starts at 2, the total
// reads 2, and the reload after a date is picked restores 2 or whatever the stepper has reached.
std::shared_ptr<UITableViewCell> KOZReserveViewController::cellForRowAt(UITableView& table,
                                                                        const IndexPath& indexPath) {
    auto made = table.dequeueReusableCell(std::string(kKOZReserveTourTableViewCell), indexPath);
    auto row = std::dynamic_pointer_cast<KOZReserveTourTableViewCell>(made);
    // A cell of another type is handed back as it is, since the table must get some cell.
    if (!row) return made;
    row->delegate = weakReserveScreen();
    row->setPrices(offer ? offer->prices() : std::nullopt);
    row->setCount(tourMemberCount_);
    if (tourMemberCount_ == 0) row->initializeCell();
    // A reused row must not keep another showing's day.
    row->setSelectedDateString(selectedDate ? std::optional(koz_booking::dayDisplayText(*selectedDate))
                                            : std::nullopt);
    return row;
}

// ---- Total ------------------------------------------------------------------------------

void KOZReserveViewController::didCalcuratePrice() {
    // Without a table, or for anything but a tour, there are no rows: the total is 0 and the label
    // goes back to the pending text.
    auto table = tableView.lock();
    const int rows = table && isTour() ? numberOfRowsInSection(*table, 0) : 0;
    // Resizing keeps what was read from rows that still exist, drops the rest and adds new rows as
    // not known.
    rowValues_.resize(static_cast<std::size_t>(std::max(rows, 0)));
    std::int64_t total = 0;
    for (int r = 0; r < rows; ++r) {
        auto& values = rowValues_[static_cast<std::size_t>(r)];
        // A row the table does not hold now (scrolled away) counts with what
        // it showed last.
        if (auto row = std::dynamic_pointer_cast<KOZReserveTourTableViewCell>(table->cellForRow(IndexPath(r, 0))))
            values = RowValues{true, row->count(), row->selectedPriceID, row->calcuratedPrice};
        // A row never read yet adds nothing, and the count and price option from before stay.
        if (!values.known) continue;
        // The count and option are overwritten, not added up, so with more than one row the last
        // known one would decide them. Only the price is summed.
        tourMemberCount_ = values.count;
        priceID_ = values.priceID;
        total = koz_booking::addedTotal(total, values.price);
    }
    // Has to come before the label is filled, because priceText() reads totalPrice_. A sum of
    // 12,345 becomes 12,300; a sum of 0 is left alone and shows the pending text.
    totalPrice_ = total > 0 ? koz_booking::roundedToHundred(total) : total;
    if (auto label = priceLabel.lock()) {
        if (total > 0) {
            label->setText(priceText());
            label->setFont(ext::font::bold(18));
        } else {
            label->setText(std::string(kReservePricePending));
            label->setFont(ext::font::medium(14));
        }
    }
    // Comes last because the button's state depends on the label's text through settingPrice().
    updateNextStepButton();
}

std::string KOZReserveViewController::priceText() const {
    const auto main = offer ? offer->mainPrice() : nullptr;
    const auto symbol = main ? main->currencySymbol() : std::nullopt;
    // Without a symbol the number stands alone rather than behind a blank.
    return (symbol ? *symbol + " " : std::string()) + ext::DecimalString(totalPrice_);
}

void KOZReserveViewController::updateNextStepButton() {
    auto button = nextStepButton.lock();
    if (!button) return;
    // Read once, so the title and the enabled state cannot disagree.
    const bool ready = canNextStep();
    button->setTitle(std::string(ready ? "다음 단계로" : "인원과 날짜를 선택해주세요."), UIControlState::normal);
    button->setEnabled(ready);
}

void KOZReserveViewController::makeToast(const std::string& string, std::function<void()> completionHandler) {
    // Nothing here holds on to the toast after show(). The completion handler is moved in, so the
    // caller's function lives with the toast.
    std::make_shared<KOZToast>(string, 0, -1, kReserveToastDuration, false, std::move(completionHandler))->show();
}

// ---- Date ---------------------------------------------------------------------------------

void KOZReserveViewController::didTouchedDateButton() {
    // The calendar is presented from the navigation controller, so without one nothing opens.
    auto navigation = navigationController();
    if (!navigation) return;
    auto calendar = std::make_shared<KOZReserveCalendarViewController>();
    calendar->delegate = weakReserveScreen();
    calendar->occupiedDates = occupiedDates;
    // Worked out from today with the same number of months as request(), so the calendar goes on
    // where this screen's own range ends.
    calendar->pivotDateString = koz_booking::dayKey(koz_booking::addingMonths(Date::now(), kReserveMonthsAhead));
    calendar->offerID = offer ? offer->ID() : 0;
    calendar->selectedDate = selectedDate;
    // The calendar cannot tell from the days passed in that this screen's
    // months have not answered; it greys them until they have, and a failure
    // is asked again with its own.
    if (occupiedLoad_ == OccupiedLoad::underWay || occupiedLoad_ == OccupiedLoad::failed)
        calendar->presenterDaysUnanswered(occupiedFailure_, askOccupiedDatesAgain());
    // Kept so that an answer arriving while the calendar is open can reach it. Being weak, it is
    // empty once the calendar has gone, and the answer then only updates this screen.
    calendar_ = calendar;
    KOZPresenter::present(calendar, navigation);
}

void KOZReserveViewController::didSelectDate(Date date) {
    selectedDate = date;
    // The reload runs cellForRowAt() again, which writes the new day on the row's date button.
    if (auto table = tableView.lock()) table->reloadData();
    updateNextStepButton();
}

// ---- Next step and its end -------------------------------------------------------------------

void KOZReserveViewController::nextStepButtonAction() {
    // Counted before the checks below, so a tap that opens nothing is recorded too.
    KOZStatistics2::EventBuilder::click_next(KOZStatistics2::Screen::reservation.identifier(),
                                             StatPropertyValue::price_confirm)
        .post();
    // Stricter than canNextStep(), which goes by the label's text: the form also needs a real
    // price option, so an ID of 0 stops here.
    if (!isTour() || !selectedDate || priceID_ <= 0) return;
    auto web = std::make_shared<KOZWebViewController>();
    web->type = WebViewType::reserveTourByDovarevev{offer, priceID_, tourMemberCount_,
                                                    koz_booking::dayKey(*selectedDate)};
    web->delegate = weakReserveScreen();
    KOZPresenter::present(std::make_shared<UINavigationController>(web), sharedController());
}

// Both endings share this path and differ only in the delegate method passed in. The completion
// captures the listener and not the screen, and a listener that has gone by then is not told.
void KOZReserveViewController::dismissTelling(void (KOZReserveViewControllerDelegate::*report)()) {
    // The screen may be gone once the dismissal has landed: the listener is
    // fixed now.
    auto listener = delegate;
    dismiss(true, [listener, report] {
        if (auto target = listener.lock()) ((*target).*report)();
    });
}

void KOZReserveViewController::completeReserve() { dismissTelling(&KOZReserveViewControllerDelegate::complete); }

void KOZReserveViewController::cancelReserve() { dismissTelling(&KOZReserveViewControllerDelegate::cancel); }
