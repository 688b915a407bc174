#pragma once

#include "platform/foundation/url/URL.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZBannerProtocol;
class UIImageView;

// The one-picture banner of a city's accommodation list: which banner, and
// which list it sits in (`from` 0 for the hotels, anything else for the
// guesthouses). A value copied into its cell.
class KOZAccommodationBannerCollectionViewCellModel : public CollectionViewCellModel {
public:
    KOZAccommodationBannerCollectionViewCellModel(std::shared_ptr<KOZBannerProtocol> banner, std::int64_t from);

    std::shared_ptr<KOZBannerProtocol> banner;
    std::int64_t from;

    // The "ios_medium" picture of the banner's first photo, if any.
    std::optional<std::string> imageUrlString() const;
    // The banner's "link_for_ios" as a URL; none when empty or not one.
    std::optional<URL> linkUrl() const;
    std::int64_t bannerID() const;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The banner item's cell: the picture, and a tap on it that records the tap
// with both analytics generations and opens the banner's link through the
// router. Only the application's own "koz" links are opened; a web or any
// other address is recorded and left closed, and a missing or broken link
// makes the tap do nothing at all. The image view is a
// required outlet: a cell without it stops the process. Main thread only.
class KOZAccommodationBannerCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::weak_ptr<UIImageView> bannerImageView;
    const std::optional<KOZAccommodationBannerCollectionViewCellModel>& model() const { return model_; }
    // Shows the model; none changes nothing on screen.
    void setModel(std::optional<KOZAccommodationBannerCollectionViewCellModel> model);

    void configureWithModel(const KOZAccommodationBannerCollectionViewCellModel& model) { setModel(model); }
    void tappedInBanner();

    void awakeFromNib() override;
    void buildInterface();

private:
    std::optional<KOZAccommodationBannerCollectionViewCellModel> model_;
};
