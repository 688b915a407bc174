#pragma once

#include "platform/ui/lists/IndexPath.h"

#include <set>
#include <string_view>
#include <vector>

// The checks a table or collection view runs when a batch of updates ends,
// before it moves a single cell: every index the batch names must exist on
// its side of the update (deleted and reloaded ones before it, inserted ones
// after it), the data source's new section count must be the old one plus the
// inserted less the deleted sections, and every section that survives must
// hold its old count plus its inserted less its deleted items (a reloaded
// section may hold anything). A failed check throws std::logic_error
// ("Invalid update: ..."); nothing has changed by then.
struct ListUpdate {
    const std::set<IndexPath>& insertItems;
    const std::set<IndexPath>& deleteItems;
    const std::set<IndexPath>& reloadItems;
    const std::set<int>& insertSections;
    const std::set<int>& deleteSections;
    const std::set<int>& reloadSections;
};

// How the view names itself and its items in a failure's text.
struct ListUpdateNames {
    std::string_view view;  // "table view"
    std::string_view item;  // "row"
    std::string_view items; // "rows"
};

// Where each section goes: newOf[old] is the section an old one continues
// as (-1 when deleted), oldOf[new] the old section a new one continues
// (-1 when inserted).
struct ListSectionMap {
    std::vector<int> oldOf;
    std::vector<int> newOf;
};

ListSectionMap checkListUpdate(const ListUpdate& update, const std::vector<int>& oldCounts,
                               const std::vector<int>& newCounts, const ListUpdateNames& names);
