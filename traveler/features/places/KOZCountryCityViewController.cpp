/*
 * Runs the screen for one country or one city: a table under a stretching cover, a bar that fades
 * in on scroll, and a network-error view. The view model made from viewParam loads the answer and
 * calls back with states, errors and row taps, and taps go through viewModelHandler. What is on
 * show is read from the view model through shownCity and shownCountry, which choose the branch for
 * titles, analytics and selectors. A new hotel destination or stay is written into the hotel info,
 * then the answer is rebuilt from JSON and set as the view type. Handlers must be wired before the
 * first request.
 */
#include "traveler/features/places/KOZCountryCityViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIScrollViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/places/KOZCountryCityHandler.h"
#include "traveler/features/places/KOZCountryCityHeaderView.h"
#include "traveler/features/places/KOZCountryCityViewModel.h"
#include "traveler/features/places/KOZSelectCityViewController.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/base/KOZDateSheet.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThingsTodoCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZPlaceCarousels.h"
#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/places/KOZCountryCityTitleCalendarTableViewCell.h"
#include "traveler/ui/cells/places/KOZFullButtonTableViewCell.h"
#include "traveler/ui/cells/places/KOZSearchLodgeTableViewCell.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using ViewType = KOZCountryCityViewModel::ViewType;
using Screen = KOZStatistics2::Screen;

// Table offset handed to followCoverScroll as the point for the bar's fade; it is negative because
// content under a parallax header rests at a negative offset.
constexpr CGFloat kNavigationFadeOffset = -64;
// Seconds between a choice in either city selector and the moment the page dismisses it and acts
// on the choice.
constexpr double kSelectorCloseDelay = 0.5;
constexpr std::string_view kPageSearchStoryboard = "Search";
constexpr std::string_view kPageSearchScene = "KOZSearchNavigationController";
constexpr std::string_view kNewCountryCity = "NewCountryCity";

// Returns a pointer into the view model's own view type, not a copy. It is null without a model,
// on a country page, or while the city is unset, so a non-null result also proves that the model
// exists. Setting a new view type replaces what it points to, so finish reading through it before
// calling setViewType.
const std::shared_ptr<KOZCityNew>* shownCity(const std::shared_ptr<KOZCountryCityViewModel>& model) {
    if (!model) return nullptr;
    auto city = std::get_if<ViewType::city>(&model->viewType().value);
    return city && city->value ? &city->value : nullptr;
}

// The country twin of shownCity, with the same null cases and the same limit on how long the
// pointer may be used. At most one of the two returns non-null, since the view type holds one
// alternative at a time.
const std::shared_ptr<KOZCountry>* shownCountry(const std::shared_ptr<KOZCountryCityViewModel>& model) {
    if (!model) return nullptr;
    auto country = std::get_if<ViewType::country>(&model->viewType().value);
    return country && country->value ? &country->value : nullptr;
}

// The calendar day after a "yyyy-MM-dd" day, in the same form; none for a
// text that is not such a day.
std::optional<std::string> nextCalendarDay(const std::string& day) {
    int year = 0;
    unsigned month = 0;
    unsigned date = 0;
    char tail = 0;
    // The trailing %c must find nothing, so exactly three conversions means that the text ended
    // after the day. "2024-1-015" has ten characters too, but its last 5 lands in tail, the count
    // becomes 4 and the text is refused.
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2u-%2u%c", &year, &month, &date, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{date}};
    // Three well-formed numbers can still name no real day: month 13 or 30 February stops here,
    // before the conversion to sys_days.
    if (!ymd.ok()) return std::nullopt;
    // Adding the day on the sys_days count lets the calendar carry over months, years and leap
    // days: "2023-12-31" gives "2024-01-01", and "2024-02-28" gives "2024-02-29".
    const std::chrono::year_month_day next{std::chrono::sys_days{ymd} + std::chrono::days{1}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(next.year()), static_cast<unsigned>(next.month()),
                  static_cast<unsigned>(next.day()));
    return std::string(text);
}

// A hotel search's destination becomes the chosen city (none: no city).
void writeDestination(KOZExternalHotelInfo& info, const std::shared_ptr<KOZCity>& chosen) {
    // The three fields change together, so a search never pairs the code of one city with the name
    // of another.
    info.setUfi(chosen ? std::optional<std::string>(chosen->ufi()) : std::nullopt);
    info.setCityName(chosen ? chosen->name() : std::nullopt);
    info.setCityKeyName(chosen ? std::optional<std::string>(chosen->keyName()) : std::nullopt);
}

