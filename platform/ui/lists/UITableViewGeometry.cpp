// UITableView: where sections, rows, headers and footers stand, which rows
// the viewport meets, and how self-sizing rows are measured.
#include "platform/ui/lists/UITableView.h"

#include "platform/ui/app/Keyboard.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "platform/ui/lists/internal/SelfSizingFit.h"
#include "platform/ui/lists/internal/ReentryGuard.h"
#include "platform/ui/views/UIResponder.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The height of a titled section header whose height is left automatic.
constexpr CGFloat kAutomaticHeaderHeight = 28;
// The room a grouped table without a header view of its own keeps above its
// first section.
constexpr CGFloat kGroupedTopRoom = 35;

// The height a header or footer view's content fits at the table's width,
// by the rule of a self-sizing row; none when nothing describes it.
std::optional<CGFloat> fittedViewHeight(UIView& view, CGFloat width) {
    const CGFloat at = width > 0 ? width : view.frame().size.width;
    if (auto* headerFooter = dynamic_cast<UITableViewHeaderFooterView*>(&view)) {
        if (auto fitted = headerFooter->fittedHeight(at)) return fitted;
    }
    return SelfSizingFit{view, &view}.height(at);
}

// A header or footer lays out what it places by constraints as a row's
// content does; a plain view handed in as one is laid out here.
void placeSectionView(UIView& view, const CGRect& frame) {
    view.setFrame(frame);
    if (!view.placesContentByConstraints()) layoutSubviewsFromConstraints(view);
    view.layoutIfNeeded();
}

}  // namespace

// --- the layout from the delegate's answers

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

void UITableView::resolveHeaderAndFooter(int section, UITableViewDelegate* d) {
    if (auto it = headerViews_.find(section); it != headerViews_.end()) it->second->removeFromSuperview();
    if (auto it = footerViews_.find(section); it != footerViews_.end()) it->second->removeFromSuperview();
    headerViews_.erase(section);
    footerViews_.erase(section);
    if (d) {
        if (auto v = d->viewForHeaderInSection(*this, section)) headerViews_[section] = v;
        if (auto v = d->viewForFooterInSection(*this, section)) footerViews_[section] = v;
    }
    layout_[section].headerHeight = resolvedHeaderHeight(section, true);
    layout_[section].footerHeight = resolvedHeaderHeight(section, false);
}

void UITableView::resolveRow(SectionLayout& layout, const IndexPath& path, UITableViewDelegate* d, bool keepMeasured) {
    const auto r = static_cast<std::size_t>(path.row);
    CGFloat h = rowHeight;
    if (d) h = d->heightForRowAt(*this, path).value_or(rowHeight);
    const bool automatic = h == UITableViewAutomaticDimension;
    const bool kept = automatic && keepMeasured && layout.measured[r] && layout.automatic[r];
    if (automatic) h = kept ? layout.rows.height(r) : estimateForRow(path, d);
    layout.automatic[r] = automatic;
    layout.measured[r] = kept;
    layout.rows.set(r, std::max<CGFloat>(0, h));
}

UITableView::SectionLayout UITableView::sectionLayout(int section, UITableViewDelegate* d, const SectionLayout* kept) {
    const auto rows = static_cast<std::size_t>(counts_[section]);
    SectionLayout layout;
    layout.automatic.assign(rows, 0);
    layout.measured.assign(rows, 0);
    std::vector<CGFloat> heights(rows, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        const IndexPath path(static_cast<int>(r), section);
        CGFloat h = rowHeight;
        if (d) h = d->heightForRowAt(*this, path).value_or(rowHeight);
        const bool automatic = h == UITableViewAutomaticDimension;
        if (automatic) {
            // A height measured before stands for the row at this place.
            const bool measured = kept && r < kept->rows.size() && kept->measured[r] && kept->automatic[r];
            h = measured ? kept->rows.height(r) : estimateForRow(path, d);
            layout.measured[r] = measured;
        }
        layout.automatic[r] = automatic;
        heights[r] = std::max<CGFloat>(0, h);
    }
    layout.rows.assign(std::move(heights));
    return layout;
}

