#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/controls/UISearchBarExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelResultsViewController.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewControllerModel.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

constexpr const char* kHotelSearchScene = "KOZMainV3SearchForHotelViewController";
constexpr const char* kHotelSearchResultsScene = "KOZMainV3SearchForHotelResultsViewController";
constexpr const char* kHotelSearchPlaceholder = "여행지 또는 숙소명";
// The destination field draws its letters a little closer than the font does.
constexpr double kHotelSearchKern = -0.2;
constexpr const char* kClearRecentMessage = "최근 확인한 여행지 내역을\n모두 지우시겠습니까?";
constexpr CGFloat kClearStripHeight = 44;

}  // namespace

void KOZMainV3SearchForHotelViewController::registerStoryboard() {
    const std::string storyboard(Storyboard::mainv2.filename());
    UIStoryboard::registerScene(storyboard, kHotelSearchScene, [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(std::make_shared<KOZMainV3SearchForHotelViewController>()));
    });
    UIStoryboard::registerScene(storyboard, kHotelSearchResultsScene, [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZMainV3SearchForHotelResultsViewController>());
    });
}

KOZMainV3SearchForHotelViewController::KOZMainV3SearchForHotelViewController() = default;

KOZMainV3SearchForHotelViewController::~KOZMainV3SearchForHotelViewController() {
    RunLoop::main().cancelPreviousPerformRequests(this);
}

std::weak_ptr<KOZMainV3SearchForHotelViewController> KOZMainV3SearchForHotelViewController::weakSelf() {
    return std::static_pointer_cast<KOZMainV3SearchForHotelViewController>(shared_from_this());
}

std::shared_ptr<UISearchBar> KOZMainV3SearchForHotelViewController::searchBar() {
    return std::dynamic_pointer_cast<UISearchBar>(navigationItem()->titleView());
}

std::shared_ptr<UITextField> KOZMainV3SearchForHotelViewController::searchTextField() {
    if (auto bar = searchBar(); bar && bar->searchField()) return bar->searchField();
    return std::make_shared<UITextField>(CGRect{});
}

std::shared_ptr<KOZMainV3SearchForHotelResultsViewController> KOZMainV3SearchForHotelViewController::resultsScreen() const {
    if (!resultSearchController) return nullptr;
    return std::dynamic_pointer_cast<KOZMainV3SearchForHotelResultsViewController>(
        resultSearchController->searchResultsController());
}

void KOZMainV3SearchForHotelViewController::loadView() {
    // What the interface file held: the clear-all strip over the table.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    const CGRect bounds = root->bounds();
    auto strip = std::make_shared<UIView>(CGRect{0, 0, bounds.size.width, kClearStripHeight});
    auto clear = std::make_shared<UIButton>(CGRect{bounds.size.width - 96, 0, 80, kClearStripHeight});
    clear->setTitle("전체 삭제", UIControlState::normal);
    clear->setAccessibilityIdentifier("hotelSearch.clear");
    std::weak_ptr<KOZMainV3SearchForHotelViewController> weak = weakSelf();
    (void)clear->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->clearButtonAction();
        },
        UIControlEvents::touchUpInside);
    strip->addSubview(clear);
    auto table = std::make_shared<UITableView>(
        CGRect{0, kClearStripHeight, bounds.size.width, bounds.size.height - kClearStripHeight});
    // Made at the screen's size, the view is then given what its navigation
    // leaves below the bar: the strip keeps its height and the button its
    // trailing place, the table fills the rest.
    using namespace UIViewAutoresizingMask;
    strip->setAutoresizingMask(flexibleWidth);
    clear->setAutoresizingMask(flexibleLeftMargin);
    table->setAutoresizingMask(flexibleWidth | flexibleHeight);
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(table);
    root->addSubview(strip);
    setView(root);
    clearView = strip;
    setTableView(table);
}

void KOZMainV3SearchForHotelViewController::setTableView(const std::shared_ptr<UITableView>& table) {
    tableView_ = table;
    if (!table) return;
    table->setDelegate(std::static_pointer_cast<KOZMainV3SearchForHotelViewController>(shared_from_this()));
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 69;
    table->setContentInset(UIEdgeInsets{0, 0, 92.5, 0});
    ext::register_<KOZMainV3SearchForHotelHeadTableViewCell>(*table);
    ext::register_<KOZMainV3SearchForHotelLocationTableViewCell>(*table);
}

