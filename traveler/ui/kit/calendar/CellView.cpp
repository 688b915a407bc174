#include "traveler/ui/kit/calendar/CellView.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINib.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <numbers>

const std::string kCellView = "CellView";
const std::string kCalendarHeaderView = "CalendarHeaderView";

std::shared_ptr<CellView> CellView::make(const CGRect& frame) {
    auto cell = std::make_shared<CellView>(frame);
    cell->setUp();
    return cell;
}

void CellView::setUp() {
    auto label = std::make_shared<UILabel>(contentView()->bounds());
    label->setTextAlignment(NSTextAlignment::center);
    label->setAutoresizingMask(18);  // flexible width and height
    contentView()->addSubview(label);
    dayLabel_ = label;
}

// The title stands by its constraints, 16 points in and as tall as the
// header, whatever size the calendar gives the header after making it.
std::shared_ptr<CalendarHeaderView> CalendarHeaderView::make(const CGRect& frame) {
    auto header = std::make_shared<CalendarHeaderView>(frame);
    auto label = std::make_shared<UILabel>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    header->addSubview(label);
    header->titleLabelLeadingSpaceConstraint = label->leadingAnchor().constraintEqualTo(header->leadingAnchor(), 16);
    NSLayoutConstraint::activate({header->titleLabelLeadingSpaceConstraint,
                                  header->trailingAnchor().constraintEqualTo(label->trailingAnchor()),
                                  label->topAnchor().constraintEqualTo(header->topAnchor()),
                                  header->bottomAnchor().constraintEqualTo(label->bottomAnchor())});
    header->titleLabel_ = label;
    return header;
}

ConfigurationParameters datePickerConfiguration() {
    const Calendar calendar = Calendar::current();
    const Date now = Date::now();
    ConfigurationParameters parameters;
    parameters.startDate = calendar.dateByAdding(Calendar::Component::year, -3, now).value_or(now);
    parameters.endDate = calendar.dateByAdding(Calendar::Component::year, 3, now).value_or(now);
    parameters.numberOfRows = 6;
    parameters.calendar = calendar;
    parameters.generateInDates = InDateCellGeneration::forAllMonths;
    parameters.generateOutDates = OutDateCellGeneration::off;
    parameters.firstDayOfWeek = DaysOfWeek::sunday;
    return parameters;
}

std::pair<std::optional<Date>, std::optional<Date>> selectedDayBounds(const MonthCalendarView& calendar) {
    const auto selected = calendar.selectedDates();
    if (selected.empty()) return {std::nullopt, std::nullopt};
    return {selected.front(), selected.back()};
}

std::shared_ptr<MonthCalendarDayCell> datePickerDayCell(MonthCalendarView& calendar, Date date,
                                                        const CellState& cellState, const IndexPath& indexPath) {
    auto cell = calendar.dequeueReusableDayCell(kCellView, indexPath);
    if (auto day = std::dynamic_pointer_cast<CellView>(cell)) {
        day->setBounds(CGRect{{0, 0}, day->bounds().size});
        const auto [first, last] = selectedDayBounds(calendar);
        day->setupCellBeforeDisplay(cellState, date, first, last);
    }
    return cell;
}

std::shared_ptr<MonthCalendarHeaderView> datePickerMonthHeader(MonthCalendarView& calendar, Date firstDay,
                                                               const IndexPath& indexPath) {
    auto header = calendar.dequeueReusableHeader(kCalendarHeaderView, indexPath);
    if (auto month = std::dynamic_pointer_cast<CalendarHeaderView>(header)) {
        if (auto title = month->titleLabel()) {
            title->setText(datePickerFormatter("yyyy년 M월").string(firstDay));
        }
    }
    return header;
}

DateFormatter datePickerFormatter(std::string_view pattern) {
    DateFormatter formatter;
    formatter.setCalendar(Calendar::current());
    formatter.setDateFormat(std::string(pattern));
    return formatter;
}

std::string datePickerDayText(Date day) { return datePickerFormatter("yyyy-MM-dd").string(day); }

std::optional<Date> datePickerDay(const std::string& text) {
    auto date = ext::strictCalendarDay(text);
    if (!date) return std::nullopt;
    return Calendar::current().startOfDay(*date);
}

bool datePickerAllowsDay(Date day) {
    const Date now = Date::now();
    if (datePickerDayText(day) == datePickerDayText(now)) return true;
    return day > now;
}

DatePickerTap datePickerTap(const std::vector<Date>& chosen, Date day) {
    if (chosen.empty()) return DatePickerTap::start;
    if (chosen.size() > 1 || day < chosen.front()) return DatePickerTap::restart;
    return DatePickerTap::extend;
}

ConfigurationParameters DatePickerCalendar::configureCalendar(MonthCalendarView&) { return datePickerConfiguration(); }

std::shared_ptr<MonthCalendarDayCell> DatePickerCalendar::cellForItemAt(MonthCalendarView& calendar, Date date,
                                                                        const CellState& cellState,
                                                                        const IndexPath& indexPath) {
    return datePickerDayCell(calendar, date, cellState, indexPath);
}

std::shared_ptr<MonthCalendarHeaderView> DatePickerCalendar::headerViewForDateRange(MonthCalendarView& calendar,
                                                                                    std::pair<Date, Date> range,
                                                                                    const IndexPath& indexPath) {
    return datePickerMonthHeader(calendar, range.first, indexPath);
}