void UITableView::computeLayout() {
    auto d = delegate();
    for (auto& [s, v] : headerViews_) v->removeFromSuperview();
    for (auto& [s, v] : footerViews_) v->removeFromSuperview();
    headerViews_.clear();
    footerViews_.clear();
    std::vector<SectionLayout> kept = std::move(layout_);
    layout_.clear();
    layout_.reserve(counts_.size());
    for (int s = 0; s < static_cast<int>(counts_.size()); ++s) {
        if (d) {
            if (auto v = d->viewForHeaderInSection(*this, s)) headerViews_[s] = v;
            if (auto v = d->viewForFooterInSection(*this, s)) footerViews_[s] = v;
        }
        const auto at = static_cast<std::size_t>(s);
        layout_.push_back(sectionLayout(s, d.get(), at < kept.size() ? &kept[at] : nullptr));
        layout_.back().headerHeight = resolvedHeaderHeight(s, true);
        layout_.back().footerHeight = resolvedHeaderHeight(s, false);
    }
    restackSections();
}

CGFloat UITableView::estimateForRow(const IndexPath& path, UITableViewDelegate* d) {
    std::optional<CGFloat> estimate = d ? d->estimatedHeightForRowAt(*this, path) : std::nullopt;
    return estimate.value_or(estimatedRowHeight > 0 ? estimatedRowHeight : 44);
}

// --- positions

void UITableView::restackSections() {
    std::vector<CGFloat> totals;
    totals.reserve(layout_.size());
    for (const auto& section : layout_) totals.push_back(section.total());
    sections_.assign(std::move(totals));
    sizeContent();
    positionHeaderAndFooterViews();
}

void UITableView::restackSection(int section) { sections_.set(static_cast<std::size_t>(section), layout_[section].total()); }

void UITableView::sizeContent() {
    CGFloat y = tableHeaderHeight() + sections_.total();
    if (tableFooterView_) {
        CGRect f = tableFooterView_->frame();
        tableFooterView_->setFrame({0, y, bounds().size.width, f.size.height});
        y += f.size.height;
    }
    setContentSize({bounds().size.width, y});
}

CGFloat UITableView::tableHeaderHeight() const {
    if (tableHeaderView_) return tableHeaderView_->frame().size.height;
    return style_ == UITableViewStyle::grouped ? kGroupedTopRoom : 0;
}

CGFloat UITableView::sectionY(int section) const {
    return tableHeaderHeight() + sections_.offset(static_cast<std::size_t>(section));
}

CGFloat UITableView::rowY(int section, int row) const {
    const auto& s = layout_[section];
    return sectionY(section) + s.headerHeight + s.rows.offset(static_cast<std::size_t>(row));
}

int UITableView::sectionAt(CGFloat y) const {
    if (layout_.empty()) return 0;
    const CGFloat within = y - tableHeaderHeight();
    const std::size_t first = sections_.firstBeginningAtOrAfter(within);
    if (first < sections_.size() && sections_.offset(first) == within) return static_cast<int>(first);
    return first == 0 ? 0 : static_cast<int>(first) - 1;
}

void UITableView::positionHeaderAndFooterViews() {
    // Only the sections the viewport meets, header to footer, hold their
    // views in the table, as the phone keeps only those on screen: placing
    // them costs the same at any length. The rest wait off the table, put
    // at their place when read (headerView, footerView).
    std::vector<std::shared_ptr<UIView>> shown;
    if (!headerViews_.empty() || !footerViews_.empty()) {
        const CGFloat top = contentOffset().y;
        const CGFloat bottom = top + (bounds().size.height > 0 ? bounds().size.height : defaultViewportHeight);
        for (int s = sectionAt(top); s < static_cast<int>(layout_.size()) && sectionY(s) < bottom; ++s) {
            if (sectionY(s) + layout_[s].total() < top) continue;
            if (auto v = headerView(s)) shown.push_back(v), placeSectionView(*v, rectForHeader(s));
            if (auto v = footerView(s)) shown.push_back(v), placeSectionView(*v, rectForFooter(s));
        }
    }
    for (const auto& v : shownSectionViews_)
        if (v && v->superview().get() == this && std::find(shown.begin(), shown.end(), v) == shown.end())
            v->removeFromSuperview();
    // In front of the rows, as every placing leaves them.
    for (const auto& v : shown) addSubview(v);
    shownSectionViews_ = std::move(shown);
}

CGRect UITableView::rectForRow(const IndexPath& p) const {
    if (p.section < 0 || p.section >= static_cast<int>(layout_.size())) return {};
    const auto& s = layout_[p.section];
    if (p.row < 0 || p.row >= static_cast<int>(s.rows.size())) return {};
    return {0, rowY(p.section, p.row), bounds().size.width, s.rows.height(static_cast<std::size_t>(p.row))};
}

CGRect UITableView::rectForHeader(int inSection) const {
    if (inSection < 0 || inSection >= static_cast<int>(layout_.size())) return {};
    return {0, sectionY(inSection), bounds().size.width, layout_[inSection].headerHeight};
}

