/*
 * Shows one offer list as a table with banner, contents and more sections, and an empty view in
 * front that also reports failures. viewDidLoad builds the view model and its handlers, then shows
 * the offers it was given or asks for page 1; answers come back through handleAnswer, which
 * separates first pages from later ones. A failed first page covers the table and sets
 * firstPageFailed_, so the heal or the next appearance asks again. A failed later page keeps the
 * rows and waits for a drag or the heal. When updateNavigationTitleHandler is set, the page counts
 * as embedded and leaves titles to its container.
 */
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"

#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/offer_list/KOZOfferListScreens.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewControllerSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/KOZStatisticsData.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/features/offer_list/cells/KOZOfferListHorizontalCollectionTableViewCell.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListGuideTourOptionButtonCellViewModel.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZProductTopBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"
#include "traveler/ui/kit/navigation/KOZNavigationBar.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using namespace offer_list_page;

namespace {

// The landmark strip reports under the tour-and-ticket list whatever the page.
constexpr std::string_view kOfferListPageLandmarkScreen = "offerlist_tourticket";
constexpr std::string_view kOfferListPageThemeScreen = "theme_detail";
constexpr std::string_view kOfferListPageTotal = "total";
constexpr std::string_view kOfferListPageSearchStoryboard = "Search";
constexpr std::string_view kOfferListPageSearchScene = "KOZSearchNavigationController";
constexpr CGFloat kOfferListPageGuideTourEmptyTop = 48;
// Zero-based row in the contents section: rows 0 to 3 are offers, and the strip becomes the fifth
// row.
constexpr int kOfferListPageLandmarkRowPosition = 4;
// A failed further page, by its name in the page's heal.
constexpr std::string_view kOfferListPageNextPageLoad = "offerList.nextPage";

// An offer without category info is reported with an empty code instead of being left out of the
// analytics.
std::string offerListPageCategoryCode(const KOZOfferLeastProtocol& offer) {
    auto info = offer.categoryInfo();
    return info ? info->code() : std::string();
}

}  // namespace

KOZOfferListV3ViewController::KOZOfferListV3ViewController()
    : KOZViewController(std::string("KOZOfferListV3ViewController")),
      refreshControl_(std::make_shared<UIRefreshControl>()) {}

KOZOfferListV3ViewController::~KOZOfferListV3ViewController() = default;

// Needs the page to be owned by a shared_ptr already, so it cannot be called from the constructor.
// Handlers capture this weak pointer and lock it when they run, and a page that is gone turns them
// into no-ops.
std::weak_ptr<KOZOfferListV3ViewController> KOZOfferListV3ViewController::weakSelf() {
    return std::dynamic_pointer_cast<KOZOfferListV3ViewController>(shared_from_this());
}

// ---- state

void KOZOfferListV3ViewController::setState(RequestState state) {
    // Each state other than isLoading ends both the indicator and the refresh control, so a pull
    // to refresh closes by the same path on success, failure and the end of paging.
    state_ = state;
    if (state == RequestState::isLoading) {
        startIndicator(-77);
    } else {
        stopIndicator();
        refreshControl_->endRefreshing();
    }
}

void KOZOfferListV3ViewController::setTableView(const std::shared_ptr<UITableView>& table) {
    // Stored before the null test, so passing null detaches the current table.
    tableView_ = table;
    if (!table) return;
    ext::register_<KOZBaseCollectionViewTableViewCell>(*table);
    ext::register_<KOZCountryCityOfferTableViewCell>(*table);
    ext::register_<KOZOfferListHorizontalCollectionTableViewCell>(*table);
    ext::register_<KOZMoreTableViewCell>(*table);
    ext::register_<KOZProductTopBannerTableViewCell>(*table);
    // Rows size themselves from the estimate of 200; heightForRowAt returns the same automatic
    // value for every section but the banner.
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 200;
    // The table gets a weak delegate, so it does not keep the page that owns it alive.
    table->setDelegate(std::weak_ptr<UITableViewDelegate>(weakSelf().lock()));
}

// ---- loading

