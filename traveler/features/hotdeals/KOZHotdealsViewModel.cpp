/*
 * Keeps the hot-deal query, sends it and turns the answers into table rows. A filter choice
 * changes `parameter` or the selected areas and then asks the base for a page; sendPage() adds the
 * area code and passes the answer to processHotdealsResult(). A deep link's code moves from `area`
 * to `oldArea` when it is sent, and becomes a selected area once an answer with data arrives. Such
 * an answer also replaces the area lists and the categories, which the screen's sheets index into.
 */
#include "traveler/features/hotdeals/KOZHotdealsViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/navigator/KOZBannerLinks.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZHotdeals.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

#include <charconv>

namespace {

// The space under the hot-deal title.
constexpr CGFloat kHotdealTitleBottom = 44;

// Tap callback of the banner row. The click is counted for a banner without a link too; the second
// event and the opening need a link.
void bannerTapped(const std::shared_ptr<KOZBannerInOffersProtocol>& banner) {
    if (!banner) return;
    KOZStatistics::click(KOZStatistics::click::hotdeal{KOZStatistics::click::Hotdeal::clickHotdealBanner{banner->ID()}})
        .post();
    const auto link = banner->link();
    if (link.empty()) return;
    KOZStatistics2::Event::make
        .click_banner(KOZStatistics2::Screen::hotdeal_main.identifier(), StatPropertyValue::main, banner->ID())
        .post();
    (void)openBannerLink(link);
}

// Wish callback of the offer rows. Only an addition is reported, and an offer without a category
// is posted with an empty code.
void offerWished(const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool added) {
    if (!added || !offer) return;
    const auto category = offer->categoryInfo();
    KOZStatistics2::Event::make
        .add_to_wishlist(KOZStatistics2::Screen::hotdeal_main.identifier(), std::string(StatPropertyValue::hotdeal_main),
                         std::nullopt, offer->ID(), category ? category->code() : std::string(), offer->type())
        .post();
}

// The code as an integer; 0 when it is not one.
std::int64_t codeNumber(const std::string& code) {
    std::int64_t value = 0;
    // The whole text has to be a number that fits: "12" gives 12, while "12a" stops before the end
    // and gives 0, as do an empty code and one too large for 64 bits.
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    return error == std::errc() && end == code.data() + code.size() ? value : 0;
}

}  // namespace

// makeChips() calls shared_from_this(), so an instance must be owned by a shared_ptr, as the one
// returned here is.
std::shared_ptr<KOZHotdealsViewModel> KOZHotdealsViewModel::make(const std::shared_ptr<UITableView>& tableView) {
    return KOZBaseViewModel::make<KOZHotdealsViewModel>(tableView);
}

KOZHotdealsViewModel::KOZHotdealsViewModel()
    : KOZFilterBarListViewModel(std::make_shared<Parameters::OfferList>(Parameters::OfferList::ListType::hotdeal{})) {}

std::string KOZHotdealsViewModel::areaAsked() const {
    if (selectedchildArea) return selectedchildArea->code();
    if (selectedParentArea) return selectedParentArea->code();
    if (!area.empty()) return area;
    // Still pending: the request that carried it brought nothing to apply it to.
    return oldArea;
}

Variant::Map KOZHotdealsViewModel::firstPageQuestion() const {
    // This is a copy, so the area added below never gets into `parameter` itself. With no area
    // chosen or pending, the copy goes out as the parameters gave it.
    auto query = parameter->dictionary();
    const bool chosen = selectedchildArea || selectedParentArea || !area.empty() || !oldArea.empty();
    if (chosen) query.insert_or_assign("area", Variant(areaAsked()));
    return query;
}

