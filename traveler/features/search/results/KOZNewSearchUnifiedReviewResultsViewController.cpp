/*
 * Drives the reviews tab, whose view model asks for its pages itself, the first one included; the
 * pager supplies the query and any failure of the search as a whole. Two failures can therefore
 * compete for the empty view: the search's, held in failure_, and the first review page's, marked
 * by firstPageFailed_. The search's wins wherever both are checked. A changed query resets the
 * rows, the page failure and the empty view before asking afresh. Taps on rows and the view
 * model's callbacks meet in pushOffer() and pushLocation(), which record a statistic and navigate.
 */
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewModel.h"
#include "traveler/features/search/results/KOZSearchResultListSupport.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchPhotoForReviewTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewLoaderTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewPhotoTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Smaller than a full-page table would need, because buildViews() already starts the table below
// the tab bar.
constexpr CGFloat kReviewResultsTopInset = 18;
constexpr CGFloat kReviewResultsEstimatedRowHeight = 250;

// The const key makes this pair the map's own value type, so the entries in
// estimatedHeightForRowAt() need no conversion.
template <class Cell>
std::pair<const std::string, CGFloat> reviewResultsRowHeight() {
    return {ext::reuseIdentifier<Cell>(), Cell::layoutHeight};
}

}  // namespace

KOZNewSearchUnifiedReviewResultsViewController::KOZNewSearchUnifiedReviewResultsViewController(
    std::optional<std::string> nibName)
    : UIViewController(std::move(nibName)) {}

// Reached only if nothing holds the controller strongly, hence the weak captures in the closures
// given to the view model.
KOZNewSearchUnifiedReviewResultsViewController::~KOZNewSearchUnifiedReviewResultsViewController() {
    KOZLog("### KOZNewSearchUnifiedReviewResultsViewController deinit called");
}

void KOZNewSearchUnifiedReviewResultsViewController::setQuery(std::string query) {
    // Compared before the move, which hands the new text to query_. updateData() does nothing
    // while this flag is false.
    isChangedQuery_ = query != query_;
    query_ = std::move(query);
}

void KOZNewSearchUnifiedReviewResultsViewController::buildViews() {
    // The table starts below the results' tab bar, which lies over the
    // page's top, and follows the page's size; its own top inset is the
    // room above its first row.
    CGRect below = view()->bounds();
    below.origin.y = KOZMainV2SearchUnifiedResultsViewController::tabBarHeight;
    // For example, a page 600 high under a bar of 50 leaves 550, while a page only 30 high would
    // give -20 and is held at 0. The resizing mask then works from this frame.
    below.size.height = std::max<CGFloat>(0, below.size.height - below.origin.y);
    auto table = std::make_shared<UITableView>(below);
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->setAccessibilityIdentifier("searchReviews.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    view()->addSubview(table);
    tableView = table;

    // Unlike the table, this view takes the full bounds, and being added last it covers the table
    // when shown.
    auto empty = makeSearchEmptyView(view()->bounds());
    empty->setAccessibilityIdentifier("searchReviews.empty");
    view()->addSubview(empty);
    emptyView = empty;
}

// The failure handler and the heal are in place before the first request goes out, so a failure
// finds them ready whenever it arrives.
void KOZNewSearchUnifiedReviewResultsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildViews();
    setupTableView();
    // Sets the starting state: hidden, or the words of a search failure that was handed in before
    // the view loaded.
    showEmptyView(false);

    std::weak_ptr<KOZNewSearchUnifiedReviewResultsViewController> weak =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewResultsViewController>(sharedController());
    viewModel_ = KOZNewSearchUnifiedReviewResultsViewModel::make(
        tableView.lock(), query_,
        [weak](std::int64_t offerID) {
            if (auto self = weak.lock()) self->pushOffer(offerID);
        },
        [weak](const std::string& countryKeyName, const std::optional<std::string>& cityKeyName) {
            if (auto self = weak.lock()) self->pushLocation(countryKeyName, cityKeyName);
        });
    // firstPage decides where the failure is told: over the whole page, or only through a later
    // retry of the next page.
    viewModel_->failedHandler = [weak](const KOZErrorData& failure, bool firstPage) {
        if (auto self = weak.lock()) self->reviewsFailed(failure, firstPage);
    };
    heal_.watch(view());
    viewModel_->requestReviews(false, false, emptyHandler());
}

