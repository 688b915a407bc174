#include "platform/ui/lists/UITableView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/ListUpdateCheck.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "platform/ui/lists/internal/SelfSizingFit.h"
#include "platform/ui/layout/ConstraintLayout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The height of a titled section header whose height is left automatic.
constexpr CGFloat kAutomaticHeaderHeight = 28;

// The height a header or footer view's content fits at the table's width,
// by the rule of a self-sizing row; none when nothing describes it.
std::optional<CGFloat> fittedViewHeight(UIView& view, CGFloat width) {
    const CGFloat at = width > 0 ? width : view.frame().size.width;
    if (auto* headerFooter = dynamic_cast<UITableViewHeaderFooterView*>(&view)) {
        if (auto fitted = headerFooter->fittedHeight(at)) return fitted;
    }
    return SelfSizingFit{view, &view}.height(at);
}

}  // namespace

void UITableView::setDelegate(std::weak_ptr<UITableViewDelegate> delegate) {
    tableDelegate_ = delegate;
    UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
}

// --- registration and reuse

void UITableView::registerCell(CellFactory factory, const std::string& reuseIdentifier) {
    if (!factory) {
        factories_.erase(reuseIdentifier);
        return;
    }
    factories_[reuseIdentifier] = std::move(factory);
}

void UITableView::registerNib(const std::string& nibName, const std::string& reuseIdentifier) {
    registerCell(
        [nibName]() -> std::shared_ptr<UITableViewCell> {
            auto view = UINib(nibName).instantiate();
            auto cell = std::dynamic_pointer_cast<UITableViewCell>(view);
            if (!cell) throw std::logic_error("the nib " + nibName + " does not hold a table view cell at its top");
            return cell;
        },
        reuseIdentifier);
}

void UITableView::registerHeaderFooter(HeaderFooterFactory factory, const std::string& reuseIdentifier) {
    if (!factory) {
        headerFooterFactories_.erase(reuseIdentifier);
        return;
    }
    headerFooterFactories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<UITableViewCell> UITableView::makeCell(const std::string& identifier) {
    auto it = factories_.find(identifier);
    if (it == factories_.end()) return nullptr;
    auto cell = it->second();
    if (cell) cell->setReuseIdentifier(identifier);
    return cell;
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& identifier,
                                                                  const IndexPath& indexPath) {
    if (!factories_.contains(identifier))
        throw std::logic_error("unable to dequeue a cell with identifier " + identifier +
                               " - must register a nib or a class for the identifier");
    auto cell = dequeueReusableCell(identifier);
    if (!cell) throw std::logic_error("the factory registered for " + identifier + " made no cell");
    const CGRect rect = rectForRow(indexPath);
    cell->setFrame({0, rect.origin.y, bounds().size.width, rect.size.height});
    return cell;
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& identifier) {
    auto& pooled = pool_[identifier];
    if (!pooled.empty()) {
        auto cell = pooled.back();
        pooled.pop_back();
        cell->markReused();
        cell->prepareForReuse();
        return cell;
    }
    return makeCell(identifier);
}

std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(
    const std::string& identifier) {
    auto it = headerFooterFactories_.find(identifier);
    if (it == headerFooterFactories_.end()) return nullptr;
    auto view = it->second();
    if (view) view->setReuseIdentifier(identifier);
    return view;
}

void UITableView::recycle(const IndexPath& indexPath, const std::shared_ptr<UITableViewCell>& cell) {
    cell->removeFromSuperview();
    if (!cell->reuseIdentifier().empty()) pool_[cell->reuseIdentifier()].push_back(cell);
    if (auto d = delegate()) d->didEndDisplaying(*this, *cell, indexPath);
}

// --- data

void UITableView::loadCounts() {
    counts_.clear();
    auto source = dataSource();
    if (!source) return;
    const int sections = std::max(0, source->numberOfSections(*this));
    for (int s = 0; s < sections; ++s) counts_.push_back(std::max(0, source->numberOfRowsInSection(*this, s)));
}

void UITableView::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    loadCounts();
    computeLayout();
    updateVisibleCells(true);
}

