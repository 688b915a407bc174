#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class KOZAccommodationListViewModel;
class KOZCity;
class KOZLoadFailureView;
class KOZNoDataEmptyView;
class KOZCountry;
class KOZOffersParent;
class KOZSmallProductCollectionViewCellHotelModel;
class KOZSmallProductCollectionViewCellOfferModel;
class UICollectionView;
class UIRefreshControl;

// What a city's accommodation list shows.
struct KOZAccommodationListViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The hotel page of a place's offer list: the popular hotels and
// guesthouses blocks of its view model in one vertical collection. The
// screen sizes the items by their kind, opens a hotel's partner page (an
// http or https address only) or a guesthouse's offer, opens the two more
// destinations, refreshes on a pull, and hides the navigation bar while the
// traveller flings the list towards its end.
//
// It follows the view model's loading state: the indicator runs while
// loading, and when loading ends the refresh control stops, the no-data view
// shows when an answer left nothing to list (a failure keeps what was shown;
// the view model reports it), and `requestCompleteHandler` hears the place
// the answer named. Made by the offer list container, which sets
// `viewParam` before the view loads; without one the screen makes no view
// model and shows nothing. Callbacks it hands out hold it weakly. Main
// thread only.
class KOZAccommodationListViewController : public KOZViewController, public UICollectionViewDelegateFlowLayout {
public:
    // What the blocks' more buttons ask of the screen.
    struct Handler {
        struct Push {
            struct moreLodging {
                std::shared_ptr<KOZCountry> country;
                std::shared_ptr<KOZCity> city;
            };
            std::variant<moreLodging> value;
        };
        struct Present {
            struct moreHotels {
                std::shared_ptr<KOZOffersParent> parent;
                std::string url;
            };
            std::variant<moreHotels> value;
        };
    };

    KOZAccommodationListViewController();
    ~KOZAccommodationListViewController() override;

    std::optional<KOZAccommodationListViewParam> viewParam;
    std::shared_ptr<KOZAccommodationListViewModel> viewModel;
    // Told the bar's new hidden state after each drag; a hook for a container
    // that follows the bar.
    std::function<void(bool)> navigationBarHiddenHandler;
    std::function<void(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&)> requestCompleteHandler;
    std::weak_ptr<KOZNoDataEmptyView> emptyView;
    std::shared_ptr<UICollectionView> collectionView;
    // Over the list: why its load failed while nothing is listed, in place
    // of the empty list's page; the list asks again when it is shown again
    // or pulled.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    RequestState state() const { return state_; }
    void setState(RequestState state);
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initialize();
    void initializeViewModel();
    // Asks the view model for the place again (pull, the no-data view's
    // button); nothing without a view model.
    void refresh();
    // Another place: before the view loads it replaces `viewParam`, after it
    // the view model's place, and asks again.
    void update(const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city);

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section) override;
    std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView& collectionView,
                                                               UICollectionViewLayout& layout, int section) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

private:
    void setupCollectionView(const std::shared_ptr<UICollectionView>& collection);
    void selectHotel(const KOZSmallProductCollectionViewCellHotelModel& tile);
    void selectLodging(const KOZSmallProductCollectionViewCellOfferModel& tile);
    void updateEmptyView();
    std::weak_ptr<KOZAccommodationListViewController> weakSelf();

    RequestState state_ = RequestState::notLoaded;
    std::shared_ptr<UIRefreshControl> refreshControl_;
};
