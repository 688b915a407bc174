/*
 * Lets the user pick the first and last day of a trip to a city, then saves or deletes that plan
 * on the server. The chosen days live twice, in the grid's own selection and in
 * rangeSelectedDates_, and the tap handlers keep the two equal. setRangeSelectedDates() derives
 * the request texts, the save button's title and its enabled state from that list. The opener
 * learns the outcome through completeDateHandler, even if the screen has closed by then. A write
 * whose result is unknown goes to awaitDates(), and awaiting_ holds back further writes until it
 * is settled.
 */
#include "traveler/features/places/KOZChooseDateCalendarViewController.h"

#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/DateRange.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/core/KOZRequest.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/calendar/CellView.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include <algorithm>
#include "traveler/extensions/ui/KOZPresenter.h"

namespace {

// The texts a save would send for a range: "start_date", and "end_date" only
// when the last day differs from the first, so a one-day plan stored with
// its end equal to its start reads as the same choice.
Variant::Map travelDateTexts(const std::string& start, const std::optional<std::string>& end) {
    Variant::Map texts{{"start_date", Variant(start)}};
    if (end && *end != start) texts.emplace("end_date", Variant(*end));
    return texts;
}

// Where the interface file's views stand below the top of what the bars
// leave: the clear button, then the month grid down to its gap above the
// save button (its distance from the screen's bottom).
constexpr CGFloat kClearButtonTop = 8;
// The clear button ends at 8 + 32 = 40 below the bars, so the grid starts 8 points under it.
constexpr CGFloat kCalendarTop = 48;
// The save button's top lies 130 points above the bottom, so 140 leaves 10 points between it and
// the grid.
constexpr CGFloat kCalendarBottomGap = 140;
constexpr std::string_view kSaveRefused = "여행일정을 등록에 실패하였습니다.";

}  // namespace

KOZChooseDateCalendarViewController::KOZChooseDateCalendarViewController()
    : KOZViewController(std::string(kKOZChooseDateCalendarViewController)),
      enabledButtonColor(ColorName::blue400.color()),
      disabledButtonColor(ColorName::gray200.color()) {}

// Has to run before the storyboard is asked for this scene; the factory then gives a new
// controller on every request.
void KOZChooseDateCalendarViewController::registerStoryboard() {
    UIStoryboard::registerScene(std::string(kNewCountryCityStoryboard),
                                std::string(kKOZChooseDateCalendarViewController), [] {
                                    return std::static_pointer_cast<UIViewController>(
                                        std::make_shared<KOZChooseDateCalendarViewController>());
                                });
}

std::weak_ptr<KOZChooseDateCalendarViewController> KOZChooseDateCalendarViewController::weakSelf() {
    return std::static_pointer_cast<KOZChooseDateCalendarViewController>(sharedController());
}

std::string KOZChooseDateCalendarViewController::dayIdentifier(Date day) {
    return "calendar.day." + datePickerDayText(day);
}

