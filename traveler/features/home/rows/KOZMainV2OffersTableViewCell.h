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
class UICollectionView;

// The home's recent offers: a strip of small offer cards. The cell binds a
// model only while its `isNeededUpdate` holds; the copy it binds has both
// flags cleared, the table's copy keeps them, so every configure rebuilds
// the strip and scrolls it back to its first card.
class KOZMainV2OffersTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZOfferLeastProtocol>)>;

    KOZMainV2OffersTableViewCellModel(std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers,
                                      SelectHandler didSelectOfferHandler = nullptr);

    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers;
    bool isNeededUpdate = true;
    SelectHandler didSelectOfferHandler;
    bool refreshed = true;

    void didUpdateItems() { isNeededUpdate = false; }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A tap posts "select_offer", hands the offer on, then posts the
// first-generation click; a card's successful wish addition posts
// "add_to_wishlist". Main thread only.
class KOZMainV2OffersTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZMainV2OffersTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;

    const std::optional<KOZMainV2OffersTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMainV2OffersTableViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    void setupDataSource();
    void bind();

    std::shared_ptr<CollectionViewDataSource> collectionViewDataSource;
    std::optional<KOZMainV2OffersTableViewCellModel> model_;
};
