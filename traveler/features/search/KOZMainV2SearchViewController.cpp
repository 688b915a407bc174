/*
 * Runs the search entry screen: a table of recent and recommended words under a search bar that
 * sits in the navigation bar's title, with a separate controller for the results. Typed text and
 * the search key go through the view model, while a query from a link or a notification goes
 * through searchForClick() to koz_search::send. Both the emptying and the filling of the results
 * pass through reloadResultSearchController(). At most one timed search waits on the main run
 * loop, and typing, the search key and cancel each withdraw it.
 */
#include "traveler/features/search/KOZMainV2SearchViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/Device.h"
#include "platform/sdk/Tallyra.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIAppearance.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/controls/UISearchBarExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/search/KOZMainV2SearchViewModel.h"
#include "traveler/features/search/internal/KOZUnifiedSearchRequest.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/features/search/rows/start/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchNearbyTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTextTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTitleTableViewCell.h"
#include "traveler/ui/base/KOZNavigationController.h"


namespace {

constexpr const char* kSearchPlaceholder = "가고 싶은 여행지나 상품을 검색해보세요.";

// Decides which cancel control the screen gets in buildSearchController().
bool isPad() { return UIDevice::current().model().starts_with("iPad"); }

}  // namespace

KOZMainV2SearchViewController::KOZMainV2SearchViewController() : locationManager_(CLLocationManager::make()) {}

KOZMainV2SearchViewController::~KOZMainV2SearchViewController() {
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
    // Delayed calls are filed under this object's address, so all of them are withdrawn before the
    // address becomes invalid.
    RunLoop::main().cancelPreviousPerformRequests(this);
}

void KOZMainV2SearchViewController::setState(RequestState state) {
    const RequestState old = state_;
    state_ = state;
    // Old results are emptied only on the step into loading. A second search sent while the first
    // is still loading finds the state unchanged and clears nothing again.
    if (state == RequestState::isLoading && old != state) reloadResultSearchController(std::nullopt);
}

std::shared_ptr<UISearchBar> KOZMainV2SearchViewController::searchBar() {
    // Gives null while the navigation item has no title view or has one of another type, so
    // callers check it.
    return std::dynamic_pointer_cast<UISearchBar>(navigationItem()->titleView());
}

std::shared_ptr<UITextField> KOZMainV2SearchViewController::searchTextField() {
    if (auto bar = searchBar(); bar && bar->searchField()) return bar->searchField();
    // Callers never get null. Without a bar they receive a fresh field that belongs to no view:
    // its text reads as empty, and whatever is written to it is lost.
    return std::make_shared<UITextField>(CGRect{});
}

void KOZMainV2SearchViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto table = std::make_shared<UITableView>(root->bounds());
    // The recent and recommended words fill the view at whatever size its
    // navigation leaves it below the bar.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    root->addSubview(table);
    tableView_ = table;
    setView(root);
}

void KOZMainV2SearchViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    std::weak_ptr<KOZMainV2SearchViewController> weak =
        std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this());
    // The closure is weak because the notification center keeps it until the token is removed, and
    // that happens in the destructor, which a strong reference would never let run.
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::searchChangeQuery, [weak](const Notification& notification) {
            if (auto self = weak.lock()) self->changeQuery(notification);
        }));
    // The order matters: the view model below takes the table, the search controller and the text
    // field, and that field is found through the title bar that buildSearchController() puts up.
    setupTableView();
    buildSearchController();
    // Search results are presented within this screen's bounds, so a screen pushed from them
    // covers them instead of appearing underneath.
    definesPresentationContext = true;
    automaticallyAdjustsScrollViewInsets = false;
    searchViewModel_ = KOZMainV2SearchViewModel::make(tableView(), resultSearchController_, searchTextField());
    searchViewModel_->searchRecommendTextHandler = [weak] {
        if (auto self = weak.lock()) (void)self->searchTextField()->resignFirstResponder();
    };
}

void KOZMainV2SearchViewController::setupTableView() {
    auto table = tableView();
    if (!table) return;
    table->setDelegate(std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this()));
    // Rows take their height from their own constraints; 44 only serves as the estimate for rows
    // not yet measured.
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 44;
    ext::register_<KOZNewSearchNearbyTableViewCell>(*table);
    ext::register_<KOZNewSearchRecentlyTitleTableViewCell>(*table);
    ext::register_<KOZNewSearchRecentlyTextTableViewCell>(*table);
    ext::register_<KOZNewSearchDeleteRecentlyTextsTableViewCell>(*table);
    ext::register_<KOZNewSearchEmptyRecentlyTextsTableViewCell>(*table);
}