void KOZChooseDateCalendarViewController::loadView() {
    // What the interface file held: the month grid (hidden until first
    // scrolled), a clear button above it and the save button below.
    const CGRect screen = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(screen);
    root->setBackgroundColor(ColorName::white.color());
    auto weak = weakSelf();
    using Action = void (KOZChooseDateCalendarViewController::*)(UIButton&);
    // The cast back to UIButton holds because wire() accepts only buttons, so the sender is one.
    // The weak capture keeps a button from owning the controller that owns it.
    auto wire = [weak](UIButton& button, Action action) {
        button.addTarget(
            [weak, action](UIControl& sender) {
                if (auto self = weak.lock()) ((*self).*action)(static_cast<UIButton&>(sender));
            },
            UIControlEvents::touchUpInside);
    };

    auto clear = std::make_shared<UIButton>(CGRect{screen.size.width - 56, kClearButtonTop, 40, 32});
    clear->setImage(UIImage::named("ic_refresh"), UIControlState::normal);
    clear->setAccessibilityIdentifier("calendar.clear");
    wire(*clear, &KOZChooseDateCalendarViewController::clearFilterButtonAction);
    root->addSubview(clear);

    auto calendar = std::make_shared<MonthCalendarView>(
        CGRect{0, kCalendarTop, screen.size.width, screen.size.height - kCalendarTop - kCalendarBottomGap});
    // Kept hidden so that the jump from the grid's first month to today's or the plan's month is
    // not seen; showMonths() reveals it.
    calendar->setHidden(true);
    calendar->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Set with the grid itself, before an opening plan selects its days.
    calendar->scrollingMode = ScrollingMode::stopAtEachSection;
    // A trip is one unbroken range of several selected days, so the grid needs both of these
    // settings.
    calendar->isRangeSelectionUsed = true;
    calendar->allowsMultipleSelection = true;
    // Negative spacing makes neighbouring cells overlap by one point in both directions.
    calendar->minimumLineSpacing = -1;
    calendar->minimumInteritemSpacing = -1;
    CellView::registerNibs();
    calendar->registerNib(kCellView, kCellView);
    calendar->registerHeaderNib(kCalendarHeaderView, kCalendarHeaderView);
    root->addSubview(calendar);
    auto leading = std::make_shared<NSLayoutConstraint>(calendar, NSLayoutAttribute::leading, NSLayoutRelation::equal,
                                                        root, NSLayoutAttribute::leading, 1, 0);
    // Centred, so the leading space given at load is kept on both sides.
    NSLayoutConstraint::activate({leading});
    pinConstraint(calendar, NSLayoutAttribute::centerX, root, NSLayoutAttribute::centerX);
    // Below the safe area's top, above the room the button keeps.
    NSLayoutConstraint::activate({
        calendar->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), kCalendarTop),
        calendar->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -kCalendarBottomGap),
    });

    auto apply = std::make_shared<UIButton>(CGRect{20, screen.size.height - 130, screen.size.width - 40, 52});
    apply->setTitleColor(ColorName::white.color(), UIControlState::normal);
    // Its longest title, the prompt before any day is chosen, fits a narrow phone.
    if (auto title = apply->titleLabel()) title->setFont(ext::font::medium(14));
    apply->setAccessibilityIdentifier("calendar.save");
    wire(*apply, &KOZChooseDateCalendarViewController::applyButtonAction);
    root->addSubview(apply);

    clearButton = clear;
    calendarView = calendar;
    applyButton = apply;
    calendarViewLeadingSpaceConstraint = leading;
    // Together with the centring this constant sets the grid's width: on a root 375 points wide,
    // 25 leaves 325, and on one 320 wide, 1 leaves 318.
    if (auto constraint = calendarViewLeadingSpaceConstraint.lock())
        constraint->setConstant(deviceVersion() <= 5.0 ? 1 : 25);
    auto self = weak.lock();
    // Set while the view is being loaded, so the grid has its source before viewDidLoad() reads
    // its months through setDateRange().
    calendar->calendarDataSource = self;
    calendar->calendarDelegate = self;
    setView(root);
}

// Harmless to repeat: both scroll completions call it and so does viewWillAppear(), so the grid
// shows up even if a scroll never reports its end.
void KOZChooseDateCalendarViewController::showMonths() {
    if (auto calendar = calendarView.lock()) calendar->setHidden(false);
}

void KOZChooseDateCalendarViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    setStatusBarStyleDefault();
    // The opener's plan waits in dateRangeTemp until now because selecting its days needs the grid
    // that loadView() creates.
    setDateRange(dateRangeTemp);
    addBackBarButtonOnNavigationBar();
    // Deleting is offered only if there was a plan when the screen loaded.
    if (dateRange_) addRightButton();
    if (auto calendar = calendarView.lock()) {
        auto weak = weakSelf();
        calendar->scrollToDate(Date::now(), true, false, [weak] {
            if (auto self = weak.lock()) self->showMonths();
        });
    }
    // Called here as well because setDateRange() returns early without a plan, and the save button
    // would otherwise have neither its prompt nor its disabled look.
    updateApplyButtonText();
    updateSubviews();
}

void KOZChooseDateCalendarViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    // Only the first appearance moves to the plan's month, after the scroll to today that
    // viewDidLoad() began. Later appearances keep the month the user left, and a start text that
    // cannot be read leaves the grid at today.
    if (isFristLaunch && dateRange_) {
        auto start = datePickerDay(dateRange_->start);
        auto calendar = calendarView.lock();
        if (start && calendar) {
            auto weak = weakSelf();
            calendar->scrollToDate(*start, true, false, [weak] {
                if (auto self = weak.lock()) self->showMonths();
            });
        }
    }
    showMonths();
    isFristLaunch = false;
}

