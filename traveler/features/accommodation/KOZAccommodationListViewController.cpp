/*
 * Runs the accommodation list screen: it builds the views, creates the view model, and turns
 * loading states, taps and drags into changes on screen, navigation and analytics. `loadView` has
 * to come first because it makes the collection view that `initialize` and the view model need;
 * `viewDidLoad` then wires the callbacks and sends the first request. Results come back through
 * `setState`, which settles the indicators and chooses between list, no-data view and failure
 * view. The layout and tap methods look up the item model at an index path and decide by its type.
 */
#include "traveler/features/accommodation/KOZAccommodationListViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

// Serves as side margin, gap between the two columns and space above the tiles. The tile width
// subtracts it three times, so the insets and the spacing have to use the same value.
constexpr CGFloat kTileGap = 16;
// A fling faster than this (points per millisecond, towards the list's end)
// hides the navigation bar.
constexpr CGFloat kHideBarVelocity = 0.5;

std::string listScreen() { return std::string(KOZStatistics2::Screen::offerlist_accommodation.identifier()); }

}  // namespace

KOZAccommodationListViewController::KOZAccommodationListViewController()
    : KOZViewController(std::string("KOZAccommodationListViewController")),
      refreshControl_(std::make_shared<UIRefreshControl>()) {
    // Made here rather than in `loadView`, because `setupCollectionView` attaches it to the list
    // as soon as that exists.
    loadFailureView = KOZLoadFailureView::make("accommodationList.loadFailure");
}

KOZAccommodationListViewController::~KOZAccommodationListViewController() = default;

// Callbacks take this weak pointer and lock it when they run, so a late answer or tap finds null
// instead of keeping a closed screen alive.
std::weak_ptr<KOZAccommodationListViewController> KOZAccommodationListViewController::weakSelf() {
    return std::static_pointer_cast<KOZAccommodationListViewController>(sharedController());
}

// ---- life cycle

void KOZAccommodationListViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto collection = std::make_shared<UICollectionView>(root->bounds(), std::make_shared<UICollectionViewFlowLayout>());
    addFilling(root, collection);
    // The no-data view lies over the list, which it covers only when empty.
    auto empty = KOZNoDataEmptyView::make(root->bounds());
    addFilling(root, empty);
    setView(root);
    // `emptyView` is a weak pointer: the root view owns the no-data view once it is added, so each
    // use has to lock it and allow for null.
    emptyView = empty;
    setupCollectionView(collection);
}

void KOZAccommodationListViewController::setupCollectionView(const std::shared_ptr<UICollectionView>& collection) {
    collectionView = collection;
    std::weak_ptr<KOZAccommodationListViewController> again = weakSelf();
    // The screen owns the failure view and the failure view gets this closure, so a strong capture
    // could keep both alive in a cycle.
    loadFailureView->attach(collection, [again] {
        if (auto self = again.lock()) self->refresh();
    });
    collection->isScrollEnabled = true;
    collection->setCollectionViewLayout(std::make_shared<UICollectionViewFlowLayout>());
    collection->setDelegate(std::static_pointer_cast<UICollectionViewDelegateFlowLayout>(weakSelf().lock()));
    // One registration for each cell kind the section builders use. A new kind needs a line here
    // and also a size in `sizeForItemAt`, which otherwise gives it zero by zero.
    ext::register_<KOZFullLabelCollectionViewCell>(*collection);
    ext::register_<KOZSmallProductCollectionViewCell>(*collection);
    ext::register_<KOZAccommodationBannerCollectionViewCell>(*collection);
    ext::register_<KOZFullButtonCollectionViewCell>(*collection);
}

// The order matters: `initialize` makes the view model, the no-data view gets its button and is
// hidden, and only then does the request go out. Any state change the request causes thus finds
// its handler and views ready.
void KOZAccommodationListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    initialize();
    auto weak = weakSelf();
    if (auto empty = emptyView.lock()) {
        empty->updateView(KOZNoDataEmptyView::ViewType::accommodationlistNoData, -1.0F, [weak] {
            if (auto self = weak.lock()) self->refresh();
        });
        // Stays hidden until a load has finished, so the traveller is not told the list is empty
        // while the first answer is still on its way.
        empty->setHidden(true);
    }
    if (viewModel) viewModel->requestAccommodation(false, false);
}

