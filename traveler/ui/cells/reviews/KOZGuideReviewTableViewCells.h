#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZPhotoProtocol;
class KOZReviewProtocol;
class StarRatingView;
class UIImageView;
class UILabel;

// The three rows of one review in a review list (a guide's page, an offer's
// or a guide's review list): its head, its photo and the guide's reply.
// Each model is made once from its review and copied into its cell; the
// cell sets every view from the model at each configuration, so a reused
// row shows nothing of an earlier review. Main thread only.

// "yyyy-MM-dd" of a review's creation (whole seconds since 1970), in the
// Gregorian calendar and the device's zone; "" without a time.
std::string reviewDayText(const std::optional<std::int64_t>& createdAt);

// The head of a review: its score as stars, the reviewer's name masked
// (first character kept), the day it was written, the travel purpose and
// the text. The row draws no bottom line when a photo or a reply row
// follows it.
class KOZGuideReviewTopModel : public TableViewCellModel {
public:
    explicit KOZGuideReviewTopModel(const std::shared_ptr<KOZReviewProtocol>& review);

    std::shared_ptr<KOZReviewProtocol> review;
    double score = 0;
    std::string maskedName;
    std::string date;
    std::string purpose;
    std::string message;
    bool isShowSeparator = true;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZGuideReviewTopTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<StarRatingView> starRatingView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> purposeLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::optional<KOZGuideReviewTopModel> model;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZGuideReviewTopModel& model);
};

// The photo of a review. A tap on the photo, once its image has arrived,
// hands the photo's image view to `presentPhotoGalleryHandler` (the list
// opens the gallery from it); a tap before that, or on a row without a
// photo address, does nothing. The row draws its bottom line only when no
// reply row follows.
class KOZGuideReviewImageModel : public TableViewCellModel {
public:
    using PresentPhotoGalleryHandler = std::function<void(const std::shared_ptr<UIImageView>& imageView)>;

    KOZGuideReviewImageModel(const std::shared_ptr<KOZReviewProtocol>& review,
                             PresentPhotoGalleryHandler presentPhotoGalleryHandler = nullptr);

    std::shared_ptr<KOZPhotoProtocol> photo;
    PresentPhotoGalleryHandler presentPhotoGalleryHandler;
    bool isShowSeparator = true;

    // The address the row shows: the photo's medium size.
    std::optional<std::string> photoURL() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZGuideReviewImageTableViewCell : public KOZSeparatorTableViewCell {
public:
    // The row carries the accessibility identifier "review.photo".
    std::weak_ptr<UIImageView> photoImageView;
    std::optional<KOZGuideReviewImageModel> model;

    // Whether the image of the current model has arrived.
    bool isPhotoLoaded() const { return isPhotoLoaded_; }

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZGuideReviewImageModel& model);
    // What a tap on the photo does.
    void photoTapped();

private:
    bool isPhotoLoaded_ = false;
    // Counts configurations, so an image of an earlier model that arrives
    // late does not mark the new one loaded.
    std::uint64_t configuration_ = 0;
};

// The guide's reply to a review: its text without the line breaks around it,
// and who wrote it.
class KOZGuideReviewReplyModel : public TableViewCellModel {
public:
    explicit KOZGuideReviewReplyModel(const std::shared_ptr<KOZReviewProtocol>& reply);

    std::shared_ptr<KOZReviewProtocol> reply;
    std::string message;
    std::string author;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZGuideReviewReplyTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UILabel> authorLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::optional<KOZGuideReviewReplyModel> model;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZGuideReviewReplyModel& model);
};