void KOZChooseDateCalendarViewController::viewDidLayoutSubviews() {
    KOZViewController::viewDidLayoutSubviews();
    // The clear button and the grid keep below the bars over the screen,
    // whose room is the view's safe area; the save button keeps to the
    // bottom.
    const auto root = view();
    // Read at layout time because the safe area is not settled when the view loads. The clear
    // button is placed by frame, so it has to be moved by hand, while the grid follows by
    // constraint. With an inset of 88 the button goes to 88 + 8 = 96.
    const CGFloat top = root->safeAreaInsets().top;
    if (auto clear = clearButton.lock()) {
        CGRect frame = clear->frame();
        frame.origin.y = top + kClearButtonTop;
        clear->setFrame(frame);
    }
}

void KOZChooseDateCalendarViewController::addBackBarButtonOnNavigationBar() {
    auto navigation = navigationController();
    if (!navigation) return;
    if (auto view = navigation->view()) {
        view->setBackgroundColor(ColorName::white.color());
        view->setTintColor(ColorName::gray800.color());
    }
    if (auto bar = navigation->navigationBar()) {
        // UIKit takes the back button's title from the item beneath the visible one, so the empty
        // title goes on the bar's top item and not on this screen's navigationItem.
        if (auto top = bar->topItem()) top->backBarButtonItem = std::make_shared<UIBarButtonItem>(std::string(), UIBarButtonItemStyle::plain);
    }
}

void KOZChooseDateCalendarViewController::addRightButton() {
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 72, 44});
    button->setTitle(std::string("일정 삭제"), UIControlState::normal);
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    if (auto label = button->titleLabel()) label->setFont(ext::font::medium(16));
    button->setAccessibilityIdentifier("calendar.delete");
    auto weak = weakSelf();
    button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    if (auto item = navigationItem()) item->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

// Touches on the grid are off while a request runs, so the chosen days cannot change under it.
// Every state other than isLoading stops the indicator and turns them on again, so each request
// has to leave the loading state on failure too.
void KOZChooseDateCalendarViewController::setState(RequestState state) {
    state_ = state;
    auto calendar = calendarView.lock();
    if (state == RequestState::isLoading) {
        if (calendar) calendar->setUserInteractionEnabled(false);
        startIndicator(0);
    } else {
        stopIndicator();
        if (calendar) calendar->setUserInteractionEnabled(true);
    }
}

// Takes over a stored plan: its texts become the baseline that updateSubviews() compares with, and
// its days become the selection. A null range only clears dateRange_ and leaves the baseline and
// the selection alone.
void KOZChooseDateCalendarViewController::setDateRange(std::optional<DateRange> range) {
    dateRange_ = std::move(range);
    if (!dateRange_) return;
    oldSelectedDatesParameter = travelDateTexts(dateRange_->start, dateRange_->end);
    std::vector<Date> days;
    auto calendar = calendarView.lock();
    auto start = datePickerDay(dateRange_->start);
    if (calendar && start && !calendar->months().empty()) {
        // A plan without an end counts as one day. An end that is present but unreadable gives no
        // days at all, and so does an end before the start.
        std::optional<Date> end = dateRange_->end ? datePickerDay(*dateRange_->end) : start;
        // Only days of the months shown: the rest could never be seen or
        // cleared, and a stored range of centuries costs no more than they.
        if (end && *start <= *end) {
            // The range is cut to the months on show: if the grid begins on the 1st and the plan
            // runs from the 20th of the month before to the 5th, only the 1st to the 5th are
            // selected.
            const Date from = std::max(*start, calendar->months().front().first);
            const Date to = std::min(*end, calendar->months().back().last);
            if (from <= to) {
                for (Date day : ext::dateRange(Calendar::current(), from, to, Calendar::Component::day, 1))
                    if (calendar->indexPath(day)) days.push_back(day);
            }
        }
    }
    // selectDates() toggles, so this expects none of these days to be selected yet. It also has to
    // precede the next line, which moves the list away.
    if (calendar) calendar->selectDates(days, false);
    setRangeSelectedDates(std::move(days));
}

// Every change of the selection ends here. The dates must be in ascending order, because the first
// element is taken as the start and the last as the end. The 3rd, 4th and 5th give a start of the
// 3rd and an end of the 5th; a single day gives a start alone; an empty list leaves no first date
// and no parameters. Both update calls come last since they read what is set above them.
void KOZChooseDateCalendarViewController::setRangeSelectedDates(std::vector<Date> dates) {
    rangeSelectedDates_ = std::move(dates);
    firstDate = rangeSelectedDates_.empty() ? std::nullopt : std::optional<Date>(rangeSelectedDates_.front());
    parameters_.clear();
    if (firstDate) parameters_ = travelDateTexts(datePickerDayText(*firstDate), datePickerDayText(rangeSelectedDates_.back()));
    updateSubviews();
    updateApplyButtonText();
}