// Each request gets a fresh closure. It holds the controller weakly, so an answer that comes after
// the tab is gone changes nothing.
std::function<void(bool)> KOZNewSearchUnifiedReviewResultsViewController::emptyHandler() {
    std::weak_ptr<KOZNewSearchUnifiedReviewResultsViewController> weak =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewResultsViewController>(sharedController());
    return [weak](bool isEmpty) {
        if (auto self = weak.lock()) self->showEmptyView(isEmpty);
    };
}

// A failed further page leaves the empty view alone, since rows are already shown, and only
// registers a retry. A failed first page has no rows to keep, so its words go in the empty view
// with a way to ask again.
void KOZNewSearchUnifiedReviewResultsViewController::reviewsFailed(const KOZErrorData& failure, bool firstPage) {
    if (!firstPage) {
        // Kept by this controller's own member, so a plain this is captured and adds no reference
        // cycle.
        heal_.failed("searchReviews.nextPage", [this] {
            if (viewModel_) viewModel_->resumePaging();
        });
        return;
    }
    // The search's own failure speaks first; the page's words wait for it.
    firstPageFailed_ = true;
    // The flag above is set before this return, so the page's failure is remembered even while the
    // search's words are showing.
    if (failure_) return;
    std::weak_ptr<KOZNewSearchUnifiedReviewResultsViewController> weak =
        std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewResultsViewController>(sharedController());
    saySearchOutcome(emptyView.lock(), failure, [weak] {
        if (auto self = weak.lock()) self->askFirstPageAgain();
    });
}

// Asks only for a first page that failed, and not while the search's own failure stands. The flag
// is lowered before the request, so a second call does nothing until that page fails again.
void KOZNewSearchUnifiedReviewResultsViewController::askFirstPageAgain() {
    if (!viewModel_ || !firstPageFailed_ || failure_) return;
    firstPageFailed_ = false;
    viewModel_->requestReviews(false, true, emptyHandler());
}

// Has to run before the first rows arrive, because the table can only dequeue registered cells.
// The six kinds registered here are the same six listed in estimatedHeightForRowAt(); a new kind
// of row belongs in both places.
void KOZNewSearchUnifiedReviewResultsViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = kReviewResultsEstimatedRowHeight;
    table->setContentInset(UIEdgeInsets{kReviewResultsTopInset, 0, 0, 0});
    ext::register_<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(*table);
    ext::register_<KOZNewSearchReviewLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchReviewTableViewCell>(*table);
    ext::register_<KOZNewSearchMoreIndicatorTableViewCell>(*table);
    ext::register_<KOZNewSearchReviewPhotoTableViewCell>(*table);
    ext::register_<KOZNewSearchPhotoForReviewTableViewCell>(*table);
}

void KOZNewSearchUnifiedReviewResultsViewController::updateData() {
    if (!isChangedQuery_ || !viewModel_) return;
    // The request below goes out for the view model's query, so the new text is stored and the old
    // rows reset first.
    viewModel_->query = query_;
    viewModel_->initializeDataSource();
    // Whether the earlier query found nothing (or failed) says nothing of this one.
    firstPageFailed_ = false;
    heal_.clear();
    // Hides a "nothing found" left by the earlier query while the new answer is awaited; if
    // failure_ is set, its words are repeated instead.
    showEmptyView(false);
    viewModel_->requestReviews(false, true, emptyHandler());
}

void KOZNewSearchUnifiedReviewResultsViewController::showEmptyView(bool isEmpty) {
    // A failed search's words stay until an answer comes.
    if (failure_) return sayFailure();
    auto empty = emptyView.lock();
    saySearchOutcome(empty, std::nullopt);
    // Comes after the words are reset, so isEmpty has the last say on whether the view shows.
    if (empty) empty->setHidden(!isEmpty);
}

