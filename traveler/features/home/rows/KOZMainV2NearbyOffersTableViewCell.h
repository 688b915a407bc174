#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZOfferLeastProtocol;
class CollectionViewDataSource;
class UIButton;
class UICollectionView;

// The nearby offers row: a show-all button and a strip of nearby-offer
// cards, one per offer, 170 points wide.
class KOZMainV2NearbyOffersTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZOfferLeastProtocol>)>;

    KOZMainV2NearbyOffersTableViewCellModel(std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers,
                                            SelectHandler selectOfferHandler = nullptr,
                                            std::function<void()> moreButtonHandler = nullptr);

    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    friend class KOZMainV2NearbyOffersTableViewCell;
    SelectHandler selectOfferHandler;
    std::function<void()> moreButtonHandler;
};

// Every model rebuilds the cards and keeps the strip where it was. A tap
// hands the offer on, then posts the first-generation click; a card's
// successful wish addition posts "add_to_wishlist". Main thread only.
class KOZMainV2NearbyOffersTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZMainV2NearbyOffersTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<UIButton> moreButton;

    const std::optional<KOZMainV2NearbyOffersTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMainV2NearbyOffersTableViewCellModel& model);
    void moreButtonAction();

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> collectionViewDataSource;
    std::optional<KOZMainV2NearbyOffersTableViewCellModel> model_;
};

// Shown instead of the nearby offers when the location is not allowed; the
// home table starts the nearby flow when it is selected.
class KOZMainV2NearbyForNotAgreeTableViewCellModel : public TableViewCellModel {
public:
    KOZMainV2NearbyForNotAgreeTableViewCellModel();
    KOZMainV2NearbyForNotAgreeTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZMainV2NearbyForNotAgreeTableViewCell : public KOZTableViewCell {
public:
    KOZMainV2NearbyForNotAgreeTableViewCell();

    void buildInterface();
    void awakeFromNib() override;
};
