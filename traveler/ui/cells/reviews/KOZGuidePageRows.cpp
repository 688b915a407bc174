#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/support/CellActions.h"

namespace {

constexpr std::int64_t kGuidePagePhotoTag = 100;

}  // namespace

const std::string& kKOZSectionHeaderTableViewCell() {
    static const std::string identifier = "KOZSectionHeaderTableViewCell";
    return identifier;
}

const std::string& kKOZOfferDetailMoreTableViewCell() {
    static const std::string identifier = "KOZOfferDetailMoreTableViewCell";
    return identifier;
}

const std::string& kKOZOfferDetailReviewsPhotoTableViewCell() {
    static const std::string identifier = "KOZOfferDetailReviewsPhotoTableViewCell";
    return identifier;
}

// --- section title -------------------------------------------------------------

KOZSectionHeaderModel::KOZSectionHeaderModel(std::optional<std::string> title)
    : TableViewCellModel(kKOZSectionHeaderTableViewCell()), title(std::move(title)) {}

std::shared_ptr<UITableViewCell> KOZSectionHeaderModel::cellForTableView(UITableView& tableView,
                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZSectionHeaderTableViewCell>(tableView, indexPath);
    cell->configureWithModel(std::static_pointer_cast<KOZSectionHeaderModel>(shared_from_this()));
    return cell;
}

void KOZSectionHeaderTableViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(CGRect{20, 24, SCREEN_WIDTH() - 40, 28});
    label->setFont(ext::font::bold(20));
    label->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(label);
    titleLabel = label;
}

void KOZSectionHeaderTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZSectionHeaderTableViewCell::configureWithModel(const std::shared_ptr<KOZSectionHeaderModel>& value) {
    model = value;
    if (auto label = titleLabel.lock()) label->setText(value ? value->title : std::nullopt);
}

// --- see more ------------------------------------------------------------------

KOZMoreRowLook moreRowLook(MoreType moreType, const std::optional<std::string>& extraInfoTitle) {
    switch (moreType) {
        case MoreType::review: return {"후기 더 보기", "ic_review_more", false};
        case MoreType::guideReview: return {"후기 전체보기", "ic_review_more", false};
        case MoreType::introduce: return {"여행소개 더 보기", "ic_tripintroduce_more", true};
        case MoreType::course: return {"코스 더 보기", "ic_course_more", true};
        case MoreType::etc: return {"기타안내 더 보기", "ic_etc_more", true};
        case MoreType::priceTable: return {"가격표 더 보기", "ic_course_more", true};
        case MoreType::howToUse: return {"사용방법 더 보기", "ic_etc_more", true};
        case MoreType::extraInfo:
            return {ext::trimWhiteSpaceAndNewLine(extraInfoTitle.value_or("")) + " 더 보기", "ic_etc_more", true};
        case MoreType::purchaseOption: return {"옵션 더 보기", "ic_etc_more", true};
        case MoreType::none: break;
    }
    return {"더 보기", "ic_more", true};
}

KOZOfferDetailMoreModel::KOZOfferDetailMoreModel(MoreType moreType)
    : TableViewCellModel(kKOZOfferDetailMoreTableViewCell()), moreType(moreType) {}

std::shared_ptr<UITableViewCell> KOZOfferDetailMoreModel::cellForTableView(UITableView& tableView,
                                                                           const IndexPath& indexPath) {
    auto cell = dequeue<KOZOfferDetailMoreTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    cell->setMoreType(moreType);
    return cell;
}

void KOZOfferDetailMoreTableViewCell::setMoreType(MoreType value) {
    const auto look = moreRowLook(value, extraInfoTitle);
    if (lineView) lineView->setHidden(!look.showsLine);
    if (moreLabel) moreLabel->setText(look.text);
    if (moreImageView) moreImageView->setImage(UIImage::named(look.icon));
    // The console taps the row by what it reads.
    setAccessibilityIdentifier(look.text);
    moreType_ = value;
}

void KOZOfferDetailMoreTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    lineView = std::make_shared<UIView>(CGRect{16, 0, width - 32, 1});
    lineView->setBackgroundColor(ColorName::gray200.color());
    moreLabel = std::make_shared<UILabel>(CGRect{16, 18, width - 64, 20});
    moreLabel->setFont(ext::font::medium(14));
    moreLabel->setTextColor(ColorName::gray800.color());
    moreImageView = std::make_shared<UIImageView>(CGRect{width - 40, 18, 20, 20});
    contentView()->addSubview(lineView);
    contentView()->addSubview(moreLabel);
    contentView()->addSubview(moreImageView);
}

void KOZOfferDetailMoreTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto selected = std::make_shared<UIView>();
    selected->setBackgroundColor(ColorName::white.color());
    selectedBackgroundView = selected;
}

// --- review photo strip --------------------------------------------------------

