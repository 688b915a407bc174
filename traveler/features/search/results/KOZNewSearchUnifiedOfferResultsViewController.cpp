/*
 * Drives one tab's table of offers through a view model that owns the rows and the paging. Before
 * the view loads, the values handed in are only stored; viewDidLoad() then builds the table,
 * prepares it and creates the view model from them, and later changes go through updateData().
 * Taps come back either as row selections or through the city closure, and both end in a push on
 * the pager's navigation controller. A held failure takes precedence over the empty check.
 */
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewModel.h"
#include "traveler/features/search/results/KOZSearchResultListSupport.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

namespace {

// The table fills the whole page, so this inset alone sets the first row 44 points down.
constexpr CGFloat kOfferResultsTopInset = 44;

// The pager's navigation controller, when the pager and it still exist.
std::shared_ptr<UINavigationController> offerResultsNavigation(
    const std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController>& pager) {
    const auto container = pager.lock();
    return container ? container->naviController.lock() : nullptr;
}

}  // namespace

KOZNewSearchUnifiedOfferResultsViewController::KOZNewSearchUnifiedOfferResultsViewController(
    std::optional<std::string> nibName)
    : UIViewController(std::move(nibName)), pagination(KOZPagination::make()) {}

KOZNewSearchUnifiedOfferResultsViewController::~KOZNewSearchUnifiedOfferResultsViewController() {
    KOZLog("### KOZNewSearchUnifiedOfferResultsViewController deinit called");
}

// The comparison has to run before the move replaces query_. Setting "rome" over "paris" raises
// the flag; setting "rome" again lowers it, so updateData() must run between the two calls for the
// new offers to reach the list.
void KOZNewSearchUnifiedOfferResultsViewController::setQuery(std::string query) {
    isChangedQuery_ = query != query_;
    query_ = std::move(query);
}

// The earlier state is read first because the assignment overwrites it. Before the view is built
// emptyView locks to null, which is why buildViews() calls sayFailure() at its end.
void KOZNewSearchUnifiedOfferResultsViewController::setFailure(std::optional<KOZErrorData> failure) {
    const bool said = failure_.has_value();
    failure_ = std::move(failure);
    saySearchFailure(emptyView.lock(), failure_, said, tabContainerVC);
}

void KOZNewSearchUnifiedOfferResultsViewController::sayFailure() {
    if (failure_) saySearchFailure(emptyView.lock(), failure_, true, tabContainerVC);
}

// Both members are weak, so it is the superview that keeps the table and the empty view alive once
// the local pointers go. The empty view is added last and so lies over the rows.
void KOZNewSearchUnifiedOfferResultsViewController::buildViews() {
    // What the interface file holds: the list over the whole page, and the
    // empty view above it.
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    view()->addSubview(table);
    tableView = table;

    auto empty = makeSearchEmptyView(view()->bounds());
    view()->addSubview(empty);
    emptyView = empty;
    sayFailure();
}

// The order matters: make() shows the first page at once, so the table needs its delegate and
// registered cells by then. While make() runs, viewModel is still null, and methods the table
// calls back into have to allow for that.
void KOZNewSearchUnifiedOfferResultsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildViews();
    setupTableView();
    // This controller owns the view model, which stores these closures. A strong capture would
    // make a cycle that keeps both alive.
    std::weak_ptr<KOZNewSearchUnifiedOfferResultsViewController> weak =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedOfferResultsViewController>(sharedController());
    viewModel = KOZNewSearchUnifiedOfferResultsViewModel::make(
        tableView.lock(), query_, offers, pagination, [weak](const std::shared_ptr<KOZCityProtocol>& city) {
            if (auto self = weak.lock()) self->openOffers(city);
        });
    heal_.watch(view());
    viewModel->pageFailedHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The retry is kept by heal_, a member of this controller, so it captures a raw pointer
        // and no strong reference to its own owner.
        self->heal_.failed("searchOffers.nextPage", [raw = self.get()] {
            if (raw->viewModel) raw->viewModel->resumePaging();
        });
    };
}

void KOZNewSearchUnifiedOfferResultsViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    table->rowHeight = UITableViewAutomaticDimension;
    // A table-wide estimate; estimatedHeightForRowAt() gives one by row kind once the view model
    // holds the row.
    table->estimatedRowHeight = 148;
    table->setContentInset(UIEdgeInsets{kOfferResultsTopInset, 0, 0, 0});
    ext::register_<KOZNewSearchOfferTableViewCell>(*table);
    ext::register_<KOZNewSearchMoreIndicatorTableViewCell>(*table);
}

void KOZNewSearchUnifiedOfferResultsViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Nothing found is judged on an answer: without one (the query handed in
    // empty) there is nothing to call empty.
    if (failure_) return sayFailure();
    // With the query "paris" and no offers, both conditions are false and the view shows. With an
    // empty query it stays hidden even though offers is empty.
    if (auto empty = emptyView.lock()) empty->setHidden(!offers.empty() || query_.empty());
}

// Before the view loads there is no view model and nothing to do, as viewDidLoad() reads the same
// members. The query is written ahead of the rows because the indicator row added with them asks
// for its next page under that query.
void KOZNewSearchUnifiedOfferResultsViewController::updateData() {
    if (!isChangedQuery_ || !viewModel) return;
    viewModel->query = query_;
    viewModel->updateDataSource(offers, pagination);
    std::weak_ptr<KOZNewSearchUnifiedOfferResultsViewController> weak =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedOfferResultsViewController>(sharedController());
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        auto table = self ? self->tableView.lock() : nullptr;
        // Scrolling waits a main-queue turn after the reload and needs a row to exist, since row 0
        // of an empty section is no valid target. Only a page numbered exactly 1 scrolls; one
        // numbered 0 replaces the rows too but leaves the position.
        if (!table || table->numberOfRows(0) < 1 || !self->pagination || self->pagination->currentPage() != 1) return;
        table->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, true);
    });
}

void KOZNewSearchUnifiedOfferResultsViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // The cast also filters: the more-indicator row, or a row with no visible cell, gives null and
    // the tap only clears the selection.
    const auto cell = std::dynamic_pointer_cast<KOZNewSearchOfferTableViewCell>(table.cellForRow(indexPath));
    if (!cell || !cell->model || !cell->model->offer) return;
    const auto offer = cell->model->offer;
    using Click = KOZStatistics::click;
    Click(Click::searchQx{Click::SearchTypeQx::offer{offer->ID(), std::string(QxChannel::SEARCH_ALL)}}).post();
    navigator().push(*offer, offerResultsNavigation(tabContainerVC));
}

std::optional<CGFloat> KOZNewSearchUnifiedOfferResultsViewController::estimatedHeightForRowAt(
    UITableView&, const IndexPath& indexPath) {
    const auto item = viewModel ? viewModel->dataSource->item(indexPath) : nullptr;
    if (!item) return std::nullopt;
    // The view model makes just two kinds of row, so whatever is not the indicator is an offer
    // row.
    if (item->reuseIdentifier == ext::reuseIdentifier<KOZNewSearchMoreIndicatorTableViewCell>())
        return KOZNewSearchMoreIndicatorTableViewCell::layoutHeight;
    return KOZNewSearchOfferTableViewCell::layoutHeight;
}

void KOZNewSearchUnifiedOfferResultsViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // Runs on every drag; the view model returns early unless its paging has a page to resume.
    if (viewModel) viewModel->resumePaging();
}

void KOZNewSearchUnifiedOfferResultsViewController::openOffers(const std::shared_ptr<KOZCityProtocol>& city) {
    // A missing city and a city without a link both end here, with nothing pushed.
    const auto link = city ? searchCityOffersLink(*city) : std::nullopt;
    if (!link) return;
    navigator().push(KOZDeeplinkText(*link), offerResultsNavigation(tabContainerVC));
}
