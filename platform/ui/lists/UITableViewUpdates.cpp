// UITableView: a batch of updates applied, each kept row carrying its
// height, cell and selection to where it now stands.
#include "platform/ui/lists/UITableView.h"

#include "platform/ui/lists/ListUpdateCheck.h"
#include "platform/ui/lists/UITableViewCell.h"

#include <algorithm>
#include <utility>

namespace {

// Where the rows of one surviving section go, from the sorted rows the batch
// deletes (old indexes) and inserts (new indexes) in it.
struct RowShift {
    std::vector<int> deleted, inserted;

    // The new index of an old row that survives.
    int newIndex(int old) const {
        const int survivor = old - static_cast<int>(std::lower_bound(deleted.begin(), deleted.end(), old) - deleted.begin());
        int at = survivor;
        for (int i : inserted) {
            if (i > at) break;
            ++at;
        }
        return at;
    }
    bool isDeleted(int old) const { return std::binary_search(deleted.begin(), deleted.end(), old); }
};

}  // namespace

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

    auto d = delegate();
    if (p.empty()) {
        // An update that changes no row asks every height again, as the
        // phone does: the way to let rows take new heights in place.
        counts_ = std::move(newCounts);
        computeLayout();
        updateVisibleCells(true);
        keepOffsetInContent();
        if (p.animation) lastAnimation_ = p.animation;
        ++appliedUpdates_;
        return;
    }

    // Per surviving old section: the rows it loses and gains.
    std::vector<RowShift> shifts(static_cast<std::size_t>(oldSections));
    for (const auto& r : p.deleteRows) shifts[static_cast<std::size_t>(r.section)].deleted.push_back(r.row);
    for (const auto& r : p.insertRows) {
        const int old = sections.oldOf[static_cast<std::size_t>(r.section)];
        if (old >= 0) shifts[static_cast<std::size_t>(old)].inserted.push_back(r.row);
    }
    // Where a surviving old row lands after the update.
    auto mapRow = [&](const IndexPath& old) -> std::optional<IndexPath> {
        const int o = old.section;
        if (o < 0 || o >= oldSections || newOf[o] < 0 || p.reloadSections.contains(o)) return std::nullopt;
        const auto& shift = shifts[static_cast<std::size_t>(o)];
        if (shift.isDeleted(old.row)) return std::nullopt;
        return IndexPath(shift.newIndex(old.row), newOf[o]);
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

    // The layout: a kept section keeps its rows' heights and loses those of
    // its deleted rows; inserted and reloaded rows and sections are asked.
    std::vector<SectionLayout> old = std::move(layout_);
    auto oldHeaders = std::move(headerViews_);
    auto oldFooters = std::move(footerViews_);
    headerViews_.clear();
    footerViews_.clear();
    counts_ = std::move(newCounts);
    layout_.clear();
    layout_.resize(counts_.size());
    for (int n = 0; n < static_cast<int>(counts_.size()); ++n) {
        const int o = sections.oldOf[static_cast<std::size_t>(n)];
        if (o < 0 || p.reloadSections.contains(o)) {
            layout_[static_cast<std::size_t>(n)] = sectionLayout(n, d.get(), nullptr);
            resolveHeaderAndFooter(n, d.get());
            continue;
        }
        auto& layout = layout_[static_cast<std::size_t>(n)];
        layout = std::move(old[static_cast<std::size_t>(o)]);
        if (auto it = oldHeaders.find(o); it != oldHeaders.end()) headerViews_[n] = std::move(it->second);
        if (auto it = oldFooters.find(o); it != oldFooters.end()) footerViews_[n] = std::move(it->second);
        const auto& shift = shifts[static_cast<std::size_t>(o)];
        std::vector<int> reloaded;
        for (auto it = p.reloadRows.lower_bound(IndexPath(0, o)); it != p.reloadRows.end() && it->section == o; ++it)
            if (!shift.isDeleted(it->row)) reloaded.push_back(shift.newIndex(it->row));
        for (auto it = shift.deleted.rbegin(); it != shift.deleted.rend(); ++it) {
            const auto r = static_cast<std::size_t>(*it);
            layout.rows.erase(r);
            layout.automatic.erase(layout.automatic.begin() + static_cast<std::ptrdiff_t>(r));
            layout.measured.erase(layout.measured.begin() + static_cast<std::ptrdiff_t>(r));
        }
        for (int i : shift.inserted) {
            const auto r = static_cast<std::size_t>(i);
            layout.rows.insert(r, 0);
            layout.automatic.insert(layout.automatic.begin() + static_cast<std::ptrdiff_t>(r), 0);
            layout.measured.insert(layout.measured.begin() + static_cast<std::ptrdiff_t>(r), 0);
            resolveRow(layout, IndexPath(i, n), d.get(), false);
        }
        for (int r : reloaded) resolveRow(layout, IndexPath(r, n), d.get(), false);
    }
    for (auto& [s, v] : oldHeaders)
        if (v) v->removeFromSuperview();
    for (auto& [s, v] : oldFooters)
        if (v) v->removeFromSuperview();
    for (auto& [path, cell] : dropped) recycle(path, cell);
    restackSections();
    updateVisibleCells(true);
    keepOffsetInContent();
    if (p.animation) lastAnimation_ = p.animation;
    ++appliedUpdates_;
}