// Needs `collectionView`, so it can run only after `loadView`. It adds a target and a subview on
// each call and is meant for a single call per view.
void KOZAccommodationListViewController::initialize() {
    updateNavigation(std::optional<std::string>(""));
    initializeViewModel();
    auto weak = weakSelf();
    (void)refreshControl_->addTarget(
        [weak](UIControl&) {
            // The screen owns the refresh control, which holds this closure. The weak capture
            // keeps that from becoming a cycle.
            if (auto self = weak.lock()) self->refresh();
        },
        UIControlEvents::valueChanged);
    collectionView->addSubview(refreshControl_);
    // Leaves 24 points of free scroll space below the last row.
    collectionView->setContentInset(UIEdgeInsets{0, 0, 24, 0});
}

void KOZAccommodationListViewController::initializeViewModel() {
    // Leaving here keeps `viewModel` null, which is why the request, layout and tap methods test
    // it before use.
    if (!viewParam || !collectionView) return;
    viewModel = KOZAccommodationListViewModel::make(*viewParam, collectionView);
    auto weak = weakSelf();
    // All three handlers are set before `viewDidLoad` sends the first request, so no state change
    // or button tap from its answer is lost.
    viewModel->updateStateHandlerBlock = [weak](RequestState newState) {
        if (auto self = weak.lock()) self->setState(newState);
    };
    // Uses the global navigator and not the screen, so it captures nothing. The variant has a
    // single alternative, which makes std::get certain to match; adding another kind of request
    // means branching here first.
    viewModel->presentHandler = [](const Handler::Present& request) {
        const auto& more = std::get<Handler::Present::moreHotels>(request.value);
        auto city = more.parent ? more.parent->city() : nullptr;
        const std::string cityKey = city ? city->keyName() : std::string();
        const std::string cityName = city ? city->name().value_or("") : std::string();
        using Click = KOZStatistics::click;
        // Posted before the address test below, so the click counts even if no page is opened.
        Click(Click::offerlistV3{
                  Click::OfferlistV3(Click::OfferlistV3::clickHotelsOfCity{std::string(QxChannel::OFFER_LIST), cityKey})})
            .post();
        // The partner's address comes from the answer.
        if (!ext::isWebAddress(more.url)) return;
        navigator().present(KOZWebLink(WebViewType::customUrl{more.url, cityName + " 호텔 예약"}));
    };
    viewModel->pushHandler = [weak](const Handler::Push& request) {
        // As with Present, std::get relies on moreLodging being the only alternative.
        const auto& more = std::get<Handler::Push::moreLodging>(request.value);
        auto lodges = std::make_shared<KOZKoreanLodgeViewController>();
        lodges->hidesBottomBarWhenPushed = true;
        // Country and city are filled in before the push, so the new screen has its place by the
        // time it is shown.
        lodges->viewParam = KOZKoreanLodgeViewParam{more.country, more.city, std::nullopt};
        auto self = weak.lock();
        // If the screen is gone or is not inside a navigation controller, nothing is pushed and
        // the new controller is released on return.
        auto navigation = self ? self->navigationController() : nullptr;
        if (navigation) navigation->pushViewController(lodges, true);
    };
}

// Runs at each appearance, so the list is redrawn and the failure view gets its chance to retry
// whenever the traveller comes back, not only after the first load.
void KOZAccommodationListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = true, .background = ColorName::clear.color()});
    collectionView->reloadData();
    (void)loadFailureView->retry();
}

// ---- state

void KOZAccommodationListViewController::setState(RequestState state) {
    // Stored before anything else, so a callback that runs further down, such as
    // `requestCompleteHandler`, already reads the new value from `state()`.
    state_ = state;
    switch (state) {
        // Stops both indicators but leaves the no-data and failure views alone and does not call
        // `requestCompleteHandler`.
        case RequestState::notLoaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            break;
        // The refresh control is not stopped here, so after a pull it keeps turning until one of
        // the other two states arrives.
        case RequestState::isLoading:
            startIndicator(0);
            break;
        case RequestState::loaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            // Comes before the completion handler, so a container that reacts to the place finds
            // the list, no-data or failure view already settled. Failures are examined in this
            // call too, so "loaded" means the request ended, not that it succeeded.
            updateEmptyView();
            if (requestCompleteHandler && viewModel) requestCompleteHandler(viewModel->country, viewModel->city);
            break;
    }
}

