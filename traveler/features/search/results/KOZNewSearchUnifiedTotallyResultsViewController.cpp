/*
 * Shows the combined results of a search and takes the traveller on from them. updateData() stores
 * each outcome in result_, which has three forms: none yet, a failure, or an answer whose search
 * may be null. If the view isn't loaded, setupViewModel() replays the stored outcome to the list
 * later, and viewWillAppear() sets the no-results view from it again. Taps arrive either through
 * didSelectRowAt() or through the callbacks given to the view model, and end in analytics and
 * navigation. Using the results also stores the query among the recent searches, once per outcome,
 * guarded by isSaveQuery_.
 */
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewModel.h"
#include "traveler/features/search/results/KOZSearchResultListSupport.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedMoreTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedPagingTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSatisfactionTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZCity.h"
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

// Pairs a cell's reuse identifier with its layout height. The const key makes the pair the exact
// value type of the map that estimatedHeightForRowAt() fills with it.
template <class Cell>
std::pair<const std::string, CGFloat> totallyResultsRowHeight() {
    return {ext::reuseIdentifier<Cell>(), Cell::layoutHeight};
}

}  // namespace

KOZNewSearchUnifiedTotallyResultsViewController::KOZNewSearchUnifiedTotallyResultsViewController(
    std::optional<std::string> nibName)
    : KOZViewController(std::move(nibName)) {}

// Adds the no-results view after the table, so it lies over the list when shown. The members hold
// both views weakly: they must be in the view hierarchy before the local pointers go.
void KOZNewSearchUnifiedTotallyResultsViewController::buildViews() {
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->setAccessibilityIdentifier("searchAll.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    view()->addSubview(table);
    tableView = table;

    auto empty = makeSearchEmptyView(view()->bounds());
    view()->addSubview(empty);
    noResultsView = empty;
    // The same view tells a failure by its own text, which may run longer.
    for (const auto& child : empty->subviews())
        if (auto label = std::dynamic_pointer_cast<UILabel>(child)) noResultsLabel_ = label;
}

// Chooses the words first and unhides after. Without a failure the view gives the plain no-results
// message. The retry callback holds the controller weakly and does nothing once the controller or
// its pager is gone.
void KOZNewSearchUnifiedTotallyResultsViewController::showNoResults(const std::optional<KOZErrorData>& failure) {
    std::weak_ptr<KOZNewSearchUnifiedTotallyResultsViewController> weak =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedTotallyResultsViewController>(sharedController());
    saySearchOutcome(noResultsView.lock(), failure, [weak] {
        auto self = weak.lock();
        if (auto pager = self ? self->tabContainerVC.lock() : nullptr) pager->askAgainFailedSearch();
    });
    if (auto empty = noResultsView.lock()) empty->setHidden(false);
}

// Sets the view back to no failure before hiding it, because the view model's handler can unhide
// it without choosing any words, and an old failure would then show.
void KOZNewSearchUnifiedTotallyResultsViewController::hideNoResults() {
    if (auto empty = noResultsView.lock()) {
        saySearchOutcome(empty, std::nullopt);
        empty->setHidden(true);
    }
}

// The order matters: buildViews() sets the table that the next two steps read, and the cells are
// registered before the view model can put rows in it.
void KOZNewSearchUnifiedTotallyResultsViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildViews();
    setupTableView();
    setupViewModel();
    // Comes last because replaying a stored outcome may let the view model's handler unhide the
    // view; viewWillAppear() then decides from result_.
    if (auto empty = noResultsView.lock()) empty->setHidden(true);
}

void KOZNewSearchUnifiedTotallyResultsViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 300;
    // If the status bar adds 20 points, the first row starts 90 points down: 70 for the pager's
    // bar and 20 more.
    table->setContentInset(UIEdgeInsets{kTotallyResultsTopInset + tallStatusBarExtraHeight(), 0, 0, 0});
    // A cell type the list is to show has to be registered here. One with a fixed layout height
    // also needs an entry in estimatedHeightForRowAt() to get an estimate.
    ext::register_<KOZNewSearchUnifiedSectionTitleTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedLocationsTableViewCell>(*table);
    ext::register_<KOZNewSearchOfferTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedMoreTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedGuidesTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedReviewTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedSuggestQueryTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedPagingTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedSatisfactionTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedLocationsLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedOffersLoaderTableViewCell>(*table);
}

