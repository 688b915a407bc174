#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/extensions/ui/ColorName.h"

#include <memory>
#include <optional>

// A separator row: one line of its own height and colour on a background,
// inside the inset. A value the cell copies.
class KOZInsetableSeparatorTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    explicit KOZInsetableSeparatorTableViewCellModel(CGFloat lineHeight = 1.0,
                                                     const ColorName& lineColor = ColorName::gray200,
                                                     const ColorName& backgroundColor = ColorName::white,
                                                     UIEdgeInsets inset = {});

    CGFloat lineHeight;
    UIColor lineColor;
    UIColor backgroundColor;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The separator row's cell. The line's edges (high priority) outrank its
// height (medium): a row that sizes itself is inset.top + lineHeight +
// inset.bottom tall, and in a row of fixed height the line fills the row
// less the inset. Main thread only.
class KOZInsetableSeparatorTableViewCell : public KOZTableViewCell {
public:
    KOZInsetableSeparatorTableViewCell();

    std::weak_ptr<UIView> lineView;

    const std::optional<KOZInsetableSeparatorTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableSeparatorTableViewCellModel> model);
    void configureWithModel(const KOZInsetableSeparatorTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;
    void layoutSubviews() override;

private:
    std::optional<KOZInsetableSeparatorTableViewCellModel> model_;
};

// A separator item: the item's rectangle less the inset in the separator
// colour, the inset showing the background colour. A value the cell copies.
class KOZInsetableSeparatorCollectionViewCellModel : public CollectionViewCellModel, public Insetable {
public:
    explicit KOZInsetableSeparatorCollectionViewCellModel(const ColorName& separatorColor,
                                                          const ColorName& backgroundColor = ColorName::white,
                                                          UIEdgeInsets inset = {});

    ColorName separatorColor;
    ColorName backgroundColor;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The separator item's cell: a view over the whole cell (above the content
// view), pinned to the cell's edges by the inset. Main thread only.
class KOZInsetableSeparatorCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZInsetableSeparatorCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 1, 40}) {}

    std::shared_ptr<UIView> view;

    const std::optional<KOZInsetableSeparatorCollectionViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableSeparatorCollectionViewCellModel> model);
    void configureWithModel(const KOZInsetableSeparatorCollectionViewCellModel& model) { setModel(model); }

    void awakeFromNib() override;
    void updateConstraints() override;
    void layoutSubviews() override;

private:
    std::optional<KOZInsetableSeparatorCollectionViewCellModel> model_;
};