void KOZOfferListV3ViewController::loadView() {
    // What the interface file held: the table over the whole page, and the
    // empty view in front of it pinned to the page's sides and bottom, its
    // top at the offset the empty state chooses.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto table = std::make_shared<UITableView>(root->bounds());
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    // bottomInset is read once here, so it has to be set before the view loads to reach the table
    // through this line.
    table->setContentInset(UIEdgeInsets{0, 0, bottomInset, 0});
    root->addSubview(table);
    auto empty = KOZNoDataEmptyView::make(root->bounds());
    // The pins below place this view; constraints made from its autoresizing mask as well would
    // compete with them.
    empty->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(empty);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    // Built apart from the other three pins because showEmptyView changes its constant later.
    auto top = std::make_shared<NSLayoutConstraint>(empty, A::top, R::equal, root, A::top, 1, 0);
    std::vector<std::shared_ptr<NSLayoutConstraint>> pins{top};
    for (A edge : {A::left, A::bottom, A::right})
        pins.push_back(std::make_shared<NSLayoutConstraint>(empty, edge, R::equal, root, edge, 1, 0));
    NSLayoutConstraint::activate(pins);
    setView(root);
    emptyView = empty;
    emptyViewConstraintTop = top;
    setTableView(table);
}

void KOZOfferListV3ViewController::viewDidLayoutSubviews() {
    KOZViewController::viewDidLayoutSubviews();
    // The table follows its autoresizing mask, while the empty view gets its place from its pins
    // on each layout pass.
    if (auto empty = emptyView.lock()) placeSubviewFromConstraints(*empty);
}

void KOZOfferListV3ViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    extendedLayoutIncludesOpaqueBars = true;
    setStatusBarStyleDefault();
    initialize();

    if (auto empty = emptyView.lock()) {
        empty->updateView(KOZNoDataEmptyView::ViewType::offerlistNoDataWithFilter, -1.0f, resetHandler());
        // Stays hidden until an answer fails or a first page comes back without offers.
        empty->setHidden(true);
    }

    setState(RequestState::isLoading);
    if (!viewModel) {
        // Nothing to list: leave the loading state at once.
        setState(RequestState::loaded);
        return;
    }
    // Offers handed over before the view loaded go straight into the model and no request is sent;
    // without them page 1 is asked.
    if (offers) {
        viewModel->offers = offers;
        viewModel->dataUpdate();
    } else {
        viewModel->requestOffers(false, false, loadedCompletion());
    }
    // Other list kinds keep the screenName they were given. The wish and offer selection events
    // report under this name.
    if (viewModel->listType().is<OfferListType::themeOfferList>()) screenName = std::string(kOfferListPageThemeScreen);
}

// The order matters: setupNavigationBar reads the model's list kind and sets no title without a
// model, and the data source needs the table that loadView made.
void KOZOfferListV3ViewController::initialize() {
    heal_.watch(view());
    initializeViewModel();
    setupDataSource();
    setupNavigationBar(false);
}

void KOZOfferListV3ViewController::initializeViewModel() {
    // Without a viewParam the model stays as it was; if that is null, viewDidLoad leaves the
    // loading state and lists nothing.
    if (!viewParam) return;
    viewModel = KOZOfferListV3ViewModel::make(*viewParam);
    auto weak = weakSelf();
    // The page holds the model and the model holds these handlers, so a strong capture would keep
    // both alive for good. They are set before viewDidLoad asks for page 1, so the first answer
    // finds them in place.
    viewModel->requestDataCompletedHandler = [weak](const KOZOfferListV3ViewModel::Result& result) {
        if (auto self = weak.lock()) self->handleAnswer(result);
    };
    viewModel->updateNavigationBarHandler = [weak] {
        if (auto self = weak.lock()) self->setupNavigationBar(false);
    };
    viewModel->selectLandmarkHandler = [weak](const std::shared_ptr<KOZLandmarkProtocol>& landmark) {
        if (auto self = weak.lock()) self->openLandmark(landmark);
    };
    viewModel->pagingEndedHandler = [weak] {
        if (auto self = weak.lock()) self->pagingEnded();
    };
    // A nearby list starts with the instant booking filter on. showEmptyView counts that flag as a
    // filter, so an empty nearby list gets the with-filter view while it is set.
    if (viewModel->listType().is<OfferListType::nearby>())
        viewModel->parameter()->update(OfferListQuery::UpdateParameterType::instantlyBooking{true});
    viewModel->parameter()->refresh();
}

void KOZOfferListV3ViewController::setupDataSource() {
    auto table = tableView();
    // Without a table there is no data source; section() then returns null and the row updates
    // return early.
    if (!table) return;
    dataSource = TableViewDataSource::make(table);
    updateDataSource();
}