// Null when the storyboard lacks the scene or the scene holds another controller type. Both
// callers then return without presenting anything.
std::shared_ptr<KOZSelectCityViewController> makeSelector() {
    const std::string storyboard(kNewCountryCity);
    const std::string scene(kKOZSelectCityViewController);
    if (!UIStoryboard::hasScene(storyboard, scene)) return nullptr;
    auto selector =
        std::dynamic_pointer_cast<KOZSelectCityViewController>(UIStoryboard(storyboard).instantiateViewController(scene));
    if (selector) selector->hidesBottomBarWhenPushed = true;
    return selector;
}

// Every row kind the page's sections can hold.
void registerRows(UITableView& table) {
    ext::register_<KOZCountryCityInfoTableViewCell>(table);
    ext::register_<KOZCountryCityTitleCalendarTableViewCell>(table);
    ext::register_<KOZCardHeaderTableViewCell>(table);
    ext::register_<KOZSearchLodgeTableViewCell>(table);
    ext::register_<KOZVerticalButtonsTableViewCell>(table);
    ext::register_<KOZFullButtonTableViewCell>(table);
    ext::register_<KOZCountryCityLoaderTableViewCell>(table);
    registerPlaceCarouselRows(table);
}

// A null image leaves the button without one, as the title button needs. The name becomes the
// accessibility identifier, not a visible title.
std::shared_ptr<UIButton> barButton(const char* image, const char* name) {
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    if (image) button->setImage(UIImage::named(image), UIControlState::normal);
    button->setAccessibilityIdentifier(name);
    return button;
}

}  // namespace

KOZCountryCityViewController::KOZCountryCityViewController()
    : KOZCoverViewController(std::string("KOZCountryCityViewController")) {}

KOZCountryCityViewController::~KOZCountryCityViewController() = default;

// Needs the controller to be owned by a shared_ptr already, so it cannot be called from the
// constructor. The setup that hands out weak or delegate references therefore starts in
// viewDidLoad.
std::shared_ptr<KOZCountryCityViewController> KOZCountryCityViewController::self() {
    return std::dynamic_pointer_cast<KOZCountryCityViewController>(shared_from_this());
}

// The order of the steps matters. The table exists before initialize, which gives it to the view
// model and hangs the cover on it, and the first request goes out only after initialize has
// connected the handlers that receive its result.
void KOZCountryCityViewController::viewDidLoad() {
    KOZCoverViewController::viewDidLoad();
    using A = NSLayoutAttribute;
    const auto root = view();
    tableView = std::make_shared<UITableView>(root->bounds());
    root->addSubview(tableView);
    tableViewConstraintTop = ext::pinToEdges(*tableView, *root).front();
    tableView->rowHeight = UITableViewAutomaticDimension;
    tableView->estimatedRowHeight = 200;
    registerRows(*tableView);
    // Makes the page receive the table's scrolling, which drives the fading bar through
    // scrollViewDidScroll.
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self()));
    // The network-error view keeps clear of the status bar and the home
    // indicator, so its retry button is always within reach.
    emptyView = KOZNoDataEmptyView::make(root->bounds());
    emptyView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Added after the table and before the navigation bar, so the error view covers the rows while
    // the bar and its back button stay on top of it.
    root->addSubview(emptyView);
    const auto safeArea = root->safeAreaLayoutGuide();
    pinConstraint(emptyView, A::top, safeArea, A::top);
    pinConstraint(emptyView, A::left, root, A::left);
    pinConstraint(root, A::right, emptyView, A::right);
    pinConstraint(safeArea, A::bottom, emptyView, A::bottom);
    // Must come before initialize, which writes the bar's title and can only do so once the title
    // button has been made.
    initializeNavigationView();
    initialize();
    // Without a viewParam no view model was made, and the page stays without an answer.
    if (viewModel) viewModel->request(false);
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    // A "dates" notice reloads the answer without the loading placeholder, so the rows are not
    // swapped for it. The weak reference keeps the watch from holding the page alive.
    outboxWatch_.watch({"dates"}, [weak] {
        if (auto page = weak.lock()) page->refresh(false);
    });
    if (auto button = emptyView->functionButton.lock()) button->setAccessibilityIdentifier("place.retry");
    // Gives the error view its text and retry action ahead of time, then the next lines hide it
    // and mark it answered, so that the page starts with no failure pending.
    sayNetworkError();
    emptyView->setHidden(true);
    emptyView->answered();
    // Grows the bar from 44 to 44 plus the status bar, for example 64 with a status bar of 20. Its
    // buttons are pinned to the bottom edge, so they stay clear of the status bar without
    // constraints of their own.
    if (auto height = navigationViewHeightConstraint.lock()) height->setConstant(height->constant() + statusBarHeight());
}

