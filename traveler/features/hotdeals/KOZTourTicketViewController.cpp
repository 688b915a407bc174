#include "traveler/features/hotdeals/KOZTourTicketViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/hotdeals/KOZLongBottomSearchHeaderView.h"
#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"
#include "traveler/features/hotdeals/KOZTourTicketViewModel.h"
#include "traveler/models/catalogue/KOZExperience.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/navigator/Navigator.h"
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
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHomeSectionRows.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

// The cover's full height, status bar included.
constexpr CGFloat kTourTicketCoverHeight = 274;
// Scrolled past this offset the compact navigation view shows.
constexpr CGFloat kTourTicketNavigationOffset = -176;
constexpr CGFloat kTourTicketNavigationBaseHeight = 44;

}  // namespace

KOZTourTicketViewController::KOZTourTicketViewController() : KOZCoverViewController(std::string("KOZTourTicketViewController")) {
    loadFailureView = KOZLoadFailureView::make("tourTicket.loadFailure");
}

KOZTourTicketViewController::~KOZTourTicketViewController() {
    if (wishObserver_) NotificationCenter::defaultCenter().removeObserver(wishObserver_);
}

void KOZTourTicketViewController::buildInterface() {
    // What the interface file holds: the table filling the screen under a
    // top constraint, and the compact navigation view with its two buttons.
    using A = NSLayoutAttribute;
    auto root = view();
    tableView = std::make_shared<UITableView>(root->bounds());
    tableView->setAccessibilityIdentifier("tourTicket.table");
    root->addSubview(tableView);
    std::weak_ptr<KOZTourTicketViewController> again =
        std::dynamic_pointer_cast<KOZTourTicketViewController>(sharedController());
    loadFailureView->attach(tableView, [again] {
        auto self = again.lock();
        if (self && self->viewModel) self->viewModel->requestExperiences(false);
    });
    tableViewConstraintTop = ext::pinToEdges(*tableView, *root).front();
    registerCells();

    navigationView = std::make_shared<UIView>(CGRect{0, 0, root->bounds().size.width, kTourTicketNavigationBaseHeight});
    navigationView->setBackgroundColor(ColorName::white.color());
    root->addSubview(navigationView);
    // Across the top, as tall as the status bar and 44 points under it once
    // the view has loaded; its buttons keep to those 44 points.
    pinConstraint(navigationView, A::top, root, A::top);
    pinConstraint(navigationView, A::left, root, A::left);
    pinConstraint(root, A::right, navigationView, A::right);
    navigationViewHeightConstraint = sizeConstraint(navigationView, A::height, kTourTicketNavigationBaseHeight);
    std::weak_ptr<KOZTourTicketViewController> weak =
        std::dynamic_pointer_cast<KOZTourTicketViewController>(sharedController());
    // The strip grows by the status bar above its buttons: they keep to its
    // bottom, each with its picture, as the place page's strip shows them.
    auto makeButton = [&](const CGRect& frame, std::string id, void (KOZTourTicketViewController::*action)(UIButton&)) {
        auto button = std::make_shared<UIButton>(frame);
        button->setAccessibilityIdentifier(std::move(id));
        button->setAutoresizingMask(UIViewAutoresizingMask::flexibleTopMargin |
                                    (frame.minX() > 0 ? UIViewAutoresizingMask::flexibleLeftMargin : 0));
        navigationView->addSubview(button);
        button->addTarget(
            [weak, action](UIControl& sender) {
                auto self = weak.lock();
                auto* pressed = dynamic_cast<UIButton*>(&sender);
                if (self && pressed) ((*self).*action)(*pressed);
            },
            UIControlEvents::touchUpInside);
        return button;
    };
    navigationViewLeftButton = makeButton(CGRect{0, 0, 44, 44}, "tourTicket.navigation.left",
                                          &KOZTourTicketViewController::navigationViewLeftButtonAction);
    navigationViewRightButton = makeButton(CGRect{root->bounds().size.width - 44, 0, 44, 44},
                                           "tourTicket.navigation.right",
                                           &KOZTourTicketViewController::navigationViewRightButtonAction);
    if (auto left = navigationViewLeftButton.lock()) left->setImage(UIImage::named("ic_back_black"), UIControlState::normal);
    if (auto right = navigationViewRightButton.lock())
        right->setImage(UIImage::named("ic_search_black"), UIControlState::normal);
}

