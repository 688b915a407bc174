#include "platform/ui/views/MonthCalendarView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// No grid spans more than this many months; a wider range is cut there.
constexpr int kMaximumMonths = 1200;
}  // namespace

// Bridges the collection view's questions to the calendar's delegate.
class MonthCalendarView::Adapter final : public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    explicit Adapter(MonthCalendarView& view) : view_(view) {}

    int numberOfSections(UICollectionView&) override { return static_cast<int>(view_.months().size()); }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        const auto& months = view_.months();
        if (section < 0 || section >= static_cast<int>(months.size())) return 0;
        return static_cast<int>(months[section].days.size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath& indexPath) override {
        auto d = view_.calendarDelegate.lock();
        auto state = view_.cellStatus(indexPath);
        if (!d || !state) return nullptr;
        return d->cellForItemAt(view_, state->date, *state, indexPath);
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView&, std::string_view kind,
                                                                                const IndexPath& indexPath) override {
        auto d = view_.calendarDelegate.lock();
        const auto& months = view_.months();
        if (!d || kind != UICollectionElementKindSectionHeader || indexPath.section < 0 ||
            indexPath.section >= static_cast<int>(months.size()))
            return nullptr;
        const auto& month = months[indexPath.section];
        return d->headerViewForDateRange(view_, {month.first, month.last}, indexPath);
    }
    void scrollViewDidEndDecelerating(UIScrollView&) override { view_.reportVisibleSegment(); }
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override {
        if (!willDecelerate && !scrollView.isDecelerating()) view_.reportVisibleSegment();
    }

private:
    MonthCalendarView& view_;
};

// Seven columns per month under the month's header; months side by side
// (one page each) or stacked.
class MonthCalendarView::Layout final : public UICollectionViewLayout {
public:
    void prepare() override {
        sections_.clear();
        items_.clear();
        headers_.clear();
        auto cv = std::dynamic_pointer_cast<MonthCalendarView>(collectionView());
        if (!cv) return;
        CGSize page = cv->bounds().size;
        if (page.width <= 0) page.width = UIWindow::screenBounds().size.width;
        if (page.height <= 0) page.height = UIWindow::screenBounds().size.height;
        const auto& months = cv->months();
        const int rows = cv->configuration_ ? std::clamp(cv->configuration_->numberOfRows, 1, 6) : 6;
        const CGFloat header = cv->headerHeight();
        const CGFloat inter = cv->minimumInteritemSpacing, line = cv->minimumLineSpacing;
        const bool horizontal = cv->scrollDirection == UICollectionViewScrollDirection::horizontal;
        const CGFloat cellWidth = cv->cellSize > 0 ? cv->cellSize : (page.width - 6 * inter) / 7;
        const CGFloat rowHeight = cv->cellSize > 0 ? cv->cellSize
                                  : horizontal     ? (page.height - header - (rows - 1) * line) / rows
                                                   : cellWidth;
        const CGFloat monthHeight = horizontal ? page.height : header + rows * rowHeight + (rows - 1) * line;
        for (std::size_t s = 0; s < months.size(); ++s) {
            const CGPoint origin = horizontal ? CGPoint{page.width * static_cast<CGFloat>(s), 0}
                                              : CGPoint{0, monthHeight * static_cast<CGFloat>(s)};
            sections_.push_back({origin, {page.width, monthHeight}});
            if (header > 0) {
                auto a = std::make_shared<UICollectionViewLayoutAttributes>(IndexPath(0, static_cast<int>(s)));
                a->representedElementCategory = UICollectionElementCategory::supplementaryView;
                a->representedElementKind = std::string(UICollectionElementKindSectionHeader);
                a->frame = {origin, {page.width, header}};
                headers_.push_back(a);
            } else {
                headers_.push_back(nullptr);
            }
            std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> items;
            for (std::size_t i = 0; i < months[s].days.size(); ++i) {
                const int row = static_cast<int>(i / 7), column = static_cast<int>(i % 7);
                auto a = std::make_shared<UICollectionViewLayoutAttributes>(
                    IndexPath(static_cast<int>(i), static_cast<int>(s)));
                a->frame = {origin.x + column * (cellWidth + inter), origin.y + header + row * (rowHeight + line),
                            cellWidth, rowHeight};
                items.push_back(a);
            }
            items_.push_back(std::move(items));
        }
        const CGFloat count = static_cast<CGFloat>(months.size());
        contentSize_ = horizontal ? CGSize{page.width * count, page.height} : CGSize{page.width, monthHeight * count};
    }
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElements(
        const CGRect& rect) const override {
        std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> out;
        for (std::size_t s = 0; s < sections_.size(); ++s) {
            if (!sections_[s].intersects(rect)) continue;
            if (headers_[s] && headers_[s]->frame.intersects(rect)) out.push_back(headers_[s]);
            for (auto& a : items_[s])
                if (a->frame.intersects(rect)) out.push_back(a);
        }
        return out;
    }
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& p) const override {
        if (p.section < 0 || p.section >= static_cast<int>(items_.size()) || p.item() < 0 ||
            p.item() >= static_cast<int>(items_[p.section].size()))
            return nullptr;
        return items_[p.section][p.item()];
    }
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        std::string_view kind, const IndexPath& p) const override {
        if (kind != UICollectionElementKindSectionHeader || p.section < 0 ||
            p.section >= static_cast<int>(headers_.size()))
            return nullptr;
        return headers_[p.section];
    }
    CGRect sectionFrame(int section) const {
        return section >= 0 && section < static_cast<int>(sections_.size()) ? sections_[section] : CGRect{};
    }
    int sectionAt(CGPoint offset, bool horizontal) const {
        for (std::size_t s = 0; s < sections_.size(); ++s) {
            const CGRect& f = sections_[s];
            const CGFloat probe = horizontal ? offset.x + f.width() / 2 : offset.y + 1;
            if (horizontal ? (probe >= f.minX() && probe < f.maxX()) : (probe >= f.minY() && probe < f.maxY()))
                return static_cast<int>(s);
        }
        return sections_.empty() ? -1 : (offset.x <= 0 && offset.y <= 0 ? 0 : static_cast<int>(sections_.size()) - 1);
    }

