#pragma once

#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CollectionViewDataSource;
class KOZBannerProtocol;
class UICollectionView;

// The offer's promotional banners, one page each. A value copied into its
// cell.
class KOZNewOfferDetailBannersModel : public TableViewCellModel {
public:
    explicit KOZNewOfferDetailBannersModel(std::vector<std::shared_ptr<KOZBannerProtocol>> banners);

    std::vector<std::shared_ptr<KOZBannerProtocol>> banners;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// One banner page: the first photo's "ios_medium" address, the banner's
// link ("" when it has none) and its id.
class KOZNewOfferDetailBannerCollectionViewModel : public CollectionViewCellModel {
public:
    explicit KOZNewOfferDetailBannerCollectionViewModel(const std::shared_ptr<KOZBannerProtocol>& banner);

    std::optional<std::string> imageUrl;
    std::optional<std::string> link;
    std::int64_t bannerId = 0;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// A banner page, made in code only (its factory runs buildInterface): an
// aspect-filling image view, tag TAG_IMAGEVIEW, over the page's bounds.
class KOZNewOfferDetailBannerCollectionViewCell : public UICollectionViewCell, public ReusableView {
public:
    static constexpr std::int64_t TAG_IMAGEVIEW = 100;

    KOZNewOfferDetailBannerCollectionViewCell();

    const std::optional<KOZNewOfferDetailBannerCollectionViewModel>& model() const { return model_; }
    void configureWithModel(const KOZNewOfferDetailBannerCollectionViewModel& model);

    void buildInterface();
    void layoutSubviews() override;

private:
    std::optional<KOZNewOfferDetailBannerCollectionViewModel> model_;
};

// The banners row: a strip of pages as large as the strip, no indicator, no
// timer. Every configuration makes a new data source and new pages, so a
// reused row shows only its new banners. A tap reads the tapped page's own
// model: a link that is empty, does not parse or is not http, https or the
// application's scheme does nothing but leave a log line; any other posts
// the first-generation banner click, then "click_banner", then hands the
// link to the router (a link no route knows opens nothing). Main thread only.
class KOZNewOfferDetailBannersTableViewCell : public KOZNewOfferDetailTableViewCell,
                                              public UICollectionViewDelegateFlowLayout {
public:
    std::weak_ptr<UICollectionView> collectionView;

    const std::optional<KOZNewOfferDetailBannersModel>& model() const { return model_; }
    void configureWithModel(const KOZNewOfferDetailBannersModel& model);

    void buildInterface();
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

private:
    std::optional<KOZNewOfferDetailBannersModel> model_;
    std::shared_ptr<CollectionViewDataSource> collectionViewDataSource;
};
