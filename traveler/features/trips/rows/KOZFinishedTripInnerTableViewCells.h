#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"

#include <cstdint>
#include <memory>
#include <string>

class KOZImageUrlsProtocol;
class KOZReviewProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;
class UIView;

// The rows that show one finished trip's review in parts: the review, the
// guide's reply, the review photo, the modify and delete controls, and the
// prompt to write a review. Each is configured by one assignment (or a
// delegate) and sets everything it shows on every assignment, so a reused
// row keeps nothing of its earlier review. Delegates are held weakly: the
// screen that owns the table owns them. Main thread only.

extern const std::string kKOZFinishedTripInnerReviewTableViewCell;
extern const std::string kKOZFinishedTripInnerReplyTableViewCell;
extern const std::string kKOZFinishedTripInnerPhotoTableViewCell;
extern const std::string kKOZFinishedTripInnerReviewModifyTableViewCell;
extern const std::string kKOZFinishedTripInnerNoReviewTableViewCell;

class KOZFinishedTripInnerPhotoTableViewCellDelegate {
public:
    virtual ~KOZFinishedTripInnerPhotoTableViewCellDelegate() = default;
    // The photo row has resized its image and laid itself out.
    virtual void didUpdateReviewPhotoLayout() = 0;
};

class KOZFinishedTripInnerReviewModifyTableViewCellDelegate {
public:
    virtual ~KOZFinishedTripInnerReviewModifyTableViewCellDelegate() = default;
    virtual void modifyReview() = 0;
    virtual void deleteReview() = 0;
};

// Stars, date ("yyyy-MM-dd" in the device's zone) and text of a review. The
// score is cut to whole stars and held within the stars there are.
class KOZFinishedTripInnerReviewTableViewCell : public KOZTableViewCell {
public:
    KOZFinishedTripInnerReviewTableViewCell();

    std::weak_ptr<UIView> starsView;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> reviewTextLabel;

    const std::shared_ptr<KOZReviewProtocol>& review() const { return review_; }
    void setReview(std::shared_ptr<KOZReviewProtocol> review);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZReviewProtocol> review_;
};

// The guide's reply: name, date and text.
class KOZFinishedTripInnerReplyTableViewCell : public KOZTableViewCell {
public:
    KOZFinishedTripInnerReplyTableViewCell();

    std::weak_ptr<UILabel> guideNameLabel;
    std::weak_ptr<UILabel> createDateLabel;
    std::weak_ptr<UILabel> replyTextLabel;

    const std::shared_ptr<KOZReviewProtocol>& reply() const { return reply_; }
    void setReply(std::shared_ptr<KOZReviewProtocol> reply);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZReviewProtocol> reply_;
};

// The review photo, fitted into a square as wide as the screen less 40
// points, its longer side that wide. A download that ends after the row
// was given another photo (or was released) changes nothing.
class KOZFinishedTripInnerPhotoTableViewCell : public KOZTableViewCell {
public:
    KOZFinishedTripInnerPhotoTableViewCell();

    std::weak_ptr<UIImageView> reviewPhotoImageView;
    std::weak_ptr<NSLayoutConstraint> photoImageViewHeightConstraint;
    std::weak_ptr<NSLayoutConstraint> photoImageViewWidthConstraint;
    std::weak_ptr<NSLayoutConstraint> photoImageViewMaxHeightConstraint;
    std::weak_ptr<KOZFinishedTripInnerPhotoTableViewCellDelegate> delegate;

    const std::shared_ptr<KOZImageUrlsProtocol>& reviewPhoto() const { return reviewPhoto_; }
    void setReviewPhoto(std::shared_ptr<KOZImageUrlsProtocol> reviewPhoto);
    // Fits an image of that size and tells the delegate.
    void didLoadReviewPhoto(CGSize imageSize);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZImageUrlsProtocol> reviewPhoto_;
    std::uint64_t photoGeneration_ = 0;
};

// "수정" and "삭제" of the traveller's own review ("review.modify", "review.delete").
class KOZFinishedTripInnerReviewModifyTableViewCell : public KOZTableViewCell {
public:
    KOZFinishedTripInnerReviewModifyTableViewCell();

    std::weak_ptr<KOZFinishedTripInnerReviewModifyTableViewCellDelegate> delegate;

    void buildInterface();
    void modifyButtonAction(UIControl& sender);
    void deleteButtonAction(UIControl& sender);
};

// The prompt to review a trip ("review.write"): its button posts
// "ReservationsWriteReview" with {"reservationID": reservationID}, no object.
class KOZFinishedTripInnerNoReviewTableViewCell : public KOZTableViewCell {
public:
    KOZFinishedTripInnerNoReviewTableViewCell();

    std::weak_ptr<UIButton> writeReviewButton;
    std::int64_t reservationID = 0;

    void buildInterface();
    void awakeFromNib() override;
    void writeReviewButtonAction(UIControl& sender);
};
