/*
 * Runs a list screen whose filter bar travels with the table until it reaches the top and stays
 * there. viewDidLoad() sets up the view model and asks for the first page; progress comes back
 * through setState(), which shows or hides the bar and, once loaded, lets updateTableView() settle
 * what an empty list shows. The sorting and date sheets write into the view model's query and then
 * call refresh(), the path a pull or a retry also takes. filterBarPosY_ holds the bar's position,
 * and updateNavigationBarWithScroll() applies it.
 */
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

using FilterBarListQuery = Parameters::OfferList;

void postFilterBarListClick(KOZStatistics::click::OfferListViewType kind) {
    KOZStatistics::click(KOZStatistics::click::offerListView{std::move(kind)}).post();
}

}  // namespace

// The stored position starts at barPosYBeforeLoad when the settings give one. loadView() still
// places the bar at defaultBarPosY; the stored value reaches it with the first
// updateNavigationBarWithScroll().
KOZFilterBarListViewController::KOZFilterBarListViewController(std::string name, KOZFilterBarListSettings settings)
    : KOZViewController(std::move(name)), settings_(settings),
      filterBarPosY_(settings.barPosYBeforeLoad.value_or(settings.defaultBarPosY)),
      emptyView_(KOZNoDataEmptyView::make()), refreshControl_(std::make_shared<UIRefreshControl>()) {
    loadFailureView_ = KOZLoadFailureView::make(std::string(settings_.loadFailureIdentifier));
}

KOZFilterBarListViewController::~KOZFilterBarListViewController() = default;

// Handlers capture this weak pointer and lock it when they run, so a stored handler does not keep
// the screen alive and a late one does nothing.
std::weak_ptr<KOZFilterBarListViewController> KOZFilterBarListViewController::weakBase() {
    return std::static_pointer_cast<KOZFilterBarListViewController>(sharedController());
}

// ---- life cycle

void KOZFilterBarListViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    // The table fills the root and the bar spans it, whatever room the
    // bars over the screen leave the root.
    auto table = std::make_shared<UITableView>(root->bounds());
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(table);
    // The bar lies over the table, its top edge on the root's top.
    auto bar = makeFilterBar(CGRect{0, settings_.defaultBarPosY, root->bounds().size.width, settings_.barHeight});
    bar->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    root->addSubview(bar);
    // Reads as bar.top = 1 * root.top + defaultBarPosY. The constraint is kept because scrolling
    // moves the bar by rewriting its constant.
    auto top = std::make_shared<NSLayoutConstraint>(bar, NSLayoutAttribute::top, NSLayoutRelation::equal, root,
                                                    NSLayoutAttribute::top, 1, settings_.defaultBarPosY);
    NSLayoutConstraint::activate({top});
    setView(root);
    tableView_ = table;
    filterBar_ = bar;
    filterBarConstraintTop_ = top;
}

void KOZFilterBarListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>(""));
    currentTitle_.clear();
    auto weak = weakBase();
    (void)refreshControl_->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->refresh();
        },
        UIControlEvents::valueChanged);
    tableView_->addSubview(refreshControl_);
    auto again = weakBase();
    // A retry from the failure view takes the same path as a pull on the list.
    loadFailureView_->attach(tableView_, [again] {
        if (auto self = again.lock()) self->refresh();
    });
    setupViewModel();
    setupFilterBar();
    setupTableView();
    // The bar stays hidden until setState() receives loaded.
    if (auto bar = filterBar()) bar->setHidden(true);
    // Asked last, because state changes reach the screen only through the handlers that
    // setupViewModel() installs, and the table should be ready for the rows.
    viewModel_->requestPage(false, false);
}

void KOZFilterBarListViewController::setupViewModel() {
    viewModel_ = makeViewModel(tableView_);
    auto weak = weakBase();
    // The screen holds the view model and the view model holds these handlers, so a strong capture
    // would make a cycle that frees neither.
    viewModel_->updateStateHandlerBlock = [weak](RequestState newState) {
        if (auto self = weak.lock()) self->setState(newState);
    };
    viewModel_->showCalendarViewHandler = [weak] {
        if (auto self = weak.lock()) self->showCalendarView();
    };
    viewModel_->showSortingViewHandler = [weak] {
        if (auto self = weak.lock()) self->showSortingView();
    };
}

