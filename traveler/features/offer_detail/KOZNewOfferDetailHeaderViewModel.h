#pragma once

#include "platform/foundation/values/Object.h"

#include <functional>
#include <memory>
#include <vector>

class KOZPhotoProtocol;
class UICollectionView;
class UIImageView;

// Drives the offer detail screen's photo strip: one page per photo.
class KOZNewOfferDetailHeaderViewModel : public Object {
public:
    using PagingHandler = std::function<void(int page)>;
    using PresentPhotoGalleryHandler = std::function<void(int index, const std::shared_ptr<UIImageView>& imageView)>;

    // Builds and shows the strip.
    static std::shared_ptr<KOZNewOfferDetailHeaderViewModel> make(std::shared_ptr<UICollectionView> collectionView,
                                                                 const std::vector<std::shared_ptr<KOZPhotoProtocol>>& photos,
                                                                 PagingHandler pagingHandler,
                                                                 PresentPhotoGalleryHandler presentPhotoGalleryHandler);
};