private:
    std::vector<CGRect> sections_;
    std::vector<std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>>> items_;
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> headers_;
    CGSize contentSize_;
};

MonthCalendarView::MonthCalendarView(const CGRect& frame)
    : UICollectionView(frame, std::make_shared<Layout>()), adapter_(std::make_shared<Adapter>(*this)) {
    isPagingEnabled = true;
    setDataSource(adapter_);
    setDelegate(adapter_);
}

MonthCalendarView::~MonthCalendarView() = default;

Date MonthCalendarView::dayOf(Date date) const {
    return configuration_ ? configuration_->calendar.startOfDay(date) : Calendar::current().startOfDay(date);
}

std::optional<Date> MonthCalendarView::addDays(Date date, int days) const {
    if (!configuration_) return std::nullopt;
    auto moved = configuration_->calendar.dateByAdding(Calendar::Component::day, days, date);
    if (!moved) return std::nullopt;
    return configuration_->calendar.startOfDay(*moved);
}

void MonthCalendarView::ensureGenerated() {
    if (!generated_) generate();
}

void MonthCalendarView::generate() {
    generated_ = true;
    months_.clear();
    monthIndex_.clear();
    configuration_.reset();
    auto source = calendarDataSource.lock();
    if (!source) return;
    configuration_ = source->configureCalendar(*this);
    const auto& config = *configuration_;
    const Calendar& cal = config.calendar;
    if (config.endDate < config.startDate) return;
    auto firstOfMonth = [&](Date date) {
        DateComponents parts;
        parts.year = cal.component(Calendar::Component::year, date);
        parts.month = cal.component(Calendar::Component::month, date);
        parts.day = 1;
        return cal.dateFromComponents(parts);
    };
    auto first = firstOfMonth(config.startDate);
    const auto lastFirst = firstOfMonth(config.endDate);
    const int firstWeekday = static_cast<int>(config.firstDayOfWeek);
    for (int m = 0; first && lastFirst && *first <= *lastFirst && m < kMaximumMonths; ++m) {
        auto next = cal.dateByAdding(Calendar::Component::month, 1, *first);
        if (!next) break;
        Month month;
        month.first = cal.startOfDay(*first);
        const int dayCount = cal.dateComponents({Calendar::Component::day}, *first, *next).day.value_or(0);
        const bool firstMonth = m == 0;
        const bool lastMonth = *first == *lastFirst;
        const bool inDates = config.generateInDates == InDateCellGeneration::forAllMonths ||
                             (config.generateInDates == InDateCellGeneration::forFirstMonthOnly && firstMonth);
        if (inDates) {
            const int weekday = cal.component(Calendar::Component::weekday, *first);
            month.inCount = (weekday - firstWeekday + 7) % 7;
            for (int k = month.inCount; k > 0; --k) {
                auto day = addDays(month.first, -k);
                if (!day) continue;
                month.days.push_back(*day);
                month.owners.push_back(firstMonth ? DateOwner::previousMonthOutsideBoundary
                                                  : DateOwner::previousMonthWithinBoundary);
            }
            month.inCount = static_cast<int>(month.days.size());
        }
        for (int d = 0; d < dayCount; ++d) {
            auto day = d == 0 ? std::optional<Date>(month.first) : addDays(month.first, d);
            if (!day) continue;
            monthIndex_[*day] = IndexPath(static_cast<int>(month.days.size()), m);
            month.days.push_back(*day);
            month.owners.push_back(DateOwner::thisMonth);
            month.last = *day;
        }
        int out = 0;
        const int filled = static_cast<int>(month.days.size());
        if (config.generateOutDates == OutDateCellGeneration::tillEndOfRow) out = (7 - filled % 7) % 7;
        else if (config.generateOutDates == OutDateCellGeneration::tillEndOfGrid)
            out = std::max(0, std::clamp(config.numberOfRows, 1, 6) * 7 - filled);
        for (int k = 1; k <= out; ++k) {
            auto day = addDays(month.last, k);
            if (!day) continue;
            month.days.push_back(*day);
            month.owners.push_back(lastMonth ? DateOwner::followingMonthOutsideBoundary
                                             : DateOwner::followingMonthWithinBoundary);
            ++month.outCount;
        }
        months_.push_back(std::move(month));
        first = next;
    }
}

