#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class CollectionViewDataSource;
class NSLayoutConstraint;

// What an insetable collection row hosts: its items (any collection item
// models, in one section), how each is sized, the spacing between them in
// both directions and the scroll direction.
struct CollectionViewCellAttributes {
    struct statical {
        CGSize size;
    };
    // The size of item i of section s is sizes[s][i]; an item the list does
    // not reach is 0 by 0.
    struct dynamic {
        std::vector<std::vector<CGSize>> sizes;
    };
    using ItemSizeType = std::variant<statical, dynamic>;

    CollectionViewCellAttributes(std::vector<std::shared_ptr<CollectionViewCellModel>> items, ItemSizeType itemSize,
                                 CGFloat spacing,
                                 UICollectionViewScrollDirection scrollDirection = UICollectionViewScrollDirection::horizontal)
        : items(std::move(items)), itemSize(std::move(itemSize)), spacing(spacing), scrollDirection(scrollDirection) {}

    const std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    const ItemSizeType itemSize;
    const CGFloat spacing;
    const UICollectionViewScrollDirection scrollDirection;

    // The item cell class of every item, in item order (repeats kept); an
    // item whose class the item-cell registry does not know is left out (a
    // debug assertion names it).
    std::vector<std::string> cellTypes() const;
    // The items whose cell class is known, in order.
    std::vector<std::shared_ptr<CollectionViewCellModel>> knownItems() const;
    CGSize size(const IndexPath& indexPath) const;
};

// A table row hosting a collection of arbitrary item models inside the
// row's inset. Shared by the screen and the cell that shows it; the first
// display makes the collection's data source (with its one section of the
// known items), later displays keep it. The model remembers how far its
// collection was scrolled, so the row shows the same position whenever it
// comes back, in the same or a reused cell. Its items never change: new
// items make a new model.
class KOZInsetableCollectionTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    using DidSelect = std::function<void(const std::shared_ptr<CollectionViewCellModel>&, const IndexPath&)>;

    KOZInsetableCollectionTableViewCellModel(CollectionViewCellAttributes attributes, CGFloat height,
                                             UIEdgeInsets contentInset = {0, 16, 0, 16}, UIEdgeInsets inset = {},
                                             UIColor backgroundColor = UIColor::white(), DidSelect didSelect = nullptr);

    UIColor backgroundColor;
    const UIEdgeInsets contentInset;
    CGPoint contentOffset;
    const CGFloat height;
    const CollectionViewCellAttributes attributes;
    DidSelect didSelect;
    std::shared_ptr<CollectionViewDataSource> dataSource;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The cell of an insetable collection row: a container framed by the
// model's inset holding the collection view at the model's height. It is the
// collection's delegate: sizes and spacing from the model's attributes
// (zero sizes and spacing 8 without a model), scrolling copied into the
// model, taps handed to the model's didSelect. Main thread only.
class KOZInsetableCollectionTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZInsetableCollectionTableViewCell();

    std::weak_ptr<UIView> mainView;
    std::weak_ptr<UICollectionView> collectionView;

    const std::shared_ptr<KOZInsetableCollectionTableViewCellModel>& model() const { return model_; }
    void setModel(std::shared_ptr<KOZInsetableCollectionTableViewCellModel> model);
    void configureWithModel(const std::shared_ptr<KOZInsetableCollectionTableViewCellModel>& model);

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                               int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    void place();

    std::shared_ptr<KOZInsetableCollectionTableViewCellModel> model_;
    bool binding_ = false;
};
