#pragma once

#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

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

// The `mayAsk` of updateLoadMoreRow for an owner that keeps its paging rule
// in the member `paging`: true while the owner lives and its rule would hand
// out the next page. Holds the owner weakly.
template <class Owner>
std::function<bool()> pagingMayAsk(std::weak_ptr<Owner> owner, KOZPaging Owner::*paging) {
    return [owner = std::move(owner), paging] {
        const auto self = owner.lock();
        return self && ((*self).*paging).canAskNext();
    };
}