void KOZChooseDateCalendarViewController::updateApplyButtonText() {
    std::string text = "여행 시작일과 종료일을 선택해주세요.";
    if (firstDate) {
        auto dotted = datePickerFormatter("yyyy.MM.dd");
        text = dotted.string(*firstDate);
        // Reading back() needs no check for an empty list, because firstDate is set exactly when
        // the list has an element. A one-day choice shows its date once, without the dash.
        if (rangeSelectedDates_.back() != *firstDate) text += " - " + dotted.string(rangeSelectedDates_.back());
        text += " 저장하기";
    }
    if (auto apply = applyButton.lock()) apply->setTitle(text, UIControlState::normal);
}

// The save button is enabled only for a choice that differs from the stored plan. If the plan is
// the 3rd to the 5th, picking the same days again gives equal maps and the button stays disabled.
// Both maps come from travelDateTexts(), so they can be compared directly. The log receives
// redacted texts.
void KOZChooseDateCalendarViewController::updateSubviews() {
    KOZLog("old: ", koz_log::redactedParameters(oldSelectedDatesParameter), " new: ",
           koz_log::redactedParameters(parameters_));
    // Nothing chosen is never a choice to save: removing a plan is the
    // delete button's work.
    const bool changed = !rangeSelectedDates_.empty() && parameters_ != oldSelectedDatesParameter;
    auto weak = weakSelf();
    // The animation block takes the result by value and the screen weakly, so it neither sees a
    // later change nor keeps the controller alive.
    UIView::animate(0.12, [weak, changed] {
        auto self = weak.lock();
        if (!self) return;
        if (auto apply = self->applyButton.lock()) {
            apply->setEnabled(changed);
            apply->setBackgroundColor(changed ? self->enabledButtonColor : self->disabledButtonColor);
        }
    });
}

std::shared_ptr<MonthCalendarDayCell> KOZChooseDateCalendarViewController::cellForItemAt(MonthCalendarView& calendar, Date date,
                                                        const CellState& cellState, const IndexPath& indexPath) {
    // The shared date picker code builds the cell and this override only adds the name. The empty
    // name for other days matters too, since a reused cell would otherwise keep the name of the
    // day it showed before.
    auto cell = DatePickerCalendar::cellForItemAt(calendar, date, cellState, indexPath);
    // Only a day of the month shown under its header answers to its name,
    // so the days the grid repeats from a neighbouring month stay unnamed.
    if (cell) cell->setAccessibilityIdentifier(cellState.dateBelongsTo == DateOwner::thisMonth ? dayIdentifier(date) : "");
    return cell;
}

bool KOZChooseDateCalendarViewController::shouldSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*,
                                                           const CellState&) {
    return datePickerAllowsDay(date);
}

void KOZChooseDateCalendarViewController::didSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell*,
                                                        const CellState&) {
    updateDataAtSelected(calendar, date);
    // The whole grid is redrawn because one tap can change the look of many days, not just the
    // touched one.
    calendar.reloadData();
}

void KOZChooseDateCalendarViewController::didDeselectDate(MonthCalendarView& calendar, Date date,
                                                          MonthCalendarDayCell*, const CellState&) {
    updateDataAtDeselected(calendar, date);
    calendar.reloadData();
}

// The grid has already selected the touched day when this runs. A start or a restart leaves that
// day alone in the list, while any other tap stretches the range from the first chosen day to the
// touched one.
void KOZChooseDateCalendarViewController::updateDataAtSelected(MonthCalendarView& calendar, Date touchedDate) {
    const auto tap = datePickerTap(rangeSelectedDates_, touchedDate);
    if (tap == DatePickerTap::start) {
        setRangeSelectedDates({touchedDate});
        return;
    }
    if (tap == DatePickerTap::restart) {
        // Every other selected day toggles off; the touched one stays.
        auto others = calendar.selectedDates();
        // The touched day is taken out so that toggling does not switch it off. With the 3rd to
        // the 5th chosen and the 10th touched, the grid holds 3, 4, 5 and 10; toggling 3, 4 and 5
        // leaves just the 10th.
        std::erase(others, touchedDate);
        calendar.selectDates(others, false);
        setRangeSelectedDates({touchedDate});
        return;
    }
    calendar.selectDates(rangeSelectedDates_.front(), touchedDate, false, true);
    // The list is read back from the grid, so the two agree after the fill: with the 3rd chosen
    // and the 6th touched, it holds the 3rd through the 6th.
    setRangeSelectedDates(calendar.selectedDates());
}

