#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

namespace {

std::shared_ptr<UILabel> guideReviewLabel(UIView& parent, const CGRect& frame, const UIFont& font,
                                          const ColorName& color, int lines = 1) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(color.color());
    label->setNumberOfLines(lines);
    parent.addSubview(label);
    return label;
}

// Line breaks only: spaces a guide starts a line with stay.
std::string trimmedOfLineBreaks(std::string_view text) {
    auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
    while (!text.empty() && isBreak(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBreak(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::string reviewDayText(const std::optional<std::int64_t>& createdAt) {
    if (!createdAt) return {};
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    // A device set to another calendar must not change the year shown.
    formatter.setCalendar(Calendar(Calendar::Identifier::gregorian));
    return formatter.string(Date(static_cast<double>(*createdAt)));
}

// --- head -------------------------------------------------------------------

KOZGuideReviewTopModel::KOZGuideReviewTopModel(const std::shared_ptr<KOZReviewProtocol>& review)
    : TableViewCellModel(ext::reuseIdentifier<KOZGuideReviewTopTableViewCell>()), review(review) {
    if (!review) return;
    score = review->score();
    const auto user = review->user();
    maskedName = ext::nameMasking(user ? user->username() : std::string());
    // A name of blanks only has nothing left to show: it masks to "*" as a
    // missing one does, so the row never shows an empty reviewer.
    if (maskedName.empty()) maskedName = "*";
    date = reviewDayText(review->createdAt());
    purpose = review->purpose();
    message = ext::trimWhiteSpaceAndNewLine(review->message().value_or(""));
    isShowSeparator = !review->reply() && !review->photo();
}

std::shared_ptr<UITableViewCell> KOZGuideReviewTopModel::cellForTableView(UITableView& tableView,
                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideReviewTopTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZGuideReviewTopTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH() - 40;
    auto stars = StarRatingView::make(CGRect{20, 20, 80, 14});
    contentView()->addSubview(stars);
    starRatingView = stars;
    nameLabel = guideReviewLabel(*contentView(), CGRect{20, 42, width / 2, 18}, ext::font::medium(13),
                                 ColorName::gray800);
    dateLabel = guideReviewLabel(*contentView(), CGRect{20 + width / 2, 42, width / 2, 18}, ext::font::regular(12),
                                 ColorName::gray400);
    purposeLabel = guideReviewLabel(*contentView(), CGRect{20, 62, width, 18}, ext::font::regular(12),
                                    ColorName::gray400);
    messageLabel = guideReviewLabel(*contentView(), CGRect{20, 86, width, 60}, ext::font::regular(14),
                                    ColorName::gray800, 0);
}

void KOZGuideReviewTopTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto stars = starRatingView.lock()) stars->setEnabled(false);
}

void KOZGuideReviewTopTableViewCell::configureWithModel(const KOZGuideReviewTopModel& value) {
    model = value;
    if (auto stars = starRatingView.lock()) stars->setValue(value.score);
    if (auto label = nameLabel.lock()) label->setText(value.maskedName);
    if (auto label = dateLabel.lock()) label->setText(value.date);
    if (auto label = purposeLabel.lock()) {
        label->setText(value.purpose);
        label->setHidden(value.purpose.empty());
    }
    if (auto label = messageLabel.lock()) label->setText(value.message);
    setIsShowBottomLine(value.isShowSeparator);
}

// --- photo ------------------------------------------------------------------

KOZGuideReviewImageModel::KOZGuideReviewImageModel(const std::shared_ptr<KOZReviewProtocol>& review,
                                                   PresentPhotoGalleryHandler presentPhotoGalleryHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZGuideReviewImageTableViewCell>()),
      photo(review ? review->photo() : nullptr), presentPhotoGalleryHandler(std::move(presentPhotoGalleryHandler)),
      isShowSeparator(!review || !review->reply()) {}

std::optional<std::string> KOZGuideReviewImageModel::photoURL() const {
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZGuideReviewImageModel::cellForTableView(UITableView& tableView,
                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideReviewImageTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZGuideReviewImageTableViewCell::buildInterface() {
    const CGFloat side = SCREEN_WIDTH() - 40;
    auto image = std::make_shared<UIImageView>(CGRect{20, 0, side, side * 0.75});
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    // The photo takes the taps the row's recogniser reads; the row carries
    // the name a console taps it by.
    image->setUserInteractionEnabled(true);
    setAccessibilityIdentifier("review.photo");
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    tap->addTarget([weak](UIGestureRecognizer&) {
        if (auto cell = std::dynamic_pointer_cast<KOZGuideReviewImageTableViewCell>(weak.lock())) cell->photoTapped();
    });
    addGestureRecognizer(tap);
    contentView()->addSubview(image);
    photoImageView = image;
}

void KOZGuideReviewImageTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZGuideReviewImageTableViewCell::configureWithModel(const KOZGuideReviewImageModel& value) {
    model = value;
    isPhotoLoaded_ = false;
    const auto configuration = ++configuration_;
    setIsShowBottomLine(value.isShowSeparator);
    auto image = photoImageView.lock();
    if (!image) return;
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    ext::load(*image, value.photoURL(), nullptr, true,
              [weak, configuration](std::shared_ptr<UIImage> loaded, auto, auto, auto) {
                  auto cell = std::dynamic_pointer_cast<KOZGuideReviewImageTableViewCell>(weak.lock());
                  if (cell && loaded && cell->configuration_ == configuration) cell->isPhotoLoaded_ = true;
              });
}

void KOZGuideReviewImageTableViewCell::photoTapped() {
    if (!isPhotoLoaded_ || !model || !model->presentPhotoGalleryHandler) return;
    if (auto image = photoImageView.lock()) model->presentPhotoGalleryHandler(image);
}

// --- reply ------------------------------------------------------------------

KOZGuideReviewReplyModel::KOZGuideReviewReplyModel(const std::shared_ptr<KOZReviewProtocol>& reply)
    : TableViewCellModel(ext::reuseIdentifier<KOZGuideReviewReplyTableViewCell>()), reply(reply) {
    if (!reply) return;
    message = trimmedOfLineBreaks(reply->message().value_or(""));
    const auto user = reply->user();
    author = user ? user->username() : std::string();
}

std::shared_ptr<UITableViewCell> KOZGuideReviewReplyModel::cellForTableView(UITableView& tableView,
                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideReviewReplyTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZGuideReviewReplyTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH() - 60;
    authorLabel = guideReviewLabel(*contentView(), CGRect{40, 12, width, 18}, ext::font::medium(13),
                                   ColorName::gray800);
    messageLabel = guideReviewLabel(*contentView(), CGRect{40, 34, width, 60}, ext::font::regular(13),
                                    ColorName::gray800, 0);
}

void KOZGuideReviewReplyTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setBackgroundColor(ColorName::gray60.color());
}

void KOZGuideReviewReplyTableViewCell::configureWithModel(const KOZGuideReviewReplyModel& value) {
    model = value;
    if (auto label = authorLabel.lock()) label->setText(value.author);
    if (auto label = messageLabel.lock()) label->setText(value.message);
}
