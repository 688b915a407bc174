#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UIImageView;

// A downloaded image across the screen, inside `inset`, at the height that
// keeps its aspect ratio; its corners rounded when a radius is given. A
// value copied into its cell. The ratio is height over width of the size
// given; a size without a positive, finite ratio (the zero default among
// them) gives the ratio 0, so the row collapses instead of taking an
// undefined height.
class KOZInsetableFullImageTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    explicit KOZInsetableFullImageTableViewCellModel(std::optional<std::string> imageUrl, CGSize size = {},
                                                     std::optional<CGFloat> cornerRadius = std::nullopt,
                                                     const UIEdgeInsets& inset = {});

    CGFloat ratio;
    std::optional<std::string> imageUrl;
    std::optional<CGFloat> cornerRadius;

    // (screen width − left and right inset) × ratio.
    CGFloat height() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The full-image row: the image view pinned to the content view by its
// edges and a height (200 points until a model is bound), both updated at
// once by each binding. No reuse reset; every binding starts a new load.
class KOZInsetableFullImageTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UIImageView> fullImageView;

    const std::optional<KOZInsetableFullImageTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableFullImageTableViewCellModel> model);
    void configureWithModel(const KOZInsetableFullImageTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZInsetableFullImageTableViewCellModel> model_;
};

// A collection cell of the kit with nothing of its own; nothing makes it.
class KOZFullImageCollectionViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
};
