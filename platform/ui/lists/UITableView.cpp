#include "platform/ui/lists/UITableView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/ListUpdateCheck.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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

std::vector<std::string> UITableView::cellIdentifiersForTesting() const {
    std::vector<std::string> identifiers;
    for (const auto& [identifier, factory] : factories_) identifiers.push_back(identifier);
    return identifiers;
}

std::vector<std::string> UITableView::headerFooterIdentifiersForTesting() const {
    std::vector<std::string> identifiers;
    for (const auto& [identifier, factory] : headerFooterFactories_) identifiers.push_back(identifier);
    return identifiers;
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
        cell->setNeedsUpdateConstraints();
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
    keepOffsetInContent();
}

void UITableView::reloadData() {
    ++reloadCount_;
    loaded_ = true;
    auto old = std::move(visible_);
    visible_.clear();
    for (auto& [path, cell] : old) recycle(path, cell);
    selected_.clear();
    loadCounts();
    // Heights measured before stand for the rows still there until they are
    // laid out again, which keeps the offset of what is shown; the rows in
    // view are measured again at once.
    computeLayout();
    updateVisibleCells(true);
    keepOffsetInContent();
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

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& indexPath) const {
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> UITableView::indexPath(const UITableViewCell& cell) const {
    for (auto& [path, c] : visible_)
        if (c.get() == &cell) return path;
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