const std::vector<MonthCalendarView::Month>& MonthCalendarView::months() {
    ensureGenerated();
    return months_;
}

int MonthCalendarView::numberOfMonths() { return static_cast<int>(months().size()); }

CGFloat MonthCalendarView::headerHeight() {
    auto d = calendarDelegate.lock();
    if (!d) return 0;
    auto size = d->calendarSizeForMonths(*this);
    return size ? std::max<CGFloat>(0, size->defaultSize) : 0;
}

void MonthCalendarView::reloadData(std::function<void()> completion) {
    generated_ = false;
    ensureGenerated();
    UICollectionView::reloadData();
    if (completion) DispatchQueue::main().async(std::move(completion));
}

void MonthCalendarView::redrawVisible() {
    // Only a grid already on show has cells to redraw.
    if (numberOfSections() > 0) UICollectionView::reloadData();
}

std::optional<CellState> MonthCalendarView::cellStatus(const IndexPath& indexPath) {
    const auto& all = months();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(all.size())) return std::nullopt;
    const auto& month = all[indexPath.section];
    if (indexPath.item() < 0 || indexPath.item() >= static_cast<int>(month.days.size())) return std::nullopt;
    const Calendar& cal = configuration_->calendar;
    CellState state;
    state.date = month.days[indexPath.item()];
    state.dateBelongsTo = month.owners[indexPath.item()];
    state.text = std::to_string(cal.component(Calendar::Component::day, state.date));
    state.day = static_cast<DaysOfWeek>(cal.component(Calendar::Component::weekday, state.date));
    state.row = indexPath.item() / 7;
    state.column = indexPath.item() % 7;
    state.isSelected = selected_.contains(state.date);
    if (state.isSelected) {
        if (!isRangeSelectionUsed) {
            state.selectedPosition = SelectionRangePosition::full;
        } else {
            auto before = addDays(state.date, -1), after = addDays(state.date, 1);
            const bool hasBefore = before && selected_.contains(*before);
            const bool hasAfter = after && selected_.contains(*after);
            state.selectedPosition = hasBefore && hasAfter ? SelectionRangePosition::middle
                                     : hasAfter           ? SelectionRangePosition::left
                                     : hasBefore          ? SelectionRangePosition::right
                                                          : SelectionRangePosition::full;
        }
    }
    return state;
}