void KOZCountryCityViewController::viewDidLayoutSubviews() {
    KOZCoverViewController::viewDidLayoutSubviews();
    // The root goes first because it gives the bar its frame; the bar's buttons are then placed
    // inside that frame.
    layoutSubviewsFromConstraints(*view());
    if (navigationView) layoutSubviewsFromConstraints(*navigationView);
    // The cover spans the table, whatever width the table now has; the
    // parallax header places it again on the next scroll.
    if (header && tableView) {
        CGRect frame = header->frame();
        // Only the width is changed. Position and height belong to the parallax header and are
        // kept as they are.
        frame.size.width = tableView->bounds().size.width;
        header->setFrame(frame);
    }
}

void KOZCountryCityViewController::initializeNavigationView() {
    // What the interface file holds: the bar across the top, its height a
    // constraint that takes the status bar's height once the view has
    // loaded, back and search at its ends and the title in its middle, all
    // on the bar's bottom 44 points.
    using A = NSLayoutAttribute;
    const auto root = view();
    navigationView = std::make_shared<UIView>(CGRect{0, 0, root->bounds().size.width, 44});
    navigationView->setBackgroundColor(ColorName::white.color());
    // The bar starts faded out: the cover's own buttons stand in for it.
    navigationView->setAlpha(0);
    navigationView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(navigationView);
    pinConstraint(navigationView, A::top, root, A::top);
    pinConstraint(navigationView, A::left, root, A::left);
    pinConstraint(root, A::right, navigationView, A::right);
    // Kept as a weak reference, which is why viewDidLoad locks it before adding the status bar's
    // height.
    navigationViewHeightConstraint = sizeConstraint(navigationView, A::height, 44);
    navigationViewLeftButton = barButton("ic_back_black", "place.back");
    navigationViewRightButton = barButton("ic_search_black", "place.search");
    navigationViewTitleButton = barButton(nullptr, "place.city");
    navigationViewDropdownArrow = std::make_shared<UIImageView>(UIImage::named("ic_arrow_down"));
    for (const auto& each : std::initializer_list<std::shared_ptr<UIView>>{
             navigationViewLeftButton, navigationViewRightButton, navigationViewTitleButton, navigationViewDropdownArrow}) {
        each->setTranslatesAutoresizingMaskIntoConstraints(false);
        navigationView->addSubview(each);
    }
    pinConstraint(navigationViewLeftButton, A::left, navigationView, A::left);
    pinConstraint(navigationViewRightButton, A::right, navigationView, A::right);
    for (const auto& button : {navigationViewLeftButton, navigationViewRightButton, navigationViewTitleButton}) {
        pinConstraint(button, A::bottom, navigationView, A::bottom);
        sizeConstraint(button, A::height, 44);
    }
    sizeConstraint(navigationViewLeftButton, A::width, 44);
    sizeConstraint(navigationViewRightButton, A::width, 44);
    pinConstraint(navigationViewTitleButton, A::centerX, navigationView, A::centerX);
    // The 115 keeps a centred title off the two 44-wide end buttons. On a 375-wide screen the
    // title gets at most 260, from 57.5 to 317.5, which leaves 13.5 free on each side.
    // updateNavigationTitle later narrows the button to its text.
    navigationViewTitleButtonConstraintWidth =
        sizeConstraint(navigationViewTitleButton, A::width, root->bounds().size.width - 115);
    // The arrow rides at the title's right end, inside the room the title
    // button keeps for it.
    pinConstraint(navigationViewDropdownArrow, A::right, navigationViewTitleButton, A::right);
    pinConstraint(navigationViewDropdownArrow, A::centerY, navigationViewTitleButton, A::centerY);
    // Hidden until a city is on show; a country's title offers no choice, so it has no arrow.
    navigationViewDropdownArrow->setHidden(true);
    // The page owns these buttons, so a strong reference in their actions would form a cycle and
    // keep the page alive after it is closed.
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    (void)navigationViewLeftButton->addTarget(
        [weak](UIControl&) {
            if (auto page = weak.lock()) page->leftButtonAction();
        },
        UIControlEvents::touchUpInside);
    (void)navigationViewRightButton->addTarget(
        [weak](UIControl&) {
            if (auto page = weak.lock()) page->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    (void)navigationViewTitleButton->addTarget(
        [weak](UIControl&) {
            if (auto page = weak.lock()) page->navigationViewTitleButtonAction();
        },
        UIControlEvents::touchUpInside);
}

void KOZCountryCityViewController::initialize() {
    updateNavigation(std::optional<std::string>(""));
    initializeViewModel();
    initializeHeaderView();
    // Leaves 44 points of free room below the last row.
    tableView->setContentInset(UIEdgeInsets{0, 0, 44, 0});
}

void KOZCountryCityViewController::initializeViewModel() {
    // A page without input still gets its bar and cover. Later code reaches the model through null
    // checks or through shownCity and shownCountry, which accept a missing one.
    if (!viewParam) return;
    viewModel = KOZCountryCityViewModel::make(*viewParam, tableView);
    // Made before the handlers below are connected, because they use viewModelHandler without
    // testing it.
    viewModelHandler = std::make_shared<KOZCountryCityHandler>(std::static_pointer_cast<KOZCountryCityPageProtocol>(self()));
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    // Present, push and update requests take the same path: view model, page, then
    // viewModelHandler, which was built with this page as its target. If the page is gone, the
    // weak lock fails and the request is dropped.
    viewModel->presentHandler = [weak](const KOZCountryCityHandler::Present& type) {
        if (auto page = weak.lock()) page->viewModelHandler->presentHandler(type);
    };
    viewModel->pushHandler = [weak](const KOZCountryCityHandler::Push& type) {
        if (auto page = weak.lock()) page->viewModelHandler->pushHandler(type);
    };
    viewModel->updateHandler = [weak](const KOZCountryCityHandler::Update& type) {
        if (auto page = weak.lock()) page->viewModelHandler->updateHandler(type);
    };
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        if (auto page = weak.lock()) page->setState(state);
    };
    viewModel->networkErrorHandler = [weak] {
        if (auto page = weak.lock()) page->showNetworkError();
    };
}

// Builds the cover and hangs it on the table at height 0 and hidden, so no empty cover shows
// before the first state change. updateHeaderView later gives it its height and makes it visible.
void KOZCountryCityViewController::initializeHeaderView() {
    header = KOZCountryCityHeaderView::make();
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    // The cover has its own back and search buttons, and both lead to the same actions as the
    // bar's.
    header->leftButtonActionHandler = [weak] {
        if (auto page = weak.lock()) page->leftButtonAction();
    };
    header->rightButtonActionHandler = [weak] {
        if (auto page = weak.lock()) page->rightButtonAction();
    };
    auto parallax = std::make_shared<ParallaxHeader>();
    parallax->setView(header);
    parallax->mode = ParallaxHeaderMode::fill;
    parallax->setHeight(0);
    parallax->delegate = std::static_pointer_cast<ParallaxHeaderDelegate>(self());
    parallax->attach(tableView);
    header->setHidden(true);
}

CGFloat KOZCountryCityViewController::parallaxHeight() const {
    auto parallax = tableView ? tableView->attachedParallaxHeader() : nullptr;
    return parallax ? parallax->height() : 0;
}

std::shared_ptr<UIView> KOZCountryCityViewController::coverView() const { return header; }

void KOZCountryCityViewController::setCoverHeight(CGFloat height) {
    if (tableView) ext::setParallaxHeaderHeight(*tableView, height);
}

// Applies one loading state to the whole page. The state is stored first because
// updateNavigationView and updateHeaderView read state_ rather than take an argument. The title
// comes last, as a new state may come with a different place.
void KOZCountryCityViewController::setState(RequestState state) {
    state_ = state;
    switch (state) {
    case RequestState::notLoaded:
    case RequestState::loaded:
        // A load that ended without its failure said has answered.
        if (state == RequestState::loaded && emptyView && emptyView->isHidden()) emptyView->answered();
        stopIndicator();
        updateNavigationView();
        setConstant(tableViewConstraintTop, 0);
        // Scrolling is allowed only over a loaded answer; a page not loaded yet stays still.
        tableView->isScrollEnabled = state == RequestState::loaded;
        break;
    case RequestState::isLoading:
        // A new attempt takes the old error away at once, which also lets updateHeaderView bring
        // the cover back when the load succeeds.
        emptyView->setHidden(true);
        // A load shows one sign of progress, not both: the placeholder rows with scrolling locked,
        // or the indicator over the rows already there.
        if (viewModel && viewModel->isNeedLoadingPlaceHolder) {
            updateNavigationView();
            setConstant(tableViewConstraintTop, 0);
            tableView->isScrollEnabled = false;
        } else {
            startIndicator();
        }
        break;
    }
    updateHeaderView();
    updateNavigationTitle();
}

void KOZCountryCityViewController::updateNavigationView() {
    if (state_ == RequestState::isLoading) {
        // A quiet reload leaves the bar and the rows alone; only a load that asked for the
        // placeholder goes on to draw it.
        if (!viewModel || !viewModel->isNeedLoadingPlaceHolder) return;
        updateNavigationTitle();
        showLoadingPlaceholder(*viewModel);
        return;
    }
    if (!tableView) return;
    const CGFloat y = tableView->contentOffset().y;
    // Outside loading, the bar's look follows from the current scroll offset, so calling this
    // again at the same position is harmless and viewWillAppear can use it to restore the bar.
    followCoverScroll(y, kNavigationFadeOffset);
}

void KOZCountryCityViewController::updateHeaderView() {
    if (state_ == RequestState::isLoading) return collapseCover();
    // No cover stands over the network-error view.
    const bool failed = emptyView && !emptyView->isHidden();
    setCoverHeight(failed ? 0 : headerHeight(statusBarHeight()));
    // setState calls this after updateNavigationView, so once a load has ended the bar starts
    // faded out whatever that call made of it, and the next scroll decides again.
    if (navigationView) navigationView->setAlpha(0);
    if (header) header->setHidden(failed);
}

// On a screen with a tall status bar the cover is shortened by that bar's height: a tall bar of 44
// gives kHeaderHeight minus 44. Otherwise it has the full kHeaderHeight.
CGFloat KOZCountryCityViewController::headerHeight(CGFloat statusBarHeight) {
    return tallStatusBarExtraHeight(statusBarHeight) > 0 ? kHeaderHeight - statusBarHeight : kHeaderHeight;
}

// Sets the title for the place on show and fits the button to it. A city's title can be tapped and
// carries the arrow; a country's is plain text. With neither on show, the button keeps its last
// title and is only measured again.
void KOZCountryCityViewController::updateNavigationTitle() {
    auto button = navigationViewTitleButton;
    if (!button) return;
    CGFloat extraWidth = 0;
    if (auto city = shownCity(viewModel)) {
        auto info = (*city)->cityInfo();
        button->setTitle(info ? info->name() : std::nullopt, UIControlState::normal);
        button->setTitleEdgeInsets(UIEdgeInsets{0, 5, 0, 0});
        button->setUserInteractionEnabled(true);
        navigationViewDropdownArrow->setHidden(false);
        // Room for the arrow at the title's right end and the 5-point inset at its left, added to
        // the measured text so that the arrow does not cover the name.
        extraWidth = 25;
    } else if (auto country = shownCountry(viewModel)) {
        button->setTitle((*country)->name(), UIControlState::normal);
        button->setTitleEdgeInsets(UIEdgeInsets{0, 0, 0, 0});
        button->setUserInteractionEnabled(false);
        navigationViewDropdownArrow->setHidden(true);
    }
    const auto label = button->titleLabel();
    // Read back from the label after setTitle, so the measured text is what the button really
    // shows, with an empty string for a missing name.
    const std::string title = label && label->text() ? *label->text() : std::string();
    const CGFloat measured = label ? ext::width(title, 20, label->font()) : 0;
    // On a 375-wide screen, a city name measuring 80 gives 105, while one measuring 250 would need
    // 275 and is held at 260.
    setConstant(navigationViewTitleButtonConstraintWidth, std::min(measured + extraWidth, SCREEN_WIDTH() - 115));
    // The title comes when the place does, after the screen's layout: the
    // bar takes its new width at once.
    if (navigationView) layoutSubviewsFromConstraints(*navigationView);
}

void KOZCountryCityViewController::refresh(bool isNeedLoadingPlaceHolder) {
    updateNavigationTitle();
    if (!viewModel) return;
    // Set before the request, because setState reads this flag when the load begins.
    viewModel->isNeedLoadingPlaceHolder = isNeedLoadingPlaceHolder;
    viewModel->request(true);
}

// Said again at every failure: each is a failed load of the heal, however
// often the page fails.
void KOZCountryCityViewController::sayNetworkError() {
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    emptyView->updateView(KOZNoDataEmptyView::ViewType::networkError, -1.0f, [weak] {
        // A retry asks for the placeholder, since the failed page has no rows worth keeping on
        // screen.
        if (auto page = weak.lock()) page->refresh(true);
    });
}

// Turns the page into its error form. The cover goes, and its back and search buttons with it, so
// the bar is asked to show in its place; otherwise the user would have no way back.
void KOZCountryCityViewController::showNetworkError() {
    if (!emptyView) return;
    sayNetworkError();
    emptyView->setHidden(false);
    if (header) {
        header->updateImage(std::string());
        header->setHidden(true);
    }
    setCoverHeight(0);
    setShouldNavigationViewHidden(false);
}

void KOZCountryCityViewController::rightButtonAction() {
    // viewWillAppear tests this flag, so coming back from search does not reload the table and the
    // rows stay as they were left.
    shouldReloadTableView = false;
    using Event = KOZStatistics::event;
    // The click is posted before the search scene is looked up, so it counts even if the screen
    // cannot open. A city page sends the city and its country; a country page sends only the
    // country.
    if (auto city = shownCity(viewModel)) {
        auto info = (*city)->cityInfo();
        auto country = (*city)->countryInfo();
        Event(Event::clickSearch{std::string(QxProp::CITY), info ? std::optional<std::string>(info->keyName()) : std::nullopt,
                                 country ? std::optional<std::string>(country->keyName()) : std::nullopt})
            .post();
    } else if (auto country = shownCountry(viewModel)) {
        Event(Event::clickSearch{std::string(QxProp::COUNTRY), std::nullopt, (*country)->keyName()}).post();
    }
    const std::string storyboard(kPageSearchStoryboard);
    const std::string scene(kPageSearchScene);
    if (!UIStoryboard::hasScene(storyboard, scene)) return;
    auto search =
        std::dynamic_pointer_cast<UINavigationController>(UIStoryboard(storyboard).instantiateViewController(scene));
    auto navigation = navigationController();
    // All checks come before presenting: the scene must be a navigation controller that already
    // holds a screen, and this page must itself sit in a navigation controller.
    if (!search || search->viewControllers().empty() || !navigation) return;
    KOZPresenter::present(search, navigation, false);
}

// Acts on a city page only, and only when the answer has both the city and its country, as the
// selector needs the country to list cities and the city to start from.
void KOZCountryCityViewController::tappedInCountry(const std::shared_ptr<Object>&) {
    auto city = shownCity(viewModel);
    if (!city) return;
    auto country = (*city)->countryInfo();
    auto info = (*city)->cityInfo();
    if (country && info) showSelectCity(country, info);
}

// Sends the title tap through viewModelHandler, as the rows' own requests go, so both open the
// selector in the same way. A country page does nothing here.
void KOZCountryCityViewController::navigationViewTitleButtonAction() {
    auto city = shownCity(viewModel);
    if (!city || !viewModelHandler) return;
    viewModelHandler->presentHandler(KOZCountryCityHandler::Present(KOZCountryCityHandler::Present::selectCitiesFromCity{*city}));
}

// While loading, the table moves only as its rows change (a reload keeps
// its offset inside the content); showing the placeholder again from there
// would wipe the rows of an answer being added.
void KOZCountryCityViewController::scrollViewDidScroll(UIScrollView&) {
    if (state_ != RequestState::isLoading) updateNavigationView();
}

void KOZCountryCityViewController::viewWillAppear(bool animated) {
    KOZCoverViewController::viewWillAppear(animated);
    hideNavigationBarOverCover();
    updateNavigationView();
    // Skipped once the search button has cleared the flag.
    if (shouldReloadTableView && tableView) tableView->reloadData();
    // Back on a page whose load failed: it asks again.
    if (emptyView) (void)emptyView->retry();
}

void KOZCountryCityViewController::viewDidAppear(bool animated) {
    KOZCoverViewController::viewDidAppear(animated);
    // Keeps the cover from shrinking below the top safe area. The inset is read on each
    // appearance, when the view is on screen, rather than once at load.
    if (auto parallax = tableView ? tableView->attachedParallaxHeader() : nullptr)
        parallax->setMinimumHeight(view()->safeAreaInsets().top);
    // Before the first answer the page reports what its input names.
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    bool isCity = false;
    // The place on show wins over the input: a page opened for one city and then switched to
    // another in place reports the second one. A missing country or city is posted as an empty
    // key.
    if (auto shown = shownCity(viewModel)) {
        isCity = true;
        country = (*shown)->countryInfo();
        city = (*shown)->cityInfo();
    } else if (auto shownPlace = shownCountry(viewModel)) {
        country = *shownPlace;
    } else if (viewParam) {
        isCity = viewParam->city != nullptr;
        country = viewParam->country;
        city = viewParam->city;
    }
    const std::string countryKey = country ? country->keyName() : std::string();
    if (isCity) {
        Screen::make.new_city(countryKey, city ? city->keyName() : std::string()).post();
        ext::setCurrentScreenName(*this, std::string(Screen::identifier(Screen::Case::new_city)));
    } else {
        Screen::make.new_country(countryKey).post();
        ext::setCurrentScreenName(*this, std::string(Screen::identifier(Screen::Case::new_country)));
    }
}

void KOZCountryCityViewController::viewWillDisappear(bool animated) {
    KOZCoverViewController::viewWillDisappear(animated);
    setDefaultStatusBar(false);
}

void KOZCountryCityViewController::showSelectCity(const std::shared_ptr<KOZCountry>& country,
                                                  const std::shared_ptr<KOZCity>& city) {
    auto selector = makeSelector();
    if (!selector || !viewModel) return;
    selector->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
    // The known cities are passed all or not at all. One entry that is not a KOZCity turns the
    // list into no value instead of a shortened list, while no known cities at all gives an empty
    // list, which is a different thing from no value.
    std::optional<std::vector<std::shared_ptr<KOZCity>>> cities = std::vector<std::shared_ptr<KOZCity>>();
    for (const auto& each : viewModel->popularCities) {
        auto known = std::dynamic_pointer_cast<KOZCity>(each);
        if (!known) {
            cities.reset();
            break;
        }
        cities->push_back(known);
    }
    selector->viewParam = KOZSelectCityViewParam::make(KOZSelectCityViewModel::ViewType::popular, country, city, cities);
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    // The country is captured by value, because the page may show another answer by the time the
    // user chooses.
    selector->selectHandler = [weak, country](const std::shared_ptr<KOZCity>& chosen) {
        auto page = weak.lock();
        if (!page) return;
        const std::string chosenKey = chosen ? chosen->keyName() : std::string();
        // The choice is posted at once, before the delay, against the page on show at that moment.
        // A country page reports its own country's key; a city page reports the country the
        // selector was opened with.
        if (auto shown = shownCountry(page->viewModel)) {
            KOZStatistics2::Event::make
                .select_region(KOZStatistics2::Screen::identifier(Screen::Case::new_country), StatPropertyValue::region_navigation,
                               (*shown)->keyName(), chosenKey)
                .post();
        } else if (shownCity(page->viewModel)) {
            KOZStatistics2::Event::make
                .select_region(KOZStatistics2::Screen::identifier(Screen::Case::new_city), StatPropertyValue::region_navigation,
                               country ? country->keyName() : std::string(), chosenKey)
                .post();
        }
        DispatchQueue::main().asyncAfter(kSelectorCloseDelay, [weak, country, chosen] {
            // Locked a second time, as the page may have been closed during the half second.
            auto later = weak.lock();
            if (!later) return;
            later->dismiss(true);
            later->moveToCountryCity(country, chosen);
        });
    };
    // Keeps a list loaded by the selector in the view model, so the next opening can start with
    // it. A missing list leaves the earlier one in place.
    selector->updatedDataHandler = [weak](const std::optional<std::vector<std::shared_ptr<KOZCity>>>& loaded) {
        auto page = weak.lock();
        if (!loaded || !page || !page->viewModel) return;
        page->viewModel->popularCities.assign(loaded->begin(), loaded->end());
    };
    if (auto navigation = navigationController()) KOZPresenter::present(selector, navigation);
}

// Goes to the chosen place in one of two ways. A country page stays as it is and pushes a new page
// for the city, doing nothing without one. A city page reuses itself: it changes its request type
// and loads again, taking the country when no city was chosen.
void KOZCountryCityViewController::moveToCountryCity(const std::shared_ptr<KOZCountry>& country,
                                                     const std::shared_ptr<KOZCity>& city) {
    if (shownCountry(viewModel)) {
        if (!city) return;
        auto navigation = navigationController();
        if (navigation) navigation->setNavigationBarHidden(true, false);
        navigator().push(*city, navigation, true);
        return;
    }
    if (!shownCity(viewModel)) return;
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    DispatchQueue::main().asyncAfter(0.1, [weak] {
        auto page = weak.lock();
        // The rows may have changed during the delay, so the row count is checked first: scrolling
        // to row 0 of an empty section would point at a row that does not exist.
        if (!page || !page->tableView || page->tableView->numberOfRows(0) == 0)
            return;
        page->tableView->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
    });
    if (city) {
        // The request type must be set before request is called, or the page would load the old
        // place again.
        viewModel->requestType = KOZCountryCityViewModel::RequestType::city{city};
    } else {
        viewModel->requestType = KOZCountryCityViewModel::RequestType::country{country};
    }
    viewModel->request(true);
    updateNavigationTitle();
}

void KOZCountryCityViewController::showSelectCityForSearchingHotel(const std::shared_ptr<KOZCountry>& country,
                                                                   const std::string& ufi) {
    auto selector = makeSelector();
    if (!selector) return;
    selector->viewParam = KOZSelectCityViewParam::hotels(country, ufi);
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    selector->selectHandler = [weak](const std::shared_ptr<KOZCity>& chosen) {
        DispatchQueue::main().asyncAfter(kSelectorCloseDelay, [weak, chosen] {
            auto page = weak.lock();
            if (!page) return;
            page->dismiss(true);
            // A non-null result also means that viewModel is set, so the steps below use it
            // without a test. The city case returns early because its hotel search sits one level
            // deeper, inside the country part of the answer.
            if (auto city = shownCity(page->viewModel)) {
                page->keepCityHotelDestination(*city, chosen);
                return;
            }
            auto shown = shownCountry(page->viewModel);
            if (!shown) return;
            auto info = std::dynamic_pointer_cast<KOZExternalHotelInfo>((*shown)->externalHotelInfo());
            if (!info) return;
            writeDestination(*info, chosen);
            // A copy of the answer carrying the changed search; the rest of
            // the answer stays as the server sent it.
            JSON json = (*shown)->json();
            json.set("external_hotel_info", info->json());
            auto copy = makeModel<KOZCountry>(json);
            if (!copy) return;
            // The choice is stored beside the country's key, which says which country it belongs
            // to, before the new view type is set.
            page->viewModel->hotelChoice = KOZCountryCityViewModel::HotelChoice{copy->keyName(), info->json()};
            page->viewModel->setViewType(ViewType::country{copy});
            page->tableView->reloadData();
        });
    };
    if (auto navigation = navigationController()) KOZPresenter::present(selector, navigation);
}

// Writes the chosen days into the hotel info. A start on 31 March without an end gives a check-out
// on 1 April. An end alone changes only the check-out, an empty range changes nothing, and a start
// that is not a real day leaves the check-out as it was.
void KOZCountryCityViewController::applyLodgeDates(KOZExternalHotelInfo& info,
                                                   const Parameters::OfferList::DateRange& range) {
    const auto parameter = range.parameter();
    std::optional<std::string> start;
    if (auto found = parameter.find("start_date"); found != parameter.end() && found->second.text())
        start = *found->second.text();
    if (start) info.setCheckin(*start);
    if (auto found = parameter.find("end_date"); found != parameter.end() && found->second.text()) {
        info.setCheckout(*found->second.text());
    } else if (start) {
        if (auto next = nextCalendarDay(*start)) info.setCheckout(*next);
    }
}

void KOZCountryCityViewController::showReservationLodgeCalendarView(
    const std::shared_ptr<KOZExternalHotelInfo>& externalHotelInfo) {
    if (!externalHotelInfo) return;
    using DateRange = Parameters::OfferList::DateRange;
    std::optional<DateRange> range;
    auto checkin = externalHotelInfo->checkin();
    auto checkout = externalHotelInfo->checkout();
    // The sheet opens with a range only when both ends are known; a single date is not passed on.
    if (checkin && checkout) range = DateRange::date(*checkin, *checkout);
    std::weak_ptr<KOZCountryCityViewController> weak = self();
    auto sheet = makeDateSheet(KOZDateSheetPurpose::lodgeStay, range, [weak, externalHotelInfo](const std::optional<DateRange>& chosen) {
        if (!chosen) return;
        // Written to the shared hotel info before the page is looked up, so the dates are kept
        // even if the page has gone. The callback holds the info strongly for this, while the page
        // is held weakly.
        applyLodgeDates(*externalHotelInfo, *chosen);
        auto page = weak.lock();
        if (!page || !page->viewModel) return;
        if (auto country = shownCountry(page->viewModel)) {
            JSON json = (*country)->json();
            // Puts the changed search into the country's JSON, so the rebuilt copy carries the new
            // dates while its other fields stay the same.
            json.set("external_hotel_info", externalHotelInfo->json());
            auto copy = makeModel<KOZCountry>(json);
            if (!copy) return;
            page->viewModel->hotelChoice = KOZCountryCityViewModel::HotelChoice{copy->keyName(), externalHotelInfo->json()};
            page->viewModel->setViewType(ViewType::country{copy});
        } else if (auto city = shownCity(page->viewModel)) {
            if (auto copy = makeModel<KOZCityNew>((*city)->json())) page->viewModel->setViewType(ViewType::city{copy});
        }
    });
    if (!sheet) return;
    // Held in a member so that the transition outlives this call and is still there while the
    // sheet is presented.
    animator_ = makeBottomSheetTransition(sheet);
    KOZPresenter::present(sheet, sharedController());
}

// The city argument may refer to the pointer inside the view model, as it does when it comes from
// shownCity. It is therefore read for the last time before setViewType replaces that value.
void KOZCountryCityViewController::keepCityHotelDestination(const std::shared_ptr<KOZCityNew>& city,
                                                           const std::shared_ptr<KOZCity>& chosen) {
    // A city's hotel search lives in its country's part of the answer; the
    // chosen destination is written there so that it stays.
    auto country = city->countryInfo();
    auto info = country ? std::dynamic_pointer_cast<KOZExternalHotelInfo>(country->externalHotelInfo()) : nullptr;
    if (!info) return;
    writeDestination(*info, chosen);
    // The change is carried outwards one level at a time: hotel info into the country's JSON, then
    // that country into the city's JSON. Setting only the inner part would leave the rebuilt city
    // with its old country_info.
    JSON countryJSON = country->json();
    countryJSON.set("external_hotel_info", info->json());
    JSON json = city->json();
    json.set("country_info", countryJSON);
    auto copy = makeModel<KOZCityNew>(json);
    if (!copy) return;
    viewModel->setViewType(ViewType::city{copy});
    tableView->reloadData();
}