void UITableView::reloadData() {
    ++reloadCount_;
    loaded_ = true;
    auto old = std::move(visible_);
    visible_.clear();
    for (auto& [path, cell] : old) recycle(path, cell);
    selected_.clear();
    loadCounts();
    // Heights measured before stand for their rows until they are laid out
    // again, which keeps the offset of what is shown; the rows in view are
    // measured again at once.
    std::erase_if(fittedHeights_, [this](const auto& entry) {
        const IndexPath& p = entry.first;
        return p.section >= static_cast<int>(counts_.size()) || p.row >= counts_[p.section];
    });
    computeLayout();
    updateVisibleCells(true);
}

int UITableView::numberOfSections() {
    ensureLoaded();
    return static_cast<int>(counts_.size());
}

int UITableView::numberOfRows(int inSection) {
    ensureLoaded();
    if (inSection < 0 || inSection >= static_cast<int>(counts_.size())) return 0;
    return counts_[inSection];
}

// --- geometry

CGFloat UITableView::resolvedHeaderHeight(int section, bool header) {
    auto d = delegate();
    std::optional<CGFloat> answer;
    if (d) answer = header ? d->heightForHeaderInSection(*this, section) : d->heightForFooterInSection(*this, section);
    CGFloat h = answer.value_or(header ? sectionHeaderHeight : sectionFooterHeight);
    if (h != UITableViewAutomaticDimension) return std::max<CGFloat>(0, h);
    const auto& views = header ? headerViews_ : footerViews_;
    const auto view = views.find(section);
    if (view != views.end()) {
        if (const auto fitted = fittedViewHeight(*view->second, bounds().size.width); fitted && *fitted > 0)
            return *fitted;
    }
    const CGFloat estimated = header ? estimatedSectionHeaderHeight : estimatedSectionFooterHeight;
    if (estimated > 0) return estimated;
    const bool hasView = view != views.end();
    bool hasTitle = false;
    if (auto source = dataSource()) {
        hasTitle = header ? source->titleForHeaderInSection(*this, section).has_value()
                          : source->titleForFooterInSection(*this, section).has_value();
    }
    return hasView || hasTitle ? kAutomaticHeaderHeight : 0;
}

void UITableView::computeLayout() {
    auto d = delegate();
    for (auto& [s, v] : headerViews_) v->removeFromSuperview();
    for (auto& [s, v] : footerViews_) v->removeFromSuperview();
    headerViews_.clear();
    footerViews_.clear();
    layout_.assign(counts_.size(), {});
    CGFloat y = tableHeaderView_ ? tableHeaderView_->frame().size.height : 0;
    for (int s = 0; s < static_cast<int>(counts_.size()); ++s) {
        if (d) {
            if (auto v = d->viewForHeaderInSection(*this, s)) headerViews_[s] = v;
            if (auto v = d->viewForFooterInSection(*this, s)) footerViews_[s] = v;
        }
        auto& section = layout_[s];
        const auto rows = static_cast<std::size_t>(counts_[s]);
        section.rowY.resize(rows);
        section.rowHeights.resize(rows);
        section.rowAutomatic.resize(rows);
        section.headerY = y;
        section.headerHeight = resolvedHeaderHeight(s, true);
        y += section.headerHeight;
        // The fitted heights kept for this section, walked in step with the rows.
        auto fitted = fittedHeights_.lower_bound(IndexPath(0, s));
        for (std::size_t r = 0; r < rows; ++r) {
            const IndexPath path(static_cast<int>(r), s);
            CGFloat h = rowHeight;
            if (d) h = d->heightForRowAt(*this, path).value_or(rowHeight);
            const bool automatic = h == UITableViewAutomaticDimension;
            if (automatic) {
                while (fitted != fittedHeights_.end() && fitted->first < path) ++fitted;
                if (fitted != fittedHeights_.end() && fitted->first == path) h = fitted->second;
                else h = estimateForRow(path, d.get());
            }
            h = std::max<CGFloat>(0, h);
            section.rowY[r] = y;
            section.rowHeights[r] = h;
            section.rowAutomatic[r] = automatic;
            y += h;
        }
        section.footerY = y;
        section.footerHeight = resolvedHeaderHeight(s, false);
        y += section.footerHeight;
    }
    if (tableFooterView_) {
        CGRect f = tableFooterView_->frame();
        tableFooterView_->setFrame({0, y, bounds().size.width, f.size.height});
        y += f.size.height;
    }
    setContentSize({bounds().size.width, y});
    positionHeaderAndFooterViews();
}

