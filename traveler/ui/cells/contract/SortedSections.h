#pragma once

#include "platform/ui/lists/IndexPath.h"

#include <algorithm>
#include <memory>
#include <vector>

// The sections of a data source, in ascending sort order; sections of equal
// order keep the order in which they were added. Positions from outside are
// checked: out of range reads as nothing.
template <class Section>
class SortedSections {
public:
    using Item = typename decltype(Section::items)::value_type;

    const std::vector<std::shared_ptr<Section>>& all() const { return sections_; }
    std::shared_ptr<Section> add(std::shared_ptr<Section> section) {
        if (!section) return nullptr;
        auto at = std::upper_bound(sections_.begin(), sections_.end(), section->sortOrder,
                                   [](int order, const auto& other) { return order < other->sortOrder; });
        sections_.insert(at, section);
        return section;
    }
    std::shared_ptr<Section> at(int index) const {
        if (index < 0 || index >= static_cast<int>(sections_.size())) return nullptr;
        return sections_[static_cast<std::size_t>(index)];
    }
    Item item(const IndexPath& indexPath) const {
        auto found = at(indexPath.section);
        if (!found || indexPath.row < 0 || indexPath.row >= static_cast<int>(found->items.size())) return nullptr;
        return found->items[static_cast<std::size_t>(indexPath.row)];
    }
    int count() const { return static_cast<int>(sections_.size()); }
    int itemCount(int index) const {
        auto found = at(index);
        return found ? static_cast<int>(found->items.size()) : 0;
    }
    void clear() { sections_.clear(); }

private:
    std::vector<std::shared_ptr<Section>> sections_;
};
