#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZReviewProtocol;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// The rows a guide's page puts around its reviews: the section title, the
// see-more row and the strip of review photos. Main thread only.

// Reuse identifiers and interface-file names of the three rows.
const std::string& kKOZSectionHeaderTableViewCell();
const std::string& kKOZOfferDetailMoreTableViewCell();
const std::string& kKOZOfferDetailReviewsPhotoTableViewCell();

// --- section title -------------------------------------------------------------

// A one-label title over a block of rows. No selection highlight, no line.
class KOZSectionHeaderModel : public TableViewCellModel {
public:
    explicit KOZSectionHeaderModel(std::optional<std::string> title = std::string());

    std::int64_t index = 0;
    std::optional<std::string> title;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZSectionHeaderTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZSectionHeaderModel> model;
    std::weak_ptr<UILabel> titleLabel;

    void buildInterface();
    void awakeFromNib() override;
    // No title clears the label.
    void configureWithModel(const std::shared_ptr<KOZSectionHeaderModel>& model);
};

// --- see more ------------------------------------------------------------------

// What a see-more row leads to; it picks the row's text, icon and line.
enum class MoreType { review, guideReview, introduce, course, etc, priceTable, howToUse, extraInfo, purchaseOption, none };

class KOZOfferDetailMoreModel : public TableViewCellModel {
public:
    explicit KOZOfferDetailMoreModel(MoreType moreType);

    MoreType moreType;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The see-more row: its text is the console's name for it. A white
// selection background; the base's bottom line stays.
class KOZOfferDetailMoreTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::optional<KOZOfferDetailMoreModel> model;
    std::shared_ptr<UIView> lineView;
    std::shared_ptr<UILabel> moreLabel;
    std::shared_ptr<UIImageView> moreImageView;
    // The name the extraInfo kind shows; read when a kind is assigned.
    std::optional<std::string> extraInfoTitle;

    MoreType moreType() const { return moreType_; }
    // Every assignment, of the same kind too, sets the text, icon and line.
    void setMoreType(MoreType moreType);

    void buildInterface();
    void awakeFromNib() override;
    // Only keeps the model; making the row assigns the kind after it.
    void configureWithModel(const KOZOfferDetailMoreModel& model) { this->model = model; }

private:
    MoreType moreType_ = MoreType::none;
};

// The text and icon a kind shows (extraInfo with its name), and whether it
// shows the line.
struct KOZMoreRowLook {
    std::string text;
    std::string icon;
    bool showsLine = true;
};
KOZMoreRowLook moreRowLook(MoreType moreType, const std::optional<std::string>& extraInfoTitle);

// --- review photo strip --------------------------------------------------------

// The page a photo strip sits on; the guide's page greys the row and its
// gallery links each photo to its offer.
enum class PhotoReviewType { offerDetailTicket = 0, offerDetailTour = 1, partnerDetail = 2 };

// The strip's model. A tap on a shown photo hands the reviews, the tapped
// position and its image view to `openGalleryHandler`, whose owner builds
// the gallery (this kit has no gallery of its own).
class KOZOfferDetailReviewsPhotoModel : public TableViewCellModel {
public:
    using Reviews = std::vector<std::shared_ptr<KOZReviewProtocol>>;
    using OpenGalleryHandler =
        std::function<void(PhotoReviewType type, const Reviews& reviews, int index,
                           const std::shared_ptr<UIImageView>& displacedView)>;

    KOZOfferDetailReviewsPhotoModel(PhotoReviewType type, Reviews reviews, OpenGalleryHandler openGalleryHandler);

    std::int64_t index = 0;
    const PhotoReviewType type;
    Reviews reviews;
    OpenGalleryHandler openGalleryHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The first four review photos side by side (buttons `reviewPhoto.0` to
// `reviewPhoto.3`, tags 100 to 103) and a "more" mark on the fourth when
// there are more reviews. Each configuration sets the type, then the
// reviews, whole: positions without a review show no photo.
class KOZOfferDetailReviewsPhotoTableViewCell : public KOZSeparatorTableViewCell {
public:
    static constexpr std::size_t positions = 4;

    std::shared_ptr<KOZOfferDetailReviewsPhotoModel> model;
    std::array<std::shared_ptr<UIImageView>, positions> imageViews;
    std::shared_ptr<UILabel> moreLabel;
    std::weak_ptr<UIButton> moreButton;
    std::shared_ptr<UIView> underLineView;

    PhotoReviewType type() const { return type_; }
    void setType(PhotoReviewType type);
    void setReviews(const KOZOfferDetailReviewsPhotoModel::Reviews& reviews);

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZOfferDetailReviewsPhotoModel>& model);
    // A touch on a photo button; a position without its photo opens nothing.
    void photoButtonAction(UIControl& sender);

private:
    PhotoReviewType type_ = PhotoReviewType::offerDetailTour;
};

// A review's photo address: its photo's medium size, or none.
std::optional<std::string> reviewPhotoMediumURL(const KOZReviewProtocol* review);
