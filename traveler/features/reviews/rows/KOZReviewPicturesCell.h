#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <vector>

class CollectionViewDataSource;
class KOZReviewProtocol;
class UICollectionView;

// The strip of review photos in a review list: every photo review of the
// list, in order. A value copied into its cell.
class KOZReviewPicturesModel : public TableViewCellModel {
public:
    explicit KOZReviewPicturesModel(std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews);

    int index = 0;
    std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row: one square thumbnail per photo review (as wide as the strip is
// high), no "more" tile. The thumbnails are built at the cell's first
// configuration and kept by the cell afterwards; later configurations only
// replace the model whose list a tap hands on. A tap on a thumbnail
// presents the review-photo viewer of the "Common" storyboard over the
// current context, at that photo, with the row's whole list and the tapped
// review's offer; a tap on anything else does nothing. Main thread only.
class KOZReviewPicturesCell : public KOZSeparatorTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    static constexpr CGFloat layoutHeight = 120;

    KOZReviewPicturesCell();

    std::optional<KOZReviewPicturesModel> model;
    std::shared_ptr<CollectionViewDataSource> collectionViewDataSource;
    bool isSettingDataSource = false;
    std::weak_ptr<UICollectionView> collectionView;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZReviewPicturesModel& model);

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