void KOZFilterBarListViewController::refresh() {
    // Nothing can be asked before setupViewModel() has run.
    if (!viewModel_) return;
    viewModel_->parameter->refresh();
    viewModel_->requestPage(true, false);
}

// A borrowed pointer, null before the view model exists. It is good only while the view model
// keeps its parameter, so callers fetch it afresh rather than store it.
Parameters::OfferList* KOZFilterBarListViewController::listQuery() const {
    return viewModel_ ? viewModel_->parameter.get() : nullptr;
}

void KOZFilterBarListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = true, .background = UIColor::clear()});
    // Each appearance draws the rows again from their models, so changes made while another screen
    // was in front show up.
    tableView_->reloadData();
    (void)loadFailureView_->retry();
}

void KOZFilterBarListViewController::setupTableView() {
    auto& table = *tableView_;
    ext::register_<KOZHotdealBannerTableViewCell>(table);
    ext::register_<KOZHeaderTitleTableViewCell>(table);
    ext::register_<KOZCountryCityOfferTableViewCell>(table);
    ext::register_<KOZBaseCollectionViewTableViewCell>(table);
    ext::register_<KOZMoreTableViewCell>(table);
    registerOwnRows(table);
    table.rowHeight = UITableViewAutomaticDimension;
    table.estimatedRowHeight = 200;
    // The table reports taps and scrolling to this screen through the delegate; without it the bar
    // would not follow the list.
    table.setDelegate(std::static_pointer_cast<UITableViewDelegate>(weakBase().lock()));
    // Leaves 40 points of room below the last row.
    table.setContentInset(UIEdgeInsets{0, 0, 40, 0});
    auto weak = weakBase();
    emptyView_->updateView(settings_.emptyViewType, 0, [weak] {
        if (auto self = weak.lock()) self->resetFilters();
    });
    // As the background view it lies behind the rows; it stays hidden until updateTableView()
    // finds a loaded list with no offers.
    table.setBackgroundView(emptyView_);
    emptyView_->setHidden(true);
}

// ---- state

void KOZFilterBarListViewController::setState(RequestState state) {
    state_ = state;
    auto bar = filterBar();
    switch (state) {
        case RequestState::isLoading:
            // A first page on its way: a failed one is asked, and no heal
            // asks it a second time meanwhile.
            loadFailureView_->asking();
            startIndicator(0);
            break;
        // Only the indicators and the bar change here: the table, its rows and the empty view stay
        // as the last load left them.
        case RequestState::notLoaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            if (bar) bar->setHidden(true);
            break;
        case RequestState::loaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            // The bar is shown and refreshed before updateTableView() positions it and lays out
            // the view.
            if (bar) bar->setHidden(false);
            updateFilterBar();
            updateTableView();
            break;
    }
}