KOZOfferListV3ViewModel::Completion KOZOfferListV3ViewController::loadedCompletion() {
    return [weak = weakSelf()](const KOZOfferListV3ViewModel::Result& result) {
        // A replaced request has a newer one running in its place, so the loading state is left
        // for that one to end.
        if (offerListPageWasReplaced(result)) return;
        if (auto self = weak.lock()) self->setState(RequestState::loaded);
    };
}

std::function<void()> KOZOfferListV3ViewController::resetHandler() {
    return [weak = weakSelf()] {
        if (auto self = weak.lock()) self->resetAction();
    };
}

std::function<void()> KOZOfferListV3ViewController::retryHandler() {
    return [weak = weakSelf()] {
        if (auto self = weak.lock()) self->retryFirstPage();
    };
}

void KOZOfferListV3ViewController::handleAnswer(const KOZOfferListV3ViewModel::Result& result) {
    setState(RequestState::loaded);
    auto table = tableView();
    auto empty = emptyView.lock();
    if (!result) {
        // Which page was asked decides how a failure shows: a later page keeps the rows already
        // listed, a first page puts the empty view over the table.
        if (!viewModel->isFirstPageAnswer()) {
            // A later page failed: the rows stay and the request layer's
            // alert said why; the traveller's next drag or the heal asks for
            // it again.
            heal_.failed(std::string(kOfferListPageNextPageLoad), [this] {
                if (viewModel) viewModel->resumePaging();
            });
            updateMoreRow();
            if (dataSource) dataSource->reloadData();
            return;
        }
        // viewWillAppear reads this flag, so a page that failed while off screen is asked again
        // when it is shown.
        firstPageFailed_ = true;
        // Only the not-reachable status gets the network view; every other error gets the general
        // request error view.
        const bool offline = result.error().statusCode == KOZNetworkError::Internal::notReachable;
        if (empty) {
            // Its button resets as the empty filtered list's does, so a retry
            // after a failure starts from no filters; the heal and the page
            // shown again ask the user's own query (sort, filters, dates, tab).
            empty->updateView(offline ? KOZNoDataEmptyView::ViewType::networkError
                                      : KOZNoDataEmptyView::ViewType::apiRequestError,
                              -1.0f, resetHandler());
            empty->healHandler = retryHandler();
            empty->setHidden(false);
        }
        // The table under the failure view must not scroll; the branch below for an answer with
        // offers turns scrolling back on.
        if (table) table->isScrollEnabled = false;
        return;
    }
    // Any good answer, page 1 included, withdraws the failed further page from the heal, so a page
    // belonging to an older list is not asked afterwards.
    heal_.answered(std::string(kOfferListPageNextPageLoad));
    if (viewModel->isFirstPageAnswer()) firstPageFailed_ = false;
    const auto& answer = viewModel->offers;
    // Kept in a local because it is needed again after updateData, both for the empty view and for
    // the container's handler.
    const bool firstPage = viewModel->isFirstPageAnswer();
    if (answer && !answer->offers().empty()) {
        if (empty) empty->setHidden(true);
        if (table) table->isScrollEnabled = true;
        updateData();
    } else {
        // An answer without offers still runs through updateData, so a first page can clear what
        // an earlier list left behind.
        updateData();
        if (table) table->reloadData();
        // An empty later page adds nothing; the rows already shown stay listed.
        if (firstPage) showEmptyView();
    }
    // Last: the container may rebuild its pages, this one among them.
    if (firstPage && firstPageAnsweredHandler) firstPageAnsweredHandler(answer);
}

void KOZOfferListV3ViewController::pagingEnded() {
    // A later page that repeated a page or brought nothing: the rows stay,
    // the end row takes the load-more row's place.
    setState(RequestState::loaded);
    // By now the paging rule should report no further pages, which is what makes updateMoreRow
    // choose the end row.
    updateMoreRow();
    if (dataSource) dataSource->reloadData();
}

void KOZOfferListV3ViewController::showEmptyView() {
    auto empty = emptyView.lock();
    if (!empty || !viewModel) return;
    empty->setHidden(false);
    if (auto table = tableView()) table->isScrollEnabled = false;
    const auto& query = *viewModel->parameter();
    // The same constraint serves every query, so the offset is written both ways: 48 for a guide
    // tour query and back to 0 for the others.
    if (auto top = emptyViewConstraintTop.lock())
        top->setConstant(offerListPageIsGuideTour(query) ? kOfferListPageGuideTourEmptyTop : 0);
    // Instant booking counts as one and each tag as one more: the flag with two tags makes 3. Only
    // zero or more matters here, and other parts of the query, such as the dates, do not count.
    std::size_t filters = query.get<bool>(OfferListGet::instantlyBooking).value_or(false) ? 1 : 0;
    filters += query.get<std::vector<std::string>>(OfferListGet::tags).value_or(std::vector<std::string>{}).size();
    empty->updateView(filters > 0 ? KOZNoDataEmptyView::ViewType::offerlistNoDataWithFilter
                                  : KOZNoDataEmptyView::ViewType::offerlistNoData,
                      -1.0f, resetHandler());
}

