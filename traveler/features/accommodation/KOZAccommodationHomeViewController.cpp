/*
 * Builds the home's table and strip, then links a view model, which fills the table, with a header
 * view, which takes the search conditions. Loading runs in a circle: a request changes the view
 * model's state, its handler calls setState, and that refreshes the loader row, the strip and the
 * cover. A change of tab or a new appearance can send the request again through the failure view.
 * The order matters: loadView sets the table, initialize makes the view model and then the header
 * on it, and the first request goes out last, when the handlers are in place.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIScrollViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderViewModel.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeBookingInfoTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeSixCityButtonTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationLoaderTableViewCell.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThingsTodoCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZPlaceCarousels.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHomeSectionRows.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

using HomeTab = KOZAccommodationHomeViewModel::TabInfo;

// The strip's height without the status bar, equal to that of its 44-point buttons; viewDidLoad
// adds the status bar's height to it.
constexpr CGFloat kStripBaseHeight = 44;

// The partner's page of a hotel or a search, in the in-app web view; only a
// web address opens.
void presentPartnerPage(const std::string& address, std::string title) {
    // An address of another kind is dropped without a message, so a tap on such a hotel does
    // nothing.
    if (!ext::isWebAddress(address)) return;
    navigator().present(KOZWebLink(WebViewType::customUrl{address, std::move(title)}));
}

}  // namespace

KOZAccommodationHomeViewController::KOZAccommodationHomeViewController()
    : KOZCoverViewController(std::string("KOZAccommodationHomeViewController")) {
    // Made here and not with the view, because setTableView and viewWillAppear use it without a
    // null check.
    loadFailureView_ = KOZLoadFailureView::make("accommodationHome.loadFailure");
}

KOZAccommodationHomeViewController::~KOZAccommodationHomeViewController() = default;

// The controller owns the view model and the header, and they own the handlers given to them. A
// handler holding a shared pointer back would close a cycle and keep the screen alive after it is
// left, so handlers capture this weak one and lock it when they run.
std::weak_ptr<KOZAccommodationHomeViewController> KOZAccommodationHomeViewController::weakSelf() {
    return std::static_pointer_cast<KOZAccommodationHomeViewController>(sharedController());
}

// ---- interface

void KOZAccommodationHomeViewController::loadView() {
    // What the interface file holds: the table over the whole screen and the
    // navigation strip with its two buttons lying over the table's top.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    const CGFloat width = root->bounds().size.width;
    auto table = std::make_shared<UITableView>(root->bounds());
    table->setAccessibilityIdentifier("accommodation.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(table);
    auto strip = std::make_shared<UIView>(CGRect{0, 0, width, kStripBaseHeight});
    strip->setBackgroundColor(ColorName::white.color());
    // Starts invisible over the cover; the scroll handling fades it in.
    strip->setAlpha(0);
    root->addSubview(strip);
    // Placed by constraints, so its height grows by the status bar's as the
    // screen loads (its frame would hold it at the base height).
    pinConstraint(strip, NSLayoutAttribute::top, root, NSLayoutAttribute::top);
    pinConstraint(strip, NSLayoutAttribute::left, root, NSLayoutAttribute::left);
    pinConstraint(root, NSLayoutAttribute::right, strip, NSLayoutAttribute::right);
    // Kept in a member so that viewDidLoad can raise the constant once the status bar's height is
    // to be added.
    navigationViewHeightConstraint = sizeConstraint(strip, NSLayoutAttribute::height, kStripBaseHeight);
    // The strip grows by the status bar above its buttons: they keep to its
    // bottom. The back button shows its picture, as the place page's does;
    // the right one has nothing to do here and takes no finger.
    auto left = std::make_shared<UIButton>(CGRect{0, 0, 44, 44});
    left->setAccessibilityIdentifier("accommodation.strip.left");
    left->setImage(UIImage::named("ic_back_black"), UIControlState::normal);
    // Only the top margin gives way. When the strip grows from 44 to 64 points under a 20-point
    // status bar, the button moves from y 0 to y 20 and keeps its size.
    left->setAutoresizingMask(UIViewAutoresizingMask::flexibleTopMargin);
    auto weak = weakSelf();
    left->addTarget(
        [weak](UIControl& sender) {
            auto self = weak.lock();
            auto* button = dynamic_cast<UIButton*>(&sender);
            if (self && button) self->navigationViewLeftButtonAction(*button);
        },
        UIControlEvents::touchUpInside);
    strip->addSubview(left);
    auto right = std::make_shared<UIButton>(CGRect{width - 44, 0, 44, 44});
    right->setAccessibilityIdentifier("accommodation.strip.right");
    // The left margin gives way too, which holds the button to the right edge: in a strip widened
    // from 375 to 414 points its x goes from 331 to 370.
    right->setAutoresizingMask(UIViewAutoresizingMask::flexibleTopMargin | UIViewAutoresizingMask::flexibleLeftMargin);
    right->setEnabled(false);
    strip->addSubview(right);
    setView(root);
    // These three members are weak; the view tree under the root keeps the strip and its buttons
    // alive, so code that uses them later must lock them first.
    navigationView = strip;
    navigationViewLeftButton = left;
    navigationViewRightButton = right;
    // Goes through the setter and not straight to the field, since the setter also registers the
    // cells and attaches the failure view.
    setTableView(table);
}

void KOZAccommodationHomeViewController::setTableView(std::shared_ptr<UITableView> table) {
    tableView_ = std::move(table);
    // A null table clears the field and leaves nothing registered or attached.
    if (!tableView_) return;
    registerCells(*tableView_);
    auto again = weakSelf();
    // The action given here is what a retry runs. It checks the view model because the table is
    // set in loadView, before viewDidLoad makes the view model.
    loadFailureView_->attach(tableView_, [again] {
        auto self = again.lock();
        if (self && self->viewModel) self->viewModel->requestAccommodationHome(false);
    });
}

// A row type the view model puts in the table has to be registered here, or by
// registerHomeSectionRows at the end, before a cell of it is dequeued.
void KOZAccommodationHomeViewController::registerCells(UITableView& table) {
    ext::register_<KOZCountryCityLoaderTableViewCell>(table);
    ext::register_<KOZAccommodationHomeBannerTableViewCell>(table);
    ext::register_<KOZAccommodationHomeSixCityButtonTableViewCell>(table);
    ext::register_<KOZHotelCollectionViewCellLoaderTableViewCell>(table);
    ext::register_<KOZOfferCollectionViewCellLoaderTableViewCell>(table);
    ext::register_<KOZAccommodationLoaderTableViewCell>(table);
    ext::register_<KOZAccommodationHomeBookingInfoTableViewCell>(table);
    ext::register_<KOZBaseCollectionViewTableViewCell, KOZSmallHotelsType1CollectionViewCellModel>(table);
    // The shared rows take this controller as the table's delegate, which it is through its second
    // base class; the dynamic cast finds that part of the object and shares its ownership.
    registerHomeSectionRows(table, std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
}

// ---- life cycle

void KOZAccommodationHomeViewController::viewDidLoad() {
    KOZCoverViewController::viewDidLoad();
    // Has to come before the lines below: coverView returns the header made here, and the request
    // at the end uses the view model without a null check.
    initialize();
    bgView->setBackgroundColor(ColorName::clear.color());
    showCover(headerHeight);
    // Adds to the present constant, so it must run once per loaded view: 44 becomes 64 with a
    // 20-point status bar, and a second run would make it 84.
    if (auto height = navigationViewHeightConstraint.lock()) height->setConstant(height->constant() + statusBarHeight());
    // Stops the system from adding its own bar inset to the table, which would shift the content
    // offset that the strip's threshold is compared with.
    automaticallyAdjustsScrollViewInsets = false;
    // Sent last, because the state changes it causes reach the screen through handlers that
    // initialize has just installed.
    viewModel->requestAccommodationHome(false);
}

void KOZAccommodationHomeViewController::initialize() {
    updateNavigation(std::optional<std::string>(""));
    // Comes before the header: installing the header's tab handler calls tabSelected at once, and
    // without a view model the restored tab would be recorded for statistics but not stored.
    initializeViewModel();
    initializeHeaderView();
    // The inset is read, changed and written back so that its top stays as found; the 40 points
    // leave room under the last row.
    auto inset = tableView_->contentInset();
    inset.bottom = 40;
    inset.left = 0;
    inset.right = 0;
    tableView_->setContentInset(inset);
}

void KOZAccommodationHomeViewController::initializeViewModel() {
    // Takes the table made in loadView, so the view has to be loaded by now.
    viewModel = KOZAccommodationHomeViewModel::make(KOZAccommodationHomeViewParam{}, tableView_);
    auto weak = weakSelf();
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        auto self = weak.lock();
        if (!self) return;
        // The state is applied first and the failure looked at second, and just for the loaded
        // state, when the view model has an answer to show or a failure to tell.
        self->setState(state);
        if (state == RequestState::loaded) self->showLoadFailure();
    };
    viewModel->updateHeaderView = [weak](std::optional<KOZAccommodationHomeViewModel::Banners> hotelCovers,
                                         std::optional<KOZAccommodationHomeViewModel::Banners> lodgingCovers,
                                         KOZAccommodationHomeViewModel::Cities cities) {
        auto self = weak.lock();
        if (self && self->headerView)
            self->headerView->updateHeaderView(std::move(hotelCovers), std::move(lodgingCovers), std::move(cities));
    };
    viewModel->pushOfferDetailHandler = [](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
        if (offer) navigator().push(*offer);
    };
    viewModel->pushHotelDetailHandler = [weak](const std::shared_ptr<KOZHotelProtocol>& hotel) {
        // A hotel without a link opens nothing; the check also covers the dereference further
        // down.
        if (!hotel || !hotel->linkUrl()) return;
        auto self = weak.lock();
        // The city is read at the time of the tap, so the title follows the city selected then.
        // With a city named 제주 it reads "제주 호텔 예약"; without a city or a name it is just "호텔 예약".
        const auto city = self && self->viewModel ? self->viewModel->selectedPopularCityForHotel : nullptr;
        const auto name = city ? city->name() : std::nullopt;
        presentPartnerPage(*hotel->linkUrl(), name ? *name + " 호텔 예약" : std::string("호텔 예약"));
    };
    viewModel->selectKoreanLodgeHandler = [weak](const std::shared_ptr<KOZCityProtocol>& city) {
        auto self = weak.lock();
        if (!self || !city) return;
        // The list wants a country as well, so one is built from the key and name the city
        // carries. A city of another concrete type casts to null, and the list then opens for the
        // country alone.
        self->showKoreanLodgeVC(KOZCountry::make(city->countryKeyName(), city->countryName()),
                                std::dynamic_pointer_cast<KOZCity>(city));
    };
}

void KOZAccommodationHomeViewController::initializeHeaderView() {
    headerView = KOZAccommodationHomeHeaderView::make(CGRect{0, 0, tableView_->bounds().size.width, headerHeight});
    auto parallax = std::make_shared<ParallaxHeader>();
    parallax->setView(headerView);
    parallax->mode = ParallaxHeaderMode::fill;
    // Attached with no height; viewDidLoad calls showCover with the full 388 points after
    // initialize returns.
    parallax->setHeight(0);
    parallax->attach(tableView_);
    auto weak = weakSelf();
    headerView->leftButtonActionHandler = [weak] {
        if (auto self = weak.lock()) self->leftButtonAction();
    };
    headerView->rightButtonActionHandler = [weak] {
        if (auto self = weak.lock()) self->rightButtonAction();
    };
    headerView->hotelSearchButtonHandler = [weak] {
        if (auto self = weak.lock()) self->showSearch();
    };
    headerView->hotelCalendarButtonHandler = [weak] {
        if (auto self = weak.lock()) self->showReservationLodgeCalendarView();
    };
    headerView->hotelPeopleRoomButtonHandler = [weak] {
        if (auto self = weak.lock()) self->showSelectAccommodationPeopleRoomCountView();
    };
    // Captures nothing, since opening the page needs neither the controller nor its state.
    headerView->hotelConfirmButtonHandler = [](const std::string& address) { presentPartnerPage(address, "호텔 예약"); };
    headerView->koreanLodgeConfirmButtonHandler = [weak] {
        if (auto self = weak.lock()) self->showSelectRegion();
    };
    headerView->koreanLodgeCityButtonHandler = [weak](const std::shared_ptr<KOZCountry>& country,
                                                      const std::shared_ptr<KOZCity>& city) {
        // Posted before the weak pointer is tried, so the choice is counted even when the screen
        // has gone. A missing country or city is recorded as an empty key.
        KOZStatistics2::EventBuilder::select_region(KOZStatistics2::Screen::accommodation_lodgemain.identifier(),
                                                    StatPropertyValue::lodge_main,
                                                    country ? country->keyName() : std::string(),
                                                    city ? city->keyName() : std::string())
            .post();
        if (auto self = weak.lock()) self->showKoreanLodgeVC(country, city);
    };
    // Installing the tab handler reports the tab the header restored.
    headerView->setTabSelectedHandler([weak](HomeTab tab) {
        if (auto self = weak.lock()) self->tabSelected(tab);
    });
    parallax->delegate = std::static_pointer_cast<ParallaxHeaderDelegate>(weak.lock());
}

std::shared_ptr<UIView> KOZAccommodationHomeViewController::coverView() const { return headerView; }

// Without a table there is nothing to resize, so an early call is ignored.
void KOZAccommodationHomeViewController::setCoverHeight(CGFloat height) {
    if (tableView_) ext::setParallaxHeaderHeight(*tableView_, height);
}

void KOZAccommodationHomeViewController::viewWillAppear(bool animated) {
    KOZCoverViewController::viewWillAppear(animated);
    hideNavigationBarOverCover();
    // viewWillDisappear has put the default status bar back, so the strip is worked out again from
    // the table's present offset.
    updateNavigationView();
    tableView_->reloadData();
    (void)loadFailureView_->retry();
}

void KOZAccommodationHomeViewController::showLoadFailure() {
    if (!loadFailureView_ || !viewModel) return;
    // The second argument is true while the view model holds no home. If a load fails with an
    // earlier home still held, it is false.
    loadFailureView_->update(viewModel->loadFailure(), !viewModel->accommodationHome);
}

void KOZAccommodationHomeViewController::viewDidAppear(bool animated) {
    KOZCoverViewController::viewDidAppear(animated);
    // Records the visit under the header's current tab, so coming back from a pushed page counts
    // as a new view of that tab.
    if (headerView) postScreen(headerView->currentTabIndex);
}

void KOZAccommodationHomeViewController::viewWillDisappear(bool animated) {
    KOZCoverViewController::viewWillDisappear(animated);
    // The bar's look was fitted to this cover, so it is reset before the next screen shows.
    setDefaultStatusBar(false);
}

// The strip's button and the header's left button end in the same action, so both behave alike.
void KOZAccommodationHomeViewController::navigationViewLeftButtonAction(UIButton&) { leftButtonAction(); }

// ---- tabs, state and the strip

void KOZAccommodationHomeViewController::tabSelected(HomeTab tab) {
    if (viewModel) {
        // Stored before the retry or the update, so whichever of them runs finds the new tab.
        viewModel->currentTabIndex = tab;
        // Both tabs come from the one load: while it failed, the tab asks
        // for it again rather than show a tab of nothing.
        const bool asked = loadFailureView_ && loadFailureView_->retry();
        if (!asked) viewModel->updateData();
    }
    // Runs whether or not a load was asked for, so a tab opened after a failure is recorded too.
    postScreen(tab);
}

void KOZAccommodationHomeViewController::postScreen(HomeTab tab) {
    // The record goes out first, so it carries the previous screen's name.
    if (tab == HomeTab::accommodation) {
        KOZStatistics2::Screen::make.accommodation_hotelmain().post();
        ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::accommodation_hotelmain.identifier()));
    } else {
        KOZStatistics2::Screen::make.accommodation_lodgemain().post();
        ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::accommodation_lodgemain.identifier()));
    }
}

void KOZAccommodationHomeViewController::setState(RequestState state) {
    // Must be stored before the calls below: updateNavigationView reads it and returns early while
    // it says loading.
    state_ = state;
    if (state == RequestState::isLoading) {
        if (viewModel) viewModel->addLoaderCell();
    } else {
        // Scrolling during the load left the strip untouched, so it is brought in line with the
        // offset as soon as loading ends.
        updateNavigationView();
    }
    updateHeaderView();
}

void KOZAccommodationHomeViewController::updateHeaderView() {
    showCover(headerHeight);
}

void KOZAccommodationHomeViewController::updateNavigationView() {
    // While the loader row stands in for the content the offset says nothing useful about the
    // cover. The table is checked because this can run before one is set.
    if (state_ == RequestState::isLoading || !tableView_) return;
    const CGFloat y = tableView_->contentOffset().y;
    KOZLog("self.tableView.contentOffset.y : ", y);
    // Both values are content offsets. The threshold is negative because the header lies above the
    // rows, whose top is at y 0.
    followCoverScroll(y, navigationOffset);
}

// ---- table

std::optional<CGFloat> KOZAccommodationHomeViewController::heightForRowAt(UITableView&, const IndexPath&) {
    // Rows take their height from their own constraints, so a cell registered here must be
    // constrained from top to bottom.
    return UITableViewAutomaticDimension;
}

void KOZAccommodationHomeViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    // Rows handle their own taps.
    table.deselectRow(indexPath, true);
}

// Runs for each scroll step, so what it calls should stay cheap.
void KOZAccommodationHomeViewController::scrollViewDidScroll(UIScrollView&) { updateNavigationView(); }

// Left empty because the strip already follows the table through scrollViewDidScroll.
void KOZAccommodationHomeViewController::parallaxHeaderDidScroll(ParallaxHeader&) {}
