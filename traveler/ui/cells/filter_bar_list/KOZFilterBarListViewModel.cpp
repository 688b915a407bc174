#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

KOZFilterBarListViewModel::KOZFilterBarListViewModel(std::shared_ptr<Parameters::OfferList> query)
    : pagination(KOZPagination::make()), parameter(std::move(query)) {}

std::shared_ptr<TableViewSection> KOZFilterBarListViewModel::section(Section which) const {
    return dataSource ? dataSource->section(rawValue(which)) : nullptr;
}

void KOZFilterBarListViewModel::setupDataSource() {
    dataSource->removeAllSections();
    for (auto each : kAllFilterBarListSections) dataSource->addSection(rawValue(each));
}

void KOZFilterBarListViewModel::updateNewValue() {
    for (const auto& each : dataSource->sections()) each->removeAll();
    dataSource->reloadData();
}

void KOZFilterBarListViewModel::showCalendar() {
    if (showCalendarViewHandler) showCalendarViewHandler();
}

void KOZFilterBarListViewModel::showSortingView() {
    if (showSortingViewHandler) showSortingViewHandler();
}

// ---- paging

void KOZFilterBarListViewModel::requestPage(bool refresh, bool isMore) {
    // The paging rule says whether a next page may go out; a first page
    // always does, replacing whatever is under way.
    const bool further = isMore && !refresh;
    if (!further) {
        // The same first page already on its way is not asked again (a
        // choice and the heal, or the screen shown again, asking the same
        // question): its one answer serves both.
        parameter->setPage(1);
        if (paging_.isLoading() && firstUnderWay_ && *firstUnderWay_ == firstPageQuestion()) return;
    }
    const auto ask = paging_.ask(further);
    if (!ask) return;
    if (ask->isFirst()) firstUnderWay_ = firstPageQuestion();
    else firstUnderWay_.reset();
    loadFailure_.reset();
    // Before the first page ever asked, the query as made is what shows.
    if (!shownQuery_) keepShown();
    if (ask->isFirst()) setState(RequestState::isLoading);
    parameter->setPage(ask->page);
    sendPage(*ask);
}

void KOZFilterBarListViewModel::resumeMore() {
    if (paging_.resume()) requestPage(false, true);
}

void KOZFilterBarListViewModel::updateMoreRow() {
    auto rows = section(Section::more);
    if (!rows) return;
    std::weak_ptr<KOZFilterBarListViewModel> weak =
        std::static_pointer_cast<KOZFilterBarListViewModel>(shared_from_this());
    updateLoadMoreRow(
        *rows, paging_.hasMore(),
        [weak] {
            if (auto self = weak.lock()) self->requestPage(false, true);
        },
        pagingMayAsk(weak, &KOZFilterBarListViewModel::paging_));
}

void KOZFilterBarListViewModel::keepShown() {
    shownQuery_ = *parameter;
    keepShownChoices();
}

void KOZFilterBarListViewModel::restoreShown() {
    // In place: the screen's sheets hold the same query.
    if (shownQuery_) *parameter = *shownQuery_;
    restoreShownChoices();
}

// ---- answers

void KOZFilterBarListViewModel::showFailure(const KOZErrorData& error) {
    const bool alerted = KOZNetManager::showErrorAlertIfNeeded(error) || error.isCommon;
    // A first page that failed over rows already shown (a choice's) keeps
    // those rows; where no alert said the failure (a time-out, a cut
    // answer), a toast says it beside them. With nothing shown, the
    // screen's failure view says it in their place.
    const auto contents = section(Section::contents);
    if (!alerted && !paging_.hasFailedNext() && !KOZSession::isAccountChanged(error) && contents &&
        !contents->items.empty())
        std::make_shared<KOZToast>(KOZLoadFailureView::text(error))->show();
    // A further page's failure is the list's end's to say and to heal: the
    // list's own failure would ask its first page again over the rows.
    if (paging_.hasFailedNext()) loadFailure_.reset();
    else loadFailure_ = error;
    // The chips say the choices the rows show (a failed one came back).
    if (auto chips = section(Section::headerMenu); chips && !chips->items.empty()) updateHeaderMenuCell();
    setState(RequestState::loaded);
    dataSource->reloadData();
}

void KOZFilterBarListViewModel::startFirstPage(std::string title, CGFloat top, CGFloat bottom) {
    for (auto which : {Section::title, Section::banner, Section::contents, Section::more})
        if (auto rows = section(which)) rows->removeAll();
    if (auto rows = section(Section::title))
        rows->append(std::make_shared<KOZHeaderTitleTableViewCellModel>(std::move(title), top, bottom));
}

void KOZFilterBarListViewModel::scrollToTopSoon() {
    std::weak_ptr<UITableView> shown = dataSource->tableView();
    DispatchQueue::main().async([shown] {
        if (auto table = shown.lock()) table->scrollRectToVisible(CGRect{}, false);
    });
    auto self = std::static_pointer_cast<KOZFilterBarListViewModel>(shared_from_this());
    DispatchQueue::main().asyncAfter(0.01, [self] {
        auto table = self->dataSource->tableView();
        if (!table || table->numberOfSections() == 0 || table->numberOfRows(0) == 0) return;
        table->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
    });
}

void KOZFilterBarListViewModel::updateHeaderMenuCell() {
    auto rows = section(Section::headerMenu);
    if (!rows) return;
    if (!rows->items.empty()) {
        if (auto row = std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(rows->items.front())) {
            const auto range =
                parameter->get<Parameters::OfferList::DateRange>(Parameters::OfferList::GetParameterType::dateRange);
            const std::string order(parameter->ordering().getText());
            for (const auto& chip : row->items) {
                if (auto date = std::dynamic_pointer_cast<KOZOfferListFilterDateButton>(chip)) date->update(range);
                if (auto category = std::dynamic_pointer_cast<KOZOfferListFilterCategoryButton>(chip))
                    category->update(parameter);
                if (auto sort = std::dynamic_pointer_cast<KOZOfferListFilterSortButton>(chip)) sort->update(order);
            }
            row->updateModel();
            return;
        }
    }
    rows->append(std::make_shared<KOZOfferListFilterButtonCellViewModel>(makeChips()));
}