// Makes the view model once; a repeated call only replays the stored outcome. The callbacks that
// need the controller hold it weakly, since it owns the view model that keeps them.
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
            },
            // An offer's city opens on whichever navigation is on top.
            [](const std::shared_ptr<KOZCityProtocol>& city) {
                if (city) navigator().push(*city);
            },
            [weak](bool hidden) {
                auto self = weak.lock();
                if (!self) return;
                // Changes visibility only; the words stay as showNoResults() or hideNoResults()
                // left them.
                if (auto empty = self->noResultsView.lock()) empty->setHidden(hidden);
                KOZLog(std::string("UnifiedTotally:setupViewModel:resultsResponseHandler - hidden ") +
                       (hidden ? "true" : "false"));
            });
    }
    // An outcome handed in before the view loaded reaches the list now.
    if (!result_) return;
    // The list gets a null search for a failure as well; the failure's message is left to
    // viewWillAppear().
    viewModel_->updateData(result_->has_value() ? result_->value() : nullptr);
}

// Keeps the outcome even before the view has loaded, and clears isSaveQuery_ so the new outcome's
// query can be stored. In each branch the view model goes first: its handler can change the
// visibility of the no-results view, and the show or hide call after it has the last word.
void KOZNewSearchUnifiedTotallyResultsViewController::updateData(const SearchResult& result) {
    result_ = result;
    isSaveQuery_ = false;
    if (!viewModel_) return;
    if (!result) {
        viewModel_->updateData(nullptr);
        hideNoResults();
    } else if (!result->has_value()) {
        viewModel_->updateData(nullptr);
        showNoResults(result->error());
        // The error's address and text may carry the query: only its codes are logged.
        KOZLog("UnifiedTotally:updateData - failure", result->error().statusCode, result->error().code);
    } else {
        viewModel_->updateData(result->value());
        if (result->value()) hideNoResults();
        else showNoResults(std::nullopt);
    }
}

void KOZNewSearchUnifiedTotallyResultsViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // With no outcome yet the no-results view stays as it is. Otherwise it is hidden only for an
    // answer that carries a search.
    if (!result_) return;
    // An answer without a search shows no results; a failure its message.
    const bool hidden = result_->has_value() && result_->value() != nullptr;
    if (hidden) hideNoResults();
    else showNoResults(result_->has_value() ? std::nullopt : std::optional<KOZErrorData>(result_->error()));
    KOZLog(std::string("UnifiedTotally:viewWillAppear - hidden ") + (hidden ? "true" : "false"));
}

// Null without a pager or once the pager's navigation controller is gone; the push calls are
// handed that null as it is.
std::shared_ptr<UINavigationController> KOZNewSearchUnifiedTotallyResultsViewController::naviController() const {
    auto pager = tabContainerVC.lock();
    return pager ? pager->naviController.lock() : nullptr;
}

// The type of the row's item decides what a tap does; a row of another type is just deselected.
// Offer and review rows without a usable offer return before anything is stored or reported.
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
    } else if (auto row = std::dynamic_pointer_cast<KOZNewSearchUnifiedMoreTableViewCellModel>(item)) {
        using MoreType = KOZNewSearchUnifiedMoreTableViewCellModel::MoreType;
        using TabViewIndex = KOZMainV2SearchUnifiedResultsViewController::TabViewIndex;
        // Only the review type leads to the reviews tab; any other type leads to offers.
        const auto tab = row->moreType == MoreType::review ? TabViewIndex::reviews : TabViewIndex::offers;
        if (auto pager = tabContainerVC.lock()) pager->scrollToPage(SorvikPage::at(static_cast<int>(tab)), true);
        storeRecentlySearch();
    } else if (auto row = std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewTableViewCellModel>(item)) {
        const std::int64_t offerID = row->offerID.value_or(0);
        if (offerID <= 0) return;
        // The offer detail route by its link: features never include the routes.
        navigator().push(KOZDeeplinkText("koz://offers/" + std::to_string(offerID)), naviController());
        storeRecentlySearch();
        Event(Event::searchQx{Event::SearchTypeQx::showOffer{offerID, std::string(QxChannel::SEARCH_ALL)}}).post();
    }
}

