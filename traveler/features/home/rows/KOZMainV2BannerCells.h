#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZBannerProtocol;
class UIImageView;

// One page of the home's top banner pager.
class KOZMainV2TopScrolledBannerCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMainV2TopScrolledBannerCollectionViewCellModel(std::shared_ptr<KOZBannerProtocol> banner);

    std::shared_ptr<KOZBannerProtocol> banner;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The page's photo: every banner stored loads its first photo's iOS-medium
// address, so a page without one shows the empty background.
class KOZMainV2TopScrolledBannerCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZMainV2TopScrolledBannerCollectionViewCell();

    std::weak_ptr<UIImageView> imageView;
    std::optional<KOZMainV2TopScrolledBannerCollectionViewCellModel> model;

    const std::shared_ptr<KOZBannerProtocol>& banner() const { return banner_; }
    void setBanner(std::shared_ptr<KOZBannerProtocol> banner);
    void configureWithModel(const KOZMainV2TopScrolledBannerCollectionViewCellModel& value);

    // The iOS-medium address of the banner's first photo, if any.
    static std::optional<std::string> imageUrl(const KOZBannerProtocol* banner);

    void buildInterface();

private:
    std::shared_ptr<KOZBannerProtocol> banner_;
};

// The static insurance banner row: its picture and texts are its own.
class KOZInsuranceBannerTableViewCellModel : public TableViewCellModel {
public:
    KOZInsuranceBannerTableViewCellModel();
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Highlights in gray60 and draws no bottom line.
class KOZInsuranceBannerTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZInsuranceBannerTableViewCell();

    std::shared_ptr<KOZInsuranceBannerTableViewCellModel> model;
    void configureWithModel(std::shared_ptr<KOZInsuranceBannerTableViewCellModel> value) { model = std::move(value); }

    void buildInterface();
    void awakeFromNib() override;
};