void KOZOfferListV3ViewController::resetAction() {
    if (!viewModel) return;
    // The reset is the question now: a failure it replaces is not asked again.
    firstPageFailed_ = false;
    if (auto empty = emptyView.lock()) empty->answered();
    // Clearing the filters already asks for page 1; the page only shows
    // that it is loading.
    setState(RequestState::isLoading);
    viewModel->clearFilter(loadedCompletion());
    // Called after clearFilter, so the listener gets the dictionary of the query as the reset left
    // it.
    if (dataUpdatedHandler) dataUpdatedHandler(viewModel->parameter()->dictionary());
}

void KOZOfferListV3ViewController::retryFirstPage() {
    if (!viewModel) return;
    // Cleared before the request, so showing the page again while it runs does not ask twice;
    // another failure sets it again in handleAnswer.
    firstPageFailed_ = false;
    // Only the cover is removed here. Scrolling stays off until an answer with offers arrives.
    if (auto empty = emptyView.lock()) empty->setHidden(true);
    setState(RequestState::isLoading);
    viewModel->requestOffers(false, false, loadedCompletion());
}

void KOZOfferListV3ViewController::refresh() {
    if (!viewModel) return;
    setState(RequestState::isLoading);
    viewModel->refresh(loadedCompletion());
}

void KOZOfferListV3ViewController::update(const Parameters::OfferList::ListType& type) {
    // Before the view model exists the kind is only remembered, and initializeViewModel builds the
    // model from it when the view loads.
    if (!viewModel) {
        viewParam = KOZOfferListV3ViewParam{type};
        return;
    }
    // A new query replaces the old one whole, so sort, filters and dates chosen for the previous
    // list are not carried over.
    viewModel->setParameter(std::make_shared<OfferListQuery>(type));
    setState(RequestState::isLoading);
    viewModel->refresh(loadedCompletion());
}

// ---- navigation bar

void KOZOfferListV3ViewController::setupNavigationBar(bool animated) {
    // The bar is shown before the model test, so a page without a model still has its navigation
    // bar.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    if (!viewModel) return;
    const auto& type = viewModel->listType();
    if (const auto* tab = type.as<OfferListType::offerListTab>()) {
        // Posted on each call for a tab list: once from initialize, and again whenever
        // updateContents handles a first page.
        NotificationCenter::defaultCenter().post(ext::NotificationName::homeRefreshForVisited);
        // An embedded page hands its place to the container and returns, leaving the bar's title
        // alone. The casts may give null for either part.
        if (updateNavigationTitleHandler) {
            updateNavigationTitleHandler(std::dynamic_pointer_cast<KOZCountry>(tab->country),
                                         std::dynamic_pointer_cast<KOZCity>(tab->city));
            return;
        }
        // The city's name wins over the country's. If neither has a name, the title stays as it
        // was.
        if (tab->city && tab->city->name()) {
            updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::OfferListV2{*tab->city->name()}));
        } else if (tab->country && !tab->country->name().empty()) {
            updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::OfferListV2{tab->country->name()}));
        }
    } else if (type.is<OfferListType::nearby>()) {
        updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::Nearby{}));
    } else if (const auto* mark = type.as<OfferListType::offerListLandmark>()) {
        // A list without its landmark object is titled with the bare "#", and a theme list without
        // its theme gets an empty title.
        updateNavigation(std::optional<std::string>("#" + (mark->landmark ? mark->landmark->name() : std::string())));
    } else if (const auto* theme = type.as<OfferListType::themeOfferList>()) {
        updateNavigation(std::optional<std::string>(theme->theme ? theme->theme->title() : std::string()));
    }
}

