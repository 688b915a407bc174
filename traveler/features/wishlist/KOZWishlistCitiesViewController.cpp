/*
 * Runs the wish-list page: it builds the table, asks the view model for rows and reacts to taps,
 * notifications and logout. After the first request in viewDidLoad, the view model fills the table
 * and reports through updateStateHandlerBlock, which drives the indicator, the pull spinner and
 * the empty view. Changed wishes arrive in two ways: the wish notification only sets
 * isNeedRefresh, which viewWillAppear turns into a refresh, while the outbox watch refreshes
 * directly.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"
#include "traveler/features/wishlist/KOZWishlistCitiesTopCountInfoCell.h"
#include "traveler/features/wishlist/KOZWishlistCitiesViewModel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"

namespace {

using CitiesPage = KOZWishlistCitiesViewController;
// The section with the city or offer rows. Only its rows react to a tap, and only they count when
// the page decides whether it is empty.
constexpr int kContents = static_cast<int>(KOZWishlistCitiesViewModel::Section::contents);

// Gives nullopt both for a null group and for a group without a city, so two such groups would
// compare equal; a caller has to rule out nullopt before matching.
std::optional<std::int64_t> cityID(const std::shared_ptr<KOZWishlistCityProtocol>& group) {
    auto city = group ? group->city() : nullptr;
    return city ? std::optional<std::int64_t>(city->ID()) : std::nullopt;
}

}  // namespace

KOZWishlistCitiesViewController::KOZWishlistCitiesViewController()
    : KOZViewController(std::string(kKOZWishlistCitiesViewController)),
      refreshControl_(std::make_shared<UIRefreshControl>()) {}

KOZWishlistCitiesViewController::~KOZWishlistCitiesViewController() {
    // Gives back each token that setupNotification collected. The handlers hold the page weakly,
    // so they do not keep it from getting here.
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

void KOZWishlistCitiesViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("위시리스트"));
    tableView_ = std::make_shared<UITableView>(view()->bounds());
    tableView_->setAccessibilityIdentifier("wishlist.cities");
    view()->addSubview(tableView_);
    // The page owns the refresh control, which keeps the closure; a strong reference in it would
    // keep the page alive for good.
    std::weak_ptr<CitiesPage> weak = std::dynamic_pointer_cast<CitiesPage>(sharedController());
    (void)refreshControl_->addTarget(
        [weak](UIControl&) {
            if (auto page = weak.lock()) page->refresh();
        },
        UIControlEvents::valueChanged);
    tableView_->addSubview(refreshControl_);
    setupNotification();
    // The order matters: the view model is made from the table, and its state handler uses the
    // background view, so both must exist first. The request comes last because its loading state
    // reaches the page through that handler.
    setupTableView();
    setupViewModel();
    viewModel->requestWishlist(false, false);
}

void KOZWishlistCitiesViewController::setupNotification() {
    std::weak_ptr<CitiesPage> weak = std::dynamic_pointer_cast<CitiesPage>(sharedController());
    namespace N = ext::NotificationName;
    // Ties a notification name to a method without arguments. The method runs only if the page is
    // still alive, and the token is kept for the destructor.
    auto on = [&](std::string_view name, void (CitiesPage::*handler)()) {
        observers_.push_back(NotificationCenter::defaultCenter().addObserver(name, [weak, handler](const Notification&) {
            if (auto page = weak.lock()) ((*page).*handler)();
        }));
    };
    // updateWish only raises a flag, so several wish results before the next appearance cost one
    // reload.
    on(N::wishResult, &CitiesPage::updateWish);
    outboxWatch_.watch({"wishes"}, [weak] {
        if (auto page = weak.lock()) page->refresh();
    });
    on(N::successLogin, &CitiesPage::login);
    on(N::successLogout, &CitiesPage::logout);
}

void KOZWishlistCitiesViewController::setupTableView() {
    ext::register_<KOZCountryCityOfferTableViewCell>(*tableView_);
    ext::register_<KOZTitleOrderTableViewCell>(*tableView_);
    ext::register_<KOZWishlistCitiesTopCountInfoCell>(*tableView_);
    ext::register_<KOZWishlistCitiesTableViewCell>(*tableView_);
    ext::register_<KOZMoreTableViewCell>(*tableView_);
    tableView_->rowHeight = UITableViewAutomaticDimension;
    // Rows size themselves; 200 serves only as the estimate for rows not yet laid out.
    tableView_->estimatedRowHeight = 200;
    tableView_->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    backgroundView_ = KOZEmptyBackgroundView::make();
    tableView_->setBackgroundView(backgroundView_);
    backgroundView_->setType(KOZEmptyBackgroundView::ListType::wishList);
    // Starts hidden so that the first load does not show the empty view before an answer is known.
    backgroundView_->setHidden(true);
}

void KOZWishlistCitiesViewController::setupViewModel() {
    viewModel = KOZBaseViewModel::make<KOZWishlistCitiesViewModel>(tableView_);
    std::weak_ptr<CitiesPage> weak = std::dynamic_pointer_cast<CitiesPage>(sharedController());
    viewModel->presentViewController = [weak](std::shared_ptr<UIViewController> sheet) {
        if (auto page = weak.lock(); page && sheet) KOZPresenter::present(sheet, page);
    };
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        auto page = weak.lock();
        if (!page) return;
        page->setState(state);
        // The loaded state is required because the table has no rows during a first load either.
        // The view model puts its rows in place before it sets loaded, so this count is already
        // the new one. A first load that ends in endWithFailure also has no rows and shows the
        // empty view.
        const bool empty = state == RequestState::loaded && page->viewModel->numberOfRowsInSection(kContents) == 0;
        page->backgroundView_->setHidden(!empty);
    };
}

void KOZWishlistCitiesViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) {
        startIndicator();
        return;
    }
    stopIndicator();
    refreshControl_->endRefreshing();
}

void KOZWishlistCitiesViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, animated,
                                       {.hidesBottomLine = false, .background = ColorName::clear.color()});
    if (!isNeedRefresh) return;
    // Without this reset each later appearance would reload again.
    isNeedRefresh = false;
    refresh();
}

void KOZWishlistCitiesViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.wishlist().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::wishlist.identifier()));
}

std::optional<CGFloat> KOZWishlistCitiesViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

void KOZWishlistCitiesViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // The view model does not exist until viewDidLoad has built it, hence the check.
    if (viewModel) viewModel->resumePaging();
}

void KOZWishlistCitiesViewController::willDisplay(UITableView&, UITableViewCell& cell, const IndexPath&) {
    if (auto title = dynamic_cast<KOZTitleOrderTableViewCell*>(&cell)) {
        if (auto button = title->orderingButton.lock()) button->setAccessibilityIdentifier("wishlist.order");
    }
}

void KOZWishlistCitiesViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (!viewModel || indexPath.section != kContents) return;
    auto item = viewModel->dataSource->item(indexPath);
    using Click = KOZStatistics::click;
    const auto screen = KOZStatistics2::Screen::wishlist.identifier();
    // The ordering tells which row model to expect. After a switch the old rows stay until the new
    // answer arrives; a tap on one of them fails the cast below and does nothing more.
    if (viewModel->order == KOZWishlistCitiesViewModel::OrderType::cities) {
        auto row = std::dynamic_pointer_cast<KOZWishlistCitiesTableViewCellModel>(item);
        auto group = row ? row->city : nullptr;
        if (!group) return;
        auto cityPage = std::make_shared<KOZWishListViewController>();
        cityPage->city = group;
        cityPage->hidesBottomBarWhenPushed = true;
        std::weak_ptr<CitiesPage> weak = std::dynamic_pointer_cast<CitiesPage>(sharedController());
        // Captures the tapped group and not its row index, because a refresh or a further page may
        // have changed the rows by the time this runs.
        cityPage->completeHandler = [weak, group](const std::shared_ptr<KOZWishListViewModel>&) {
            auto page = weak.lock();
            if (!page || !page->viewModel) return;
            // One reload however many rows show the city; a group without a
            // city names none of them.
            const auto tapped = cityID(group);
            const int rows = tapped ? page->viewModel->numberOfRowsInSection(kContents) : 0;
            for (int index = 0; index < rows; ++index) {
                auto shown = std::dynamic_pointer_cast<KOZWishlistCitiesTableViewCellModel>(
                    page->viewModel->dataSource->item(IndexPath(index, kContents)));
                if (shown && cityID(shown->city) == tapped) {
                    page->refresh();
                    break;
                }
            }
            // Runs with or without a match and redraws the rows held now; rows from the refresh
            // above come with its own answer.
            page->tableView_->reloadData();
        };
        if (auto navigation = navigationController()) navigation->pushViewController(cityPage, true);
        auto city = group->city();
        // A group without a city is reported with -1 and no key name here, and with an empty
        // string in the event after it.
        Click(Click::wishlist{Click::WishlistType(Click::WishlistType::cityGroup{
                  city ? city->countryInfoID() : -1, city ? std::optional<std::string>(city->keyName()) : std::nullopt,
                  std::string(QxChannel::WISHLIST)})})
            .post();
        KOZStatistics2::EventBuilder::select_wishcity(screen, "", city ? city->keyName() : std::string()).post();
    } else if (viewModel->order == KOZWishlistCitiesViewModel::OrderType::offers) {
        auto row = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item);
        auto offer = row ? row->attributes.offer : nullptr;
        if (!offer) return;
        (void)navigator().push(*offer);
        Click(Click::wishlist{Click::WishlistType(
                  Click::WishlistType::cityGroupOffer{offer->ID(), std::string(QxChannel::WISHLIST)})})
            .post();
        // An offer without a category is still reported, with an empty category code.
        auto category = offer->categoryInfo();
        KOZStatistics2::EventBuilder::select_offer(screen, StatPropertyValue::wishlist, offer->ID(),
                                                   category ? category->code() : std::string(), offer->type())
            .post();
    }
}

void KOZWishlistCitiesViewController::updateWish() { isNeedRefresh = true; }

void KOZWishlistCitiesViewController::login() {}

void KOZWishlistCitiesViewController::logout() {
    // Nothing of the signed-out traveller's list stays on screen.
    if (viewModel) viewModel->updateNewValue();
    // The flag referred to the signed-out list; left set, it would cause a request the next time
    // the page appears.
    isNeedRefresh = false;
    auto navigation = navigationController();
    if (!navigation) return;
    auto stack = navigation->viewControllers();
    auto self = sharedController();
    // Cuts this page and whatever lies above it: a stack of home, wish list and city page becomes
    // home alone. If the page is not in the stack, the stack stays as it is.
    auto at = std::find(stack.begin(), stack.end(), self);
    if (at == stack.end()) return;
    stack.erase(at, stack.end());
    // The page was the root, so nothing is left to show. A presented navigation controller is
    // dismissed; one that was not presented keeps its stack, with this page emptied in it.
    if (stack.empty()) {
        if (navigation->presentingViewController()) navigation->dismiss(false);
        return;
    }
    navigation->setViewControllers(stack, false);
}

void KOZWishlistCitiesViewController::refresh() {
    // Asks for the first page as a refresh, which does not set isLoading, so the present rows stay
    // visible until the answer replaces them. Before viewDidLoad there is no view model and
    // nothing happens.
    if (viewModel) viewModel->requestWishlist(true, false);
}