// Whether a failure was already held is read before the new value replaces it, as both are passed
// on. Passing none clears failure_, which lets showEmptyView() and askFirstPageAgain() work again.
void KOZNewSearchUnifiedReviewResultsViewController::setFailure(std::optional<KOZErrorData> failure) {
    const bool said = failure_.has_value();
    failure_ = std::move(failure);
    saySearchFailure(emptyView.lock(), failure_, said, tabContainerVC);
}

void KOZNewSearchUnifiedReviewResultsViewController::sayFailure() {
    if (failure_) saySearchFailure(emptyView.lock(), failure_, true, tabContainerVC);
}


// Both links are weak, so the result is null once either the pager or its navigation controller is
// gone.
std::shared_ptr<UINavigationController> KOZNewSearchUnifiedReviewResultsViewController::naviController() const {
    auto pager = tabContainerVC.lock();
    return pager ? pager->naviController.lock() : nullptr;
}

void KOZNewSearchUnifiedReviewResultsViewController::pushOffer(std::int64_t offerID) {
    using Event = KOZStatistics::event;
    Event(Event::searchQx{Event::SearchTypeQx::showOffer{offerID, std::string(QxChannel::SEARCH_REVIEW)}}).post();
    navigator().push(KOZDeeplinkText("koz://offers/" + std::to_string(offerID)), naviController());
}

void KOZNewSearchUnifiedReviewResultsViewController::pushLocation(const std::string& countryKeyName,
                                                                  const std::optional<std::string>& cityKeyName) {
    // The city wins when there is one: a country with a city opens the city's page, a country
    // alone opens the country's. The statistic below carries both names in either case.
    if (cityKeyName) navigator().push(*KOZCity::make(*cityKeyName), naviController());
    else navigator().push(*KOZCountry::make(countryKeyName), naviController());
    using Event = KOZStatistics::event;
    Event(Event::searchQx{
              Event::SearchTypeQx::showOffers{std::string(QxChannel::SEARCH_REVIEW), countryKeyName, cityKeyName}})
        .post();
}

void KOZNewSearchUnifiedReviewResultsViewController::scrollViewWillBeginDragging(UIScrollView&) {
    if (viewModel_) viewModel_->resumePaging();
}

void KOZNewSearchUnifiedReviewResultsViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    auto row = std::dynamic_pointer_cast<KOZNewSearchReviewTableViewCell>(table.cellForRow(indexPath));
    // Other kinds of row fail the cast, so tapping them here only clears the selection. A review
    // without an offer also ends without a push.
    if (!row || !row->model || !row->model->review) return;
    const auto offer = row->model->review->offer();
    if (!offer) return;
    pushOffer(offer->ID());
}

std::optional<CGFloat> KOZNewSearchUnifiedReviewResultsViewController::estimatedHeightForRowAt(
    UITableView&, const IndexPath& indexPath) {
    // Built once, on the first call, then reused for every row the table asks about.
    static const std::map<std::string, CGFloat, std::less<>> heights{
        reviewResultsRowHeight<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(),
        reviewResultsRowHeight<KOZNewSearchReviewLoaderTableViewCell>(),
        reviewResultsRowHeight<KOZNewSearchReviewTableViewCell>(),
        reviewResultsRowHeight<KOZNewSearchMoreIndicatorTableViewCell>(),
        reviewResultsRowHeight<KOZNewSearchReviewPhotoTableViewCell>(),
        reviewResultsRowHeight<KOZNewSearchPhotoForReviewTableViewCell>(),
    };
    // The table may ask before the view model exists or for a row it no longer has; both give no
    // estimate, as does an identifier that is not in the map.
    const auto item = viewModel_ && viewModel_->dataSource() ? viewModel_->dataSource()->item(indexPath) : nullptr;
    if (!item) return std::nullopt;
    const auto found = heights.find(item->reuseIdentifier);
    return found != heights.end() ? std::optional<CGFloat>(found->second) : std::nullopt;
}
