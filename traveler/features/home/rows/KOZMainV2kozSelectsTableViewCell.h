#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerProtocol;
class CollectionViewDataSource;
class NSLayoutConstraint;
class UICollectionView;
class UIImageView;
class UILabel;

// The home's curated picks: a grid of square tiles, two to a line.
class KOZMainV2kozSelectsTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZBannerProtocol>)>;

    KOZMainV2kozSelectsTableViewCellModel(std::vector<std::shared_ptr<KOZBannerProtocol>> themeBoxes,
                                          SelectHandler selectThemeHandler = nullptr);

    std::vector<std::shared_ptr<KOZBannerProtocol>> themeBoxes;
    SelectHandler selectThemeHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// One tile: the title before the first ";" over the text after the last.
class KOZMainV2kozSelectsItemCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMainV2kozSelectsItemCollectionViewCellModel(std::shared_ptr<KOZBannerProtocol> box);

    TextStyle titleStyle;
    std::shared_ptr<KOZBannerProtocol> banner;

    NSAttributedString titleString() const;
    std::optional<std::string> subtitleString() const;
    std::optional<std::string> imageUrl() const;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

class KOZMainV2kozSelectsItemCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZMainV2kozSelectsItemCollectionViewCell();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subtitleLabel;
    std::weak_ptr<UIImageView> imageView;

    const std::optional<KOZMainV2kozSelectsItemCollectionViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMainV2kozSelectsItemCollectionViewCellModel& value);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZMainV2kozSelectsItemCollectionViewCellModel> model_;
};

// Every model rebuilds the grid and sets its height to show every line. A
// tap on a tile with a valid link posts the first-generation click and, for
// the first four tiles, "select_kozselects"; a themes or hot-deals link goes
// to the model's handler, any other to the router. Main thread only.
class KOZMainV2kozSelectsTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZMainV2kozSelectsTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<NSLayoutConstraint> collectionViewHeightConstraint;

    const std::optional<KOZMainV2kozSelectsTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMainV2kozSelectsTableViewCellModel& value);

    // The grid's height for `count` tiles on a screen `screenWidth` wide.
    static CGFloat gridHeight(std::size_t count, CGFloat screenWidth);

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> dataSource;
    std::optional<KOZMainV2kozSelectsTableViewCellModel> model_;
};