std::optional<IndexPath> MonthCalendarView::indexPath(Date date) {
    ensureGenerated();
    if (!configuration_) return std::nullopt;
    auto it = monthIndex_.find(dayOf(date));
    if (it == monthIndex_.end()) return std::nullopt;
    return it->second;
}

std::optional<CellState> MonthCalendarView::cellStatus(Date date) {
    auto path = indexPath(date);
    if (!path) return std::nullopt;
    return cellStatus(*path);
}

MonthCalendarDayCell* MonthCalendarView::visibleCell(Date day) {
    auto path = indexPath(day);
    if (!path) return nullptr;
    return dynamic_cast<MonthCalendarDayCell*>(cellForItem(*path).get());
}

void MonthCalendarView::select(Date day, bool trigger) {
    if (!allowsMultipleSelection) {
        for (auto other : std::vector<Date>(selected_.begin(), selected_.end()))
            if (other != day) deselect(other, trigger);
    }
    if (!selected_.insert(day).second) return;
    if (!trigger) return;
    if (auto d = calendarDelegate.lock())
        if (auto state = cellStatus(day)) d->didSelectDate(*this, day, visibleCell(day), *state);
}

void MonthCalendarView::deselect(Date day, bool trigger) {
    if (selected_.erase(day) == 0 || !trigger) return;
    if (auto d = calendarDelegate.lock())
        if (auto state = cellStatus(day)) d->didDeselectDate(*this, day, visibleCell(day), *state);
}

void MonthCalendarView::selectDates(const std::vector<Date>& dates, bool triggerSelectionDelegate,
                                    bool keepSelectionIfMultiSelectionAllowed) {
    ensureGenerated();
    if (!configuration_) return;
    const bool keep = keepSelectionIfMultiSelectionAllowed && allowsMultipleSelection;
    for (Date date : dates) {
        const Date day = dayOf(date);
        if (!monthIndex_.contains(day)) continue;
        if (selected_.contains(day)) {
            if (!keep) deselect(day, triggerSelectionDelegate);
        } else {
            select(day, triggerSelectionDelegate);
        }
    }
    redrawVisible();
}

void MonthCalendarView::selectDates(Date from, Date to, bool triggerSelectionDelegate,
                                    bool keepSelectionIfMultiSelectionAllowed) {
    ensureGenerated();
    if (!configuration_) return;
    std::vector<Date> days;
    const Date last = dayOf(to);
    std::optional<Date> day = dayOf(from);
    // A range cannot hold more days than the grid does.
    for (std::size_t guard = 0; day && *day <= last && guard <= monthIndex_.size(); ++guard) {
        days.push_back(*day);
        day = addDays(*day, 1);
    }
    selectDates(days, triggerSelectionDelegate, keepSelectionIfMultiSelectionAllowed);
}

void MonthCalendarView::deselectAllDates(bool triggerSelectionDelegate) {
    for (auto day : std::vector<Date>(selected_.begin(), selected_.end())) deselect(day, triggerSelectionDelegate);
    redrawVisible();
}

bool MonthCalendarView::userSelectDate(Date date) {
    if (!allowsSelection) return false;
    auto state = cellStatus(date);
    if (!state) return false;
    const Date day = state->date;
    auto d = calendarDelegate.lock();
    if (state->isSelected) {
        if (d && !d->shouldDeselectDate(*this, day, visibleCell(day), *state)) return false;
        deselect(day, true);
    } else {
        if (d && !d->shouldSelectDate(*this, day, visibleCell(day), *state)) return false;
        select(day, true);
    }
    redrawVisible();
    return true;
}

bool MonthCalendarView::userSelectItem(const IndexPath& indexPath) {
    auto state = cellStatus(indexPath);
    return state && userSelectDate(state->date);
}

int MonthCalendarView::currentSection() {
    numberOfSections();
    auto layout = std::dynamic_pointer_cast<Layout>(collectionViewLayout());
    if (!layout) return -1;
    layoutAttributesForItem(IndexPath(0, 0));  // makes sure the layout is prepared
    return layout->sectionAt(contentOffset(), scrollDirection == UICollectionViewScrollDirection::horizontal);
}