void KOZMainV2SearchViewController::buildSearchController() {
    auto results = std::make_shared<KOZMainV2SearchUnifiedResultsViewController>();
    // Taken once, when the view loads; a later change of navigation controller does not reach the
    // results screen.
    results->naviController = navigationController();

    auto self = std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this());
    auto controller = ext::makeTitleSearchController(results, self, self);
    resultSearchController_ = controller;
    // Every device hears its bar: typing, the blank rule and the search key
    // work on a tablet too, where the cancel control is a bar button.
    ext::showSearchBarAsTitle(*this, *controller,
                              {.fieldBackground = ColorName::gray200.color(),
                               .fontSize = 14,
                               .iconFrame = CGRect{0, 0, 23, 30},
                               .placeholder = kSearchPlaceholder,
                               .barBackground = ColorName::gray60.color()},
                              self);
    const auto& bar = controller->searchBar();
    // Both controls end in cancelButtonAction(): the tablet's bar button calls it directly, the
    // phone's button through searchBarCancelButtonClicked().
    if (isPad()) {
        std::weak_ptr<KOZMainV2SearchViewController> weak = self;
        navigationItem()->setRightBarButtonItem(
            std::make_shared<UIBarButtonItem>(std::string(Constants::StringValue::cancel), UIBarButtonItemStyle::plain,
                                              [weak](UIBarButtonItem&) {
                                                  if (auto screen = weak.lock()) screen->cancelButtonAction();
                                              }),
            true);
    } else {
        bar->setCancelButtonText(std::string(Constants::StringValue::cancel));
        bar->setShowsCancelButton(true);
        bar->cancelButton()->setAccessibilityIdentifier("search.cancel");
    }

    ext::setSearchBarButtonAppearance();
}

void KOZMainV2SearchViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto stack = navigationController()) {
        (void)ext::showOpaqueNavigationBar(*this, false,
                                           {.hidesBottomLine = true,
                                            .background = ColorName::gray60.color(),
                                            .barTint = ColorName::gray60.color()});
        stack->view()->setBackgroundColor(ColorName::gray60.color());
    }
    // A link's query is searched once: coming back from a screen pushed
    // from the results keeps what the traveller has made of the search since.
    if (auto query = std::exchange(queryFromDeeplink, std::nullopt)) {
        searchForClick(*query);
        resultSearchController_->setActive(true);
    }
}

void KOZMainV2SearchViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // The keyboard comes up only for an empty bar. With a query in it, from a link or from before
    // a pushed screen, the focus is left alone. The request waits for the next turn of the main
    // queue, after this callback has returned, and checks again that the screen still exists.
    if (searchTextField()->text().empty()) {
        std::weak_ptr<KOZMainV2SearchViewController> weak =
            std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this());
        DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (self && self->resultSearchController_) (void)self->resultSearchController_->searchBar()->becomeFirstResponder();
        });
    }
    // Posted on every appearance, a return from a pushed screen included.
    KOZStatistics2::Screen::make.search_entry().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::search_entry.identifier()));
}

// Left empty on purpose of the flow: searches start from the bar's own callbacks below, so
// reacting here as well would send them twice.
void KOZMainV2SearchViewController::updateSearchResults(UISearchController&) {}

void KOZMainV2SearchViewController::didPresentSearchController(UISearchController& searchController) {
    (void)searchController.searchBar()->becomeFirstResponder();
}

void KOZMainV2SearchViewController::cancelPendingSearch() {
    // Withdraws only the timed search, unlike the destructor, which drops every delayed call of
    // this object.
    RunLoop::main().cancelPreviousPerformRequests(this, searchTimerSelector);
}

// Each change restarts the wait, so quick typing leads to one search after the last key. Typing
// "jeju" without a pause schedules four times and searches once; a space after it searches at
// once, as it ends a word.
void KOZMainV2SearchViewController::searchBar(UISearchBar&, const std::string& textDidChange) {
    cancelPendingSearch();
    if (!textDidChange.empty()) {
        // Looking at the last byte is enough: in UTF-8 no multi-byte character contains the byte
        // of a space.
        if (textDidChange.back() == ' ') {
            searchViewModel_->search(textDidChange);
        } else {
            std::weak_ptr<KOZMainV2SearchViewController> weak =
                std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this());
            RunLoop::main().perform(this, searchTimerSelector, typingPause, [weak] {
                if (auto self = weak.lock()) self->searchTimer();
            });
        }
        return;
    }
    // The bar has been emptied. The timed search is already withdrawn above, so it cannot fire on
    // the empty bar; the requested query is forgotten, the results are emptied and the view model
    // refreshes.
    requestedQuery_.reset();
    reloadResultSearchController(std::nullopt);
    searchViewModel_->refresh();
}