CGRect UITableView::rectForFooter(int inSection) const {
    if (inSection < 0 || inSection >= static_cast<int>(layout_.size())) return {};
    const auto& s = layout_[inSection];
    return {0, sectionY(inSection) + s.headerHeight + s.rows.total(), bounds().size.width, s.footerHeight};
}

std::shared_ptr<UIView> UITableView::headerView(int forSection) const {
    auto it = headerViews_.find(forSection);
    if (it == headerViews_.end()) return nullptr;
    if (const CGRect rect = rectForHeader(forSection); it->second->frame() != rect) placeSectionView(*it->second, rect);
    return it->second;
}

std::shared_ptr<UIView> UITableView::footerView(int forSection) const {
    auto it = footerViews_.find(forSection);
    if (it == footerViews_.end()) return nullptr;
    if (const CGRect rect = rectForFooter(forSection); it->second->frame() != rect) placeSectionView(*it->second, rect);
    return it->second;
}

std::optional<IndexPath> UITableView::indexPathForRow(CGPoint point) const {
    for (int s = sectionAt(point.y); s < static_cast<int>(layout_.size()) && sectionY(s) <= point.y; ++s) {
        const auto& rows = layout_[s].rows;
        const CGFloat within = point.y - sectionY(s) - layout_[s].headerHeight;
        std::size_t r = rows.firstBeginningAtOrAfter(within);
        // The row that begins at the point, else the one before it.
        while (r < rows.size() && rows.offset(r) == within && rows.height(r) <= 0) ++r;
        if (r >= rows.size() || rows.offset(r) != within) {
            if (r == 0) continue;
            --r;
        }
        if (within >= rows.offset(r) && within < rows.offset(r) + rows.height(r))
            return IndexPath(static_cast<int>(r), s);
    }
    return std::nullopt;
}

std::optional<IndexPath> UITableView::nextRowInViewport(const std::optional<IndexPath>& after) const {
    const CGFloat top = contentOffset().y;
    const CGFloat height = bounds().size.height > 0 ? bounds().size.height : defaultViewportHeight;
    const CGFloat bottom = top + height;
    for (int s = after ? after->section : sectionAt(top); s < static_cast<int>(layout_.size()); ++s) {
        const CGFloat start = sectionY(s);
        if (start >= bottom) break;
        const auto& section = layout_[s];
        const CGFloat base = start + section.headerHeight;
        if (section.rows.size() == 0 || base >= bottom || base + section.rows.total() < top) continue;
        // Rows stand in order: start after `after`, else from the last row
        // that begins above the top (every row that begins at the top, even
        // an empty one, is met).
        std::size_t r = 0;
        if (after && s == after->section) {
            r = static_cast<std::size_t>(after->row) + 1;
        } else {
            const std::size_t first = section.rows.firstBeginningAtOrAfter(top - base);
            r = first == 0 ? 0 : first - 1;
        }
        for (; r < section.rows.size(); ++r) {
            const CGFloat y = base + section.rows.offset(r), h = section.rows.height(r);
            if (y >= bottom) return std::nullopt;
            const bool meets = h > 0 ? (y < bottom && y + h > top) : (y >= top && y < bottom);
            if (meets) return IndexPath(static_cast<int>(r), s);
        }
    }
    return std::nullopt;
}

std::vector<IndexPath> UITableView::rowsInViewport() const {
    std::vector<IndexPath> rows;
    for (auto row = nextRowInViewport(std::nullopt); row; row = nextRowInViewport(row)) {
        rows.push_back(*row);
        if (visibleRowLimit && static_cast<int>(rows.size()) >= *visibleRowLimit) break;
    }
    return rows;
}

// --- measuring what is shown

void UITableView::resizeRows(const std::map<IndexPath, CGFloat>& heights) {
    if (heights.empty()) return;
    const CGFloat top = contentOffset().y;
    // A row that begins above what is shown pushes what is shown down with
    // it: the offset follows, so the rows the user is reading stay where
    // they are, though never out of the content.
    CGFloat above = 0, moved = 0;
    int section = -1;
    for (const auto& [path, height] : heights) {
        auto& layout = layout_[path.section];
        const auto r = static_cast<std::size_t>(path.row);
        const CGFloat old = layout.rows.height(r);
        if (path.section != section) {
            if (section >= 0) restackSection(section);
            section = path.section;
        }
        const CGFloat wasAt = rowY(path.section, path.row) - moved;
        if (wasAt < top) above += height - old;
        layout.rows.set(r, height);
        moved += height - old;
    }
    restackSection(section);
    sizeContent();
    positionHeaderAndFooterViews();
    // Never above the top inset; the content's end is judged once every row
    // in view is measured.
    if (above != 0) setContentOffset({contentOffset().x, std::max(top + above, -adjustedContentInset().top)});
}