void KOZTourTicketViewController::registerCells() {
    auto& table = *tableView;
    ext::register_<KOZTourTicketLoaderTableViewCell>(table);
    ext::register_<KOZPagingDotIndicatorTableViewCell>(table);
    registerHomeSectionRows(table, std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
}

void KOZTourTicketViewController::viewDidLoad() {
    KOZCoverViewController::viewDidLoad();
    buildInterface();
    initialize();
    viewModel->requestExperiences(false);
    KOZStatistics::event(KOZStatistics::event::showTourTicket{}).post();
    if (auto height = navigationViewHeightConstraint.lock()) height->setConstant(height->constant() + statusBarHeight());
}

void KOZTourTicketViewController::initialize() {
    updateNavigation(std::optional<std::string>(""));
    initializeViewModel();
    initializeHeaderView();
    tableView->setContentInset(UIEdgeInsets{parallaxHeader_.height, 0, 40, 0});
    std::weak_ptr<KOZTourTicketViewController> weak =
        std::dynamic_pointer_cast<KOZTourTicketViewController>(sharedController());
    wishObserver_ = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::wishResult,
                                                                    [weak](const Notification&) {
                                                                        if (auto self = weak.lock()) self->updateWish();
                                                                    });
}

void KOZTourTicketViewController::updateWish() {
    // The hearts are drawn when the view loads; before it nothing shows them.
    if (tableView) tableView->reloadData();
}

void KOZTourTicketViewController::initializeViewModel() {
    viewModel = KOZTourTicketViewModel::make(KOZTourTicketViewParam{}, tableView);
    std::weak_ptr<KOZTourTicketViewController> weak =
        std::dynamic_pointer_cast<KOZTourTicketViewController>(sharedController());
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        auto self = weak.lock();
        if (!self) return;
        self->setState(state);
        if (state == RequestState::loaded) self->showLoadFailure();
    };
    viewModel->updateCover = [weak](const std::shared_ptr<KOZMainCover>& cover) {
        auto self = weak.lock();
        if (!self || !self->headerView) return;
        self->headerView->updateSearchHolder(cover ? cover->placeholder() : std::nullopt);
        const auto urls = cover ? cover->urls() : nullptr;
        self->headerView->updateImage(urls ? urls->iosMedium() : std::nullopt);
    };
    viewModel->themeSelectHandler = [weak](const std::shared_ptr<KOZThemeProtocol>& theme) {
        if (!weak.lock() || !theme) return;
        KOZStatistics::event(KOZStatistics::event::clickTheme{std::string(QxChannel::TOURTICKET_MAIN), theme->ID()})
            .post();
        navigator().push(*theme);
    };
    viewModel->pushMoreThemeHandler = [weak] {
        if (weak.lock()) navigator().pushURL(URLConvertible("koz://themes"));
    };
    viewModel->pushOfferDetailHandler = [weak](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
        if (!weak.lock() || !offer) return;
        KOZStatistics::event(KOZStatistics::event::clickOffer{std::string(QxChannel::TOURTICKET_MAIN), offer->ID()})
            .post();
        navigator().push(*offer);
    };
    viewModel->pushCityHandler = [weak](const std::shared_ptr<KOZCityProtocol>& city) {
        if (weak.lock() && city) navigator().push(*city);
    };
    viewModel->pushOfferlistHandler = [weak](const std::shared_ptr<KOZMainV2CityProtocol>& city) {
        auto self = weak.lock();
        if (!self || !city) return;
        // The offer list of that country and city, by their key names only.
        const std::string link = "koz://offers?" + ext::parameterString(Variant::Map{
                                                      {"country", Variant(city->countryKeyName())},
                                                      {"city", Variant(city->keyName())}});
        navigator().pushURL(URLConvertible(link), {}, self->navigationController());
    };
}

void KOZTourTicketViewController::initializeHeaderView() {
    headerView = KOZLongBottomSearchHeaderView::make();
    parallaxHeader_.view = headerView;
    parallaxHeader_.mode = 0;
    setCoverHeight(0);
    tableView->addSubview(headerView);
    std::weak_ptr<KOZTourTicketViewController> weak =
        std::dynamic_pointer_cast<KOZTourTicketViewController>(sharedController());
    headerView->leftButtonActionHandler = [weak] {
        if (auto self = weak.lock()) self->leftButtonAction();
    };
    headerView->rightButtonActionHandler = [weak] {
        if (auto self = weak.lock()) self->rightButtonAction();
    };
    headerView->searchButtonActionHandler = [weak] {
        if (auto self = weak.lock()) self->showSearch();
    };
    headerView->setHidden(true);
}