void KOZHotdealsViewModel::sendPage(const KOZPaging::Ask& ask) {
    auto query = firstPageQuestion();
    // For a link code "X" this request carries "X" and `oldArea` keeps it. If the request fails,
    // the next one finds `area` empty but still sends "X" from `oldArea`. When an area is already
    // selected, `area` is left where it is.
    if (!selectedchildArea && !selectedParentArea && !area.empty()) {
        oldArea = area;
        area.clear();
    }

    // Reports names, not codes, so a deep link's area counts as empty here until an answer has
    // turned it into a selection.
    KOZStatistics::click(KOZStatistics::click::hotdeal{KOZStatistics::click::Hotdeal::showOffers{
                             selectedParentArea ? selectedParentArea->name() : std::string(),
                             selectedchildArea ? selectedchildArea->name() : std::string()}})
        .post();

    KOZRequest::offers::hotdeals(query, pageCompletion(ask, &KOZHotdealsViewModel::processHotdealsResult));
}

void KOZHotdealsViewModel::processHotdealsResult(const KOZRequestResult<KOZHotdealsProtocol>& result,
                                                 bool firstPage) {
    // A failure leaves before the paging, the lists and the pending area code are touched, so a
    // retry can still send that code.
    if (!result) {
        showFailure(result.error());
        return;
    }
    const auto answer = *result;
    if (!answer) {
        // Nothing to show, but the list is no longer loading.
        setState(RequestState::loaded);
        return;
    }
    pagination = answer->pagination();
    // Later pages replace these lists as well. A list the answer leaves out becomes empty, which
    // leaves its sheet with row 0 alone. All are stored before applyPendingArea(), which searches
    // the new area lists.
    rootAreas = answer->rootAreas().value_or(std::vector<std::shared_ptr<KOZNameCodeProtocol>>{});
    childAreas = answer->childAreas().value_or(std::vector<std::shared_ptr<KOZNameCodeProtocol>>{});
    categories = answer->categories().value_or(std::vector<std::shared_ptr<KOZClassificationProtocol>>{});
    applyPendingArea(*answer);

    const auto offers = answer->offers();
    if (firstPage) {
        startFirstPage(std::string(Constants::StringValue::airtel), 0, kHotdealTitleBottom);
        if (offers.empty()) dataSource->reloadData();
        scrollToTopSoon();
        // The banner row needs offers beside the banners, so an empty result shows no banner above
        // it.
        const auto banners = answer->banners();
        if (banners && !banners->empty() && !offers.empty())
            if (auto rows = section(Section::banner))
                rows->append(std::make_shared<KOZHotdealBannerTableViewCellModel>(*banners, true, bannerTapped));
    }
    updateHeaderMenuCell();
    appendOffers(*answer);
    updateMoreRow();
    setState(RequestState::loaded);
    // Reloads after the banner, chip, offer and load-more rows are all in place, so the table
    // shows them together.
    dataSource->reloadData();
}

// Turns the sent deep-link code into a selection. The code does not tell its level, so the
// sub-areas are searched first and then the root areas, comparing exactly, case included.
void KOZHotdealsViewModel::applyPendingArea(const KOZHotdealsProtocol& answer) {
    if (oldArea.empty()) return;
    std::shared_ptr<KOZNameCodeProtocol> child;
    for (const auto& each : childAreas)
        if (each && each->code() == oldArea) {
            child = each;
            break;
        }
    if (child) {
        selectedchildArea = child;
        // The answer itself names the parent of the matching sub-area, so bar and statistics have
        // both levels.
        selectedParentArea = answer.parentArea();
    } else {
        // Both are cleared before the search, so a code found in neither list ends as "all areas".
        selectedchildArea = nullptr;
        selectedParentArea = nullptr;
        for (const auto& each : rootAreas)
            if (each && each->code() == oldArea) {
                selectedParentArea = each;
                break;
            }
    }
    // Dropped whether or not it matched, so an unknown code is not sent with later requests.
    oldArea.clear();
}

void KOZHotdealsViewModel::appendOffers(const KOZHotdealsProtocol& answer) {
    auto rows = section(Section::contents);
    if (!rows) return;
    for (const auto& offer : answer.offers()) {
        // The row model is built from a KOZOffer. A null entry or another kind of offer is
        // skipped, so there can be fewer new rows than offers in the answer.
        auto record = std::dynamic_pointer_cast<KOZOffer>(offer);
        if (!record) continue;
        rows->append(std::make_shared<KOZCountryCityOfferTableViewCellModel>(
            OfferList::OfferAttributes(record), KOZCountryCityOfferTableViewCellModel::ViewType::offerList(true),
            offerWished));
    }
}