void UITableView::keepOffsetInContent() {
    const UIEdgeInsets inset = adjustedContentInset();
    const CGFloat end = std::max(-inset.top, contentSize().height + inset.bottom - bounds().size.height);
    const CGFloat y = contentOffset().y;
    const CGFloat kept = std::clamp(y, -inset.top, end);
    if (kept != y) setContentOffset({contentOffset().x, kept});
}

void UITableView::updateVisibleCells(bool measureShown) {
    const ReentryGuard pass(updatingVisible_);
    if (!pass.entered()) return;
    std::set<IndexPath> measured;
    placeVisibleCells(measureShown, measured);
    // The sections' views follow the viewport as the rows do.
    positionHeaderAndFooterViews();
}

void UITableView::placeVisibleCells(bool measureShown, std::set<IndexPath>& measured) {
    auto source = dataSource();
    const CGFloat width = bounds().size.width;
    // The height a row takes, once a pass; none when it keeps the one it has.
    auto measure = [&](const IndexPath& path, UITableViewCell& cell) -> std::optional<CGFloat> {
        auto& layout = layout_[path.section];
        const auto r = static_cast<std::size_t>(path.row);
        if (!layout.automatic[r] || !measured.insert(path).second) return std::nullopt;
        // Content that its constraints do not describe stands at its
        // estimate, and nothing is kept for it.
        const std::optional<CGFloat> fitted = cell.fittedHeight(width > 0 ? width : cell.frame().size.width);
        layout.measured[r] = fitted.has_value();
        const CGFloat height = fitted ? *fitted : estimateForRow(path, delegate().get());
        if (height == layout.rows.height(r)) return std::nullopt;
        return height;
    };
    // While the keyboard is up, the row holding the text input in focus
    // keeps its cell out of the viewport, as the phone's table does: the
    // input keeps its focus and its place, so a list shrunk above the
    // keyboard can still scroll it into sight (Keyboard.h). With no keyboard
    // (a console's typing) a row leaves as any other.
    const auto focused = Keyboard::frame() ? std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder())
                                           : nullptr;
    const auto holdsFocus = [&](const UITableViewCell& cell) {
        for (auto at = focused; at; at = at->superview())
            if (at.get() == &cell) return true;
        return false;
    };
    const auto recycleAllBut = [&](const std::set<IndexPath>& wanted, std::vector<UITableViewCell*>* shownNow) {
        for (auto it = visible_.begin(); it != visible_.end();) {
            if (wanted.contains(it->first) || (focused && holdsFocus(*it->second))) {
                ++it;
                continue;
            }
            auto [path, cell] = *it;
            it = visible_.erase(it);
            if (shownNow) std::erase(*shownNow, cell.get());
            recycle(path, cell);
        }
    };
    // What has left the viewport goes first, so its cells serve the rows
    // coming in.
    const auto inView = rowsInViewport();
    recycleAllBut(std::set<IndexPath>(inView.begin(), inView.end()), nullptr);
    // From the top down, as the phone lays a table out: each row shown is
    // measured before the rows below it are placed, so a row its neighbours
    // push off the screen is never shown. A measured row moves only the
    // rows after it, so the walk goes on from it; only one that moved the
    // offset (it began above the top) starts the walk again at the top.
    std::vector<UITableViewCell*> shownNow;
    std::vector<IndexPath> shown;
    for (auto next = nextRowInViewport(std::nullopt); next;) {
        const IndexPath path = *next;
        const CGFloat offset = contentOffset().y;
        std::optional<CGFloat> resized;
        if (auto it = visible_.find(path); it != visible_.end()) {
            if (measureShown) resized = measure(path, *it->second);
            if (resized) resizeRows({{path, *resized}});
        } else {
            if (!source) break;
            auto cell = source->cellForRowAt(*this, path);
            if (!cell) {
                next = nextRowInViewport(path);
                continue;
            }
            cell->setFrame(rectForRow(path));
            if (backgroundView_) insertSubview(cell, backgroundView_, true);
            else addSubview(cell);
            visible_[path] = cell;
            shownNow.push_back(cell.get());
            if (cell->isSelected() != selected_.contains(path)) cell->setSelected(selected_.contains(path), false);
            resized = measure(path, *cell);
            if (resized) resizeRows({{path, *resized}});
            cell->setFrame(rectForRow(path));
            if (auto d = delegate()) d->willDisplay(*this, *cell, path);
        }
        if (resized && contentOffset().y != offset) {
            shown.clear();
            next = nextRowInViewport(std::nullopt);
            continue;
        }
        shown.push_back(path);
        if (visibleRowLimit && static_cast<int>(shown.size()) >= *visibleRowLimit) break;
        next = nextRowInViewport(path);
    }
    // And what a measured row pushed out of it.
    recycleAllBut(std::set<IndexPath>(shown.begin(), shown.end()), &shownNow);
    // Every row shown is laid out at its frame, as the phone lays out the
    // cells it displays.
    for (auto& [path, cell] : visible_) {
        const CGRect rect = rectForRow(path);
        const bool fresh = std::find(shownNow.begin(), shownNow.end(), cell.get()) != shownNow.end();
        if (cell->frame() == rect && !fresh) continue;
        cell->setFrame(rect);
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
    }
}

