#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZGuideReviewImageTableViewCell;
class KOZGuideReviewReplyTableViewCell;
class KOZGuideReviewTopTableViewCell;
class KOZOfferDetailMoreTableViewCell;
class KOZReviewProtocol;
class NSLayoutConstraint;
class UILabel;

// Reuse identifier and interface-file name of the block row.
const std::string& kKOZGuideDetailReviewTableViewCell();

// A guide's reviews as one block row: "후기 <count>개" over an inner table of
// at most two reviews (head, photo and reply rows each) and, with more than
// two, the "후기 전체보기" row; thin lines part the reviews. A tap anywhere
// reaches the row's delegate with the row. A photo inside the block opens
// nothing. No screen places it yet. Main thread only.
class KOZGuideDetailReviewTableViewCell : public KOZCommonTableViewCell,
                                          public UITableViewDataSource,
                                          public UITableViewDelegate,
                                          public KOZCommonTableViewCellDelegate {
public:
    // Cells of each inner kind, for measuring rows; replaced by every block's
    // set-up, never shown.
    struct Static {
        static std::shared_ptr<KOZGuideReviewTopTableViewCell>& guideReviewTopSizingCell();
        static std::shared_ptr<KOZGuideReviewImageTableViewCell>& guideReviewImageSizingCell();
        static std::shared_ptr<KOZGuideReviewReplyTableViewCell>& guideReviewReplySizingCell();
        static std::shared_ptr<KOZOfferDetailMoreTableViewCell>& guideReviewMoreSizingCell();
    };

    static constexpr CGFloat footerHeight = 20;

    std::shared_ptr<UILabel> reviewCountLabel;
    std::shared_ptr<UITableView> tableView;
    std::shared_ptr<NSLayoutConstraint> tableViewHeightConstraint;
    std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> reviews;

    // Keeps the reviews and writes the count given; the inner table reloads.
    void updateCellWithPhotoReviews(const std::vector<std::shared_ptr<KOZReviewProtocol>>& reviews,
                                    std::int64_t reviewsCount);

    void buildInterface();
    void awakeFromNib() override;

    // --- inner table
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::shared_ptr<UIView> viewForFooterInSection(UITableView& tableView, int section) override;
    std::optional<CGFloat> heightForFooterInSection(UITableView& tableView, int section) override;

    // A selection inside goes on to this row's delegate, with this row.
    void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) override;

private:
    void setupTableView();
};