bool KOZMainV2SearchViewController::searchBar(UISearchBar& searchBar, NSRange shouldChangeTextIn,
                                              const std::string& replacementText) {
    const std::string& text = searchBar.text();
    // The range counts UTF-16 units while the string holds bytes: "제주" has 2 units but 6 bytes, so
    // a space typed at its end arrives with location 2, and comparing with size() would never
    // match. The bar still holds the text from before the edit, so the search goes out without the
    // space. A space in the middle, at location 1, does not search here.
    if (!text.empty() && replacementText == " " && shouldChangeTextIn.location == text::utf16Count(text))
        searchViewModel_->search(text);
    return true;
}

void KOZMainV2SearchViewController::searchBarCancelButtonClicked(UISearchBar&) { cancelButtonAction(); }

void KOZMainV2SearchViewController::searchBarSearchButtonClicked(UISearchBar& searchBar) {
    const std::string text = searchBar.text();
    if (text.empty()) return;
    // Without this the wait left over from the last key would search the same text a second time.
    cancelPendingSearch();
    // The search key is what records a recent search here; searches started by a typing pause or a
    // space do not store their half-typed words.
    storeRecentlySearch(text);
    searchViewModel_->search(text, std::string(QxChannel::SEARCH_ALL));
    (void)view()->endEditing(true);
    // The bar rides in the navigation bar, outside the screen's view.
    (void)searchBar.endEditing(true);
}

// The delayed call carries no text of its own, so the view model is asked to search without being
// given any.
void KOZMainV2SearchViewController::searchTimer() { searchViewModel_->search(); }

void KOZMainV2SearchViewController::cancelButtonAction() {
    // Deactivated before the dismissal, because dismissing a screen that is itself presenting
    // something closes only what it presents. The timed search is withdrawn afterwards, so one
    // started by a text change during deactivation goes too.
    if (resultSearchController_) resultSearchController_->setActive(false);
    cancelPendingSearch();
    dismiss(false);
}

void KOZMainV2SearchViewController::storeRecentlySearch(const std::string& query) { KOZRecentSearches::addQuery(query); }

void KOZMainV2SearchViewController::changeQuery(const Notification& notification) {
    const auto found = notification.userInfo.find("query");
    // A notification without a "query", or with one that is not text, leaves the current search as
    // it is.
    if (found == notification.userInfo.end() || !found->second.text()) return;
    searchForClick(*found->second.text());
}

void KOZMainV2SearchViewController::searchForClick(const std::string& query) {
    auto field = searchTextField();
    (void)field->becomeFirstResponder();
    // Text set from code does not count as typing, so the bar's change callback cannot be relied
    // on to start the search. That is why the results view is unhidden and search() is called
    // directly below.
    field->setText(query);
    if (resultSearchController_) {
        if (const auto& results = resultSearchController_->searchResultsController()) results->view()->setHidden(false);
    }
    search(query, std::string("N/A"));
}

void KOZMainV2SearchViewController::search(const std::string& query, std::optional<std::string> channel) {
    // The member pointer lets the shared request code work on this screen's own requestedQuery_.
    // Only a send that returns true moves the state to loading and so empties the old results;
    // otherwise both stay as they were.
    if (koz_search::send(std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this()),
                         &KOZMainV2SearchViewController::requestedQuery_, query, channel))
        setState(RequestState::isLoading);
}

void KOZMainV2SearchViewController::processSearch(const SearchResult& result) {
    // Leaving the loading state matters for the next search: if it stayed at loading, setState()
    // would see no change then and the old results would remain on show while the new ones load.
    // Moving to loaded clears nothing, so the result just delivered stays.
    reloadResultSearchController(result);
    setState(RequestState::loaded);
}

// An empty optional stands for no results; it is passed on entering loading and when the bar is
// emptied. The controller goes along as a plain pointer and stays owned by this screen.
void KOZMainV2SearchViewController::reloadResultSearchController(const std::optional<SearchResult>& result) {
    koz_search::deliver(resultSearchController_.get(), result);
}
