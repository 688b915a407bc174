#pragma once

#include "traveler/ui/base/KOZPaging.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

class KOZPaginationProtocol;

// The one path from a page request's answer to a list's rows, under the
// list's KOZPaging (see there). Every paged list, with a table or without,
// goes through it the same way:
//
//   const auto ask = paging.ask(further);          // before the request
//   ...
//   if (!admitAnswer(paging, ask, result, read, ended)) return;
//   take(result, ask.isFirst());                    // in the completion
//
// `read` turns the answer's model into a KOZPaging::Answer with one of the
// three makers below (pages, a count, a cursor). Whether an answer replaces
// the rows or adds to them is the request's page, never the answer's own
// "current_page": a refresh the server answers as page 2 still replaces.
// An answer for a replaced request changes nothing; a further page that
// repeats a page or brings nothing ends paging, and `ended` (the rows stay,
// the load-more row goes, the loading ends) runs in place of `take`.
// Main thread only, as the lists.

// The Answer of a page whose paging block is `pagination` (none reads as a
// page 0 of 0) and that adds `entries` rows.
KOZPaging::Answer pagingAnswer(const std::shared_ptr<KOZPaginationProtocol>& pagination, std::size_t entries);

// The Answer of a list paged by its count: a page follows while the list,
// holding `heldBefore` entries before this page (none for a first page),
// holds fewer than the server's "total_count" with this page's `entries`
// (and the page number can grow).
KOZPaging::Answer countedPagingAnswer(const KOZPaging::Ask& ask,
                                      const std::shared_ptr<KOZPaginationProtocol>& pagination, std::size_t entries,
                                      std::size_t heldBefore);

// Two entries are the same entry when their ids are: what the cursor lists
// compare by.
struct KOZSameID {
    template <class Entry>
    bool operator()(const Entry& one, const Entry& other) const {
        return one.ID() == other.ID();
    }
};

// Whether `held` holds an entry that `same` says is `entry`.
template <class Held, class Entry, class Same>
bool holdsEntry(const Held& held, const Entry& entry, Same& same) {
    return std::any_of(held.begin(), held.end(), [&](const auto& one) { return one && same(*one, *entry); });
}

// The entries of `page` that `held` does not hold yet (by `same`, which
// compares two entries); empty entries count as held.
template <class Held, class Page, class Same>
std::size_t unheldCount(const Held& held, const Page& page, Same same) {
    return static_cast<std::size_t>(
        std::count_if(page.begin(), page.end(), [&](const auto& entry) { return entry && !holdsEntry(held, entry, same); }));
}

// Appends to `held` the entries of `page` it does not hold yet, in order;
// a first page (`further` false) is appended whole.
template <class Held, class Page, class Same>
void appendUnheld(Held& held, Page page, bool further, Same same) {
    for (auto& entry : page)
        if (!further || (entry && !holdsEntry(held, entry, same))) held.push_back(std::move(entry));
}

// The Answer of a list paged by a cursor (the last entry held): the page is
// the one asked, another follows when `moreFollow` says so, and a further
// page counts only the entries of `page` that `held` does not hold yet, so
// a server that ignores the cursor ends paging instead of listing twice.
template <class Held, class Page, class Same>
KOZPaging::Answer cursorPagingAnswer(const KOZPaging::Ask& ask, bool moreFollow, const Held& held, const Page& page,
                                     Same same) {
    return {ask.page, moreFollow ? ask.page + 1 : ask.page,
            ask.isFirst() ? page.size() : unheldCount(held, page, std::move(same))};
}

// Judges `result` (the request's success-or-failure value) for `ask`:
// true when the list takes it in (a page to show, a first page without a
// model, or a failure to report), with `ask.isFirst()` saying whether it
// replaces the rows; false when it was for a replaced request (`dropped`
// runs, nothing else) or ended paging (`ended` runs).
template <class Result, class Read, class Ended, class Dropped>
bool admitAnswer(KOZPaging& paging, const KOZPaging::Ask& ask, const Result& result, Read&& read, Ended&& ended,
                 Dropped&& dropped) {
    switch (paging.judge(ask, result, std::forward<Read>(read))) {
    case KOZPaging::Outcome::dropped: dropped(); return false;
    case KOZPaging::Outcome::ended: ended(); return false;
    case KOZPaging::Outcome::failed:
    case KOZPaging::Outcome::show: return true;
    }
    return false;
}

template <class Result, class Read, class Ended>
bool admitAnswer(KOZPaging& paging, const KOZPaging::Ask& ask, const Result& result, Read&& read, Ended&& ended) {
    return admitAnswer(paging, ask, result, std::forward<Read>(read), std::forward<Ended>(ended), [] {});
}