CGFloat UITableView::estimateForRow(const IndexPath& path, UITableViewDelegate* d) {
    std::optional<CGFloat> estimate = d ? d->estimatedHeightForRowAt(*this, path) : std::nullopt;
    return estimate.value_or(estimatedRowHeight > 0 ? estimatedRowHeight : 44);
}

void UITableView::resizeRows(const std::map<IndexPath, CGFloat>& heights) {
    if (heights.empty()) return;
    // One walk from the first resized row: every later row, header and
    // footer moves by what the resized rows above it grew.
    CGFloat delta = 0, above = 0;
    const CGFloat top = contentOffset().y;
    auto next = heights.begin();
    for (std::size_t s = static_cast<std::size_t>(next->first.section); s < layout_.size(); ++s) {
        auto& section = layout_[s];
        section.headerY += delta;
        std::size_t from = 0;
        for (; next != heights.end() && next->first.section == static_cast<int>(s); ++next) {
            const auto r = static_cast<std::size_t>(next->first.row);
            for (std::size_t k = from; k <= r; ++k) section.rowY[k] += delta;
            const CGFloat grew = next->second - section.rowHeights[r];
            // A row that begins above what is shown pushes what is shown
            // down with it: the offset follows, so the rows the user is
            // reading stay where they are.
            if (section.rowY[r] - delta < top) above += grew;
            section.rowHeights[r] = next->second;
            delta += grew;
            from = r + 1;
        }
        for (std::size_t k = from; k < section.rowY.size(); ++k) section.rowY[k] += delta;
        section.footerY += delta;
    }
    if (delta == 0) return;
    if (tableFooterView_) {
        CGRect f = tableFooterView_->frame();
        f.origin.y += delta;
        tableFooterView_->setFrame(f);
    }
    setContentSize({contentSize().width, contentSize().height + delta});
    positionHeaderAndFooterViews();
    if (above != 0) setContentOffset({contentOffset().x, contentOffset().y + above});
}

void UITableView::positionHeaderAndFooterViews() {
    const CGFloat width = bounds().size.width;
    // A header or footer lays out what it places by constraints as a row's
    // content does; a plain view handed in as one is laid out here.
    auto place = [this](UIView& v, const CGRect& frame) {
        v.setFrame(frame);
        if (!v.placesContentByConstraints()) layoutSubviewsFromConstraints(v);
        v.layoutIfNeeded();
    };
    for (auto& [s, v] : headerViews_) {
        place(*v, {0, layout_[s].headerY, width, layout_[s].headerHeight});
        addSubview(v);
    }
    for (auto& [s, v] : footerViews_) {
        place(*v, {0, layout_[s].footerY, width, layout_[s].footerHeight});
        addSubview(v);
    }
}

CGRect UITableView::rectForRow(const IndexPath& p) const {
    if (p.section < 0 || p.section >= static_cast<int>(layout_.size())) return {};
    const auto& s = layout_[p.section];
    if (p.row < 0 || p.row >= static_cast<int>(s.rowY.size())) return {};
    return {0, s.rowY[p.row], bounds().size.width, s.rowHeights[p.row]};
}

