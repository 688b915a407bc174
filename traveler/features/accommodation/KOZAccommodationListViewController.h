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
class KOZCountry;
class KOZOffersParent;
class UICollectionView;

// What a city's accommodation list shows.
struct KOZAccommodationListViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The accommodation list of a country or city: the popular hotels and
// guesthouses blocks of its view model in one collection. Least form: it
// makes the view model, asks for the page when its view loads, follows the
// loading state (telling `requestCompleteHandler` the place when loaded),
// sizes the items by their kind and opens the two more destinations.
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

    KOZAccommodationListViewController() : KOZViewController(std::string("KOZAccommodationListViewController")) {}
    ~KOZAccommodationListViewController() override;

    std::optional<KOZAccommodationListViewParam> viewParam;
    std::function<void(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&)> requestCompleteHandler;
    std::function<void(bool)> navigationBarHiddenHandler;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<KOZAccommodationListViewModel> viewModel;
    RequestState state = RequestState::notLoaded;

    void viewDidLoad() override;
    void initializeViewModel();
    void refresh();

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section) override;
};
