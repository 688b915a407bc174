#include "platform/ui/lists/UICollectionView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "platform/ui/lists/ListUpdateCheck.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/lists/internal/ReentryGuard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// --- cells and layout base

void UICollectionReusableView::apply(const UICollectionViewLayoutAttributes& attributes) {
    setFrame(attributes.frame);
    setAlpha(attributes.alpha);
    setHidden(attributes.isHidden);
}

std::shared_ptr<UIView> UICollectionViewCell::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<UIView>(CGRect{{0, 0}, bounds().size});
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

void UICollectionViewCell::prepareForReuse() {
    if (selected_) setSelected(false);
    if (highlighted_) setHighlighted(false);
}

void UICollectionViewCell::layoutSubviews() {
    if (contentView_) contentView_->setFrame({{0, 0}, bounds().size});
}

void UICollectionViewLayout::invalidateLayout() {
    UICollectionViewLayoutInvalidationContext context;
    context.everything_ = true;
    invalidateLayout(context);
}

void UICollectionViewLayout::invalidateLayout(const UICollectionViewLayoutInvalidationContext& context) {
    needsPrepare_ = true;
    // The collection view redraws by itself after invalidating for its own
    // reasons; only the others are counted.
    if (context.fromCollectionView_) return;
    ++invalidations_;
    if (auto cv = collectionView()) cv->layoutDidInvalidate();
}

void UICollectionViewLayout::registerDecoration(DecorationFactory factory, std::string_view kind) {
    if (factory) decorationFactories_[std::string(kind)] = std::move(factory);
    else if (auto it = decorationFactories_.find(kind); it != decorationFactories_.end()) decorationFactories_.erase(it);
}

const UICollectionViewLayout::DecorationFactory* UICollectionViewLayout::decorationFactory(std::string_view kind) const {
    auto it = decorationFactories_.find(kind);
    return it == decorationFactories_.end() ? nullptr : &it->second;
}

void UICollectionView::invalidateOwnLayout(bool everything, bool dataSourceCounts) {
    layout_->collectionView_ = std::static_pointer_cast<UICollectionView>(sharedView());
    UICollectionViewLayoutInvalidationContext context;
    context.everything_ = everything;
    context.dataSourceCounts_ = dataSourceCounts;
    context.fromCollectionView_ = true;
    layout_->invalidateLayout(context);
}

void UICollectionView::updateDecorations(const std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>>& elements) {
    std::map<std::pair<std::string, IndexPath>, std::shared_ptr<UICollectionViewLayoutAttributes>> wanted;
    for (auto& a : elements)
        if (a && a->representedElementCategory == UICollectionElementCategory::decorationView &&
            a->representedElementKind && layout_->decorationFactory(*a->representedElementKind))
            wanted[{*a->representedElementKind, a->indexPath}] = a;
    for (auto it = visibleDecorations_.begin(); it != visibleDecorations_.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->removeFromSuperview();
        decorationPool_[it->first.first].push_back(it->second);
        it = visibleDecorations_.erase(it);
    }
    for (auto& [key, attributes] : wanted) {
        auto& view = visibleDecorations_[key];
        if (!view) {
            auto& pool = decorationPool_[key.first];
            if (!pool.empty()) {
                view = pool.back();
                pool.pop_back();
                ++view->reuseCount_;
                view->prepareForReuse();
            } else {
                view = (*layout_->decorationFactory(key.first))();
            }
            if (!view) {
                visibleDecorations_.erase(key);
                continue;
            }
            insertSubview(view, 0);
        }
        view->apply(*attributes);
    }
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleSupplementaryElements(std::string_view kind) const {
    std::vector<IndexPath> paths;
    for (const auto& [key, view] : visibleSupplementary_)
        if (key.first == kind) paths.push_back(key.second);
    return paths;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::decorationView(std::string_view kind,
                                                                           const IndexPath& indexPath) const {
    auto it = visibleDecorations_.find({std::string(kind), indexPath});
    return it == visibleDecorations_.end() ? nullptr : it->second;
}

// --- collection view

UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame), layout_(layout ? std::move(layout) : std::make_shared<UICollectionViewLayout>()) {}

UICollectionView::~UICollectionView() = default;

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout, bool animated) {
    (void)animated;
    if (!layout) return;
    for (auto& [key, view] : visibleDecorations_) view->removeFromSuperview();
    visibleDecorations_.clear();
    decorationPool_.clear();
    layout_ = std::move(layout);
    invalidateOwnLayout(true, false);
    if (loaded_) updateVisible();
}

void UICollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
    collectionDelegate_ = delegate;
    UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
}

void UICollectionView::registerCell(CellFactory factory, const std::string& reuseIdentifier) {
    if (factory) cellFactories_[reuseIdentifier] = std::move(factory);
    else cellFactories_.erase(reuseIdentifier);
}

void UICollectionView::registerNib(const std::string& nibName, const std::string& reuseIdentifier) {
    registerCell(
        [nibName]() -> std::shared_ptr<UICollectionViewCell> {
            auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(UINib(nibName).instantiate());
            if (!cell)
                throw std::logic_error("the nib " + nibName + " does not hold a collection view cell at its top");
            return cell;
        },
        reuseIdentifier);
}

void UICollectionView::registerSupplementary(SupplementaryFactory factory, std::string_view kind,
                                             const std::string& reuseIdentifier) {
    const std::pair<std::string, std::string> key{std::string(kind), reuseIdentifier};
    if (factory) supplementaryFactories_[key] = std::move(factory);
    else supplementaryFactories_.erase(key);
}

std::vector<std::string> UICollectionView::cellIdentifiersForTesting() const {
    std::vector<std::string> identifiers;
    for (const auto& [identifier, factory] : cellFactories_) identifiers.push_back(identifier);
    return identifiers;
}

std::vector<std::pair<std::string, std::string>> UICollectionView::supplementaryRegistrationsForTesting() const {
    std::vector<std::pair<std::string, std::string>> registrations;
    for (const auto& [key, factory] : supplementaryFactories_) registrations.push_back(key);
    return registrations;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(const std::string& identifier,
                                                                            const IndexPath& indexPath) {
    auto factory = cellFactories_.find(identifier);
    if (factory == cellFactories_.end())
        throw std::logic_error("could not dequeue a view of kind: UICollectionElementKindCell with identifier " +
                               identifier + " - must register a nib or a class for the identifier");
    std::shared_ptr<UICollectionViewCell> cell;
    auto& pooled = cellPool_[identifier];
    if (!pooled.empty()) {
        cell = pooled.back();
        pooled.pop_back();
        ++cell->reuseCount_;
        cell->prepareForReuse();
        cell->setNeedsUpdateConstraints();
    } else {
        cell = factory->second();
        if (!cell) throw std::logic_error("the factory registered for " + identifier + " made no cell");
        cell->setReuseIdentifier(identifier);
    }
    if (auto a = layout_->layoutAttributesForItem(indexPath)) cell->apply(*a);
    return cell;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryView(
    std::string_view kind, const std::string& identifier, const IndexPath& indexPath) {
    const std::pair<std::string, std::string> key{std::string(kind), identifier};
    auto factory = supplementaryFactories_.find(key);
    if (factory == supplementaryFactories_.end())
        throw std::logic_error("could not dequeue a view of kind: " + std::string(kind) + " with identifier " +
                               identifier + " - must register a nib or a class for the identifier");
    std::shared_ptr<UICollectionReusableView> view;
    auto& pooled = viewPool_[key];
    if (!pooled.empty()) {
        view = pooled.back();
        pooled.pop_back();
        ++view->reuseCount_;
        view->prepareForReuse();
    } else {
        view = factory->second();
        if (!view) throw std::logic_error("the factory registered for " + identifier + " made no view");
        view->setReuseIdentifier(identifier);
    }
    if (auto a = layout_->layoutAttributesForSupplementaryView(kind, indexPath)) view->apply(*a);
    return view;
}

// --- data

void UICollectionView::loadCounts() {
    counts_.clear();
    auto source = dataSource();
    if (!source) return;
    const int sections = std::max(0, source->numberOfSections(*this));
    for (int s = 0; s < sections; ++s) counts_.push_back(std::max(0, source->numberOfItemsInSection(*this, s)));
}

void UICollectionView::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    loadCounts();
    invalidateOwnLayout(true, true);
    updateVisible();
}

void UICollectionView::reloadData() {
    ++reloadCount_;
    loaded_ = true;
    recycleAll();
    selected_.clear();
    loadCounts();
    invalidateOwnLayout(true, true);
    updateVisible();
}

int UICollectionView::numberOfSections() {
    ensureLoaded();
    return static_cast<int>(counts_.size());
}

int UICollectionView::numberOfItems(int inSection) {
    ensureLoaded();
    if (inSection < 0 || inSection >= static_cast<int>(counts_.size())) return 0;
    return counts_[inSection];
}

bool UICollectionView::validItem(const IndexPath& p) const {
    return p.section >= 0 && p.section < static_cast<int>(counts_.size()) && p.item() >= 0 &&
           p.item() < counts_[p.section];
}

// --- layout and visibility

void UICollectionView::prepareLayoutIfNeeded() {
    layout_->collectionView_ = std::static_pointer_cast<UICollectionView>(sharedView());
    if (!layout_->needsPrepare_) return;
    layout_->needsPrepare_ = false;
    layout_->prepare();
    setContentSize(layout_->collectionViewContentSize());
}

void UICollectionView::layoutDidInvalidate() {
    setNeedsLayout();
    if (loaded_) updateVisible();
}

void UICollectionView::recycleCell(const IndexPath& indexPath, const std::shared_ptr<UICollectionViewCell>& cell) {
    cell->removeFromSuperview();
    if (!cell->reuseIdentifier().empty()) cellPool_[cell->reuseIdentifier()].push_back(cell);
    if (auto d = delegate()) d->didEndDisplaying(*this, *cell, indexPath);
}

void UICollectionView::recycleAll() {
    auto cells = std::move(visible_);
    visible_.clear();
    for (auto& [path, cell] : cells) recycleCell(path, cell);
    auto views = std::move(visibleSupplementary_);
    visibleSupplementary_.clear();
    for (auto& [key, view] : views) {
        view->removeFromSuperview();
        if (!view->reuseIdentifier().empty()) viewPool_[{key.first, view->reuseIdentifier()}].push_back(view);
    }
}

void UICollectionView::updateVisible() {
    const ReentryGuard pass(updatingVisible_);
    if (!pass.entered()) return;

    prepareLayoutIfNeeded();
    CGSize viewport = bounds().size;
    if (viewport.width <= 0) viewport.width = UIWindow::screenBounds().size.width;
    if (viewport.height <= 0) viewport.height = UIWindow::screenBounds().size.height;
    const auto elements = layout_->layoutAttributesForElements({contentOffset(), viewport});
    updateDecorations(elements);

    std::set<IndexPath> wantedItems;
    std::set<std::pair<std::string, IndexPath>> wantedViews;
    for (auto& a : elements) {
        if (a->representedElementCategory == UICollectionElementCategory::cell) {
            if (validItem(a->indexPath)) wantedItems.insert(a->indexPath);
        } else if (a->representedElementCategory == UICollectionElementCategory::supplementaryView &&
                   a->representedElementKind) {
            wantedViews.insert({*a->representedElementKind, a->indexPath});
        }
    }
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (wantedItems.contains(it->first)) {
            ++it;
            continue;
        }
        auto [path, cell] = *it;
        it = visible_.erase(it);
        recycleCell(path, cell);
    }
    for (auto it = visibleSupplementary_.begin(); it != visibleSupplementary_.end();) {
        if (wantedViews.contains(it->first)) {
            ++it;
            continue;
        }
        auto view = it->second;
        const std::string kind = it->first.first;
        it = visibleSupplementary_.erase(it);
        view->removeFromSuperview();
        if (!view->reuseIdentifier().empty()) viewPool_[{kind, view->reuseIdentifier()}].push_back(view);
    }

    auto source = dataSource();
    for (auto& [kind, path] : wantedViews) {
        auto a = layout_->layoutAttributesForSupplementaryView(kind, path);
        if (auto it = visibleSupplementary_.find({kind, path}); it != visibleSupplementary_.end()) {
            if (!a) continue;
            const bool moved = a->frame != it->second->frame();
            it->second->apply(*a);
            if (moved) layOutShownView(*it->second, false);
            continue;
        }
        if (!source) break;
        auto view = source->viewForSupplementaryElementOfKind(*this, kind, path);
        if (!view) continue;
        if (a) view->apply(*a);
        addSubview(view);
        visibleSupplementary_[{kind, path}] = view;
        layOutShownView(*view, true);
    }
    for (auto& path : wantedItems) {
        auto a = layout_->layoutAttributesForItem(path);
        if (auto it = visible_.find(path); it != visible_.end()) {
            if (!a) continue;
            const bool moved = a->frame != it->second->frame();
            it->second->apply(*a);
            if (moved) layOutShownView(*it->second, false);
            continue;
        }
        if (!source) break;
        auto cell = source->cellForItemAt(*this, path);
        if (!cell) continue;
        if (a) cell->apply(*a);
        addSubview(cell);
        visible_[path] = cell;
        if (cell->isSelected() != selected_.contains(path)) cell->setSelected(selected_.contains(path));
        if (auto d = delegate()) d->willDisplay(*this, *cell, path);
        layOutShownView(*cell, true);
    }
}

