#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/location/CLLocationManager.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/models/core/Requestable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZMainV2SearchViewModel;
class KOZSearch;
class UITextField;

// The unified search: a search bar in the navigation item over a table of
// the empty state (near-me row, recent searches or recommended keywords,
// built by KOZMainV2SearchViewModel), and the tabbed results pager
// (KOZMainV2SearchUnifiedResultsViewController) as the search controller's
// results, covering the table while a search shows.
//
// Shown as the first screen of a navigation controller; closes by
// dismissing itself. Whoever shows it may set `queryFromDeeplink` before it
// appears: that query is searched once, on the next appearance, and then
// forgotten. Queries also arrive through "SearchChangeQuery" ("query").
//
// Typing waits for a pause of 1.1 s on the run loop's clock, or searches at
// once when the text ends in a blank; the search key stores the text as the
// newest recent search (at most three, newest first, no repeats) and
// searches with its own channel. Typed requests go through the view model;
// queries from outside through the screen's own request with its own last
// query and state. A query that cleans to nothing is never sent; a failed
// own request forgets its query, so it can be asked again.
//
// Near-me: a tap asks for permission, looks the device's position up once
// and opens the offers near it; the position never reaches the log, and
// updates stop once a fix is used. Owned by its navigation stack; the view
// model, requests and observers hold it weakly. Main thread only.
class KOZMainV2SearchViewController : public UIViewController,
                                      public UITableViewDelegate,
                                      public UISearchResultsUpdating,
                                      public UISearchControllerDelegate,
                                      public UISearchBarDelegate,
                                      public CLLocationManagerDelegate {
public:
    // The search answer: none while there is no answer yet.
    using SearchResult = KOZRequestResult<KOZSearch>;

    KOZMainV2SearchViewController();
    ~KOZMainV2SearchViewController() override;

    // The selector of the delayed typing search.
    static constexpr const char* searchTimerSelector = "search(timer:)";
    // The pause after the last text change before a typed query is searched.
    static constexpr double typingPause = 1.1;

    // Set before the screen appears; searched once, then cleared.
    std::optional<std::string> queryFromDeeplink;

    const std::shared_ptr<KOZMainV2SearchViewModel>& searchViewModel() const { return searchViewModel_; }
    std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }
    const std::shared_ptr<UISearchController>& resultSearchController() const { return resultSearchController_; }
    RequestState state() const { return state_; }
    // Moving to isLoading from another state empties the results pager.
    void setState(RequestState state);
    const std::optional<std::string>& requestedQuery() const { return requestedQuery_; }
    const std::shared_ptr<CLLocationManager>& locationManager() const { return locationManager_; }
    bool didFindLocation() const { return didFindLocation_; }

    // The navigation item's title view, when it is a search bar.
    virtual std::shared_ptr<UISearchBar> searchBar();
    // The bar's field, else a new field that belongs to no view.
    virtual std::shared_ptr<UITextField> searchTextField();
    virtual void setupTableView();
    virtual void changeQuery(const Notification& notification);
    virtual void searchForClick(const std::string& query);
    virtual void searchTimer();
    virtual void search(const std::string& query, std::optional<std::string> channel = std::nullopt);
    virtual void processSearch(const SearchResult& result);
    virtual void reloadResultSearchController(const std::optional<SearchResult>& result);
    virtual void storeRecentlySearch(const std::string& query);
    void cancelButtonAction();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDelegate: the empty state's row taps.
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    // UISearchResultsUpdating, UISearchControllerDelegate
    void updateSearchResults(UISearchController& searchController) override;
    void didPresentSearchController(UISearchController& searchController) override;

    // UISearchBarDelegate
    void searchBar(UISearchBar& searchBar, const std::string& textDidChange) override;
    bool searchBar(UISearchBar& searchBar, NSRange shouldChangeTextIn, const std::string& replacementText) override;
    void searchBarCancelButtonClicked(UISearchBar& searchBar) override;
    void searchBarSearchButtonClicked(UISearchBar& searchBar) override;

    // CLLocationManagerDelegate
    void locationManager(CLLocationManager& manager,
                         const std::vector<std::shared_ptr<CLLocation>>& didUpdateLocations) override;
    void locationManager(CLLocationManager& manager, CLAuthorizationStatus didChangeAuthorization) override;

private:
    void buildSearchController();
    void cancelPendingSearch();
    void nearbyTapped();
    void recentlyTextTapped(const std::string& text);
    void deleteAllTapped();
    void showLocationSettingsAlert();

    std::shared_ptr<KOZMainV2SearchViewModel> searchViewModel_;
    std::weak_ptr<UITableView> tableView_;
    std::shared_ptr<UISearchController> resultSearchController_;
    RequestState state_ = RequestState::notLoaded;
    std::optional<std::string> requestedQuery_;
    std::shared_ptr<CLLocationManager> locationManager_;
    bool didFindLocation_ = false;
    std::vector<NotificationToken> observers_;
};
