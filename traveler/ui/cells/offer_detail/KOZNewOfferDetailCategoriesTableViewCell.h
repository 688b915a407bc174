#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <vector>

class CollectionViewDataSource;
class KOZNewOfferDetailCategoryProtocol;
class KOZOfferLeastProtocol;
class NSLayoutConstraint;
class UIFont;

// The summary chips under the title: what kind of offer it is, when the
// group meets, how long it takes and in which languages, side by side in
// that order. The kind chip is always there; the others only when the offer
// says so. A row of one chip uses the compact layout and is
// `singleChipHeight` tall; a row of several sizes itself. Made once per
// section rebuild and not changed after; shared by its section and its
// cell.
class KOZNewOfferDetailCategoriesModel : public TableViewCellModel, public TableViewHeightable {
public:
    static constexpr CGFloat singleChipHeight = 78;

    explicit KOZNewOfferDetailCategoriesModel(std::shared_ptr<KOZOfferLeastProtocol> offer);

    const std::vector<std::shared_ptr<KOZNewOfferDetailCategoryProtocol>>& categories() const { return categories_; }
    const std::shared_ptr<KOZOfferLeastProtocol> offer;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::vector<std::shared_ptr<KOZNewOfferDetailCategoryProtocol>> categories_;
};

// The chips row's cell: a collection of equally wide chips filling one
// line. Binding makes the chip items again and sets the collection's height:
// 78 for one chip; for several, 94 plus the extra lines of the longest
// content, measured in the chip's content font (`measuringFont()`) at
// the chip's width less 10. It is the collection's layout delegate.
class KOZNewOfferDetailCategoriesTableViewCell : public KOZNewOfferDetailTableViewCell,
                                                 public UICollectionViewDelegateFlowLayout {
public:
    static UIFont measuringFont();

    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<NSLayoutConstraint> collectionViewHeightConstraint;
    std::shared_ptr<CollectionViewDataSource> dataSource;

    const std::shared_ptr<KOZNewOfferDetailCategoriesModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailCategoriesModel> model);

    void buildInterface();
    void awakeFromNib() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

private:
    std::shared_ptr<KOZNewOfferDetailCategoriesModel> model_;
};
