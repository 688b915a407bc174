#pragma once

#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/models/search/KOZSearchHotelModel.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZExternalHotelInfoProtocol;
class KOZHotelsSearch;
class KOZMainV3SearchForHotelResultsViewController;
class KOZMainV3SearchForHotelViewControllerModel;
class UITextField;

// The hotel destination search: a search bar in the navigation item (its
// field `hotelSearch.query`, its cancel button `hotelSearch.cancel`) over a
// table of the recent destinations (with the clear-all strip,
// `hotelSearch.clear`) and the popular ones the opener hands in; while the
// bar holds text the search controller lays the results screen over them.
//
// Typing waits for a pause of 1.1 s on the run loop's clock (every change
// cancels the pending search) or searches at once when the text ends in a
// blank; the search key searches at once until an answer came, then takes
// the first hit (a query that failed it asks again: its results say the
// failure, never that nothing was found). A chosen destination (a row, a
// hit, the search key's hit) ends editing, asks the navigation controller
// to close and goes to
// `selectItemHandler`. The cancel button closes the active search, else the
// screen. Clearing asks first, then removes the stored recent destinations
// even when the screen is gone meanwhile.
//
// Made by the "Main_v2" storyboard inside its navigation controller
// (registerStoryboard()); the opener sets `popularHotels` and
// `selectItemHandler` before the view loads. Owns its view model and search
// controller; every closure it hands out holds it weakly. The typed text
// reaches the log only as its length. A failed query is a load of the
// kit's heal (watching the results): the bar's text as it stands is searched
// again once when the network answers while the results show, else when the
// screen is shown again. Main thread only.
class KOZMainV3SearchForHotelViewController : public UIViewController,
                                              public UITableViewDelegate,
                                              public UISearchResultsUpdating,
                                              public UISearchControllerDelegate,
                                              public UISearchBarDelegate {
public:
    // The pause after the last change of the text before it is searched.
    static constexpr double searchDelay = 1.1;
    // The selector the delayed search is performed and cancelled under.
    static constexpr const char* searchSelector = "searchWithQuery:";
    static constexpr double clearViewFadeDuration = 0.35;

    // Registers, in "Main_v2", this screen inside its navigation controller
    // under this class's name, and the results screen under its own.
    static void registerStoryboard();

    KOZMainV3SearchForHotelViewController();
    ~KOZMainV3SearchForHotelViewController() override;

    std::shared_ptr<KOZMainV3SearchForHotelViewControllerModel> viewModel;
    std::weak_ptr<UIView> clearView;
    std::shared_ptr<UISearchController> resultSearchController;
    std::optional<std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>>> popularHotels;
    std::function<void(const KOZSearchHotelModel&)> selectItemHandler;

    std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }
    // Becomes the table's delegate and sets its rows up.
    void setTableView(const std::shared_ptr<UITableView>& table);
    // isLoading while a delayed search waits, loaded once any answer came.
    RequestState state() const { return state_; }

    // The navigation item's title view when it is a search bar.
    virtual std::shared_ptr<UISearchBar> searchBar();
    // The bar's field, else a new field that belongs to no view.
    virtual std::shared_ptr<UITextField> searchTextField();

    virtual void clearButtonAction();
    virtual void updateClearView(bool isHidden);
    virtual void search(const std::string& query);
    virtual void reloadResultSearchController(const std::shared_ptr<KOZHotelsSearch>& response, bool isHiddenLoader);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UISearchResultsUpdating, UISearchControllerDelegate
    void updateSearchResults(UISearchController& searchController) override;
    void didPresentSearchController(UISearchController& searchController) override;
    // UISearchBarDelegate
    void searchBar(UISearchBar& searchBar, const std::string& textDidChange) override;
    bool searchBar(UISearchBar& searchBar, NSRange shouldChangeTextIn, const std::string& replacementText) override;
    void searchBarCancelButtonClicked(UISearchBar& searchBar) override;
    void searchBarSearchButtonClicked(UISearchBar& searchBar) override;

private:
    std::weak_ptr<KOZMainV3SearchForHotelViewController> weakSelf();
    std::shared_ptr<KOZMainV3SearchForHotelResultsViewController> resultsScreen() const;
    void buildSearchController();
    void choose(const KOZSearchHotelModel& hotel);

    static constexpr const char* kSuggestionsLoad = "suggestions";

    std::weak_ptr<UITableView> tableView_;
    RequestState state_ = RequestState::notLoaded;
    KOZLoadHeal heal_;
};
