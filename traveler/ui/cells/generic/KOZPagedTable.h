#pragma once

#include "traveler/models/common/KOZPagination.h"
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

// The Answer of a page whose paging block is `pagination` (none reads as a
// page 0 of 0) and that adds `entries` rows.
inline KOZPaging::Answer pagingAnswer(const std::shared_ptr<KOZPaginationProtocol>& pagination, std::size_t entries) {
    if (!pagination) return {0, 0, entries};
    return {pagination->currentPage(), pagination->totalPages(), entries};
}

// What a table view model whose list ends in a load-more section does with
// the answer to one of its page requests, under its KOZPaging (see there):
// true when the model takes the answer in as before (a page to show, or a
// failure to report); false when it was for a replaced request (nothing
// changes) or ended paging (the rows stay, the load-more section is emptied,
// the loading ends and the table reloads). `read` turns the answer's model
// into a KOZPaging::Answer. Main thread only.
// The Answer of a list paged by its count: a page follows while the list,
// holding `heldAfter` entries with this page's `entries`, holds fewer than
// the server's "total_count" (and the page number can grow).
inline KOZPaging::Answer countedPagingAnswer(const std::shared_ptr<KOZPaginationProtocol>& pagination,
                                            std::size_t entries, std::size_t heldAfter) {
    if (!pagination) return {0, 0, entries};
    const auto current = pagination->currentPage();
    const bool more = static_cast<std::int64_t>(heldAfter) < pagination->totalCount() &&
                      current < std::numeric_limits<std::int64_t>::max();
    return {current, more ? current + 1 : current, entries};
}

template <class Result, class Read>
bool admitPage(KOZBaseViewModel& model, KOZPaging& paging, const KOZPaging::Ask& ask, const Result& result,
               Read&& read, int moreSection) {
    const auto outcome = paging.judge(ask, result, std::forward<Read>(read));
    if (outcome == KOZPaging::Outcome::dropped) return false;
    if (outcome != KOZPaging::Outcome::ended) return true;
    if (auto rows = model.dataSource->section(moreSection)) rows->removeAll();
    model.setState(RequestState::loaded);
    model.dataSource->reloadData();
    return false;
}
