#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <memory>
#include <string>

class KOZGuideReviewImageTableViewCell;
class KOZGuideReviewReplyTableViewCell;
class KOZGuideReviewTopTableViewCell;
class KOZReviewProtocol;
class NSLayoutConstraint;

// Reuse identifier and interface-file name of the one-review cell.
const std::string& kKOZGuideReviewInnerTableViewCell();

// One review in one cell: its head, its photo and the guide's reply stacked,
// the same views the review rows show. Setting `review` fills all three
// whole; the photo and reply views collapse to height 0 (and hide) when the
// review has none, so a reused cell keeps nothing of an earlier review. The
// photo inside opens nothing. A tap on the cell reaches the base's delegate.
// Main thread only.
class KOZGuideReviewInnerTableViewCell : public KOZCommonTableViewCell {
public:
    std::shared_ptr<KOZGuideReviewTopTableViewCell> reviewTopView;
    std::shared_ptr<KOZGuideReviewImageTableViewCell> reviewImageView;
    std::shared_ptr<KOZGuideReviewReplyTableViewCell> reviewReplyView;
    std::shared_ptr<NSLayoutConstraint> reviewTopViewHeightConstraint;
    std::shared_ptr<NSLayoutConstraint> reviewImageViewHeightConstraint;
    std::shared_ptr<NSLayoutConstraint> reviewReplyViewHeightConstraint;

    const std::shared_ptr<KOZReviewProtocol>& review() const { return review_; }
    void setReview(std::shared_ptr<KOZReviewProtocol> review);

    void buildInterface();

private:
    std::shared_ptr<KOZReviewProtocol> review_;
};