void MonthCalendarView::boundsDidChange(const CGRect& old) {
    const bool resized = old.size != bounds().size && old.size.width > 0 && old.size.height > 0;
    const int shown = resized ? currentSection() : -1;
    UICollectionView::boundsDidChange(old);
    auto layout = std::dynamic_pointer_cast<Layout>(collectionViewLayout());
    if (shown < 0 || !layout) return;
    layoutAttributesForItem(IndexPath(0, 0));  // lays the months out at the new size
    const CGPoint origin = layout->sectionFrame(shown).origin;
    const CGSize content = contentSize(), page = bounds().size;
    const CGPoint target{std::clamp<CGFloat>(origin.x, 0, std::max<CGFloat>(0, content.width - page.width)),
                         std::clamp<CGFloat>(origin.y, 0, std::max<CGFloat>(0, content.height - page.height))};
    if (target != contentOffset()) setContentOffset(target, false);
}

DateSegmentInfo MonthCalendarView::visibleDates() {
    DateSegmentInfo info;
    const int section = currentSection();
    const auto& all = months();
    if (section < 0 || section >= static_cast<int>(all.size())) return info;
    const auto& month = all[section];
    for (std::size_t i = 0; i < month.days.size(); ++i) {
        switch (month.owners[i]) {
        case DateOwner::thisMonth: info.monthDates.push_back(month.days[i]); break;
        case DateOwner::previousMonthWithinBoundary:
        case DateOwner::previousMonthOutsideBoundary: info.indates.push_back(month.days[i]); break;
        default: info.outdates.push_back(month.days[i]); break;
        }
    }
    return info;
}

void MonthCalendarView::reportVisibleSegment() {
    if (auto d = calendarDelegate.lock()) d->didScrollToDateSegment(*this, visibleDates());
}

void MonthCalendarView::scrollToDate(Date date, bool triggerScrollToDateDelegate, bool animateScroll,
                                     std::function<void()> completion) {
    auto path = indexPath(date);
    numberOfSections();
    auto layout = std::dynamic_pointer_cast<Layout>(collectionViewLayout());
    double wait = 0;
    if (path && layout) {
        layoutAttributesForItem(*path);  // prepares the layout
        CGPoint target = layout->sectionFrame(path->section).origin;
        const CGSize content = contentSize(), page = bounds().size;
        target.x = std::clamp<CGFloat>(target.x, 0, std::max<CGFloat>(0, content.width - page.width));
        target.y = std::clamp<CGFloat>(target.y, 0, std::max<CGFloat>(0, content.height - page.height));
        const bool moves = target != contentOffset();
        setContentOffset(target, animateScroll && moves);
        if (animateScroll && moves) wait = UIScrollView::scrollAnimationDuration;
    }
    std::weak_ptr<UIView> weakSelf = sharedView();
    const bool report = triggerScrollToDateDelegate && path;
    RunLoop::main().schedule(wait, [weakSelf, report, completion = std::move(completion)] {
        if (report)
            if (auto self = std::static_pointer_cast<MonthCalendarView>(weakSelf.lock())) self->reportVisibleSegment();
        if (completion) completion();
    });
}

std::shared_ptr<MonthCalendarDayCell> MonthCalendarView::dequeueReusableDayCell(const std::string& identifier,
                                                                                const IndexPath& indexPath) {
    return std::dynamic_pointer_cast<MonthCalendarDayCell>(dequeueReusableCell(identifier, indexPath));
}

std::shared_ptr<MonthCalendarHeaderView> MonthCalendarView::dequeueReusableHeader(const std::string& identifier,
                                                                                  const IndexPath& indexPath) {
    return std::dynamic_pointer_cast<MonthCalendarHeaderView>(
        dequeueReusableSupplementaryView(UICollectionElementKindSectionHeader, identifier, indexPath));
}

void MonthCalendarView::registerHeaderNib(const std::string& nibName, const std::string& reuseIdentifier) {
    registerSupplementary(
        [nibName]() -> std::shared_ptr<UICollectionReusableView> {
            auto view = std::dynamic_pointer_cast<UICollectionReusableView>(UINib(nibName).instantiate());
            if (!view) throw std::logic_error("the nib " + nibName + " does not hold a reusable view at its top");
            return view;
        },
        UICollectionElementKindSectionHeader, reuseIdentifier);
}