// The grid has already switched the touched day off. With the 3rd to the 6th chosen and the 4th
// touched, it holds 3, 5 and 6, so toggling the old list leaves only the 4th. A tap on a single
// chosen day puts it back in the same way, so clearing is left to clearSelection().
void KOZChooseDateCalendarViewController::updateDataAtDeselected(MonthCalendarView& calendar, Date touchedDate) {
    if (rangeSelectedDates_.empty()) {
        setRangeSelectedDates({});
        return;
    }
    // Toggling the range turns the touched day back on and the rest off.
    calendar.selectDates(rangeSelectedDates_, false);
    setRangeSelectedDates({touchedDate});
}

// Toggling exactly the selected days switches all of them off. The baseline of the stored plan
// stays, and the save button is disabled because the list is empty.
void KOZChooseDateCalendarViewController::clearSelection() {
    if (auto calendar = calendarView.lock()) calendar->selectDates(calendar->selectedDates(), false);
    setRangeSelectedDates({});
}

void KOZChooseDateCalendarViewController::applyButtonAction(UIButton&) { requestTravelDate(); }

// Hands a write with an unknown outcome to KOZWriteTeller, with the steps for success, the words
// for failure and the end of the wait. Those callbacks cast the screen back to this class, which
// holds because this controller is the one passed to tell().
void KOZChooseDateCalendarViewController::awaitDates(const KOZErrorData& unconfirmed,
                                                    std::function<void(KOZChooseDateCalendarViewController&)> done,
                                                    std::string failure) {
    // Raised before tell(), so that an end reported at once still leaves it lowered.
    awaiting_ = true;
    KOZWriteTeller::Telling telling;
    telling.done = [done = std::move(done)](UIViewController& screen) {
        if (done) done(static_cast<KOZChooseDateCalendarViewController&>(screen));
    };
    telling.say = [](UIViewController&, const std::string& words) { std::make_shared<KOZToast>(words)->show(); };
    telling.failed = std::move(failure);
    telling.ended = [](UIViewController& screen) {
        static_cast<KOZChooseDateCalendarViewController&>(screen).awaiting_ = false;
    };
    KOZWriteTeller::tell(unconfirmed, weakSelf().lock(), std::move(telling));
}

void KOZChooseDateCalendarViewController::requestTravelDate(std::function<void()> completeHandler) {
    // Without a chosen day or a city there is nothing to send, and the call ends silently without
    // running completeHandler.
    if (rangeSelectedDates_.empty() || !cityInfoId) return;
    // The plan sent may be saved: another would land over it or after it.
    if (awaiting_) {
        std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
        return;
    }
    const std::string start = datePickerDayText(rangeSelectedDates_.front());
    const std::string end = datePickerDayText(rangeSelectedDates_.back());
    // Both dates are sent even for one day, unlike parameters_, which leaves out an equal end and
    // serves only for comparing.
    KOZRequestParameters parameters{{"start_date", Variant(start)}, {"end_date", Variant(end)}};
    setState(RequestState::isLoading);
    auto weak = weakSelf();
    // What a saved plan goes on with, answered or settled: the opener gets
    // the days that were sent (a one-day plan with its end equal to its
    // start, as the server stores it), then the calendar closes.
    auto saved = [weak, start, end, completeHandler, told = completeDateHandler] {
        std::make_shared<KOZToast>(std::string("여행일정을 등록하였습니다."))->show();
        if (told) told(DateRange::date(start, end));
        if (completeHandler) completeHandler();
        if (auto screen = weak.lock()) KOZPresenter::closing(screen);
        else return;
        // Leaving the screen waits for a later turn of the main queue, so the handlers and the
        // running callback finish first. The screen is locked again there because it may have been
        // released in between.
        DispatchQueue::main().async([weak] {
            if (auto screen = weak.lock()) screen->back();
        });
    };
    // The opener hears of a saved plan also when this screen was closed
    // while the save was on its way.
    KOZRequest::cities::travelDates::put(
        "/" + std::to_string(*cityInfoId), parameters, std::nullopt,
        [weak, saved](const KOZRequestResult<KOZWishlistTravelDateProtocol>& result) {
            auto self = weak.lock();
            // Comes before the result is looked at, so the indicator stops and the grid takes
            // touches again on success, refusal and unknown outcome alike.
            if (self) self->setState(RequestState::loaded);
            if (!result) {
                // Lost on every try, the plan may be saved: said as not known
                // yet, and the outbox settles it.
                const bool unknown = result.error().isUnconfirmed();
                std::make_shared<KOZToast>(unknown ? std::string(kUnconfirmedWriteMessage)
                                                   : std::string(kSaveRefused))
                    ->show();
                // Waiting for the outcome needs a live screen to report to; if it has closed, the
                // toast is all that follows.
                if (unknown && self)
                    self->awaitDates(result.error(), [saved](KOZChooseDateCalendarViewController&) { saved(); },
                                     std::string(kSaveRefused));
                return;
            }
            saved();
        });
}

