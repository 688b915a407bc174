#pragma once

#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

#include <functional>
#include <memory>
#include <utility>

// admitAnswer (KOZPagingAnswers.h) for a table view model whose list ends
// in a load-more section: paging that ended empties that section, ends the
// loading and reloads the table. True when the model takes the answer in,
// with the request's `ask.isFirst()` saying whether it replaces the rows.
// Main thread only.
template <class Result, class Read>
bool admitPage(KOZBaseViewModel& model, KOZPaging& paging, const KOZPaging::Ask& ask, const Result& result,
               Read&& read, int moreSection) {
    return admitAnswer(paging, ask, result, std::forward<Read>(read), [&model, moreSection] {
        if (auto rows = model.dataSource->section(moreSection)) rows->removeAll();
        model.setState(RequestState::loaded);
        model.dataSource->reloadData();
    });
}

// What updateLoadMoreRow reads of an owner that keeps its paging rule in the
// member `paging`, while the owner lives: whether its rule would hand out the
// next page, whether a further page failed and waits, and the new try
// (KOZPaging::resume()). Holds the owner weakly.
template <class Owner>
KOZLoadMoreWatch pagingWatch(std::weak_ptr<Owner> owner, KOZPaging Owner::*paging) {
    return {[owner, paging] {
                const auto self = owner.lock();
                return self && ((*self).*paging).canAskNext();
            },
            [owner, paging] {
                const auto self = owner.lock();
                return self && ((*self).*paging).hasFailedNext();
            },
            [owner, paging] {
                const auto self = owner.lock();
                return self && ((*self).*paging).resume();
            }};
}

// pagingWatch under the name its lists first knew it by.
template <class Owner>
KOZLoadMoreWatch pagingMayAsk(std::weak_ptr<Owner> owner, KOZPaging Owner::*paging) {
    return pagingWatch(std::move(owner), paging);
}