CGRect UITableView::rectForHeader(int inSection) const {
    if (inSection < 0 || inSection >= static_cast<int>(layout_.size())) return {};
    return {0, layout_[inSection].headerY, bounds().size.width, layout_[inSection].headerHeight};
}

CGRect UITableView::rectForFooter(int inSection) const {
    if (inSection < 0 || inSection >= static_cast<int>(layout_.size())) return {};
    return {0, layout_[inSection].footerY, bounds().size.width, layout_[inSection].footerHeight};
}

std::shared_ptr<UIView> UITableView::headerView(int forSection) const {
    auto it = headerViews_.find(forSection);
    return it == headerViews_.end() ? nullptr : it->second;
}

std::shared_ptr<UIView> UITableView::footerView(int forSection) const {
    auto it = footerViews_.find(forSection);
    return it == footerViews_.end() ? nullptr : it->second;
}

std::vector<IndexPath> UITableView::rowsInViewport() const {
    std::vector<IndexPath> rows;
    const CGFloat top = contentOffset().y;
    const CGFloat height = bounds().size.height > 0 ? bounds().size.height : defaultViewportHeight;
    const CGFloat bottom = top + height;
    for (int s = 0; s < static_cast<int>(layout_.size()); ++s) {
        const auto& section = layout_[s];
        if (section.rowY.empty() || section.rowY.front() >= bottom) continue;
        if (section.footerY < top) continue;
        // Rows stand in order: start from the last row that begins above
        // the top (every row that begins at the top, even an empty one, is met).
        auto first = std::lower_bound(section.rowY.begin(), section.rowY.end(), top);
        int r = first == section.rowY.begin() ? 0 : static_cast<int>(first - section.rowY.begin()) - 1;
        for (; r < static_cast<int>(section.rowY.size()); ++r) {
            const CGFloat y = section.rowY[r], h = section.rowHeights[r];
            if (y >= bottom) break;
            const bool meets = h > 0 ? (y < bottom && y + h > top) : (y >= top && y < bottom);
            if (!meets) continue;
            rows.emplace_back(r, s);
            if (visibleRowLimit && static_cast<int>(rows.size()) >= *visibleRowLimit) return rows;
        }
    }
    return rows;
}

void UITableView::updateVisibleCells(bool measureShown) {
    if (updatingVisible_) return;
    updatingVisible_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updatingVisible_};
    // A measured row moves the rows after it, which may bring others into
    // view or take them out; each row is measured once a pass, so this
    // settles within as many rounds as rows come into view.
    std::set<IndexPath> measured;
    for (int round = 0; round < 1000 && placeVisibleCells(measureShown, measured); ++round) {
    }
}