// The background fills what the list shows from its first layout on, the
// one that loads it among them: what it holds (an empty list's sentence)
// stands where the list's size puts it at once, not where the frame it was
// given before the list was laid out did.
void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    ensureLoaded();
    if (backgroundView_) backgroundView_->setFrame({contentOffset(), bounds().size});
}

void UITableView::boundsDidChange(const CGRect& old) {
    UIScrollView::boundsDidChange(old);
    if (!loaded_) return;
    if (old.size.width == bounds().size.width) {
        updateVisibleCells(false);
        return;
    }
    // The rows on screen are fitted again at the new width; a height
    // measured at the old one stands for its row until the row is laid out
    // again. The row at the top of the screen stays there.
    const CGFloat top = contentOffset().y;
    const auto shown = rowsInViewport();
    std::optional<IndexPath> anchor;
    CGFloat into = 0;
    if (!shown.empty()) {
        anchor = shown.front();
        into = top - rowY(anchor->section, anchor->row);
    }
    for (int s = 0; s < static_cast<int>(layout_.size()); ++s) {
        layout_[s].headerHeight = resolvedHeaderHeight(s, true);
        layout_[s].footerHeight = resolvedHeaderHeight(s, false);
    }
    restackSections();
    if (anchor) {
        updatingVisible_ = true;
        setContentOffset({contentOffset().x, rowY(anchor->section, anchor->row) + into});
        updatingVisible_ = false;
    }
    updateVisibleCells(true);
    if (anchor) {
        const CGFloat height = layout_[anchor->section].rows.height(static_cast<std::size_t>(anchor->row));
        const CGFloat y = rowY(anchor->section, anchor->row) + std::min(into, std::max<CGFloat>(0, height - 1));
        if (y != contentOffset().y) setContentOffset({contentOffset().x, y});
    }
    keepOffsetInContent();
}

CGFloat UITableView::offsetShowingRow(const IndexPath& indexPath, UITableViewScrollPosition position) {
    const CGRect rect = rectForRow(indexPath);
    const CGFloat height = bounds().size.height;
    const UIEdgeInsets inset = adjustedContentInset();
    // The row's place within what the insets leave in view.
    const CGFloat shown = height - inset.top - inset.bottom;
    CGFloat y = contentOffset().y;
    switch (position) {
        case UITableViewScrollPosition::top: y = rect.minY() - inset.top; break;
        case UITableViewScrollPosition::middle: y = rect.midY() - shown / 2 - inset.top; break;
        case UITableViewScrollPosition::bottom: y = rect.maxY() - height + inset.bottom; break;
        case UITableViewScrollPosition::none:
            if (rect.minY() < y + inset.top) y = rect.minY() - inset.top;
            else if (rect.maxY() > y + height - inset.bottom) y = rect.maxY() - height + inset.bottom;
            break;
    }
    const CGFloat maxY = std::max(-inset.top, contentSize().height + inset.bottom - height);
    return std::clamp(y, -inset.top, maxY);
}

void UITableView::scrollToRow(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated) {
    ensureLoaded();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(counts_.size()) || indexPath.row < 0 ||
        indexPath.row >= counts_[indexPath.section]) {
        throw std::out_of_range("attempt to scroll to invalid index path " + indexPath.description());
    }
    if (animated) {
        setContentOffset({contentOffset().x, offsetShowingRow(indexPath, position)}, true);
        return;
    }
    // The rows the scroll brings into view are measured as they come, and
    // their heights may move the row and the content's end from where their
    // estimates put them: the aim is taken again from the measured rows, so
    // the row lands where it was asked and the offset within the content.
    for (int pass = 0; pass < 4; ++pass) {
        const CGFloat y = offsetShowingRow(indexPath, position);
        if (y == contentOffset().y) break;
        setContentOffset({contentOffset().x, y});
    }
}