void KOZAccommodationListViewController::updateEmptyView() {
    auto empty = emptyView.lock();
    if (!empty || !viewModel) return;
    // Counts items, not sections: a banner section without a banner adds nothing, and a list with
    // no sections at all leaves this true.
    bool nothing = true;
    for (const auto& section : viewModel->dataSource->sections()) nothing = nothing && section->items.empty();
    // A failure leaves what was listed; with nothing listed it says why,
    // never that the list is empty.
    const auto& failure = viewModel->loadFailure();
    // With a failure and an empty list the failure view replaces the no-data view. With a failure
    // and items still listed, both views stay as they were and the old items remain.
    if (failure) {
        if (nothing) {
            empty->setHidden(true);
            if (loadFailureView) loadFailureView->show(*failure);
        }
        return;
    }
    // Reached only without a failure, so a message left from an earlier attempt is removed before
    // the no-data view is shown or hidden.
    if (loadFailureView) loadFailureView->hide();
    empty->setHidden(!nothing);
}

void KOZAccommodationListViewController::refresh() {
    // Passes true where the first load passes false. The request takes no place, which is why
    // `update` stores country and city on the view model before it calls this.
    if (viewModel) viewModel->requestAccommodation(true, false);
}

void KOZAccommodationListViewController::update(const std::shared_ptr<KOZCountry>& country,
                                                const std::shared_ptr<KOZCity>& city) {
    if (!viewModel) {
        // The new parameter replaces the old one whole, so an extra `parameter` map set earlier is
        // dropped. No request is sent here; `viewDidLoad` does that once the view model exists.
        viewParam = KOZAccommodationListViewParam{country, city, std::nullopt};
        return;
    }
    viewModel->country = country;
    viewModel->city = city;
    refresh();
}

// ---- layout

std::optional<CGSize> KOZAccommodationListViewController::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                        const IndexPath& indexPath) {
    const CGFloat width = SCREEN_WIDTH();
    // Three gaps are two margins and the space between the columns. On a 375 point screen a tile
    // is (375 - 48) / 2 = 163.5 wide, and 16 + 163.5 + 16 + 163.5 + 16 fills the row exactly.
    const CGFloat tileWidth = (width - kTileGap - kTileGap - kTileGap) / 2;
    // Without a view model the item is null; each cast below then gives null as well and the size
    // falls through to zero.
    auto item = viewModel && viewModel->dataSource ? viewModel->dataSource->item(indexPath) : nullptr;
    if (std::dynamic_pointer_cast<KOZFullLabelCollectionViewCellModel>(item)) return CGSize{width, 64};
    // Keeps the banner at 375 to 80: a 390 point screen gives 390 * 80 / 375 = 83.2 points of
    // height.
    if (std::dynamic_pointer_cast<KOZAccommodationBannerCollectionViewCellModel>(item))
        return CGSize{width, width * 80 / 375};
    // Hotel and guesthouse tiles differ in height, but a tiles section holds only one of the two
    // kinds, so the rows within it stay even.
    if (std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellHotelModel>(item)) return CGSize{tileWidth, 186};
    if (std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(item)) return CGSize{tileWidth, 212};
    if (std::dynamic_pointer_cast<KOZFullButtonCollectionViewCellModel>(item)) return CGSize{width, 48};
    return CGSize{0, 0};
}

std::optional<UIEdgeInsets> KOZAccommodationListViewController::insetForSectionAt(UICollectionView&,
                                                                                  UICollectionViewLayout&, int section) {
    // The first item stands for the whole section, since the builders put a single kind in each. A
    // section without items gets no insets and so takes up no space.
    auto item = viewModel && viewModel->dataSource ? viewModel->dataSource->item(IndexPath(0, section)) : nullptr;
    if (std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellHotelModel>(item) ||
        std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(item))
        return UIEdgeInsets{kTileGap, kTileGap, 0, kTileGap};
    // The tiles above have no bottom inset, so these 16 points are the whole gap between the last
    // tile row and the button.
    if (std::dynamic_pointer_cast<KOZFullButtonCollectionViewCellModel>(item)) return UIEdgeInsets{16, 0, 16, 0};
    return UIEdgeInsets{};
}

