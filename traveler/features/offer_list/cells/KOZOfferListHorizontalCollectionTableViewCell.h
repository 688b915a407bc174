#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CollectionViewDataSource;
class KOZLandmarkProtocol;
class NSLayoutConstraint;
class UIButton;
class UICollectionView;
class UILabel;

// The landmark strip of an offer list: a title, one tile per landmark in
// order and an optional right button. `needScrollToTop` is a one-shot
// request the row clears after the binding that honours it. Shared by the
// page's section and the cell showing it. Main thread only.
class KOZOfferListHorizontalCollectionTableViewCellModel : public TableViewCellModel {
public:
    using TouchHandler = std::function<void(const std::shared_ptr<KOZLandmarkProtocol>&)>;

    KOZOfferListHorizontalCollectionTableViewCellModel(std::string title,
                                                       std::vector<std::shared_ptr<KOZLandmarkProtocol>> landmarks,
                                                       bool needScrollToTop, TouchHandler touchHandler,
                                                       std::function<void()> rightButtonHandler = nullptr);

    std::string title;
    std::vector<std::shared_ptr<KOZLandmarkProtocol>> landmarks;
    TouchHandler touchHandler;
    std::function<void()> rightButtonHandler;
    bool needScrollToTop;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row showing that model: a horizontal strip of landmark tiles 120
// points wide and 100 tall, or 127 when any name needs two lines (the strip's
// height constraint follows). Every binding rebuilds the strip from the
// model; only its scroll position survives. A tile tap hands the model's
// landmark at that position to its touch handler. The right button's tap
// subscription ends when the cell is reused. Main thread only.
class KOZOfferListHorizontalCollectionTableViewCell : public KOZTableViewCell,
                                                      public UICollectionViewDelegateFlowLayout {
public:
    enum class Section { contents = 0 };
    static constexpr Section allSections[] = {Section::contents};

    KOZOfferListHorizontalCollectionTableViewCell() = default;

    CGFloat cellViewHeight = 100;
    std::shared_ptr<KOZOfferListHorizontalCollectionTableViewCellModel> model() const { return model_; }
    // Rebinds the row (a null model leaves an empty strip).
    void setModel(std::shared_ptr<KOZOfferListHorizontalCollectionTableViewCellModel> model);

    std::weak_ptr<UIButton> rightButton;
    std::shared_ptr<UILabel> titleLabel;
    std::weak_ptr<NSLayoutConstraint> collectionViewHeightConstraint;
    std::weak_ptr<UICollectionView> collectionView() const { return collectionView_; }
    void setCollectionView(const std::shared_ptr<UICollectionView>& collectionView);

    const std::shared_ptr<CollectionViewDataSource>& dataSource() const { return dataSource_; }
    void setupDataSource();
    void configureWithModel(const std::shared_ptr<KOZOfferListHorizontalCollectionTableViewCellModel>& model);

    void awakeFromNib() override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void buildInterface();

private:
    std::shared_ptr<KOZOfferListHorizontalCollectionTableViewCellModel> model_;
    std::shared_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionView> collectionView_;
};
