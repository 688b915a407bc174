#include "traveler/features/booking/KOZReserveCalendarViewController.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/booking/internal/KOZBookingDays.h"
#include "traveler/features/booking/internal/KOZOccupiedDatesAnswer.h"
#include "traveler/models/common/KOZCourse.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/kit/calendar/CellView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::string_view kReserveCalendarNibName = "KOZReserveCalendarViewController";
// What the date label shows before the first choice, and without one.
constexpr std::string_view kReserveCalendarNoDayText = "예약일";
constexpr std::array<std::string_view, 7> kReserveCalendarWeekdays{"일", "월", "화", "수", "목", "금", "토"};
// The room under the grid where a failed load is said: two lines of words.
constexpr CGFloat kReserveCalendarWordsHeight = 56;
// How far the screen's own range reaches past the pivot.
constexpr int kReserveCalendarMonths = 6;
}  // namespace

KOZReserveCalendarViewController::KOZReserveCalendarViewController()
    : KOZViewController(std::string(kReserveCalendarNibName)),
      loadFailureView(KOZLoadFailureView::make("reserveCalendar.loadFailure")) {}

std::weak_ptr<KOZReserveCalendarViewController> KOZReserveCalendarViewController::weakCalendarScreen() {
    return std::static_pointer_cast<KOZReserveCalendarViewController>(sharedController());
}

void KOZReserveCalendarViewController::loadView() {
    // What the interface file held: the screen's own bar, the chosen day's
    // label, the rounded container with the month grid (hidden until the
    // first scroll lands) and, under it, the room where a failed load is
    // said, so the words never stand over a day.
    const CGRect screen = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(screen);
    root->setBackgroundColor(ColorName::white.color());

    auto bar = std::make_shared<UINavigationBar>(CGRect{0, 20, screen.size.width, UINavigationBar::defaultHeight});
    bar->setItems({std::make_shared<UINavigationItem>()});
    root->addSubview(bar);

    const CGFloat labelTop = bar->frame().maxY() + 16;
    auto label = std::make_shared<UILabel>(CGRect{30, labelTop, screen.size.width - 60, 24});
    label->setFont(ext::font::semiBold(16));
    label->setTextColor(ColorName::gray800.color());
    label->setText(std::string(kReserveCalendarNoDayText));
    root->addSubview(label);

    const CGFloat outerTop = label->frame().maxY() + 12;
    auto outer = std::make_shared<UIView>(
        CGRect{15, outerTop, screen.size.width - 30,
               std::max<CGFloat>(0, screen.size.height - outerTop - 20 - kReserveCalendarWordsHeight)});
    root->addSubview(outer);
    auto words = std::make_shared<UIView>(
        CGRect{15, outer->frame().maxY(), screen.size.width - 30, kReserveCalendarWordsHeight});
    root->addSubview(words);
    auto calendar = std::make_shared<MonthCalendarView>(CGRect{15, 0, outer->bounds().size.width - 30,
                                                               outer->bounds().size.height});
    calendar->setHidden(true);
    outer->addSubview(calendar);

    navigationBar = bar;
    dateLabel = label;
    calendarOuterView = outer;
    calendarView = calendar;
    auto weak = weakCalendarScreen();
    loadFailureView->attach(words, [weak] {
        if (auto screen = weak.lock()) screen->askAgain();
    });
    auto self = std::dynamic_pointer_cast<KOZReserveCalendarViewController>(sharedController());
    calendar->calendarDataSource = self;
    calendar->calendarDelegate = self;
    setView(root);
}

void KOZReserveCalendarViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    if (auto outer = calendarOuterView.lock()) {
        outer->layer().cornerRadius = 4;
        outer->setClipsToBounds(true);
    }
    setupNavigationBar();
    request();
    auto calendar = calendarView.lock();
    if (!calendar) return;
    calendar->allowsSelection = true;
    calendar->allowsMultipleSelection = false;
    // As the application's other calendars scroll.
    calendar->scrollingMode = ScrollingMode::stopAtEachSection;
    calendar->minimumLineSpacing = 0;
    calendar->minimumInteritemSpacing = 0;
    CellView::registerNibs();
    calendar->registerHeaderNib(kCalendarHeaderView, kCalendarHeaderView);
    calendar->registerNib(kCellView, kCellView);
    calendar->cellSize = (SCREEN_WIDTH() - 30 - 30) / 7;
    auto weak = weakCalendarScreen();
    calendar->scrollToDate(Date::now(), true, false, [weak] {
        if (auto screen = weak.lock()) screen->showCalendar();
    });
}

void KOZReserveCalendarViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)loadFailureView->retry();
}

void KOZReserveCalendarViewController::showCalendar() {
    if (auto calendar = calendarView.lock()) calendar->setHidden(false);
}

void KOZReserveCalendarViewController::sayFailure() {
    // The screen's own failure first, then the presenter's.
    const auto& failure = own_.failure ? own_.failure : presenter_.failure;
    if (!loadFailureView) return;
    if (failure) {
        loadFailureView->show(*failure);
    } else {
        loadFailureView->hide();
    }
}

void KOZReserveCalendarViewController::showLoadState() {
    sayFailure();
    // Days already on show would otherwise keep the look and the rule of
    // the earlier state until they are drawn again.
    if (auto calendar = calendarView.lock(); calendar && isViewLoaded()) calendar->reloadData();
}

void KOZReserveCalendarViewController::setupNavigationBar() {
    auto bar = navigationBar.lock();
    auto item = bar ? bar->topItem() : nullptr;
    if (!item) return;
    auto weak = weakCalendarScreen();
    using Action = void (KOZReserveCalendarViewController::*)();
    auto button = [&weak](std::string_view title, Action action) {
        auto made = std::make_shared<UIBarButtonItem>(std::string(title), UIBarButtonItemStyle::plain,
                                                      [weak, action](UIBarButtonItem&) {
                                                          if (auto screen = weak.lock()) ((*screen).*action)();
                                                      });
        made->setTitleTextAttributes({{std::string(NSAttributedStringKey::font), ext::font::regular(16)}});
        made->tintColor = ColorName::gray800.color();
        return made;
    };
    item->setLeftBarButtonItem(button(Constants::StringValue::cancel, &KOZReserveCalendarViewController::cancel));
    item->setRightBarButtonItem(button("적용", &KOZReserveCalendarViewController::confirm));
    auto title = std::make_shared<UILabel>(CGRect{});
    title->setFont(ext::font::semiBold(17));
    title->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    title->setTextColor(ColorName::gray800.color());
    title->setText(std::string("날짜 선택"));
    title->sizeToFit();
    item->setTitleView(title);
}

void KOZReserveCalendarViewController::updateDateLabel() {
    auto label = dateLabel.lock();
    if (!label) return;
    if (!selectedDate) {
        label->setText(std::string(kReserveCalendarNoDayText));
        return;
    }
    const int weekday = Calendar::current().component(Calendar::Component::weekday, *selectedDate);
    const std::string_view name =
        weekday >= 1 && weekday <= 7 ? kReserveCalendarWeekdays[static_cast<std::size_t>(weekday - 1)] : "";
    label->setText(koz_booking::dayText(*selectedDate, "MM/dd") + "(" + std::string(name) + ")");
}

void KOZReserveCalendarViewController::cancel() {
    closing_ = true;
    dismiss(true);
}

void KOZReserveCalendarViewController::confirm() {
    closing_ = true;
    // What to report is fixed now: the screen may be gone once the
    // dismissal has completed.
    auto listener = delegate;
    auto day = selectedDate;
    dismiss(true, [listener, day] {
        if (!day) return;
        if (auto target = listener.lock()) target->didSelectDate(*day);
    });
}

std::optional<std::pair<std::string, std::string>> KOZReserveCalendarViewController::ownRange() const {
    // The presenter always passes a day; anything else starts at today.
    std::string pivot = pivotDateString.value_or("");
    if (!koz_booking::dayFromKey(pivot)) pivot = koz_booking::dayKey(Date::now());
    auto end = koz_booking::dayKeyAddingMonths(pivot, kReserveCalendarMonths);
    if (!end) return std::nullopt;
    return std::pair{pivot, *end};
}