void KOZMainV3SearchForHotelViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildSearchController();
    definesPresentationContext = true;
    automaticallyAdjustsScrollViewInsets = false;
    viewModel = KOZMainV3SearchForHotelViewControllerModel::make(tableView(), popularHotels);
}

void KOZMainV3SearchForHotelViewController::buildSearchController() {
    auto results = std::dynamic_pointer_cast<KOZMainV3SearchForHotelResultsViewController>(
        UIStoryboard::storyboard(std::string(Storyboard::mainv2.filename()))
            .instantiateViewController(kHotelSearchResultsScene));
    if (!results) return;
    results->selectItemHandler = [weak = weakSelf()](const KOZSearchHotelModel& hit) {
        if (auto self = weak.lock()) self->choose(hit);
    };

    auto self = std::static_pointer_cast<KOZMainV3SearchForHotelViewController>(shared_from_this());
    auto controller = ext::makeTitleSearchController(results, self, self);
    resultSearchController = controller;
    ext::showSearchBarAsTitle(*this, *controller,
                              {.fieldBackground = ColorName::gray100.color(),
                               .fontSize = 16,
                               .iconFrame = CGRect{8, 0, 22, 30},
                               .kern = kHotelSearchKern,
                               .placeholder = kHotelSearchPlaceholder,
                               .barBackground = ColorName::gray50.color(),
                               .fieldIdentifier = "hotelSearch.query"},
                              self);
    const auto& bar = controller->searchBar();
    bar->setCancelButtonText(std::string(Constants::StringValue::cancel));
    bar->setShowsCancelButton(true);
    bar->cancelButton()->setAccessibilityIdentifier("hotelSearch.cancel");

    ext::setSearchBarButtonAppearance();
}

void KOZMainV3SearchForHotelViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto stack = navigationController()) {
        const auto colour = ColorName::gray60.color();
        (void)ext::showOpaqueNavigationBar(*this, false,
                                           {.hidesBottomLine = true, .background = colour, .barTint = colour});
        stack->view()->setBackgroundColor(colour);
    }
    if (viewModel) updateClearView(viewModel->getRecentlySearchQueries().empty());
    (void)heal_.shown();
}

void KOZMainV3SearchForHotelViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (!searchTextField()->text().empty()) return;
    DispatchQueue::main().async([weak = weakSelf()] {
        auto self = weak.lock();
        if (self && self->resultSearchController) (void)self->resultSearchController->searchBar()->becomeFirstResponder();
    });
}

void KOZMainV3SearchForHotelViewController::updateSearchResults(UISearchController&) {}

void KOZMainV3SearchForHotelViewController::didPresentSearchController(UISearchController& searchController) {
    (void)searchController.searchBar()->becomeFirstResponder();
}

void KOZMainV3SearchForHotelViewController::searchBar(UISearchBar&, const std::string& textDidChange) {
    RunLoop::main().cancelPreviousPerformRequests(this);
    // The traveller's words stay out of the log: only their length.
    KOZLog("hotel search text length: ", textDidChange.size());
    if (textDidChange.empty()) {
        // No text, nothing to suggest: a failed query is no longer wanted.
        heal_.answered(kSuggestionsLoad);
        reloadResultSearchController(nullptr, true);
        return;
    }
    reloadResultSearchController(nullptr, false);
    if (textDidChange.back() == ' ') {
        search(textDidChange);
        return;
    }
    RunLoop::main().perform(this, searchSelector, searchDelay, [weak = weakSelf(), textDidChange] {
        if (auto self = weak.lock()) self->search(textDidChange);
    });
    state_ = RequestState::isLoading;
}

bool KOZMainV3SearchForHotelViewController::searchBar(UISearchBar&, NSRange, const std::string&) { return true; }

void KOZMainV3SearchForHotelViewController::searchBarCancelButtonClicked(UISearchBar&) {
    RunLoop::main().cancelPreviousPerformRequests(this);
    // Closing what the screen shows over itself comes first: the active
    // search with its results; only then the screen itself.
    if (resultSearchController && resultSearchController->isActive()) {
        resultSearchController->setActive(false);
        return;
    }
    dismiss(false);
}