std::optional<std::string> reviewPhotoMediumURL(const KOZReviewProtocol* review) {
    const auto photo = review ? review->photo() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

KOZOfferDetailReviewsPhotoModel::KOZOfferDetailReviewsPhotoModel(PhotoReviewType type, Reviews reviews,
                                                                 OpenGalleryHandler openGalleryHandler)
    : TableViewCellModel(kKOZOfferDetailReviewsPhotoTableViewCell()), type(type),
      reviews(std::move(reviews)), openGalleryHandler(std::move(openGalleryHandler)) {}

std::shared_ptr<UITableViewCell> KOZOfferDetailReviewsPhotoModel::cellForTableView(UITableView& tableView,
                                                                                   const IndexPath& indexPath) {
    auto cell = dequeue<KOZOfferDetailReviewsPhotoTableViewCell>(tableView, indexPath);
    cell->configureWithModel(std::static_pointer_cast<KOZOfferDetailReviewsPhotoModel>(shared_from_this()));
    return cell;
}

void KOZOfferDetailReviewsPhotoTableViewCell::buildInterface() {
    const CGFloat gap = 4;
    const CGFloat side = (SCREEN_WIDTH() - 32 - gap * 3) / 4;
    for (std::size_t position = 0; position < positions; ++position) {
        const CGRect frame{16 + (side + gap) * static_cast<CGFloat>(position), 0, side, side};
        auto image = std::make_shared<UIImageView>(frame);
        image->setContentMode(UIViewContentMode::scaleAspectFill);
        image->setClipsToBounds(true);
        contentView()->addSubview(image);
        imageViews[position] = image;
        auto button = std::make_shared<UIButton>(frame);
        button->setTag(kGuidePagePhotoTag + static_cast<std::int64_t>(position));
        button->setAccessibilityIdentifier("reviewPhoto." + std::to_string(position));
        connectAction(*this, *button, &KOZOfferDetailReviewsPhotoTableViewCell::photoButtonAction);
        contentView()->addSubview(button);
        if (position + 1 == positions) moreButton = button;
    }
    moreLabel = std::make_shared<UILabel>(imageViews.back()->frame());
    moreLabel->setText("더보기");
    moreLabel->setTextAlignment(NSTextAlignment::center);
    moreLabel->setTextColor(ColorName::white.color());
    moreLabel->setBackgroundColor(ColorName::black.color().withAlphaComponent(0.4));
    moreLabel->setUserInteractionEnabled(false);
    contentView()->addSubview(moreLabel);
    underLineView = std::make_shared<UIView>(CGRect{16, side + 23, SCREEN_WIDTH() - 32, 1});
    underLineView->setBackgroundColor(ColorName::gray200.color());
    contentView()->addSubview(underLineView);
}

void KOZOfferDetailReviewsPhotoTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    for (const auto& image : imageViews) {
        if (!image) continue;
        image->layer().borderColor = ColorName::white.color();
        image->layer().borderWidth = 0.5;
    }
    if (auto button = moreButton.lock()) {
        button->layer().borderColor = ColorName::white.color();
        button->layer().borderWidth = 0.5;
    }
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZOfferDetailReviewsPhotoTableViewCell::setType(PhotoReviewType value) {
    // A reused row takes the look of its new page, not the guide page's grey.
    const bool guidePage = value == PhotoReviewType::partnerDetail;
    setBackgroundColor(guidePage ? std::optional<UIColor>(ColorName::gray200.color()) : std::nullopt);
    if (underLineView) underLineView->setHidden(guidePage);
    type_ = value;
}

void KOZOfferDetailReviewsPhotoTableViewCell::setReviews(const KOZOfferDetailReviewsPhotoModel::Reviews& reviews) {
    for (std::size_t position = 0; position < positions; ++position) {
        auto& image = imageViews[position];
        if (!image) continue;
        // A position without a review clears what an earlier strip showed.
        if (position >= reviews.size()) image->setImage(nullptr);
        ext::load(*image, position < reviews.size() ? reviewPhotoMediumURL(reviews[position].get()) : std::nullopt);
    }
    if (moreLabel) moreLabel->setHidden(reviews.size() <= positions);
}

void KOZOfferDetailReviewsPhotoTableViewCell::configureWithModel(
    const std::shared_ptr<KOZOfferDetailReviewsPhotoModel>& value) {
    model = value;
    if (!value) return;
    setType(value->type);
    setReviews(value->reviews);
}

void KOZOfferDetailReviewsPhotoTableViewCell::photoButtonAction(UIControl& sender) {
    const auto position = sender.tag() - kGuidePagePhotoTag;
    KOZLog("review photo position: ", position);
    if (position < 0 || position >= static_cast<std::int64_t>(positions) || !model) return;
    const auto& image = imageViews[static_cast<std::size_t>(position)];
    if (!image || !image->image() || position >= static_cast<std::int64_t>(model->reviews.size())) return;
    if (model->openGalleryHandler)
        model->openGalleryHandler(type_, model->reviews, static_cast<int>(position), image);
}