void KOZReserveCalendarViewController::request() {
    if (closing_) return;
    const auto range = ownRange();
    if (!range) return;
    // A failed range goes on greyed while asked again: only the words go.
    own_ = RangeLoad{false, std::nullopt};
    ownRange_ = range;
    sayFailure();
    auto weak = weakCalendarScreen();
    // Only the last request's answer counts: an older one may come after it.
    const std::uint64_t number = ++loadNumber_;
    KOZRequest::offers::occupiedDates(
        offerID, range->first, range->second,
        [weak, number, endDateString = range->second](const KOZRequestResult<KOZOccupiedDatesProtocol>& result) {
            auto screen = weak.lock();
            if (screen && number == screen->loadNumber_) screen->processRequest(result, endDateString);
        });
}

void KOZReserveCalendarViewController::processRequest(const KOZRequestResult<KOZOccupiedDatesProtocol>& result,
                                                      const std::string& endDateString) {
    (void)endDateString;
    if (closing_) return;
    auto dates = koz_booking::occupiedDaysOrAlert(result);
    if (!dates) {
        own_ = RangeLoad{false, dates.error()};
    } else {
        own_ = RangeLoad{};
        occupiedDates.insert(occupiedDates.end(), dates->begin(), dates->end());
    }
    showLoadState();
}

void KOZReserveCalendarViewController::presenterDaysUnanswered(std::optional<KOZErrorData> failure,
                                                               std::function<void()> askAgain) {
    if (closing_) return;
    presenter_ = RangeLoad{false, std::move(failure)};
    presenterAskAgain_ = std::move(askAgain);
    showLoadState();
}

void KOZReserveCalendarViewController::presenterDaysAnswered(const std::vector<std::string>& days) {
    if (closing_) return;
    presenter_ = RangeLoad{};
    occupiedDates.insert(occupiedDates.end(), days.begin(), days.end());
    showLoadState();
}

void KOZReserveCalendarViewController::askAgain() {
    if (closing_) return;
    if (presenter_.failure) {
        presenter_ = RangeLoad{false, std::nullopt};
        // Held for the call: the presenter may hand its answer in at once.
        if (auto ask = presenterAskAgain_) ask();
    }
    if (own_.failure) request();
    sayFailure();
}

bool KOZReserveCalendarViewController::isUnanswered(Date date) const {
    // Keys compare as days: both are "yyyy-MM-dd" in POSIX digits.
    const std::string key = koz_booking::dayKey(date);
    if (!own_.answered && ownRange_ && key >= ownRange_->first && key <= ownRange_->second) return true;
    // The presenter's range ends where the screen's own starts; the days
    // before today are past and refused whatever is known of them.
    return !presenter_.answered && (!ownRange_ || key <= ownRange_->first);
}

bool KOZReserveCalendarViewController::isOccupied(Date date) const {
    const std::string key = koz_booking::dayKey(date);
    return std::find(occupiedDates.begin(), occupiedDates.end(), key) != occupiedDates.end();
}

std::shared_ptr<MonthCalendarDayCell> KOZReserveCalendarViewController::cellForItemAt(MonthCalendarView& calendar,
                                                                                     Date date,
                                                                                     const CellState& cellState,
                                                                                     const IndexPath& indexPath) {
    auto cell = calendar.dequeueReusableDayCell(kCellView, indexPath);
    if (auto day = std::dynamic_pointer_cast<CellView>(cell)) {
        const auto [first, last] = selectedDayBounds(calendar);
        // A day of a range not answered is drawn as one that cannot be
        // chosen.
        day->setupCellBeforeDisplay(cellState, date, first, last, isUnanswered(date) || isOccupied(date), false);
    }
    return cell;
}

bool KOZReserveCalendarViewController::shouldSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*,
                                                        const CellState&) {
    if (isUnanswered(date) || isOccupied(date)) return false;
    return datePickerAllowsDay(date);
}

void KOZReserveCalendarViewController::redrawDay(MonthCalendarDayCell* cell, Date date, const CellState& cellState) {
    if (auto* day = dynamic_cast<CellView*>(cell)) day->setupCellBeforeDisplay(cellState, date, date, date, false, false);
}

void KOZReserveCalendarViewController::didSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell* cell,
                                                     const CellState& cellState) {
    selectedDate = date;
    updateDateLabel();
    redrawDay(cell, date, cellState);
}

void KOZReserveCalendarViewController::didDeselectDate(MonthCalendarView&, Date date, MonthCalendarDayCell* cell,
                                                       const CellState& cellState) {
    redrawDay(cell, date, cellState);
}