bool UITableView::placeVisibleCells(bool measureShown, std::set<IndexPath>& measured) {
    const auto rows = rowsInViewport();
    const std::set<IndexPath> wanted(rows.begin(), rows.end());
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (!wanted.contains(it->first)) {
            auto [path, cell] = *it;
            it = visible_.erase(it);
            recycle(path, cell);
        } else {
            ++it;
        }
    }
    auto source = dataSource();
    const CGFloat width = bounds().size.width;
    std::map<IndexPath, CGFloat> resized;
    auto measure = [&](const IndexPath& path, UITableViewCell& cell) {
        if (!layout_[path.section].rowAutomatic[path.row] || !measured.insert(path).second) return;
        // Content that its constraints do not describe stands at its
        // estimate, and nothing is kept for it.
        const std::optional<CGFloat> fitted = cell.fittedHeight(width > 0 ? width : cell.frame().size.width);
        if (fitted) fittedHeights_[path] = *fitted;
        else fittedHeights_.erase(path);
        const CGFloat height = fitted ? *fitted : estimateForRow(path, delegate().get());
        if (height != layout_[path.section].rowHeights[path.row]) resized[path] = height;
    };
    for (const auto& path : rows) {
        if (auto it = visible_.find(path); it != visible_.end()) {
            if (measureShown) measure(path, *it->second);
            continue;
        }
        if (!source) break;
        auto cell = source->cellForRowAt(*this, path);
        if (!cell) continue;
        cell->setFrame(rectForRow(path));
        if (backgroundView_) insertSubview(cell, backgroundView_, true);
        else addSubview(cell);
        visible_[path] = cell;
        if (cell->isSelected() != selected_.contains(path)) cell->setSelected(selected_.contains(path), false);
        measure(path, *cell);
        if (auto d = delegate()) d->willDisplay(*this, *cell, path);
    }
    resizeRows(resized);
    for (auto& [path, cell] : visible_) {
        const CGRect rect = rectForRow(path);
        if (cell->frame() == rect) continue;
        cell->setFrame(rect);
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
    }
    return !resized.empty();
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    if (!loaded_) {
        ensureLoaded();
        return;
    }
    if (backgroundView_) backgroundView_->setFrame({contentOffset(), bounds().size});
}

void UITableView::boundsDidChange(const CGRect& old) {
    UIScrollView::boundsDidChange(old);
    if (!loaded_) return;
    if (old.size.width != bounds().size.width) {
        // Every measured height was fitted at the old width.
        fittedHeights_.clear();
        computeLayout();
        updateVisibleCells(true);
        return;
    }
    updateVisibleCells(false);
}

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& indexPath) const {
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> UITableView::indexPath(const UITableViewCell& cell) const {
    for (auto& [path, c] : visible_)
        if (c.get() == &cell) return path;
    return std::nullopt;
}

std::optional<IndexPath> UITableView::indexPathForRow(CGPoint point) const {
    for (int s = 0; s < static_cast<int>(layout_.size()); ++s)
        for (int r = 0; r < static_cast<int>(layout_[s].rowY.size()); ++r)
            if (point.y >= layout_[s].rowY[r] && point.y < layout_[s].rowY[r] + layout_[s].rowHeights[r])
                return IndexPath(r, s);
    return std::nullopt;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (auto& [path, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    for (auto& [path, cell] : visible_) paths.push_back(path);
    return paths;
}

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) {
        tableHeaderView_->setFrame({0, 0, bounds().size.width, tableHeaderView_->frame().size.height});
        addSubview(tableHeaderView_);
    }
    if (loaded_) {
        computeLayout();
        updateVisibleCells(false);
    }
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    if (loaded_) computeLayout();
}

void UITableView::setBackgroundView(std::shared_ptr<UIView> view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) {
        backgroundView_->setFrame({contentOffset(), bounds().size});
        insertSubview(backgroundView_, 0);
    }
}

void UITableView::scrollToRow(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated) {
    ensureLoaded();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(counts_.size()) || indexPath.row < 0 ||
        indexPath.row >= counts_[indexPath.section]) {
        throw std::out_of_range("attempt to scroll to invalid index path " + indexPath.description());
    }
    const CGRect rect = rectForRow(indexPath);
    const CGFloat height = bounds().size.height;
    CGFloat y = contentOffset().y;
    switch (position) {
        case UITableViewScrollPosition::top: y = rect.minY(); break;
        case UITableViewScrollPosition::middle: y = rect.midY() - height / 2; break;
        case UITableViewScrollPosition::bottom: y = rect.maxY() - height; break;
        case UITableViewScrollPosition::none:
            if (rect.minY() < y) y = rect.minY();
            else if (rect.maxY() > y + height) y = rect.maxY() - height;
            break;
    }
    const UIEdgeInsets inset = adjustedContentInset();
    const CGFloat maxY = std::max(-inset.top, contentSize().height + inset.bottom - height);
    y = std::clamp(y, -inset.top, maxY);
    setContentOffset({contentOffset().x, y}, animated);
}

