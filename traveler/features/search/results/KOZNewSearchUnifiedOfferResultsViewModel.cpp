#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

std::shared_ptr<KOZNewSearchUnifiedOfferResultsViewModel> KOZNewSearchUnifiedOfferResultsViewModel::make(
    const std::shared_ptr<UITableView>& tableView, std::string query, const Offers& offers,
    std::shared_ptr<KOZPaginationProtocol> pagination, CityTouchHandler cityTouchHandler) {
    std::shared_ptr<KOZNewSearchUnifiedOfferResultsViewModel> made(new KOZNewSearchUnifiedOfferResultsViewModel(
        tableView, std::move(query), pagination, std::move(cityTouchHandler)));
    made->updateDataSource(offers, made->pagination);
    return made;
}

KOZNewSearchUnifiedOfferResultsViewModel::KOZNewSearchUnifiedOfferResultsViewModel(
    const std::shared_ptr<UITableView>& tableView, std::string query, std::shared_ptr<KOZPaginationProtocol> pagination,
    CityTouchHandler cityTouchHandler)
    : query(std::move(query)),
      dataSource(TableViewDataSource::make(tableView)),
      cityTouchHandler(std::move(cityTouchHandler)),
      pagination(pagination ? std::move(pagination) : KOZPagination::make()) {}

void KOZNewSearchUnifiedOfferResultsViewModel::updateDataSource(
    const Offers& offers, const std::shared_ptr<KOZPaginationProtocol>& responsePagination) {
    // Handed in by the screen, not asked here: a page without its number (0)
    // counts as a first page, so a new query's answer never joins the rows
    // of the last one.
    showPage(offers, responsePagination, !responsePagination || responsePagination->currentPage() <= 1);
}

void KOZNewSearchUnifiedOfferResultsViewModel::showPage(const Offers& offers,
                                                        const std::shared_ptr<KOZPaginationProtocol>& responsePagination,
                                                        bool firstPage) {
    if (dataSource->sections().empty()) {
        dataSource->addSection(static_cast<int>(Section::offers));
        dataSource->addSection(static_cast<int>(Section::more));
    }
    if (firstPage) {
        // A new first page: whatever is still on its way belongs to the old one.
        paging_.adoptFirstPage(pagingAnswer(responsePagination, offers.size()));
        for (const auto& section : dataSource->sections()) section->removeAll();
    }
    auto offersSection = dataSource->section(static_cast<int>(Section::offers));
    for (const auto& offer : offers)
        offersSection->append(std::make_shared<KOZNewSearchOfferTableViewCellModel>(offer, cityTouchHandler));

    auto moreSection = dataSource->section(static_cast<int>(Section::more));
    pagination = responsePagination ? responsePagination : KOZPagination::make();
    if (paging_.hasMore()) {
        if (moreSection->items.empty()) {
            std::weak_ptr<KOZNewSearchUnifiedOfferResultsViewModel> weak = weak_from_this();
            // The row shows during the reload below: the request waits for
            // the turn after, once the table has drawn this page.
            moreSection->append(std::make_shared<KOZNewSearchMoreIndicatorTableViewCellModel>(
                [weak] {
                    DispatchQueue::main().async([weak] {
                        if (auto self = weak.lock()) self->requestOffers();
                    });
                },
                [weak] {
                    auto self = weak.lock();
                    return self && self->paging_.hasFailedNext();
                }));
        }
    } else {
        moreSection->removeAll();
    }
    dataSource->reloadData();
}

void KOZNewSearchUnifiedOfferResultsViewModel::requestOffers() {
    const auto validQuery = ext::validSearchQuery(query);
    if (!validQuery || validQuery->empty()) return;
    // The indicator asks each time it shows; the paging rule lets one page
    // go out at a time, the one after the rows shown.
    const auto ask = paging_.next();
    if (!ask) return;
    KOZLog("[REQUEST] query: " + koz_log::masked(*validQuery) + ", page: " + std::to_string(ask->page));
    std::weak_ptr<KOZNewSearchUnifiedOfferResultsViewModel> weak = weak_from_this();
    KOZRequest::search::get(SearchType::offers(*validQuery, ask->page),
                            [weak, ask = *ask](const KOZRequestResult<KOZSearch>& result) {
                                auto self = weak.lock();
                                if (!self) return;
                                const auto read = [](const KOZSearch& search) {
                                    return pagingAnswer(search.pagination(), search.offers().size());
                                };
                                const auto ended = [&self] {
                                    // Not the page asked: the rows stay and the indicator goes.
                                    if (auto more = self->dataSource->section(static_cast<int>(Section::more)))
                                        more->removeAll();
                                    self->dataSource->reloadData();
                                };
                                if (admitAnswer(self->paging_, ask, result, read, ended)) self->processResponse(result);
                            });
}

void KOZNewSearchUnifiedOfferResultsViewModel::resumePaging() {
    if (!paging_.resume()) return;
    requestOffers();
    // The list's end spins again while the page is on its way.
    dataSource->reloadData();
}

void KOZNewSearchUnifiedOfferResultsViewModel::processResponse(const KOZRequestResult<KOZSearch>& result) {
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(&result.error());
        // The list's end says the page failed until it is asked again.
        dataSource->reloadData();
        if (pageFailedHandler) pageFailedHandler();
        return;
    }
    const auto& search = *result;
    if (!search) return;
    const auto answered = search->pagination();
    KOZLog("ㄴ[RESPONSE] query: " + koz_log::masked(search->query()) + ", page: " +
           std::to_string(answered->currentPage()));
    // Only further pages are asked here: each one appends.
    showPage(search->offers(), answered, false);
}