std::optional<MonthSize> DatePickerCalendar::calendarSizeForMonths(MonthCalendarView&) { return MonthSize{39}; }

void CellView::registerNibs() {
    UINib::registerNib(kCellView, [](const AnyObject&) -> std::shared_ptr<UIView> { return CellView::make(); });
    UINib::registerNib(kCalendarHeaderView,
                       [](const AnyObject&) -> std::shared_ptr<UIView> { return CalendarHeaderView::make(); });
}

void CellView::setupCellBeforeDisplay(const CellState& cellState, Date date, std::optional<Date> firstDate,
                                      std::optional<Date> lastDate, bool holiday, bool isReservation) {
    (void)date, (void)isReservation;
    if (auto label = dayLabel()) label->setText(cellState.text);
    isHoliday = holiday;
    configureTextColor(cellState, holiday);
    configueViewIntoBubbleView(cellState, false, firstDate, lastDate);
    configureVisibility(cellState);
}

void CellView::configureVisibility(const CellState& cellState) {
    hiddenForDay_ = cellState.dateBelongsTo != DateOwner::thisMonth;
    setHidden(*hiddenForDay_);
}

void CellView::apply(const UICollectionViewLayoutAttributes& attributes) {
    MonthCalendarDayCell::apply(attributes);
    if (hiddenForDay_ && *hiddenForDay_) setHidden(true);
}

void CellView::configureTextColor(const CellState& cellState, bool holiday) {
    auto label = dayLabel();
    if (!label) return;
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    const Date now = Date::now();
    const bool isToday = formatter.string(now) == formatter.string(cellState.date);
    label->setFont(ext::font::regular(16));
    if (cellState.isSelected) {
        label->setTextColor(textSelectedColor);
    } else if (isToday) {
        label->setTextColor(holiday ? previousMonthTextColor : textDeselectedColor);
        label->setFont(ext::font::bold(16));
    } else if (holiday || cellState.dateBelongsTo != DateOwner::thisMonth || cellState.date < now) {
        label->setTextColor(previousMonthTextColor);
    } else {
        label->setTextColor(textDeselectedColor);
    }
}

void CellView::cellSelectionChanged(const CellState& cellState, bool wasSetting, std::optional<Date> firstDate,
                                    std::optional<Date> lastDate) {
    (void)wasSetting;
    configueViewIntoBubbleView(cellState, true, firstDate, lastDate);
}

void CellView::configueViewIntoBubbleView(const CellState& cellState, bool animateDeselection,
                                          std::optional<Date> firstDate, std::optional<Date> lastDate) {
    (void)animateDeselection, (void)firstDate, (void)lastDate;
    switch (cellState.selectedPosition) {
    case SelectionRangePosition::left: drawType = DrawType::left; break;
    case SelectionRangePosition::middle: drawType = DrawType::center; break;
    case SelectionRangePosition::right: drawType = DrawType::right; break;
    case SelectionRangePosition::full: drawType = DrawType::circle; break;
    case SelectionRangePosition::none: drawType = DrawType::none; break;
    }
    setNeedsDisplay();
}

void CellView::draw(const CGRect& rect) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    context->setFillColor(UIColor::white());
    context->fill(CGRect{-0.5, -0.5, rect.size.width + 1, rect.size.height + 1});
    switch (drawType) {
    case DrawType::none: break;
    case DrawType::left: drawLeft(rect); break;
    case DrawType::center: drawCenterRect(rect); break;
    case DrawType::right: drawRight(rect); break;
    case DrawType::circle: drawCircle(rect); break;
    }
}

namespace {
// The band: 70 % of the height, vertically centred.
CGRect band(const CGRect& rect, CGFloat x, CGFloat width) {
    const CGFloat h = rect.size.height;
    return {x, (h - 0.7 * h) / 2, width, 0.7 * h};
}
}  // namespace

void CellView::drawLeft(const CGRect& rect) {
    drawSlice(rect, 25, 75, std::nullopt, false);
    const CGFloat w = rect.size.width;
    if (auto* context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(ColorName::blue400.color());
        context->fill(band(rect, w / 2 - 1, w / 2 + 1));
    }
}

void CellView::drawRight(const CGRect& rect) {
    drawSlice(rect, 25, 75, std::nullopt, true);
    if (auto* context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(ColorName::blue400.color());
        context->fill(band(rect, 0, rect.size.width / 2 + 1));
    }
}

void CellView::drawCircle(const CGRect& rect) { drawSlice(rect, 0, 100); }

void CellView::drawCenterRect(const CGRect& rect) {
    if (auto* context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(ColorName::blue400.color());
        context->fill(band(rect, 0, rect.size.width));
    }
}

void CellView::drawSlice(const CGRect& rect, CGFloat startPercent, CGFloat endPercent, std::optional<UIColor> color,
                         bool clockwise) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const CGPoint centre{rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    const CGFloat radius = rect.size.height * 0.7 / 2;
    const CGFloat start = startPercent / 100 * 2 * std::numbers::pi - std::numbers::pi;
    const CGFloat end = endPercent / 100 * 2 * std::numbers::pi - std::numbers::pi;
    UIBezierPath path;
    path.move(centre);
    path.addArc(centre, radius, start, end, clockwise);
    path.close();
    context->setFillColor(color.value_or(ColorName::blue400.color()));
    context->fill(path);
}