// --- selection

std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    return *selected_.begin();
}

std::vector<IndexPath> UITableView::indexPathsForSelectedRows() const { return {selected_.begin(), selected_.end()}; }

void UITableView::selectRow(const std::optional<IndexPath>& indexPath, bool animated,
                            UITableViewScrollPosition position) {
    ensureLoaded();
    if (!indexPath || !allowsMultipleSelection) {
        for (auto& p : std::vector<IndexPath>(selected_.begin(), selected_.end()))
            if (!indexPath || p != *indexPath) deselectRow(p, animated);
    }
    if (!indexPath) return;
    const auto& p = *indexPath;
    if (p.section < 0 || p.section >= static_cast<int>(counts_.size()) || p.row < 0 || p.row >= counts_[p.section])
        return;
    selected_.insert(p);
    if (auto cell = cellForRow(p)) cell->setSelected(true, animated);
    if (position != UITableViewScrollPosition::none) scrollToRow(p, position, animated);
}

void UITableView::deselectRow(const IndexPath& indexPath, bool animated) {
    selected_.erase(indexPath);
    if (auto cell = cellForRow(indexPath)) cell->setSelected(false, animated);
}

bool UITableView::userSelectRow(const IndexPath& indexPath) {
    ensureLoaded();
    if (!allowsSelection) return false;
    auto valid = [this](const IndexPath& p) {
        return p.section >= 0 && p.section < static_cast<int>(counts_.size()) && p.row >= 0 &&
               p.row < counts_[p.section];
    };
    if (!valid(indexPath)) return false;
    auto d = delegate();
    if (d && !d->shouldHighlightRowAt(*this, indexPath)) return false;
    if (auto cell = cellForRow(indexPath)) cell->setHighlighted(true, false);
    if (d) d->didHighlightRowAt(*this, indexPath);
    if (auto cell = cellForRow(indexPath)) cell->setHighlighted(false, false);
    if (d) d->didUnhighlightRowAt(*this, indexPath);
    std::optional<IndexPath> target = indexPath;
    if (d) target = d->willSelectRowAt(*this, indexPath);
    if (!target || !valid(*target)) return false;
    if (allowsMultipleSelection && selected_.contains(*target)) {
        // A second tap on a selected row of a multiple-selection table deselects it.
        std::optional<IndexPath> away = *target;
        if (d) away = d->willDeselectRowAt(*this, *target);
        if (!away) return false;
        deselectRow(*away, false);
        if (d) d->didDeselectRowAt(*this, *away);
        return true;
    }
    if (!allowsMultipleSelection) {
        for (auto& p : std::vector<IndexPath>(selected_.begin(), selected_.end())) {
            if (p == *target) continue;
            std::optional<IndexPath> away = p;
            if (d) away = d->willDeselectRowAt(*this, p);
            if (!away) continue;
            deselectRow(*away, false);
            if (d) d->didDeselectRowAt(*this, *away);
        }
    }
    selected_.insert(*target);
    if (auto cell = cellForRow(*target)) cell->setSelected(true, false);
    if (d) d->didSelectRowAt(*this, *target);
    return true;
}

// --- updates

void UITableView::noteUpdate(UITableViewRowAnimation animation) {
    pending_.animation = animation;
    if (updateDepth_ == 0) {
        Pending p = std::move(pending_);
        pending_ = {};
        applyPending(std::move(p));
    }
}

void UITableView::insertRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation animation) {
    ensureLoaded();
    pending_.insertRows.insert(indexPaths.begin(), indexPaths.end());
    noteUpdate(animation);
}

void UITableView::deleteRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation animation) {
    ensureLoaded();
    pending_.deleteRows.insert(indexPaths.begin(), indexPaths.end());
    noteUpdate(animation);
}

