/*
 * Loads the wish list page by page, by city or by offer, and turns the answers into rows of three
 * sections: count, contents and load-more. beginRequest lets paging_ decide whether a page may be
 * asked and which one; admitPage has to accept the answer before a process method sees it. That
 * method clears the sections for a first page, appends rows, renews the load-more row, and only
 * then sets the loaded state and reloads the table. The current ordering picks the request path
 * and is stored for the next view model.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesViewModel.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestWishList.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZPagedTable.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

namespace {

using CitiesSection = KOZWishlistCitiesViewModel::Section;

int sectionIndex(CitiesSection section) { return static_cast<int>(section); }

}  // namespace

KOZWishlistCitiesViewModel::KOZWishlistCitiesViewModel() : pagination(KOZPagination::make()) {
    // Only the wish list's two orderings are honoured; anything else stored
    // reads as the default.
    if (auto stored = KOZUserDefault::string(KOZKeys::wishlistOrderType)) {
        if (auto ordering = OrderType::fromRawValue(*stored);
            ordering && (*ordering == OrderType::offers || *ordering == OrderType::cities))
            order = *ordering;
    }
}

void KOZWishlistCitiesViewModel::setupDataSource() {
    // Starting from none lets this run again without doubling the sections.
    dataSource->removeAllSections();
    for (auto section : {CitiesSection::countInfo, CitiesSection::contents, CitiesSection::more})
        dataSource->addSection(sectionIndex(section));
}

void KOZWishlistCitiesViewModel::updateNewValue() {
    // Empties the sections but keeps them, because the process methods look them up by index and
    // use them straight away.
    for (const auto& section : dataSource->sections()) section->removeAll();
    dataSource->reloadData();
}

int KOZWishlistCitiesViewModel::numberOfRowsInSection(int index) const {
    // An index outside the sections counts as empty: with three sections, -1 and 3 both give 0, as
    // does any index before the sections are added.
    if (index < 0 || index >= static_cast<int>(dataSource->sections().size())) return 0;
    return static_cast<int>(dataSource->section(index)->items.size());
}

void KOZWishlistCitiesViewModel::requestWishlist(bool refresh, bool isMore) {
    if (order == OrderType::cities) requestWishlistCities(refresh, isMore);
    else if (order == OrderType::offers) requestWishlistOffers(refresh, isMore);
}

// A refresh outranks isMore, so (true, true) asks for a first page. (false, false) is the first
// load and the one case that sets isLoading, and (false, true) asks for a further page. On nullopt
// the caller must send nothing.
std::optional<KOZPaging::Ask> KOZWishlistCitiesViewModel::beginRequest(bool refresh, bool isMore) {
    const auto ask = paging_.ask(!refresh && isMore);
    // Set only once the ask is granted; a refused request brings no answer that could end the
    // loading state.
    if (ask && !refresh && !isMore) setState(RequestState::isLoading);
    return ask;
}

void KOZWishlistCitiesViewModel::requestWishlistCities(bool refresh, bool isMore) {
    const auto ask = beginRequest(refresh, isMore);
    if (!ask) return;
    std::weak_ptr<KOZWishlistCitiesViewModel> weak =
        std::static_pointer_cast<KOZWishlistCitiesViewModel>(shared_from_this());
    // The closure takes its own copy of the ask, so the answer is checked against the request that
    // caused it and not against a later one.
    KOZRequest::wishlistsCities::cities(
        ask->page, citiesPerPage, [weak, ask = *ask](const KOZRequestResult<KOZWishListCitiesProtocol>& result) {
            auto self = weak.lock();
            if (!self) return;
            const auto read = [](const KOZWishListCitiesProtocol& answer) {
                // A missing group list counts as 0 groups, as an empty one does.
                const auto groups = answer.wishlistsGroups();
                return pagingAnswer(answer.pagination(), groups ? groups->size() : 0);
            };
            if (admitPage(*self, self->paging_, ask, result, read, sectionIndex(CitiesSection::more)))
                self->processWishlistCitiesResult(result, ask.isFirst());
        });
}

void KOZWishlistCitiesViewModel::requestWishlistOffers(bool refresh, bool isMore) {
    const auto ask = beginRequest(refresh, isMore);
    if (!ask) return;
    std::weak_ptr<KOZWishlistCitiesViewModel> weak =
        std::static_pointer_cast<KOZWishlistCitiesViewModel>(shared_from_this());
    KOZWishManager::get(ask->page, [weak, ask = *ask](const KOZRequestResult<KOZWishListProtocol>& result) {
        auto self = weak.lock();
        if (!self) return;
        const auto read = [](const KOZWishListProtocol& answer) {
            // Counts the offers as received, before the row building leaves out those that are not
            // a KOZOffer.
            return pagingAnswer(answer.pagination(), answer.offers().size());
        };
        if (admitPage(*self, self->paging_, ask, result, read, sectionIndex(CitiesSection::more)))
            self->processCompleteWishlistOffersRequest(result, ask.isFirst());
    });
}

void KOZWishlistCitiesViewModel::resumePaging() {
    // Once paging agrees to resume, the request goes out as a further page in the current
    // ordering, so the rows already loaded stay.
    if (!paging_.resume()) return;
    requestWishlist(false, true);
}

void KOZWishlistCitiesViewModel::endWithFailure(const KOZErrorData& error) {
    KOZNetManager::showErrorAlertIfNeeded(&error);
    // A failure ends as loaded too: the page stops its indicators on a state other than isLoading,
    // and didSelect ignores choices while isLoading lasts. Rows from earlier pages are kept.
    setState(RequestState::loaded);
    dataSource->reloadData();
}

void KOZWishlistCitiesViewModel::updateMoreRow(std::function<void()> nextPage) {
    auto more = dataSource->section(sectionIndex(CitiesSection::more));
    if (!more) return;
    std::weak_ptr<KOZWishlistCitiesViewModel> weak =
        std::static_pointer_cast<KOZWishlistCitiesViewModel>(shared_from_this());
    // hasMore is read here, so this has to run after admitPage has been given the answer.
    updateLoadMoreRow(*more, paging_.hasMore(), std::move(nextPage),
                      pagingMayAsk(weak, &KOZWishlistCitiesViewModel::paging_));
}

void KOZWishlistCitiesViewModel::processWishlistCitiesResult(const KOZRequestResult<KOZWishListCitiesProtocol>& result,
                                                             bool firstPage) {
    if (!result) return endWithFailure(result.error());
    const auto& answer = *result;
    if (!answer) {
        // Rows stay; a first load still ends.
        if (state() == RequestState::isLoading) setState(RequestState::loaded);
        return;
    }
    using Event = KOZStatistics::event;
    Event(Event::wishList{Event::WishListType(Event::WishListType::main{answer})}).post();
    pagination = answer->pagination();
    const auto groups = answer->wishlistsGroups();
    // The old rows go only now that their replacement is here, not when the request was sent, so a
    // refresh does not blank the table meanwhile. A further page skips this and appends below the
    // existing rows.
    if (firstPage) {
        for (auto section : {CitiesSection::countInfo, CitiesSection::contents, CitiesSection::more})
            dataSource->section(sectionIndex(section))->removeAll();
        // The count row takes the totals from the answer, not the number of groups on this page,
        // and a list without groups gets no count row.
        if (groups && !groups->empty()) updateHeaderCell(answer->totalGroupsCount(), answer->totalOffersCount());
        else dataSource->section(sectionIndex(CitiesSection::countInfo))->removeAll();
    }
    auto contents = dataSource->section(sectionIndex(CitiesSection::contents));
    if (groups) {
        for (const auto& group : *groups) contents->append(std::make_shared<KOZWishlistCitiesTableViewCellModel>(group));
    }
    std::weak_ptr<KOZWishlistCitiesViewModel> weak =
        std::static_pointer_cast<KOZWishlistCitiesViewModel>(shared_from_this());
    // The view model owns this row through its data source, so the closure holds it weakly to
    // avoid a cycle. It calls the city request directly, so the row keeps loading the kind of page
    // it was made for.
    updateMoreRow([weak] {
        if (auto self = weak.lock()) self->requestWishlistCities(false, true);
    });
    // Comes after the rows are in place, because the page counts them in its state handler to
    // decide on the empty view.
    setState(RequestState::loaded);
    dataSource->reloadData();
}

void KOZWishlistCitiesViewModel::processCompleteWishlistOffersRequest(const KOZRequestResult<KOZWishListProtocol>& result,
                                                                      bool firstPage) {
    if (!result) return endWithFailure(result.error());
    const auto& answer = *result;
    if (!answer) {
        if (state() == RequestState::isLoading) setState(RequestState::loaded);
        return;
    }
    pagination = answer->pagination();
    if (firstPage) {
        for (auto section : {CitiesSection::countInfo, CitiesSection::contents, CitiesSection::more})
            dataSource->section(sectionIndex(section))->removeAll();
    }
    const auto offers = answer->offers();
    if (offers.empty()) dataSource->section(sectionIndex(CitiesSection::countInfo))->removeAll();
    else updateHeaderCell(0, pagination->totalCount());
    auto contents = dataSource->section(sectionIndex(CitiesSection::contents));
    for (const auto& least : offers) {
        // The row needs a full KOZOffer. One of another type is skipped, so a page can show fewer
        // rows than it has offers.
        auto offer = std::dynamic_pointer_cast<KOZOffer>(least);
        if (!offer) continue;
        contents->append(std::make_shared<KOZCountryCityOfferTableViewCellModel>(
            OfferList::OfferAttributes(offer), KOZCountryCityOfferTableViewCellModel::ViewType::offerList(true),
            [](const std::shared_ptr<KOZOfferLeastProtocol>& wished, bool isWished) {
                auto offer = std::dynamic_pointer_cast<KOZOfferProtocol>(wished);
                // Only adding a wish is reported; removing one ends here.
                if (!isWished || !offer) return;
                auto category = offer->categoryInfo();
                KOZStatistics2::EventBuilder::add_to_wishlist(KOZStatistics2::Screen::wishlist.identifier(),
                                                              std::string(StatPropertyValue::wishlist), std::nullopt,
                                                              offer->ID(), category ? category->code() : std::string(),
                                                              offer->type())
                    .post();
            }));
    }
    std::weak_ptr<KOZWishlistCitiesViewModel> weak =
        std::static_pointer_cast<KOZWishlistCitiesViewModel>(shared_from_this());
    updateMoreRow([weak] {
        if (auto self = weak.lock()) self->requestWishlistOffers(false, true);
    });
    setState(RequestState::loaded);
    dataSource->reloadData();
}

// A first page has just cleared the section, so a new row is built. A further page of offers finds
// the row still there and updates it in place, which keeps its handlers.
void KOZWishlistCitiesViewModel::updateHeaderCell(std::int64_t cityCount, std::int64_t offerCount) {
    auto countInfo = dataSource->section(sectionIndex(CitiesSection::countInfo));
    if (!countInfo->items.empty()) {
        if (auto row = std::dynamic_pointer_cast<KOZTitleOrderTableViewCellModel>(countInfo->items.front())) {
            // The row takes the offer count first, the reverse of this method's parameters. Both
            // are plain integers, so the compiler would not notice a swap: 40 offers arrive here
            // as (0, 40) and leave as (40, 0).
            row->update(offerCount, cityCount, order);
            return;
        }
    }
    // The data source keeps the row and the row keeps both handlers, so these too hold the view
    // model weakly.
    std::weak_ptr<KOZWishlistCitiesViewModel> weak =
        std::static_pointer_cast<KOZWishlistCitiesViewModel>(shared_from_this());
    auto row = std::make_shared<KOZTitleOrderTableViewCellModel>(
        Parameters::OfferList::ListType(Parameters::OfferList::ListType::wishlist{std::nullopt}), offerCount,
        cityCount, order,
        [weak](std::shared_ptr<UIViewController> sheet) {
            auto self = weak.lock();
            if (self && self->presentViewController) self->presentViewController(std::move(sheet));
        },
        [weak](OrderType ordering) {
            if (auto self = weak.lock()) self->didSelect(ordering);
        });
    countInfo->items.insert(countInfo->items.begin(), row);
}

void KOZWishlistCitiesViewModel::didSelect(OrderType ordering, bool) {
    // A choice made during a first load is dropped whole: the ordering, the stored value and the
    // statistics stay as they were.
    if (state() == RequestState::isLoading) return;
    const auto screen = KOZStatistics2::Screen::wishlist.identifier();
    if (ordering == OrderType::offers) KOZStatistics2::EventBuilder::apply_offerfilter(screen).post();
    else if (ordering == OrderType::cities) KOZStatistics2::EventBuilder::apply_cityfilter(screen).post();
    // Must be set before the request, since requestWishlist chooses its path by it. The stored raw
    // value is what the constructor reads back.
    order = ordering;
    KOZUserDefault::setValue(KOZKeys::wishlistOrderType, Variant(std::string(ordering.rawValue())));
    // Goes out as a refresh, so the rows of the former ordering stay until the first page of the
    // new one arrives.
    requestWishlist(true, false);
}