// Every item and supplementary view shown is laid out at its frame, as the
// phone lays out the views it displays: a fresh one always, a kept one when
// its frame changed.
void UICollectionView::layOutShownView(UICollectionReusableView& view, bool fresh) {
    if (fresh) view.setNeedsLayout();
    view.layoutIfNeeded();
}

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    if (!loaded_) ensureLoaded();
    else if (layout_->needsPrepare_) updateVisible();
    if (backgroundView_) backgroundView_->setFrame({contentOffset(), bounds().size});
}

void UICollectionView::boundsDidChange(const CGRect& old) {
    UIScrollView::boundsDidChange(old);
    if (!loaded_) return;
    if (old.size != bounds().size || layout_->shouldInvalidateLayout(bounds())) invalidateOwnLayout(false, false);
    updateVisible();
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& indexPath) const {
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (auto& [path, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (auto& [path, cell] : visible_) paths.push_back(path);
    return paths;
}

std::optional<IndexPath> UICollectionView::indexPath(const UICollectionViewCell& cell) const {
    for (auto& [path, c] : visible_)
        if (c.get() == &cell) return path;
    return std::nullopt;
}

std::optional<IndexPath> UICollectionView::indexPathForItem(CGPoint point) {
    ensureLoaded();
    prepareLayoutIfNeeded();
    for (auto& a : layout_->layoutAttributesForElements({point, {1, 1}}))
        if (a->representedElementCategory == UICollectionElementCategory::cell && a->frame.contains(point))
            return a->indexPath;
    return std::nullopt;
}

std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItem(
    const IndexPath& indexPath) {
    ensureLoaded();
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForItem(indexPath);
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryView(std::string_view kind,
                                                                              const IndexPath& indexPath) const {
    auto it = visibleSupplementary_.find({std::string(kind), indexPath});
    return it == visibleSupplementary_.end() ? nullptr : it->second;
}

void UICollectionView::scrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition position,
                                    bool animated) {
    ensureLoaded();
    if (!validItem(indexPath))
        throw std::out_of_range("attempt to scroll to invalid index path " + indexPath.description());
    prepareLayoutIfNeeded();
    auto a = layout_->layoutAttributesForItem(indexPath);
    if (!a) return;
    const CGRect f = a->frame;
    const CGSize size = bounds().size;
    const auto has = [position](UICollectionViewScrollPosition p) {
        return (static_cast<unsigned>(position) & static_cast<unsigned>(p)) != 0;
    };
    CGPoint offset = contentOffset();
    if (has(UICollectionViewScrollPosition::left)) offset.x = f.minX();
    else if (has(UICollectionViewScrollPosition::centeredHorizontally)) offset.x = f.midX() - size.width / 2;
    else if (has(UICollectionViewScrollPosition::right)) offset.x = f.maxX() - size.width;
    if (has(UICollectionViewScrollPosition::top)) offset.y = f.minY();
    else if (has(UICollectionViewScrollPosition::centeredVertically)) offset.y = f.midY() - size.height / 2;
    else if (has(UICollectionViewScrollPosition::bottom)) offset.y = f.maxY() - size.height;
    const UIEdgeInsets inset = adjustedContentInset();
    const CGSize content = contentSize();
    offset.x = std::clamp(offset.x, -inset.left, std::max(-inset.left, content.width + inset.right - size.width));
    offset.y = std::clamp(offset.y, -inset.top, std::max(-inset.top, content.height + inset.bottom - size.height));
    setContentOffset(offset, animated);
}

void UICollectionView::setBackgroundView(std::shared_ptr<UIView> view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) {
        backgroundView_->setFrame({contentOffset(), bounds().size});
        insertSubview(backgroundView_, 0);
    }
}

// --- selection

void UICollectionView::selectItem(const std::optional<IndexPath>& indexPath, bool animated,
                                  UICollectionViewScrollPosition position) {
    ensureLoaded();
    if (!indexPath || !allowsMultipleSelection) {
        for (auto& p : std::vector<IndexPath>(selected_.begin(), selected_.end()))
            if (!indexPath || p != *indexPath) deselectItem(p, animated);
    }
    if (!indexPath || !validItem(*indexPath)) return;
    selected_.insert(*indexPath);
    if (auto cell = cellForItem(*indexPath)) cell->setSelected(true);
    if (position != UICollectionViewScrollPosition::none) scrollToItem(*indexPath, position, animated);
}

void UICollectionView::deselectItem(const IndexPath& indexPath, bool animated) {
    (void)animated;
    selected_.erase(indexPath);
    if (auto cell = cellForItem(indexPath)) cell->setSelected(false);
}

bool UICollectionView::userSelectItem(const IndexPath& indexPath) {
    ensureLoaded();
    if (!allowsSelection || !validItem(indexPath)) return false;
    auto d = delegate();
    if (d && !d->shouldHighlightItemAt(*this, indexPath)) return false;
    if (auto cell = cellForItem(indexPath)) cell->setHighlighted(true);
    if (d) d->didHighlightItemAt(*this, indexPath);
    if (auto cell = cellForItem(indexPath)) cell->setHighlighted(false);
    if (d) d->didUnhighlightItemAt(*this, indexPath);
    if (allowsMultipleSelection && selected_.contains(indexPath)) {
        if (d && !d->shouldDeselectItemAt(*this, indexPath)) return false;
        deselectItem(indexPath, false);
        if (d) d->didDeselectItemAt(*this, indexPath);
        return true;
    }
    if (d && !d->shouldSelectItemAt(*this, indexPath)) return false;
    if (!allowsMultipleSelection) {
        for (auto& p : std::vector<IndexPath>(selected_.begin(), selected_.end())) {
            if (p == indexPath) continue;
            deselectItem(p, false);
            if (d) d->didDeselectItemAt(*this, p);
        }
    }
    selected_.insert(indexPath);
    if (auto cell = cellForItem(indexPath)) cell->setSelected(true);
    if (d) d->didSelectItemAt(*this, indexPath);
    return true;
}

// --- updates

void UICollectionView::noteUpdate() {
    if (batchDepth_ > 0) return;
    Pending p = std::move(pending_);
    pending_ = {};
    applyPending(std::move(p));
}

void UICollectionView::insertItems(const std::vector<IndexPath>& indexPaths) {
    ensureLoaded();
    pending_.insertItems.insert(indexPaths.begin(), indexPaths.end());
    noteUpdate();
}

void UICollectionView::deleteItems(const std::vector<IndexPath>& indexPaths) {
    ensureLoaded();
    pending_.deleteItems.insert(indexPaths.begin(), indexPaths.end());
    noteUpdate();
}

void UICollectionView::reloadItems(const std::vector<IndexPath>& indexPaths) {
    ensureLoaded();
    pending_.reloadItems.insert(indexPaths.begin(), indexPaths.end());
    noteUpdate();
}

void UICollectionView::insertSections(const std::vector<int>& sections) {
    ensureLoaded();
    pending_.insertSections.insert(sections.begin(), sections.end());
    noteUpdate();
}

void UICollectionView::deleteSections(const std::vector<int>& sections) {
    ensureLoaded();
    pending_.deleteSections.insert(sections.begin(), sections.end());
    noteUpdate();
}

void UICollectionView::reloadSections(const std::vector<int>& sections) {
    ensureLoaded();
    pending_.reloadSections.insert(sections.begin(), sections.end());
    noteUpdate();
}

void UICollectionView::performBatchUpdates(const std::function<void()>& updates,
                                           std::function<void(bool)> completion) {
    ensureLoaded();
    ++batchDepth_;
    try {
        if (updates) updates();
    } catch (...) {
        batchDepth_ = 0;
        pending_ = {};
        throw;
    }
    if (--batchDepth_ == 0) {
        Pending p = std::move(pending_);
        pending_ = {};
        applyPending(std::move(p));
    }
    if (completion) DispatchQueue::main().async([completion = std::move(completion)] { completion(true); });
}

void UICollectionView::applyPending(Pending p) {
    const std::vector<int> oldCounts = counts_;
    // The data source's counts after the update, read as reloadData reads them.
    loadCounts();
    std::vector<int> newCounts = std::exchange(counts_, oldCounts);
    checkListUpdate({p.insertItems, p.deleteItems, p.reloadItems, p.insertSections, p.deleteSections,
                     p.reloadSections},
                    oldCounts, newCounts, {"collection view", "item", "items"});
    recycleAll();
    selected_.clear();
    counts_ = std::move(newCounts);
    invalidateOwnLayout(false, true);
    updateVisible();
}
