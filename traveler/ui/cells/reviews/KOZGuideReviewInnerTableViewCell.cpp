/*
 * Stacks the three review row cells inside one cell as plain subviews and feeds them all from one
 * review. buildInterface creates the parts and keeps their height constraints; setReview then
 * wraps the review in the rows' own models and sets the heights. A review set before the parts
 * exist is stored, but not drawn until setReview runs again.
 */
#include "traveler/ui/cells/reviews/KOZGuideReviewInnerTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

// The designed heights of the three parts; a part the review lacks takes 0.
constexpr CGFloat kInnerReviewTopHeight = 170;
constexpr CGFloat kInnerReviewReplyHeight = 110;

// The 74 and the 24 match the photo row's side margins and last-row spacing, so they have to
// change together with that row's layout. On a 374-point screen: (374 - 74) * 0.75 + 24 = 249.
CGFloat innerReviewPhotoHeight() { return (SCREEN_WIDTH() - 74) * 0.75 + 24; }

// A part of the stack: built as its interface file would, woken with the
// cell that holds it.
template <class Part>
std::shared_ptr<Part> innerReviewPart(UIView& content, CGFloat y, CGFloat height,
                                      std::shared_ptr<NSLayoutConstraint>& heightConstraint) {
    auto part = std::make_shared<Part>();
    part->setFrame(CGRect{0, y, SCREEN_WIDTH(), height});
    part->buildInterface();
    content.addSubview(part);
    // Handed out by reference because setReview later changes its constant.
    heightConstraint = sizeConstraint(part, NSLayoutAttribute::height, height);
    return part;
}

}  // namespace

const std::string& kKOZGuideReviewInnerTableViewCell() {
    static const std::string identifier = "KOZGuideReviewInnerTableViewCell";
    return identifier;
}

void KOZGuideReviewInnerTableViewCell::buildInterface() {
    auto& content = *contentView();
    // On a 374-point screen the parts start at 0, 170 and 170 + 249 = 419.
    reviewTopView = innerReviewPart<KOZGuideReviewTopTableViewCell>(content, 0, kInnerReviewTopHeight,
                                                                    reviewTopViewHeightConstraint);
    reviewImageView = innerReviewPart<KOZGuideReviewImageTableViewCell>(content, kInnerReviewTopHeight,
                                                                        innerReviewPhotoHeight(),
                                                                        reviewImageViewHeightConstraint);
    reviewReplyView = innerReviewPart<KOZGuideReviewReplyTableViewCell>(
        content, kInnerReviewTopHeight + innerReviewPhotoHeight(), kInnerReviewReplyHeight,
        reviewReplyViewHeightConstraint);
}

void KOZGuideReviewInnerTableViewCell::setReview(std::shared_ptr<KOZReviewProtocol> value) {
    review_ = std::move(value);
    // Reads review_, since value has been moved from. A null review still draws a head, with the
    // name "*" and a score of 0.
    if (reviewTopView) reviewTopView->configureWithModel(KOZGuideReviewTopModel(review_));

    const bool photo = review_ && review_->photo();
    if (reviewImageView) {
        reviewImageView->setHidden(!photo);
        // A review without a photo loads nothing, and clears an earlier one.
        reviewImageView->configureWithModel(KOZGuideReviewImageModel(photo ? review_ : nullptr));
    }
    if (reviewImageViewHeightConstraint) reviewImageViewHeightConstraint->setConstant(photo ? innerReviewPhotoHeight() : 0);

    const auto reply = review_ ? review_->reply() : nullptr;
    if (reviewReplyView) {
        reviewReplyView->setHidden(!reply);
        reviewReplyView->configureWithModel(std::make_shared<KOZGuideReviewReplyModel>(reply));
        // Comes after configureWithModel, which sets the name and the text; the picture is loaded
        // only here.
        if (reply) reviewReplyView->setReply(reply);
    }
    if (reviewReplyViewHeightConstraint) reviewReplyViewHeightConstraint->setConstant(reply ? kInnerReviewReplyHeight : 0);
}