void KOZOfferListV3ViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // Shown again (its tab, or back from a screen over it): what failed
    // meanwhile is asked now, the heal having passed it by off screen.
    (void)heal_.shown();
    // Asks with the query as it stands, so the user's filters and sort survive the retry.
    if (firstPageFailed_) retryFirstPage();
    auto navigation = navigationController();
    if (navigation) {
        // A set title handler is the sign that a container embeds this page. The container then
        // decides whether the bar is visible, and the bar's bottom line is hidden.
        const bool embedded = static_cast<bool>(updateNavigationTitleHandler);
        if (!embedded) navigation->setNavigationBarHidden(false, animated);
        ext::makeOpaque(*navigation->navigationBar(), {.hidesBottomLine = embedded, .background = UIColor::clear()});
    }
    extendedLayoutIncludesOpaqueBars = true;
    setStatusBarStyleDefault();
}

void KOZOfferListV3ViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    setStatusBarStyleDefault();
    // An embedded page stops here and posts no screen view of its own.
    if (updateNavigationTitleHandler) return;
    KOZStatistics2::Screen::make.theme_detail().post();
    ext::setCurrentScreenName(*this, std::string(kOfferListPageThemeScreen));
}

void KOZOfferListV3ViewController::scrollViewWillBeginDragging(UIScrollView& scrollView) {
    // The starting point that scrollViewWillEndDragging measures the drag against.
    beginScrollOffsetY = scrollView.contentOffset().y;
    // The traveller's drag: a failed page is asked once more.
    if (viewModel) viewModel->resumePaging();
}

void KOZOfferListV3ViewController::scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity,
                                                             CGPoint& targetContentOffset) {
    (void)targetContentOffset;
    // Drags of 10 points or less leave the bar alone. From 100 to 106 gives 6 and nothing changes;
    // from 100 to 250 gives 150 and the velocity decides.
    const CGFloat moved = std::fabs(beginScrollOffsetY - std::fabs(scrollView.contentOffset().y));
    if (moved <= 10) return;
    // Only a positive vertical velocity hides the bar; a release at rest counts as not hiding, so
    // a long drag that stops before the finger lifts shows it.
    const bool hide = velocity.y > 0;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(hide, true);
    // The container is told the same choice, so that what it draws around the page can follow the
    // bar.
    if (navigationBarHiddenHandler) navigationBarHiddenHandler(hide);
}

