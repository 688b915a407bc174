#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewModel.h"
#include "traveler/features/search/results/KOZSearchResultListSupport.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZLocationType.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <map>
#include <utility>

namespace {

// The pager's bar lies over the top of the page: the list starts below it.
constexpr CGFloat kTotallyResultsTopInset = 70;

template <class Cell>
std::pair<const std::string, CGFloat> totallyResultsRowHeight() {
    return {ext::reuseIdentifier<Cell>(), Cell::layoutHeight};
}

}  // namespace

KOZNewSearchUnifiedTotallyResultsViewController::KOZNewSearchUnifiedTotallyResultsViewController(
    std::optional<std::string> nibName)
    : KOZViewController(std::move(nibName)) {}

void KOZNewSearchUnifiedTotallyResultsViewController::buildViews() {
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("searchAll.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    view()->addSubview(table);
    tableView = table;

    auto empty = makeSearchEmptyView(view()->bounds());
    view()->addSubview(empty);
    noResultsView = empty;
}

void KOZNewSearchUnifiedTotallyResultsViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildViews();
    setupTableView();
    setupViewModel();
    if (auto empty = noResultsView.lock()) empty->setHidden(true);
}

void KOZNewSearchUnifiedTotallyResultsViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 300;
    table->setContentInset(UIEdgeInsets{kTotallyResultsTopInset, 0, 0, 0});
    ext::register_<KOZNewSearchUnifiedSectionTitleTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedLocationsTableViewCell>(*table);
    ext::register_<KOZNewSearchOfferTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedGuidesTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedReviewTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedSuggestQueryTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedLocationsLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedOffersLoaderTableViewCell>(*table);
}

void KOZNewSearchUnifiedTotallyResultsViewController::setupViewModel() {
    if (!viewModel_) {
        std::weak_ptr<KOZNewSearchUnifiedTotallyResultsViewController> weak =
            std::dynamic_pointer_cast<KOZNewSearchUnifiedTotallyResultsViewController>(sharedController());
        viewModel_ = KOZNewSearchUnifiedTotallyResultsViewModel::make(
            tableView.lock(),
            [weak](const KOZLocationType& location) {
                if (auto self = weak.lock()) self->select(location);
            },
            [weak](const std::shared_ptr<KOZSearchGuideProtocol>& guide) {
                if (auto self = weak.lock()) self->select(guide);
            },
            [weak](const std::string& query) {
                if (auto self = weak.lock()) self->search(query);
            });
    }
    // An outcome handed in before the view loaded reaches the list now.
    if (!result_) return;
    viewModel_->updateData(result_->has_value() ? result_->value() : nullptr);
}

void KOZNewSearchUnifiedTotallyResultsViewController::updateData(const SearchResult& result) {
    result_ = result;
    isSaveQuery_ = false;
    if (!viewModel_) return;
    auto empty = noResultsView.lock();
    if (!result) {
        viewModel_->updateData(nullptr);
    } else if (!result->has_value()) {
        viewModel_->updateData(nullptr);
        if (empty) empty->setHidden(false);
        // The error's address carries the query: only its codes are logged.
        KOZLog("UnifiedTotally:updateData - failure", result->error().statusCode, result->error().code);
    } else {
        viewModel_->updateData(result->value());
        if (empty) empty->setHidden(result->value() != nullptr);
    }
}

void KOZNewSearchUnifiedTotallyResultsViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (!result_) return;
    // An answer without a search shows no results, as a failure does.
    const bool hidden = result_->has_value() && result_->value() != nullptr;
    if (auto empty = noResultsView.lock()) empty->setHidden(hidden);
    KOZLog(std::string("UnifiedTotally:viewWillAppear - hidden ") + (hidden ? "true" : "false"));
}

std::shared_ptr<UINavigationController> KOZNewSearchUnifiedTotallyResultsViewController::naviController() const {
    auto pager = tabContainerVC.lock();
    return pager ? pager->naviController.lock() : nullptr;
}