void UITableView::reloadRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation animation) {
    ensureLoaded();
    pending_.reloadRows.insert(indexPaths.begin(), indexPaths.end());
    noteUpdate(animation);
}

void UITableView::insertSections(const std::vector<int>& sections, UITableViewRowAnimation animation) {
    ensureLoaded();
    pending_.insertSections.insert(sections.begin(), sections.end());
    noteUpdate(animation);
}

void UITableView::deleteSections(const std::vector<int>& sections, UITableViewRowAnimation animation) {
    ensureLoaded();
    pending_.deleteSections.insert(sections.begin(), sections.end());
    noteUpdate(animation);
}

void UITableView::reloadSections(const std::vector<int>& sections, UITableViewRowAnimation animation) {
    ensureLoaded();
    pending_.reloadSections.insert(sections.begin(), sections.end());
    noteUpdate(animation);
}

void UITableView::beginUpdates() {
    ensureLoaded();
    ++updateDepth_;
}

void UITableView::endUpdates() {
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    Pending p = std::move(pending_);
    pending_ = {};
    applyPending(std::move(p));
}

void UITableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    beginUpdates();
    try {
        if (updates) updates();
    } catch (...) {
        updateDepth_ = 0;
        pending_ = {};
        throw;
    }
    endUpdates();
    if (completion) DispatchQueue::main().async([completion = std::move(completion)] { completion(true); });
}

void UITableView::applyPending(Pending p) {
    const std::vector<int> oldCounts = counts_;
    const int oldSections = static_cast<int>(oldCounts.size());
    // The data source's counts after the update, read as reloadData reads them.
    loadCounts();
    std::vector<int> newCounts = std::exchange(counts_, oldCounts);
    const ListSectionMap sections = checkListUpdate(
        {p.insertRows, p.deleteRows, p.reloadRows, p.insertSections, p.deleteSections, p.reloadSections}, oldCounts,
        newCounts, {"table view", "row", "rows"});
    const std::vector<int>& newOf = sections.newOf;

    // Where a surviving old row lands after the update.
    auto mapRow = [&](const IndexPath& old) -> std::optional<IndexPath> {
        const int o = old.section;
        if (o < 0 || o >= oldSections || newOf[o] < 0 || p.reloadSections.contains(o)) return std::nullopt;
        if (p.deleteRows.contains(old)) return std::nullopt;
        const int n = newOf[o];
        int survivorIndex = old.row;
        for (const auto& r : p.deleteRows) survivorIndex -= (r.section == o && r.row < old.row);
        int k = -1;
        for (int row = 0; row < newCounts[n]; ++row) {
            if (p.insertRows.contains(IndexPath(row, n))) continue;
            if (++k == survivorIndex) return IndexPath(row, n);
        }
        return std::nullopt;
    };

    auto oldVisible = std::move(visible_);
    visible_.clear();
    std::vector<std::pair<IndexPath, std::shared_ptr<UITableViewCell>>> dropped;
    for (auto& [path, cell] : oldVisible) {
        auto moved = p.reloadRows.contains(path) ? std::nullopt : mapRow(path);
        if (moved) visible_[*moved] = cell;
        else dropped.emplace_back(path, cell);
    }
    std::set<IndexPath> selected;
    for (const auto& path : selected_)
        if (auto moved = mapRow(path)) selected.insert(*moved);
    selected_ = std::move(selected);
    std::map<IndexPath, CGFloat> fitted;
    for (const auto& [path, height] : fittedHeights_)
        if (auto moved = p.reloadRows.contains(path) ? std::nullopt : mapRow(path)) fitted[*moved] = height;
    fittedHeights_ = std::move(fitted);
    counts_ = std::move(newCounts);
    for (auto& [path, cell] : dropped) recycle(path, cell);
    computeLayout();
    updateVisibleCells(true);
    if (p.animation) lastAnimation_ = p.animation;
    ++appliedUpdates_;
}