void KOZOfferListV3ViewController::addRightButton() {
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    button->setImage(UIImage::named("ic_search_black"), UIControlState::normal);
    button->setTitleEdgeInsets(UIEdgeInsets{0, 10, 0, 0});
    (void)button->addTarget(
        [weak = weakSelf()](UIControl&) {
            // The page owns its navigation item, which holds this button, so the action captures
            // the page weakly to avoid a cycle.
            if (auto self = weak.lock()) self->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

void KOZOfferListV3ViewController::rightButtonAction() {
    const std::string storyboard(kOfferListPageSearchStoryboard);
    const std::string scene(kOfferListPageSearchScene);
    // Checked before instantiating, so an application without the search scene ignores the tap.
    if (!UIStoryboard::hasScene(storyboard, scene)) return;
    auto search = std::dynamic_pointer_cast<UINavigationController>(UIStoryboard(storyboard).instantiateViewController(scene));
    auto navigation = navigationController();
    // Presented from the navigation controller and not from this page, without animation; a page
    // outside a navigation controller presents nothing.
    if (search && navigation) KOZPresenter::present(search, navigation, false);
}

void KOZOfferListV3ViewController::openLandmark(const std::shared_ptr<KOZLandmarkProtocol>& landmark) {
    if (!viewModel || !landmark) return;
    const auto* tab = viewModel->listType().as<OfferListType::offerListTab>();
    // Only tab lists carry the place the route needs, so a tap on any other kind of list ends
    // here.
    if (!tab) return;
    Variant::Map parameter;
    if (tab->country) parameter["country"] = Variant(tab->country->keyName());
    if (tab->city) parameter["city"] = Variant(tab->city->keyName());
    // The place travels as key names, but the landmark travels as the object itself, so the
    // receiver need not look it up.
    parameter["landmark"] = Variant(std::dynamic_pointer_cast<Object>(landmark));
    if (const auto& route = KOZOfferListScreens::shared().offersRoute) route(parameter);
}

// ---- content rows

std::shared_ptr<TableViewSection> KOZOfferListV3ViewController::section(Section which) const {
    // Null without a data source, so callers test the section before they touch its rows.
    return dataSource ? dataSource->section(static_cast<int>(which)) : nullptr;
}

void KOZOfferListV3ViewController::updateDataSource() {
    if (!dataSource) return;
    dataSource->removeAllSections();
    // The enum's integer value identifies the section, and the delegate methods compare
    // indexPath.section with it. The order of allSections therefore has to agree with those
    // values.
    for (Section which : allSections) dataSource->addSection(static_cast<int>(which));
    dataSource->reloadData();
}

void KOZOfferListV3ViewController::loadMore() {
    // The model's paging rule decides whether a page goes out, and which.
    if (viewModel) viewModel->more();
}

void KOZOfferListV3ViewController::updateMoreRow() {
    auto moreSection = section(Section::more);
    if (!moreSection || !viewModel) return;
    // The load-more row stays while the paging rule has more pages; past
    // the page count, after an empty page or a repeated one, the end row.
    moreSection->removeAll();
    // The section was emptied just above, so repeated calls do not pile up rows. Without further
    // pages it gets the end row, whose action does nothing.
    if (!viewModel->paging().hasMore()) {
        moreSection->append(std::make_shared<KOZMoreTableViewModel>(false, [] {}));
        return;
    }
    // The watch and the load action outlive this call inside the row, so each locks the page again
    // when it runs; a page or model that is gone reads as nothing to ask and nothing failed.
    auto weak = weakSelf();
    // A failed page says so in the row's place until it is asked again.
    KOZLoadMoreWatch watch{[weak] {
                               auto self = weak.lock();
                               return self && self->viewModel && self->viewModel->paging().canAskNext();
                           },
                           [weak] {
                               auto self = weak.lock();
                               return self && self->viewModel && self->viewModel->paging().hasFailedNext();
                           },
                           [weak] {
                               // The model asks the page itself when it is due.
                               if (auto self = weak.lock(); self && self->viewModel) self->viewModel->resumePaging();
                               return false;
                           }};
    updateLoadMoreRow(
        *moreSection, true,
        [weak] {
            if (auto self = weak.lock()) self->loadMore();
        },
        std::move(watch));
}

namespace {

// The wish-list event of an offer: by the list's category, or by the theme.
KOZStatisticsData offerListPageWishEvent(const KOZOfferLeastProtocol& offer, const std::string& screen,
                                         std::optional<std::string> sectionName, std::optional<std::int64_t> themeID) {
    // Callers give a section name or a theme id and leave the other empty, so the event says which
    // kind of list the wish came from.
    return KOZStatistics2::Event::make.add_to_wishlist(screen, std::move(sectionName), themeID, offer.ID(),
                                                       offerListPageCategoryCode(offer), offer.type());
}

}  // namespace

std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)> KOZOfferListV3ViewController::wishHandler(WishKind kind) {
    // Rows keep this handler and the page keeps the rows through its data source, so the page is
    // captured weakly.
    return [weak = weakSelf(), kind](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
        // May be null if the page went away; the events below are still posted, with an empty
        // screen name.
        auto self = weak.lock();
        switch (kind) {
        case WishKind::afterLandmark: KOZLog("KOZStatisticsData test log 2222"); break;
        case WishKind::tab: KOZLog("KOZStatisticsData test log  111"); break;
        case WishKind::other: KOZLog("KOZStatisticsData test log  333"); break;
        }
        if (!offer) return;
        // The wish-list event is posted only when a wish is set, not when one is removed.
        if (wished) {
            const std::string screen = self ? self->screenName : std::string();
            const OfferListType* type = self && self->viewModel ? &self->viewModel->listType() : nullptr;
            // Only rows made with WishKind::other can report a theme, because tab rows never
            // belong to a theme list.
            const auto* theme = type && kind == WishKind::other ? type->as<OfferListType::themeOfferList>() : nullptr;
            if (theme) {
                offerListPageWishEvent(*offer, screen, std::nullopt,
                                       theme->theme ? std::optional<std::int64_t>(theme->theme->ID()) : std::nullopt)
                    .post();
            } else {
                // The query is read at the tap, not when the row was built. Without a chosen
                // category the section is "total"; with one it is the offer's own category code,
                // or none if the offer has no category info.
                std::optional<std::string> sectionName(kOfferListPageTotal);
                if (self && self->viewModel &&
                    offerListPageClassification(*self->viewModel->parameter(), OfferListGet::category)) {
                    auto info = offer->categoryInfo();
                    sectionName = info ? std::optional<std::string>(info->code()) : std::nullopt;
                }
                offerListPageWishEvent(*offer, screen, sectionName, std::nullopt).post();
            }
        }
        // Rows outside the plain tab list end here; the click event below belongs to the two tab
        // kinds.
        if (kind == WishKind::other) return;
        using V3 = KOZStatistics::click::OfferlistV3;
        KOZStatistics::click(
            KOZStatistics::click::offerlistV3{V3(V3::addToWishlist{std::string(QxChannel::OFFER_LIST), offer->ID()})})
            .post();
    };
}

std::shared_ptr<TableViewCellModel> KOZOfferListV3ViewController::landmarkRow(
    const std::vector<std::shared_ptr<KOZLandmarkProtocol>>& landmarks) {
    std::string name;
    if (viewModel) {
        // Names are tried in order: the query's city, the answer's city when that one has no name,
        // then the country by the same rule. A city known only by its key, with "오사카" in the
        // answer, gives the title "오사카의 관광 명소".
        auto [country, city] = viewModel->getCountryCity();
        // A place opened from a link knows only its keys: the answer's
        // place names it then.
        auto parent = viewModel->offersParent;
        if (city && (!city->name() || city->name()->empty()) && parent && parent->city()) city = parent->city();
        if (country && country->name().empty() && parent && parent->country()) country = parent->country();
        if (city && city->name() && !city->name()->empty()) name = *city->name();
        else if (country) name = country->name();
    }
    auto weak = weakSelf();
    auto touch = [weak](const std::shared_ptr<KOZLandmarkProtocol>& landmark) {
        if (!landmark) return;
        KOZStatistics2::Event::make
            .select_landmark(kOfferListPageLandmarkScreen, kOfferListPageTotal, landmark->keyName())
            .post();
        auto self = weak.lock();
        std::optional<std::string> countryKey, cityKey;
        if (self && self->viewModel) {
            // This handler leads to openLandmark, so the route opens before the click event
            // further down is posted.
            if (self->viewModel->selectLandmarkHandler) self->viewModel->selectLandmarkHandler(landmark);
            auto [country, city] = self->viewModel->getCountryCity();
            if (country) countryKey = country->keyName();
            if (city) cityKey = city->keyName();
        }
        KOZStatistics::event(KOZStatistics::event::clickLandmark{std::string(QxChannel::OFFER_LIST), landmark->id(),
                                                                 countryKey, cityKey})
            .post();
    };
    auto more = [weak] {
        // Posted before any test, so the tap is counted even when no landmark screen can open.
        KOZStatistics2::Event::make.click_morelandmark(kOfferListPageLandmarkScreen).post();
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        const auto* tab = self->viewModel->listType().as<OfferListType::offerListTab>();
        auto country = tab ? std::dynamic_pointer_cast<KOZCountry>(tab->country) : nullptr;
        auto navigation = self->navigationController();
        const auto& factory = KOZOfferListScreens::shared().makeLandmarks;
        // The country is required and the city may be null. A non-null country also proves that
        // tab is not null, which is why tab is used below without its own test.
        if (!country || !navigation || !factory) return;
        if (auto screen = factory(country, std::dynamic_pointer_cast<KOZCity>(tab->city)))
            navigation->pushViewController(screen, true);
    };
    return std::make_shared<KOZOfferListHorizontalCollectionTableViewCellModel>(name + "의 관광 명소", landmarks, true,
                                                                               touch, more);
}

void KOZOfferListV3ViewController::updateContents(
    const std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>>& offerList,
    const std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>>& banners,
    const std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>>& categories,
    const std::optional<std::vector<std::shared_ptr<KOZLandmarkProtocol>>>& landmarks) {
    (void)banners;
    auto bannerSection = section(Section::banner);
    auto contents = section(Section::contents);
    auto moreSection = section(Section::more);
    if (!viewModel || !bannerSection || !contents || !moreSection) return;

    // A first page replaces all the rows, while a later page appends to them; the clearing below
    // depends on this alone.
    const bool firstPage = viewModel->isFirstPageAnswer();
    const bool hasOffers = offerList && !offerList->empty();

    if (firstPage) {
        if (viewModel->updateNavigationBarHandler) viewModel->updateNavigationBarHandler();
        bannerSection->removeAll();
        contents->removeAll();
        moreSection->removeAll();
        // The theme banner needs offers beneath it, so an empty theme list has no banner row.
        if (const auto* theme = viewModel->listType().as<OfferListType::themeOfferList>(); theme && hasOffers)
            bannerSection->append(std::make_shared<KOZProductTopBannerTableViewCellModel>(theme->theme));
    }

    // An answer without categories stores an empty list, so those of an earlier answer do not
    // remain. It is stored before the theme's header menu is updated.
    viewModel->categories = categories.value_or(std::vector<std::shared_ptr<KOZClassificationProtocol>>{});
    if (viewModel->listType().is<OfferListType::themeOfferList>()) updateThemeHeaderMenuCell();

    const bool hasLandmarks = landmarks && !landmarks->empty();
    // Choosing a category turns the landmark strip off: only a tab list without one shows it.
    auto tabWithoutCategory = [this] {
        return viewModel->listType().is<OfferListType::offerListTab>() &&
               !offerListPageClassification(*viewModel->parameter(), OfferListGet::category);
    };
    // A list shows its landmark strip once, however its pages fell.
    auto landmarkShown = [&contents] {
        // Looks through the rows instead of keeping a flag, so clearing the contents for a new
        // first page also resets the answer.
        for (const auto& item : contents->items)
            if (std::dynamic_pointer_cast<KOZOfferListHorizontalCollectionTableViewCellModel>(item)) return true;
        return false;
    };
    auto offerRow = [](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool bottomLine,
                       KOZCountryCityOfferTableViewCellModel::WishActionHandler wish) {
        return std::make_shared<KOZCountryCityOfferTableViewCellModel>(
            OfferList::OfferAttributes(std::dynamic_pointer_cast<KOZOffer>(offer)),
            KOZCountryCityOfferTableViewCellModel::ViewType::offerList(true), std::move(wish), bottomLine);
    };

    for (const auto& offer : offerList.value_or(std::vector<std::shared_ptr<KOZOfferLeastProtocol>>{})) {
        // Read again for each offer because the loop adds rows as it goes, and rows from earlier
        // pages count too. With landmarks and six offers, the first four take rows 0 to 3, the
        // strip takes row 4, and the last two take rows 5 and 6.
        const auto count = static_cast<int>(contents->items.size());
        const bool landmarkDue = hasLandmarks && !landmarkShown();
        if (tabWithoutCategory()) {
            if (count == kOfferListPageLandmarkRowPosition && landmarkDue) {
                contents->append(landmarkRow(*landmarks));
                contents->append(offerRow(offer, true, wishHandler(WishKind::afterLandmark)));
            } else {
                // The offer at row 3 loses its bottom line when the strip will follow it.
                const bool beforeLandmark = count == kOfferListPageLandmarkRowPosition - 1 && landmarkDue;
                contents->append(offerRow(offer, !beforeLandmark, wishHandler(WishKind::tab)));
            }
        } else {
            contents->append(offerRow(offer, true, wishHandler(WishKind::other)));
        }
    }

    const std::size_t offerCount = offerList ? offerList->size() : 0;
    // The loop places the strip only when a fifth offer arrives, so a first page of four or fewer
    // gets it here, at the end: two offers put it at row 2, and exactly four put it at row 4.
    if (firstPage && tabWithoutCategory() && hasLandmarks && offerCount <= 4 && !landmarkShown())
        contents->append(landmarkRow(*landmarks));

    // Runs on every page after the offers are in place, so the last row matches the current paging
    // state before the reload.
    updateMoreRow();

    if (dataSource) dataSource->reloadData();
}

// ---- table delegate

std::optional<CGFloat> KOZOfferListV3ViewController::heightForRowAt(UITableView& table, const IndexPath& indexPath) {
    (void)table;
    // The banner keeps the proportion 187 to 375 at any width: 375 points wide gives 187 high, and
    // 750 gives 374.
    if (indexPath.section == static_cast<int>(Section::banner)) return 187 * SCREEN_WIDTH() / 375;
    return UITableViewAutomaticDimension;
}

void KOZOfferListV3ViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (indexPath.section != static_cast<int>(Section::contents) || !dataSource || !viewModel) return;
    // The landmark strip also sits in the contents section; the cast gives null for it, so a tap
    // on that row goes no further.
    auto row = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(dataSource->item(indexPath));
    if (!row || !row->attributes.offer) return;
    const auto& offer = row->attributes.offer;
    KOZStatistics::click(KOZStatistics::click::offer{offer, KOZStatistics::click::Channel::Case::list}).post();
    // Two categories are reported: the one chosen for the list, or "total" without one, and the
    // offer's own code.
    auto category = offerListPageClassification(*viewModel->parameter(), OfferListGet::category);
    KOZStatistics2::Event::make
        .select_offer(screenName, category ? category->code() : std::string(kOfferListPageTotal), offer->ID(),
                      offerListPageCategoryCode(*offer), offer->type())
        .post();
    // Comes last, so both selection events are posted before the page moves on to the offer.
    push(*offer);
}