std::shared_ptr<UIView> KOZTourTicketViewController::coverView() const { return headerView; }

void KOZTourTicketViewController::setCoverHeight(CGFloat height) {
    parallaxHeader_.height = height;
    if (!tableView) return;
    auto inset = tableView->contentInset();
    // A table resting at its top keeps resting there, so the cover shows
    // whole above the first row.
    const bool atTop = tableView->contentOffset().y <= -tableView->adjustedContentInset().top + 0.5;
    inset.top = height;
    tableView->setContentInset(inset);
    if (atTop) tableView->setContentOffset(CGPoint{tableView->contentOffset().x, -tableView->adjustedContentInset().top});
    if (headerView) headerView->setFrame(CGRect{0, -height, tableView->bounds().size.width, height});
}

void KOZTourTicketViewController::viewWillAppear(bool animated) {
    KOZCoverViewController::viewWillAppear(animated);
    hideNavigationBarOverCover();
    updateNavigationView();
    (void)loadFailureView->retry();
}

void KOZTourTicketViewController::showLoadFailure() {
    if (!loadFailureView || !viewModel) return;
    loadFailureView->update(viewModel->loadFailure(), !viewModel->experience);
}

void KOZTourTicketViewController::viewDidAppear(bool animated) {
    KOZCoverViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.tourticket_main().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::tourticket_main.identifier()));
    parallaxHeader_.minimumHeight = topLayoutGuide()->length();
}

void KOZTourTicketViewController::navigationViewLeftButtonAction(UIButton&) { leftButtonAction(); }

void KOZTourTicketViewController::navigationViewRightButtonAction(UIButton&) { rightButtonAction(); }

void KOZTourTicketViewController::rightButtonAction() {
    KOZStatistics::event(
        KOZStatistics::event::clickSearch{std::string(QxChannel::TOURTICKET_MAIN), std::nullopt, std::nullopt})
        .post();
    KOZStatistics2::Event::make
        .click_appbar(KOZStatistics2::Screen::tourticket_main.identifier(), StatPropertyValue::search_icon)
        .post();
    presentSearch();
}

void KOZTourTicketViewController::showSearch() {
    KOZStatistics2::Event::make.click_search(KOZStatistics2::Screen::tourticket_main.identifier()).post();
    presentSearch();
}

void KOZTourTicketViewController::presentSearch() {
    (void)navigator().presentURL(URLConvertible("koz://search"), {}, Navigator::navigationController(), nullptr, false);
}

void KOZTourTicketViewController::setState(RequestState state) {
    state_ = state;
    const bool placeholder = viewModel && viewModel->isNeedLoadingPlaceHolder;
    auto top = tableViewConstraintTop.lock();
    if (state == RequestState::isLoading) {
        if (placeholder) {
            updateNavigationView();
            if (top) top->setConstant(-statusBarHeight());
            tableView->isScrollEnabled = false;
        } else {
            startIndicator(0);
        }
    } else {
        stopIndicator();
        updateNavigationView();
        if (top) top->setConstant(0);
        tableView->isScrollEnabled = state == RequestState::loaded;
    }
    // The table stands where its top constraint now puts it before the cover
    // is sized against it: a table still under the status bar reads a top
    // inset 20 points deeper, and would come to rest that far past its top.
    view()->layoutIfNeeded();
    updateHeaderView();
    navigationView->setAlpha(0);
}

void KOZTourTicketViewController::updateNavigationView() {
    if (state_ == RequestState::isLoading) {
        if (viewModel && viewModel->isNeedLoadingPlaceHolder) showLoadingPlaceholder(*viewModel);
        return;
    }
    const CGFloat y = tableView->contentOffset().y;
    KOZLog("self.tableView.contentOffset.y : ", y);
    followCoverScroll(y, kTourTicketNavigationOffset);
}

void KOZTourTicketViewController::updateHeaderView() {
    if (state_ == RequestState::isLoading) return collapseCover();
    showCover(kTourTicketCoverHeight - statusBarHeight());
}

std::optional<CGFloat> KOZTourTicketViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

// While loading, the table moves only as its rows change (a reload keeps
// its offset inside the content); showing the placeholder again from there
// would wipe the rows of an answer being added.
void KOZTourTicketViewController::scrollViewDidScroll(UIScrollView&) {
    if (state_ != RequestState::isLoading) updateNavigationView();
}