// Deletion is asked about first: only the alert's delete action sends the request, and cancel
// changes nothing.
void KOZChooseDateCalendarViewController::rightButtonAction() {
    auto weak = weakSelf();
    auto remove = std::make_shared<UIAlertAction>(std::string(Constants::StringValue::delete_), UIAlertActionStyle::default_,
                                                  [weak](UIAlertAction&) {
                                                      if (auto self = weak.lock()) self->requestDeleteTravelDate();
                                                  });
    showAlert(std::nullopt, std::string(Constants::StringValue::deleteTravelSchedule),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               remove});
}

void KOZChooseDateCalendarViewController::requestDeleteTravelDate(std::function<void()> completeHandler) {
    // Only the city is required. The request concerns the stored plan, so it does not matter which
    // days are selected in the grid.
    if (!cityInfoId) return;
    if (awaiting_) {
        std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
        return;
    }
    setState(RequestState::isLoading);
    auto weak = weakSelf();
    // The selection is cleared while the screen still exists, and the opener is then told of an
    // empty range, which stands for no plan. As with a save, this runs either on the answer or
    // once an unknown outcome is settled.
    auto removed = [weak, completeHandler, told = completeDateHandler] {
        if (auto self = weak.lock()) self->clearSelection();
        if (told) told(std::nullopt);
        if (completeHandler) completeHandler();
        if (auto screen = weak.lock()) KOZPresenter::closing(screen);
        else return;
        DispatchQueue::main().async([weak] {
            if (auto screen = weak.lock()) screen->back();
        });
    };
    // As a save: the opener hears of it also after this screen closed.
    KOZRequest::cities::travelDates::delete_(
        "/" + std::to_string(*cityInfoId), std::nullopt,
        [weak, removed](const KOZRequestResult<KOZWishlistTravelDateProtocol>& result) {
            auto self = weak.lock();
            if (self) self->setState(RequestState::loaded);
            if (!result) {
                // A failed deletion is reported only while the screen exists, whereas a failed
                // save shows its toast in either case.
                if (!self) return;
                const bool unknown = result.error().isUnconfirmed();
                showAlert(std::nullopt, unknown ? std::string(kUnconfirmedWriteMessage) : std::string("일정 삭제에 실패하였습니다."),
                          {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                           UIAlertActionStyle::default_)});
                // A plain refusal ends with the alert and the user may try again. An unknown
                // outcome sets awaiting_, which makes both requests answer with a toast until it
                // is settled.
                if (unknown)
                    self->awaitDates(result.error(), [removed](KOZChooseDateCalendarViewController&) { removed(); },
                                     "일정 삭제에 실패하였습니다.");
                return;
            }
            removed();
        });
}

void KOZChooseDateCalendarViewController::clearFilterButtonAction(UIButton&) { clearSelection(); }

void KOZChooseDateCalendarViewController::closeButtonAction(UIButton&) { dismiss(true); }

void KOZChooseDateCalendarViewController::tappedAtBackground(UIGestureRecognizer&) { dismiss(true); }

void KOZChooseDateCalendarViewController::leftButtonAction() {
    // The popped controller is returned and not needed, hence the cast to void. Without a
    // navigation controller the tap does nothing.
    if (auto navigation = navigationController()) (void)navigation->popViewController(true);
}