void KOZFilterBarListViewController::updateTableView() {
    // Before the view loads there is no list to draw; its load draws it.
    if (!tableView_) return;
    // The offer rows as the view model holds them now: the table's own
    // counts wait for its next reload.
    auto rows = tableView_->dataSource();
    const int contents = rawValue(KOZFilterBarListSection::contents);
    // Only the contents section counts, so a list with a title and a banner but no offers still
    // counts as empty.
    const bool nothingShown = !rows || rows->numberOfRowsInSection(*tableView_, contents) == 0;
    const bool loaded = state_ == RequestState::loaded;
    // A failure is read only in the loaded state; while a page is loading the value is none and
    // the failure view is not updated.
    const auto failure = loaded && viewModel_ ? viewModel_->loadFailure() : std::nullopt;
    if (loaded && loadFailureView_) loadFailureView_->update(failure, nothingShown);
    // A failure says why the list is empty: the empty view's words would not.
    const bool empty = loaded && nothingShown;
    // Loaded with 0 offers and no failure shows the empty view; 0 offers with a failure hides it,
    // though empty stays true and scrolling is still turned off below. With 12 offers it is hidden
    // in either case.
    emptyView_->setHidden(!empty || (failure && nothingShown));
    updateNavigationBarWithScroll();
    // Only stores the position; the calls further down apply it.
    if (settings_.resetsBarOnLoad) filterBarPosY_ = settings_.defaultBarPosY;
    if (empty) {
        // Held until it has run: the list goes back to its top.
        auto self = std::static_pointer_cast<KOZFilterBarListViewController>(sharedController());
        // Runs on a later turn of the main queue, after this method has finished and scrolling is
        // already off.
        DispatchQueue::main().asyncAfter(0.01, [self] {
            self->tableView_->setContentOffset(CGPoint{0, self->tableView_->contentInset().top}, false);
        });
        tableView_->isScrollEnabled = false;
    } else {
        // Undoes the lock an earlier empty result put on the table.
        tableView_->isScrollEnabled = true;
        updateNavigationBarWithScroll();
        // Lays the view out at once with the new constraint constant instead of waiting for the
        // next pass.
        view()->layoutIfNeeded();
        view()->layoutSubviews();
    }
    // Applied once more after layout, so the bar's frame agrees with filterBarPosY_ in both
    // branches.
    updateNavigationBarWithScroll();
}

void KOZFilterBarListViewController::updateNavigationBarWithScroll() {
    // Both the constant and the frame are set: the constant alone would show only after the next
    // layout, and the frame alone would be undone by it.
    if (auto top = filterBarConstraintTop()) top->setConstant(filterBarPosY_);
    // The bar's frame follows at once, as the next layout would give it.
    if (auto bar = filterBar()) {
        auto frame = bar->frame();
        frame.origin.y = filterBarPosY_;
        bar->setFrame(frame);
    }
}

// ---- table and scrolling

std::optional<CGFloat> KOZFilterBarListViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

void KOZFilterBarListViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // Rows of the other sections are only deselected.
    if (indexPath.section != rawValue(KOZFilterBarListSection::contents)) return;
    // The offer is taken from the cell on screen, not from the data source; a cell that yields
    // none ends the tap here.
    auto offer = KOZCountryCityOfferTableViewCell::offerOf(table.cellForRow(indexPath));
    if (!offer) return;
    auto category = offer->categoryInfo();
    // An offer without a category is reported with an empty category code.
    KOZStatistics2::EventBuilder::select_offer(settings_.statisticsScreen, settings_.offerSection, offer->ID(),
                                               category ? category->code() : std::string(), offer->type())
        .post();
    navigator().push(*offer);
    offerOpened(*offer);
}

void KOZFilterBarListViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // With a defaultBarPosY of 200, an offset of 150 puts the bar at 50, an offset of 260 gives
    // -60 and is held at 0, and a pull to -30 moves it down to 230.
    filterBarPosY_ = settings_.defaultBarPosY - scrollView.contentOffset().y;
    if (filterBarPosY_ < 0) {
        filterBarPosY_ = 0;
        // Scroll events come in quick succession; the comparison updates the navigation bar only
        // when the title really changes. At exactly 0 the bar touches the top but the pinned title
        // is not set yet.
        if (currentTitle_ != settings_.pinnedTitle) {
            currentTitle_ = std::string(settings_.pinnedTitle);
            updateNavigation(std::optional<std::string>(currentTitle_));
        }
    } else if (!currentTitle_.empty()) {
        // The bar has left the top, so the pinned title is removed, once.
        currentTitle_.clear();
        updateNavigation(std::optional<std::string>(""));
    }
    updateNavigationBarWithScroll();
}

void KOZFilterBarListViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // The traveller moves the list: a next page that failed may be asked
    // again (a reload's own offset changes never do this).
    if (viewModel_) viewModel_->resumeMore();
}

void KOZFilterBarListViewController::scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint&) {
    // A positive velocity heads for later rows. A release at 0.8 hides the navigation bar; one at
    // 0.5, at rest or in the other direction shows it.
    const bool hide = velocity.y > 0.5;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(hide, true);
    isShowNavigationBar_ = !hide;
}

