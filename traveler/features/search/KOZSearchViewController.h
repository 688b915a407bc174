#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/location/CLLocationManager.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/features/search/legacy/KOZSearchStructure.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZLoadFailureView;
class ActionValues;
class KOZCityProtocol;
class KOZSearchLocation;
class KOZSearchTextField;
class KOZSearchViewControllerModel;
class TableViewDataSource;
class UIButton;

// What the legacy search's display functions call on the screen.
class KOZSearchViewControllerHandler {
public:
    virtual ~KOZSearchViewControllerHandler() = default;
    virtual void tapped(const KOZLocationType& location) = 0;
    virtual void tapped(const std::shared_ptr<KOZCityProtocol>& popularCity) = 0;
    virtual void tapped(const std::string& suggestQuery) = 0;
    virtual void tapped(const ActionValues* actionValues) = 0;
    virtual void moreHotels(const std::optional<std::string>& title, const std::string& url,
                            const std::shared_ptr<KOZSearchLocation>& location) = 0;
};

// The older full-screen search that `koz://search`, the home search button
// and the landmark list open, as the root of the navigation controller
// "KOZSearchNavigationController" of the storyboard "Search": a back button
// ("search.back") and the query field ("search.query") over one table.
//
// The table follows the view model's state (KOZSearchViewControllerModel):
// before a search the nearby row, the recent searches and the popular
// destinations; a loading row while the traveller types; suggested queries,
// destinations, an accommodation prompt and paged offers after a search; an
// empty view when nothing was found. The screen owns the table's data source
// and rebuilds every section from the state on each redraw
// (updateDataSource, KOZSearchViewControllerCompatible.cpp); row taps and the
// nearby lookup live in KOZSearchViewControllerTaps.cpp, the looks in
// KOZSearchViewControllerStyleAndLayout.cpp.
//
// Typing: every change cancels the pending search; a search runs 1.1 s
// after the last change on the run loop's clock, or at once when the text
// ends in a blank once a query was requested; the requested query typed
// again shows its results again; an emptied field returns to the initial
// content. The return key stores the text, trimmed and never empty, among
// the recent searches; on the query whose search failed it searches again
// at once. `queryFromDeeplink`, set before the view loads, is
// searched once when it does. Main thread only; every closure it hands out
// holds it weakly.
class KOZSearchViewController : public UIViewController,
                                public KOZSearchViewControllerHandler,
                                public CLLocationManagerDelegate,
                                public UITableViewDelegate {
public:
    // The actions tappable rows carry.
    enum class Action { nearby, recentlySearchText, offer };
    static std::string_view rawValue(Action action);
    static std::optional<Action> action(std::string_view rawValue);

    // ---- Looks, one namespace per section --------------------------------
    struct Nearby {
        struct Font {
            static const TextStyle& title();
        };
        struct Inset {
            static constexpr UIEdgeInsets cell{0, 16, 0, 16};
        };
        struct Action {
            static constexpr std::string_view itemSelected = "nearby";
        };
    };
    struct RecentlySearching {
        struct Font {
            static const TextStyle& title();
            static const TextStyle& text();
        };
        struct Inset {
            static constexpr UIEdgeInsets separator{0, 16, 16, 16};
            static constexpr UIEdgeInsets title{0, 16, 0, 0};
            static constexpr UIEdgeInsets innerSeparator{0, 16, 0, 16};
            static constexpr UIEdgeInsets text{14, 16, 14, 16};
        };
        struct Button {
            static const TextStyle& title();
            static constexpr CGSize size{68, 52};
            static HorizontalLabelWithButtonLayer layer() { return {}; }
        };
        struct Action {
            static constexpr std::string_view itemSelected = "recentlySearchText";
        };
    };
    struct PopularLocations {
        struct Font {
            static const TextStyle& title();
        };
        struct Inset {
            static constexpr UIEdgeInsets separator{0, 16, 0, 16};
            static constexpr UIEdgeInsets title{32, 16, 16, 16};
            static constexpr UIEdgeInsets collectionView{0, 0, 0, 0};
        };
        struct CollectionView {
            // Lines of three chips, 48 high with 8 between.
            static CGFloat height(int count);
        };
        struct CollectionViewCell {
            static const TextStyle& font();
            static constexpr UIEdgeInsets inset{14, 8, 14, 8};
            // A third of the screen's width between the margins, measured once.
            static CGSize itemSize();
            static CGSize itemSize(CGFloat screenWidth);
            static constexpr CGFloat itemSpacing = 8;
            static InsetableLabelCollectionViewCellAttributes attributes();
        };
    };
    struct SuggestQueries {
        struct Inset {
            static constexpr UIEdgeInsets collectionView{0, 0, 0, 0};
        };
        struct CollectionView {
            static constexpr CGFloat height = 47.5;
        };
        struct CollectionViewCell {
            struct Font {
                static const TextStyle& title();
                static const TextStyle& query();
            };
            struct Inset {
                static constexpr UIEdgeInsets separator{18, 0, 18, 0};
                static constexpr UIEdgeInsets title{16, 0, 16, 6};
                static constexpr UIEdgeInsets item{16, 10, 16, 10};
            };
            static CGSize titleSize(const NSAttributedString& attributedString);
            static CGSize itemSize(const NSAttributedString& attributedString);
            static constexpr CGFloat itemSpacing = 0;
            static constexpr CGSize separatorSize{1, CollectionView::height};
            static InsetableLabelCollectionViewCellAttributes attributes() { return {}; }
        };
    };
    struct Locations {
        struct Font {
            static const TextStyle& title();
        };
        struct Inset {
            static constexpr UIEdgeInsets separator{0, 0, 8, 0};
            static constexpr UIEdgeInsets title{26, 16, 18, 0};
            static constexpr UIEdgeInsets collectionView{0, 0, 27, 0};
        };
        struct CollectionView {
            static constexpr CGFloat height = 157;
        };
        struct CollectionViewCell {
            struct Font {
                static const TextStyle& title();
                static const TextStyle& subtitle();
            };
            static constexpr CGSize itemSize{168, 157};
            static constexpr CGFloat itemSpacing = 7;
            static constexpr CGFloat imageHeight = 112;
        };
    };
    struct DoYouFindAccommodations {
        struct Font {
            static const TextStyle& title();
        };
        struct Inset {
            static constexpr UIEdgeInsets item{24, 16, 24, 16};
        };
        struct Button {
            struct Font {
                static const TextStyle& title();
            };
            static constexpr CGSize size{104, 40};
        };
    };
    struct Offers {
        struct Font {
            static const TextStyle& title();
        };
        struct Inset {
            static constexpr UIEdgeInsets separator{0, 0, 8, 0};
            static constexpr UIEdgeInsets title{26, 16, 2, 16};
        };
        struct Action {
            static constexpr std::string_view itemSelected = "offer";
        };
    };

    KOZSearchViewController();
    ~KOZSearchViewController() override;

    std::shared_ptr<KOZSearchViewControllerModel> viewModel;
    // Searched once, when the view loads; set before that.
    std::optional<std::string> queryFromDeeplink;
    std::shared_ptr<TableViewDataSource> dataSource;
    bool didFindLocation = false;
    std::shared_ptr<UIView> emptyResultView;
    // Says why a query's first page failed, in place of the empty result.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIButton> backButton;
    std::weak_ptr<KOZSearchTextField> searchTextField;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void dismiss();
    void didChangeTextField(const std::string& text);
    // Puts the query into the field and searches it as it is.
    void touchedSearchQuery(const std::string& query);
    // "query" of the notification's user information, when it is a text;
    // before the view loads it waits as the link's query does.
    void changeQuery(const Notification& notification);
    // The field's text, trimmed, first among the recent searches; an empty
    // text is not stored.
    void storeRecentlySearch();
    // Asks first; the event is posted as the question shows.
    void removeAllSearchedTexts();

    // Rebuilds every section from the view model's state and reloads.
    void updateDataSource();

    // KOZSearchViewControllerHandler
    void tapped(const KOZLocationType& location) override;
    void tapped(const std::shared_ptr<KOZCityProtocol>& popularCity) override;
    void tapped(const std::string& suggestQuery) override;
    void tapped(const ActionValues* actionValues) override;
    void moreHotels(const std::optional<std::string>& title, const std::string& url,
                    const std::shared_ptr<KOZSearchLocation>& location) override;

    // CLLocationManagerDelegate
    void locationManager(CLLocationManager& manager,
                         const std::vector<std::shared_ptr<CLLocation>>& didUpdateLocations) override;
    void locationManager(CLLocationManager& manager, CLAuthorizationStatus didChangeAuthorization) override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void willDisplay(UITableView& tableView, UITableViewCell& cell, const IndexPath& indexPath) override;
    // The traveller's drag lets a failed page of offers be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    static constexpr double typingPause = 1.1;
    static constexpr std::string_view searchSelector = "search";

private:
    void search();
    void typing();
    void setUpEmptyResultView();
    void setUpTableView();
    void setUpBackButton();
    void setUpSearchTextField();
    std::weak_ptr<KOZSearchViewController> weakSelf();

    // The nearby lookup's, for the screen's life.
    std::shared_ptr<CLLocationManager> locationManager_;

    void displayInitialize(const KOZSearchStructure::NearBy& nearby,
                           const KOZSearchStructure::RecentlySearching& recentlySearching,
                           const KOZSearchStructure::PopularLocations& popularLocations);
    void displayEmpty();
    void displaySkeleton();
    void displaySearchResult(const KOZSearchStructure::SuggestQueries& suggestQueries,
                             const KOZSearchStructure::Locations& locations,
                             const KOZSearchStructure::DoYouFindAccommodation& findAccommodations,
                             const KOZSearchStructure::Offers& offers, bool haveMoreOffers);
    void nearbyTapped();
};
