#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZPhotoProtocol;
class KOZReviewProtocol;
class NSLayoutConstraint;
class StarRatingView;
class UIImageView;
class UILabel;

// The three rows of one review in a review list (a guide's page, an offer's
// or a guide's review list): its head, its photo and the guide's reply.
// Each model is made once from its review; the cell sets every view its
// model speaks of at each configuration, so a reused row shows nothing of an
// earlier review. The head and photo rows draw their one-pixel bottom line
// (and keep 24 points under their content) only as the last row of their
// review; the reply row, always last, always draws it. Main thread only.

// Reuse identifiers and interface-file names of the three rows.
const std::string& kKOZGuideReviewTopTableViewCell();
const std::string& kKOZGuideReviewImageTableViewCell();
const std::string& kKOZGuideReviewReplyTableViewCell();

// "yyyy-MM-dd" of a review's creation (whole seconds since 1970), in the
// Gregorian calendar and the device's zone; "" without a time.
std::string reviewDayText(const std::optional<std::int64_t>& createdAt);

// The head of a review: the reviewer's name masked (first character kept,
// a name blank once trimmed shows "*"), and one line joining the age group
// and purpose of the offer's travel concept with the day written, each part
// only when it exists: "30대 · 가족여행 · 2023-11-15".
class KOZGuideReviewTopModel : public TableViewCellModel {
public:
    explicit KOZGuideReviewTopModel(const std::shared_ptr<KOZReviewProtocol>& review);

    std::shared_ptr<KOZReviewProtocol> review;
    std::optional<std::string> username;
    // Whether the head is the last row of its review (no photo, no reply).
    bool isNeedSeparator = true;
    std::string dateAndPurpose;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZGuideReviewTopTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::optional<KOZGuideReviewTopModel> model;
    std::weak_ptr<StarRatingView> ratingView;
    std::shared_ptr<UILabel> reviewerNameLabel;
    std::shared_ptr<UILabel> reviewWriteDateAndPurposeLabel;
    std::shared_ptr<UILabel> reviewMessageLabel;
    std::weak_ptr<NSLayoutConstraint> cellConstraintTop;
    // Spacing under the review text: 24 on the last row of a review, else 0.
    std::weak_ptr<NSLayoutConstraint> cellConstraintBottom;
    std::vector<std::shared_ptr<UIImageView>> stars;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZGuideReviewTopModel& model);
};

// The photo of a review. A tap on the photo, once its image has arrived,
// hands the photo's image view to `presentPhotoGalleryHandler` (the list
// opens the gallery from it); a tap before that, or on a row without a
// photo address, does nothing. The row is the last of its review, with its
// line, only when no reply follows.
class KOZGuideReviewImageModel : public TableViewCellModel {
public:
    using PresentPhotoGalleryHandler = std::function<void(const std::shared_ptr<UIImageView>& imageView)>;

    KOZGuideReviewImageModel(const std::shared_ptr<KOZReviewProtocol>& review,
                             PresentPhotoGalleryHandler presentPhotoGalleryHandler = nullptr);

    std::int64_t index = 0;
    std::shared_ptr<KOZPhotoProtocol> photo;
    PresentPhotoGalleryHandler presentPhotoGalleryHandler;
    bool isNeedSeparator = true;

    // The address the row shows: the photo's medium size.
    std::optional<std::string> photoURL() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZGuideReviewImageTableViewCell : public KOZSeparatorTableViewCell {
public:
    // The row carries the accessibility identifier "review.photo".
    std::shared_ptr<UIImageView> photoImageView;
    std::optional<KOZGuideReviewImageModel> model;
    std::weak_ptr<NSLayoutConstraint> cellConstraintTop;
    std::weak_ptr<NSLayoutConstraint> cellConstraintBottom;
    // SCREEN_WIDTH - 74 once configured.
    std::shared_ptr<NSLayoutConstraint> photoImageViewWidthConstraint;
    std::shared_ptr<NSLayoutConstraint> photoImageViewHeightConstraint;

    // Whether the photo of the current model has arrived; every
    // configuration starts it false, so a reused row never opens a photo it
    // does not show.
    bool isSuccessLoaded() const { return isSuccessLoaded_; }

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZGuideReviewImageModel& model);
    // What a tap on the photo does.
    void tapped();

private:
    bool isSuccessLoaded_ = false;
    // Counts configurations, so a photo of an earlier model that arrives
    // late does not mark the new one loaded.
    std::uint64_t configuration_ = 0;
};

// The guide's reply to a review: its text trimmed of blanks and line breaks
// at both ends (blanks only give an empty text, still present), and the
// replying guide's name, unmasked.
class KOZGuideReviewReplyModel : public TableViewCellModel {
public:
    explicit KOZGuideReviewReplyModel(const std::shared_ptr<KOZReviewProtocol>& reply);

    std::optional<std::string> message;
    std::optional<std::string> guideName;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZGuideReviewReplyTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZGuideReviewReplyModel> model;
    // The guide's picture; set only by `setReply`.
    std::shared_ptr<UIImageView> profileImageView;
    std::shared_ptr<UILabel> replyMessageLabel;
    std::shared_ptr<UILabel> guideNameLabel;
    std::weak_ptr<NSLayoutConstraint> cellConstraintTop;
    std::weak_ptr<NSLayoutConstraint> cellConstraintBottom;

    // The review block's road: the guide's picture (placeholder without one)
    // and the reply's trimmed text in the label's look; the guide's name and
    // the model stay. A reply without text empties the label.
    const std::shared_ptr<KOZReviewProtocol>& reply() const { return reply_; }
    void setReply(std::shared_ptr<KOZReviewProtocol> reply);

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZGuideReviewReplyModel>& model);

private:
    std::shared_ptr<KOZReviewProtocol> reply_;
};