void KOZNewSearchUnifiedTotallyResultsViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (!viewModel_ || !viewModel_->dataSource()) return;
    const auto item = viewModel_->dataSource()->item(indexPath);
    using Click = KOZStatistics::click;
    using Event = KOZStatistics::event;
    if (auto row = std::dynamic_pointer_cast<KOZNewSearchOfferTableViewCellModel>(item)) {
        if (!row->offer) return;
        storeRecentlySearch();
        Click(Click::searchQx{Click::SearchTypeQx::offer{row->offer->ID(), std::string(QxChannel::SEARCH_ALL)}}).post();
        navigator().push(*row->offer, naviController());
    } else if (auto row = std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewTableViewCellModel>(item)) {
        const std::int64_t offerID = row->review ? row->review->offerID() : 0;
        if (offerID <= 0) return;
        navigator().push(KOZDeeplinkText("koz://offers/" + std::to_string(offerID)), naviController());
        storeRecentlySearch();
        Event(Event::searchQx{Event::SearchTypeQx::showOffer{offerID, std::string(QxChannel::SEARCH_ALL)}}).post();
    }
}

std::optional<CGFloat> KOZNewSearchUnifiedTotallyResultsViewController::heightForRowAt(UITableView&,
                                                                                       const IndexPath& indexPath) {
    const auto item = viewModel_ && viewModel_->dataSource() ? viewModel_->dataSource()->item(indexPath) : nullptr;
    if (const auto* heightable = dynamic_cast<const TableViewHeightable*>(item.get())) return heightable->height;
    return UITableViewAutomaticDimension;
}

std::optional<CGFloat> KOZNewSearchUnifiedTotallyResultsViewController::estimatedHeightForRowAt(
    UITableView&, const IndexPath& indexPath) {
    static const std::map<std::string, CGFloat, std::less<>> heights{
        totallyResultsRowHeight<KOZNewSearchUnifiedSectionTitleTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedLocationsTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchOfferTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedGuidesTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedReviewTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedLocationsLoaderTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedOffersLoaderTableViewCell>(),
    };
    const auto item = viewModel_ && viewModel_->dataSource() ? viewModel_->dataSource()->item(indexPath) : nullptr;
    if (!item) return std::nullopt;
    const auto found = heights.find(item->reuseIdentifier);
    return found != heights.end() ? std::optional<CGFloat>(found->second) : std::nullopt;
}

void KOZNewSearchUnifiedTotallyResultsViewController::scrollViewDidEndDragging(UIScrollView&, bool) {
    storeRecentlySearch();
}

void KOZNewSearchUnifiedTotallyResultsViewController::select(const KOZLocationType& location) {
    storeRecentlySearch();
    using Event = KOZStatistics::event;
    if (const auto* city = location.cityWithCountry())
        Event(Event::searchQx{Event::SearchTypeQx::showOffers{std::string(QxChannel::SEARCH_ALL), city->countryKeyName,
                                                              city->cityKeyName}})
            .post();
    else if (const auto* country = location.country())
        Event(Event::searchQx{
                  Event::SearchTypeQx::showOffers{std::string(QxChannel::SEARCH_ALL), country->keyName, std::nullopt}})
            .post();
    navigator().push(location, naviController());
}

void KOZNewSearchUnifiedTotallyResultsViewController::select(const std::shared_ptr<KOZSearchGuideProtocol>& guide) {
    if (!guide) return;
    storeRecentlySearch();
    using Click = KOZStatistics::click;
    Click(Click::searchQx{Click::SearchTypeQx::guide{guide->ID(), std::string(QxChannel::SEARCH_ALL)}}).post();
    navigator().push(*guide, naviController());
}

void KOZNewSearchUnifiedTotallyResultsViewController::search(const std::string& query) {
    storeRecentlySearch();
    if (viewModel_) viewModel_->updateData(nullptr);
    NotificationCenter::defaultCenter().post(ext::NotificationName::searchChangeQuery, nullptr,
                                             Variant::Map{{"query", Variant(query)}});
}

void KOZNewSearchUnifiedTotallyResultsViewController::storeRecentlySearch() {
    // An answer without a query of its own has nothing worth offering again.
    if (!viewModel_ || !viewModel_->query() || viewModel_->query()->empty() || isSaveQuery_) return;
    KOZRecentSearches::addQuery(*viewModel_->query());
    isSaveQuery_ = true;
}