void KOZMainV3SearchForHotelViewController::searchBarSearchButtonClicked(UISearchBar& searchBar) {
    RunLoop::main().cancelPreviousPerformRequests(this);
    if (state_ != RequestState::loaded) {
        search(searchBar.text());
        return;
    }
    auto results = resultsScreen();
    if (!results) return;
    // A query that failed is asked again, at once: the key never reads a
    // failure as nothing found.
    if (results->failure()) {
        reloadResultSearchController(nullptr, false);
        search(searchBar.text());
        return;
    }
    if (auto hit = results->getFirstItem()) choose(*hit);
}

void KOZMainV3SearchForHotelViewController::search(const std::string& query) {
    KOZLog("search ::: length ", query.size());
    if (!viewModel) return;
    if (auto results = resultsScreen(); results && results->isViewLoaded()) heal_.watch(results->view());
    viewModel->search(query, [weak = weakSelf()](const std::shared_ptr<KOZHotelsSearch>& answer) {
        auto self = weak.lock();
        if (!self) return;
        self->state_ = RequestState::loaded;
        self->reloadResultSearchController(answer, true);
        // The query failed: its results say why.
        if (const auto& failure = self->viewModel->lastFailure(); failure && !answer)
            if (auto results = self->resultsScreen()) results->setFailure(KOZLoadFailureView::text(*failure));
        if (answer) {
            self->heal_.answered(kSuggestionsLoad);
            return;
        }
        // Asked again with the text as it stands then; held by the heal no
        // longer than this screen holds the heal.
        self->heal_.failed(kSuggestionsLoad, [raw = self.get()] {
            const std::string text = raw->searchTextField()->text();
            if (!text.empty()) raw->search(text);
        });
    });
}

void KOZMainV3SearchForHotelViewController::reloadResultSearchController(const std::shared_ptr<KOZHotelsSearch>& response,
                                                                         bool isHiddenLoader) {
    auto results = resultsScreen();
    if (!results) return;
    KOZLog("isHiddenLoader : ", isHiddenLoader ? "true" : "false");
    results->setFailure(std::nullopt);
    results->setResponse(response);
    results->setIsHiddenLoader(isHiddenLoader);
}

void KOZMainV3SearchForHotelViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (!viewModel) return;
    using Row = KOZMainV3SearchForHotelLocationTableViewCellModel;
    auto row = std::dynamic_pointer_cast<Row>(viewModel->dataSource->item(indexPath));
    if (!row) return;
    if (row->searchItemType == Row::SearchItemType::recentSearch)
        KOZStatistics::event(KOZStatistics::event::clickHotel{"recent_search"}).post();
    else if (row->searchItemType == Row::SearchItemType::popularCity)
        KOZStatistics::event(KOZStatistics::event::clickHotel{"popular_city"}).post();
    choose(row->hotel);
}

void KOZMainV3SearchForHotelViewController::choose(const KOZSearchHotelModel& hotel) {
    auto keep = shared_from_this();
    (void)searchTextField()->resignFirstResponder();
    if (auto stack = navigationController()) stack->dismiss(true);
    if (selectItemHandler) selectItemHandler(hotel);
}

void KOZMainV3SearchForHotelViewController::clearButtonAction() {
    std::weak_ptr<KOZMainV3SearchForHotelViewController> weak = weakSelf();
    auto confirm = std::make_shared<UIAlertAction>("모두 지우기", UIAlertActionStyle::default_, [weak](UIAlertAction&) {
        KOZHotelSearchState::clearRecentDestinations();
        auto self = weak.lock();
        if (!self) return;
        if (self->viewModel) self->viewModel->reload();
        self->updateClearView(true);
    });
    showAlert(std::static_pointer_cast<UIViewController>(shared_from_this()), std::nullopt, std::string(kClearRecentMessage), UIAlertControllerStyle::alert,
              {std::make_shared<UIAlertAction>("취소", UIAlertActionStyle::cancel), confirm});
}

void KOZMainV3SearchForHotelViewController::updateClearView(bool isHidden) {
    auto strip = clearView.lock();
    if (!strip) return;
    if (isHidden) {
        UIView::animate(
            clearViewFadeDuration, [strip] { strip->setAlpha(0); },
            [weak = std::weak_ptr<UIView>(strip)](bool) {
                // A show that came meanwhile keeps the strip.
                if (auto view = weak.lock(); view && view->alpha() == 0) view->setHidden(true);
            });
        return;
    }
    strip->setHidden(false);
    UIView::animate(clearViewFadeDuration, [strip] { strip->setAlpha(1); });
}