// Pairs with restoreShownChoices(), which puts these two areas back. Before the first call here
// the kept areas are null, so restoring then would clear the selection.
void KOZHotdealsViewModel::keepShownChoices() {
    shownParentArea_ = selectedParentArea;
    shownChildArea_ = selectedchildArea;
}

void KOZHotdealsViewModel::restoreShownChoices() {
    selectedParentArea = shownParentArea_;
    selectedchildArea = shownChildArea_;
}

KOZOfferListFilterButtonCellViewModel::Items KOZHotdealsViewModel::makeChips() {
    const auto dateRange =
        parameter->get<Parameters::OfferList::DateRange>(Parameters::OfferList::GetParameterType::dateRange);
    const std::string orderText(parameter->ordering().getText());
    // The chips' handlers hold the view model weakly, because a strong capture could tie it to
    // rows it keeps itself.
    std::weak_ptr<KOZHotdealsViewModel> weak = std::static_pointer_cast<KOZHotdealsViewModel>(shared_from_this());
    return KOZOfferListFilterButtonCellViewModel::Items{
        std::make_shared<KOZOfferListFilterDateButton>(dateRange,
                                                       [weak] {
                                                           if (auto self = weak.lock()) self->showCalendar();
                                                       }),
        std::make_shared<KOZOfferListFilterCategoryButton>(parameter,
                                                           [weak] {
                                                               auto self = weak.lock();
                                                               // The handler is looked up at the tap, so the screen
                                                               // may set it after the chips were made.
                                                               if (self && self->showCategoryViewHandler)
                                                                   self->showCategoryViewHandler();
                                                           }),
        std::make_shared<KOZOfferListFilterSortButton>(orderText, [weak] {
            if (auto self = weak.lock()) self->showSortingView();
        })};
}

void KOZHotdealsViewModel::completeCategory(std::size_t index) {
    // With three categories, 3 picks categories[2], and 4 returns without changing the query or
    // sending a request.
    if (index > categories.size()) return;  // not a choice the sheet offered
    if (index == 0) {
        parameter->update(Parameters::OfferList::UpdateParameterType::category{nullptr});
        KOZStatistics::click(KOZStatistics::click::hotdeal{KOZStatistics::click::Hotdeal::clickHotdealCategory{0}})
            .post();
    } else if (auto chosen = std::dynamic_pointer_cast<KOZClassification>(categories[index - 1])) {
        // The query gets a fresh object with the name and code, independent of the list that the
        // next answer replaces.
        parameter->update(Parameters::OfferList::UpdateParameterType::category{
            KOZClassification::make(chosen->name(), chosen->code())});
        KOZStatistics::click(
            KOZStatistics::click::hotdeal{KOZStatistics::click::Hotdeal::clickHotdealCategory{codeNumber(chosen->code())}})
            .post();
    }
    requestPage(true, false);
}

void KOZHotdealsViewModel::completeSelect(std::optional<Parameters::OfferList::DateRange> dateRange) {
    // An empty range takes the date filter off. The query changes before the page is asked for, so
    // the request already carries the new dates.
    parameter->update(Parameters::OfferList::UpdateParameterType::dateRange{std::move(dateRange)});
    parameter->refresh();
    KOZStatistics::click(KOZStatistics::click::hotdeal{KOZStatistics::click::Hotdeal::clickOffersCalendarFilter{}})
        .post();
    requestPage(true, false);
}

void KOZHotdealsViewModel::didSelect(Parameters::OfferList::OrderType ordering) {
    // Only the order changes; the areas, the category and the dates stay as chosen.
    parameter->update(Parameters::OfferList::UpdateParameterType::order{ordering});
    parameter->refresh();
    requestPage(false, false);
}