// ---- filters

void KOZFilterBarListViewController::presentAsSheet(const std::shared_ptr<UIViewController>& sheet,
                                                    const std::shared_ptr<UIScrollView>& content) {
    // Replaces the transition of the previous sheet, so animator_ serves one sheet at a time.
    animator_ = makeBottomSheetTransition(sheet, content);
}

void KOZFilterBarListViewController::presentSheet(const std::shared_ptr<UIViewController>& sheet,
                                                  const std::shared_ptr<UIScrollView>& content) {
    // The transition has to be in place before presenting, since presentation is what uses it.
    presentAsSheet(sheet, content);
    KOZPresenter::present(sheet, sharedController());
}

void KOZFilterBarListViewController::showSortingView() {
    auto* query = listQuery();
    if (!query) return;
    auto sheet = KOZOffersListOrderingViewController::make(*query, [weak = weakBase()](Parameters::OfferList::OrderType order) {
        if (auto self = weak.lock()) self->applyOrder(order);
    });
    presentSheet(sheet, sheet->tableView.lock());
}

void KOZFilterBarListViewController::applyOrder(Parameters::OfferList::OrderType order) {
    auto* query = listQuery();
    if (!query) return;
    // The same raw value goes to both statistics and into the query, so they agree on the order's
    // name.
    const std::string raw(order.rawValue());
    using Kind = KOZStatistics::click::OfferListViewType;
    postFilterBarListClick(Kind(Kind::listOrdering{raw}));
    KOZStatistics2::EventBuilder::apply_filter(settings_.statisticsScreen, StatPropertyValue::order,
                                               Variant::Map{{"order_name", Variant(raw)}})
        .post();
    // Written before refresh(), so that the new request already carries the chosen order.
    query->set(Variant::Map{{std::string(FilterBarListQuery::Key::order.rawValue()), Variant(raw)}});
    refresh();
}

void KOZFilterBarListViewController::showCalendarView() {
    using Kind = KOZStatistics::click::OfferListViewType;
    // The click is reported even when there is no query and no sheet follows.
    postFilterBarListClick(Kind(Kind::calendarFilter{}));
    auto* query = listQuery();
    if (!query) return;
    // The range already in the query is handed to the sheet as its starting choice.
    auto range = query->get<DateRange>(FilterBarListQuery::GetParameterType::dateRange);
    auto sheet = makeDateSheet(KOZDateSheetPurpose::offerList, range, [weak = weakBase()](const std::optional<DateRange>& chosen) {
        auto self = weak.lock();
        // Fetched again through self: the outer pointer may no longer be valid when the sheet
        // answers.
        auto* query = self ? self->listQuery() : nullptr;
        if (!query) return;
        auto range = chosen;
        // With singleDayIsRange, a choice of day D without an end becomes D to D. No choice at all
        // passes through as none.
        if (self->settings_.singleDayIsRange && range && !range->end) range = DateRange::date(range->start, range->start);
        query->update(FilterBarListQuery::UpdateParameterType::dateRange{range});
        query->refresh();
        // Read back from the query rather than taken from the choice, so the statistics report the
        // range the query now holds.
        const auto applied = query->get<DateRange>(FilterBarListQuery::GetParameterType::dateRange);
        const std::optional<std::string> start = applied ? std::optional<std::string>(applied->start) : std::nullopt;
        const std::optional<std::string> end = applied ? applied->end : std::nullopt;
        KOZStatistics2::EventBuilder::apply_filter(
            self->settings_.statisticsScreen, StatPropertyValue::schedule,
            Variant::Map{{"start_date", Variant(start.value_or(""))}, {"end_date", Variant(end.value_or(""))}})
            .post();
        // Here a missing start or end stays none, while the event above sends an empty string for
        // it.
        postFilterBarListClick(Kind(Kind::calendarFilterSubmit{start, end}));
        self->refresh();
    });
    // The date sheet is presented without a scroll view of its own to hand over; when no sheet is
    // made, nothing is presented.
    if (sheet) presentSheet(sheet, nullptr);
}
