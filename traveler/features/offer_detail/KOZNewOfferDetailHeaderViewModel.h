#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CollectionViewDataSource;
class KOZPhotoProtocol;
class UIImageView;

// One page of the offer detail screen's photo strip: the photo it shows.
// Shared by the strip's section and the cell it was last given to.
class KOZNewOfferDetailHeaderCollectionViewModel : public CollectionViewCellModel {
public:
    explicit KOZNewOfferDetailHeaderCollectionViewModel(std::shared_ptr<KOZPhotoProtocol> photo);

    std::shared_ptr<KOZPhotoProtocol> photo;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// A page of the photo strip: one image view (tag 100) over the whole cell,
// filled with the photo's medium image. The cell keeps no outlet to it: the
// strip finds it by its tag when the page is tapped, and a tap on a page
// whose image has not arrived does nothing. A photo without that address
// leaves the page empty (no image from an earlier photo stays). Every page
// answers to the console's name for the photos. Main thread only.
class KOZNewOfferDetailHeaderCollectionViewCell : public KOZCollectionViewCell2 {
public:
    static constexpr std::int64_t imageViewTag = 100;

    KOZNewOfferDetailHeaderCollectionViewCell() = default;
    explicit KOZNewOfferDetailHeaderCollectionViewCell(const CGRect& frame) : KOZCollectionViewCell2(frame) {}

    // Absent until the cell is configured.
    std::shared_ptr<KOZNewOfferDetailHeaderCollectionViewModel> model;

    // What the strip's prototype cell held: the tagged image view.
    void buildInterface();
    void configure(const std::shared_ptr<KOZNewOfferDetailHeaderCollectionViewModel>& model);
    void layoutSubviews() override;
};

// Drives the offer detail screen's photo strip: one page per photo, the page
// number after a swipe settles, and a tap on a loaded photo.
//
// The screen makes one for each offer it shows and keeps it; the strip's
// delegate is this object (held weakly by the strip), its data source the
// owned `collectionViewDataSource`. The handlers are the screen's and hold it
// weakly. The strip registers its page cell here, as its prototype. Main
// thread only.
class KOZNewOfferDetailHeaderViewModel : public Object, public UICollectionViewDelegateFlowLayout {
public:
    // The 1-based page a swipe settled on.
    using PagingHandler = std::function<void(int page)>;
    // The 0-based index of a tapped, loaded photo and its image view.
    using PresentPhotoGalleryHandler = std::function<void(int index, const std::shared_ptr<UIImageView>& imageView)>;

    // Builds and shows the strip: the photos in order in one section, this
    // object as the strip's delegate, its scroll-to-top off (a tap on the
    // status bar scrolls the screen's table instead), reloaded. A null
    // collection view gives a model that shows nothing.
    static std::shared_ptr<KOZNewOfferDetailHeaderViewModel> make(std::shared_ptr<UICollectionView> collectionView,
                                                                 const std::vector<std::shared_ptr<KOZPhotoProtocol>>& photos,
                                                                 PagingHandler pagingHandler,
                                                                 PresentPhotoGalleryHandler presentPhotoGalleryHandler);

    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<CollectionViewDataSource> collectionViewDataSource;
    PagingHandler pagingHandler;
    PresentPhotoGalleryHandler presentPhotoGalleryHandler;

    // Each photo fills the strip.
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    // A tap on a page whose image has arrived asks for the gallery.
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    // The page reached counts from half-way onwards; only a swipe that ends
    // by decelerating reports one, and a strip without a width reports none.
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
};