// An item that carries its own height decides it. With no view model, data source or item the cast
// yields null and the row sizes itself.
std::optional<CGFloat> KOZNewSearchUnifiedTotallyResultsViewController::heightForRowAt(UITableView&,
                                                                                       const IndexPath& indexPath) {
    const auto item = viewModel_ && viewModel_->dataSource() ? viewModel_->dataSource()->item(indexPath) : nullptr;
    if (const auto* heightable = dynamic_cast<const TableViewHeightable*>(item.get())) return heightable->height;
    return UITableViewAutomaticDimension;
}

// Looks the estimate up by reuse identifier in a table built on the first call. An identifier
// without an entry, such as the suggested-query cell's, gives no estimate, and neither does a
// missing item.
std::optional<CGFloat> KOZNewSearchUnifiedTotallyResultsViewController::estimatedHeightForRowAt(
    UITableView&, const IndexPath& indexPath) {
    static const std::map<std::string, CGFloat, std::less<>> heights{
        totallyResultsRowHeight<KOZNewSearchUnifiedSectionTitleTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedLocationsTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchOfferTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedMoreTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedGuidesTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedReviewTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedPagingTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedSatisfactionTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedLocationsLoaderTableViewCell>(),
        totallyResultsRowHeight<KOZNewSearchUnifiedOffersLoaderTableViewCell>(),
    };
    const auto item = viewModel_ && viewModel_->dataSource() ? viewModel_->dataSource()->item(indexPath) : nullptr;
    if (!item) return std::nullopt;
    const auto found = heights.find(item->reuseIdentifier);
    return found != heights.end() ? std::optional<CGFloat>(found->second) : std::nullopt;
}

// The end of a drag counts as using the results, so it stores the query just as a tap does.
void KOZNewSearchUnifiedTotallyResultsViewController::scrollViewDidEndDragging(UIScrollView&, bool) {
    storeRecentlySearch();
}

// The city is tried first and reported with both keys; a country is reported without a city key. A
// location that is neither goes unreported but is still pushed.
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

// A null guide stops before the query is stored or a click is reported.
void KOZNewSearchUnifiedTotallyResultsViewController::select(const std::shared_ptr<KOZSearchGuideProtocol>& guide) {
    if (!guide) return;
    storeRecentlySearch();
    using Click = KOZStatistics::click;
    Click(Click::searchQx{Click::SearchTypeQx::guide{guide->ID(), std::string(QxChannel::SEARCH_ALL)}}).post();
    navigator().push(*guide, naviController());
}

// The current query is stored first, because it is read from the view model, which the next step
// resets with a null search. The suggested query travels only in the notification; this controller
// doesn't start the search itself.
void KOZNewSearchUnifiedTotallyResultsViewController::search(const std::string& query) {
    storeRecentlySearch();
    if (viewModel_) viewModel_->updateData(nullptr);
    NotificationCenter::defaultCenter().post(ext::NotificationName::searchChangeQuery, nullptr,
                                             Variant::Map{{"query", Variant(query)}});
}

// Adds the query at most once per outcome: tapping an offer and then dragging the list stores it
// on the tap only, until updateData() clears the flag. The flag is set only after a query was
// added, so a call made before there is one doesn't use up the chance.
void KOZNewSearchUnifiedTotallyResultsViewController::storeRecentlySearch() {
    // An answer without a query of its own has nothing worth offering again.
    if (!viewModel_ || !viewModel_->query() || viewModel_->query()->empty() || isSaveQuery_) return;
    KOZRecentSearches::addQuery(*viewModel_->query());
    isSaveQuery_ = true;
}