// Both blocks space their rows alike: a section takes the spacing of the
// kind its sort order names, the guesthouse block's (sorted after the
// hotels') included, so its two columns of tiles keep their gap.
std::optional<CGFloat> KOZAccommodationListViewController::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                         UICollectionViewLayout&,
                                                                                         int section) {
    if (!viewModel || !viewModel->dataSource) return 0;
    const auto& sections = viewModel->dataSource->sections();
    if (section < 0 || static_cast<std::size_t>(section) >= sections.size()) return 0;
    const int kinds = static_cast<int>(KOZAccommodationListViewModel::allSections.size());
    // With four kinds, sort order 6 in the guesthouse block gives 6 % 4 = 2, the same kind as sort
    // order 2 in the hotel block. The index cannot be used instead, because a block may leave out
    // its tiles section.
    auto known = KOZAccommodationListViewModel::section(sections[static_cast<std::size_t>(section)]->sortOrder % kinds);
    return known ? KOZAccommodationListViewModel::lineSpacing(*known) : 0;
}

// Two tiles side by side keep the same gap as their edges and rows.
std::optional<CGFloat> KOZAccommodationListViewController::minimumInteritemSpacingForSectionAt(UICollectionView&,
                                                                                              UICollectionViewLayout&,
                                                                                              int) {
    // On a 375 point screen two tiles and this gap take 343 points, just what the margins leave. A
    // larger value would push the second tile onto its own row.
    return kTileGap;
}

// ---- taps

void KOZAccommodationListViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    // Only tiles are handled. Titles, banners and more buttons match neither cast, so a tap does
    // nothing here; the more button has its own action in its model.
    if (!viewModel || !viewModel->dataSource) return;
    auto item = viewModel->dataSource->item(indexPath);
    if (auto hotel = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellHotelModel>(item)) {
        selectHotel(*hotel);
    } else if (auto lodging = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(item)) {
        selectLodging(*lodging);
    }
}

void KOZAccommodationListViewController::selectHotel(const KOZSmallProductCollectionViewCellHotelModel& tile) {
    auto hotel = tile.hotelRecord();
    // A tile without a hotel record also ends with no link, so the test below covers it and
    // `hotel` can be used unchecked afterwards. In the same way, having `cityName` proves that the
    // view model's city is set.
    auto link = hotel ? hotel->linkUrl() : std::nullopt;
    auto cityName = viewModel->city ? viewModel->city->name() : std::nullopt;
    // The partner's page opens in the in-app web view, titled after the
    // city: a hotel without a web address, or a page without a named city,
    // opens nothing.
    if (!link || !cityName || !ext::isWebAddress(*link)) return;
    // Comes after the test above, so only taps that open a page are counted. The country may be
    // missing and is then sent as an empty key.
    KOZStatistics2::EventBuilder::select_hotel(listScreen(), StatPropertyValue::popular_hotel, hotel->hotelID(),
                                               viewModel->country ? viewModel->country->keyName() : std::string(),
                                               viewModel->city->keyName())
        .post();
    navigator().present(KOZWebLink(WebViewType::customUrl{*link, *cityName + " 호텔 예약"}));
    using Click = KOZStatistics::click;
    Click(Click::offerlistV3{
              Click::OfferlistV3(Click::OfferlistV3::clickHotel{hotel->hotelID(), std::string(QxChannel::OFFER_LIST)})})
        .post();
}

// Both events are posted before the navigator opens the offer. An offer without a category is
// still opened, with an empty category code in the first event.
void KOZAccommodationListViewController::selectLodging(const KOZSmallProductCollectionViewCellOfferModel& tile) {
    auto offer = tile.offer();
    if (!offer) return;
    auto category = offer->categoryInfo();
    KOZStatistics2::EventBuilder::select_offer(listScreen(), StatPropertyValue::popular_lodge, offer->ID(),
                                               category ? category->code() : std::string(), offer->type())
        .post();
    KOZStatistics::event(KOZStatistics::event::clickLodging{std::string(QxChannel::OFFER_LIST), offer->ID()}).post();
    navigator().push(*offer);
}

// ---- navigation bar

void KOZAccommodationListViewController::scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint&) {
    // Strictly greater: 0.8 hides the bar, while 0.5, a slow drag or a fling back towards the top
    // (negative velocity) shows it again.
    const bool hide = velocity.y > kHideBarVelocity;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(hide, true);
    // Called even when there is no navigation controller and when the value has not changed, so a
    // container should accept the same state twice in a row.
    if (navigationBarHiddenHandler) navigationBarHiddenHandler(hide);
}
