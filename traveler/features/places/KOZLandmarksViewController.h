#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCity;
class KOZCountry;
class KOZLandmarksViewModel;
class KOZLoadFailureView;
class UICollectionView;
class UIRefreshControl;

// What the landmark list of a place shows: the country, its city when one
// is chosen, and extra query values (kept, not read).
struct KOZLandmarksViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The landmark list "관광 명소" of a city, or of a whole country: a summary
// line, then the landmarks as a two-column grid of tiles. A tile's tap posts
// the landmark click in both analytics generations and then opens the offer
// list of that landmark in the list's country (and city). Loaded once, when
// the view loads (`viewParam` must be set before); no pull to refresh, no
// paging. Every appearance shows an opaque navigation bar with its bottom
// line and reports the "landmark" screen. Main thread only.
class KOZLandmarksViewController : public KOZViewController, public UICollectionViewDelegateFlowLayout {
public:
    KOZLandmarksViewController();
    ~KOZLandmarksViewController() override;

    std::optional<KOZLandmarksViewParam> viewParam;
    std::shared_ptr<KOZLandmarksViewModel> viewModel;
    std::shared_ptr<UICollectionView> collectionView;
    // Over the list: why the landmarks failed to load while none shows; the
    // list asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    RequestState state() const { return state_; }
    // Shows the loading indicator while loading, hides it otherwise.
    void setState(RequestState state);

    // A landmark opens its offer list through KOZPlacesScreens::offers with
    // its route parameters ("country", "city", "landmark").

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void initialize();
    void initializeViewModel();
    void addRightButton();
    // Presents the search screen of the storyboard "Search", when it exists.
    void rightButtonAction() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section) override;
    std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView& collectionView,
                                                               UICollectionViewLayout& layout, int section) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    static constexpr UIEdgeInsets sectionInsets{0, 16, 0, 16};
    static constexpr CGFloat itemsPerRow = 2;
    static constexpr CGFloat interitemSpace = 13;

    RequestState state_ = RequestState::notLoaded;
    // Made with the screen and never attached: the list has no pull to refresh.
    std::shared_ptr<UIRefreshControl> refreshControl_;
};
