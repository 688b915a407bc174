/*
 * Draws a trip's review as five kinds of table row. Each buildInterface creates the subviews under
 * the content view and keeps weak outlets to those needed later; awakeFromNib adjusts them, so it
 * has to run after the views exist. The review, reply and photo setters lock the outlets before
 * writing, and without views they merely store the new value. Taps leave the rows by two routes:
 * modify and delete go to a delegate, while the write prompt posts a notification. The photo row
 * finishes its work later, in a callback that sizes it once the image has arrived.
 */
#include "traveler/features/trips/rows/KOZFinishedTripInnerTableViewCells.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <algorithm>
#include <cmath>

// A const at namespace scope has internal linkage by default; the extern declarations in the
// included header are what let other files link to these names. A name added here needs its
// declaration there too.
const std::string kKOZFinishedTripInnerReviewTableViewCell = "KOZFinishedTripInnerReviewTableViewCell";
const std::string kKOZFinishedTripInnerReplyTableViewCell = "KOZFinishedTripInnerReplyTableViewCell";
const std::string kKOZFinishedTripInnerPhotoTableViewCell = "KOZFinishedTripInnerPhotoTableViewCell";
const std::string kKOZFinishedTripInnerReviewModifyTableViewCell = "KOZFinishedTripInnerReviewModifyTableViewCell";
const std::string kKOZFinishedTripInnerNoReviewTableViewCell = "KOZFinishedTripInnerNoReviewTableViewCell";

namespace {

// The step of 16 and the star width of 14 make the fifth star end at 4 * 16 + 14 = 78, inside the
// 80-point container. A sixth would end at 94, so a larger count needs a wider container.
constexpr int kFinishedTripStarCount = 5;

// The review and reply texts: trimmed, medium 12, line spacing 3, gray600.
NSAttributedString finishedTripReviewText(const std::string& message) {
    TextStyle style;
    style.font = ext::font::medium(12);
    style.lineSpacing = 3;
    style.color = ColorName::gray600.color();
    return style.apply(ext::trimWhiteSpaceAndNewLine(message));
}

// "yyyy-MM-dd" of the moment in the device's own calendar, locale and zone.
std::optional<std::string> finishedTripReviewDate(const std::optional<std::int64_t>& createdAt) {
    // No moment gives no text, and the setters pass that on to clear the date label.
    if (!createdAt) return std::nullopt;
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    // The integer goes to Date unscaled, so createdAt has to be in the unit Date counts in.
    return formatter.string(Date(static_cast<double>(*createdAt)));
}

// The parent's subview list is what keeps the label alive: callers store the result in a weak
// outlet, and the shared pointer returned here soon goes away.
std::shared_ptr<UILabel> finishedTripInnerLabel(UIView& parent, const CGRect& frame, const UIFont& font,
                                                const ColorName& color) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(color.color());
    parent.addSubview(label);
    return label;
}

// Gives the button its look and identifier but no action; each caller connects its own. The gray
// title is a default that the write prompt replaces with white.
std::shared_ptr<UIButton> finishedTripInnerButton(UIView& parent, const CGRect& frame, const char* title,
                                                  const char* identifier) {
    auto button = std::make_shared<UIButton>(frame);
    button->setTitle(std::string(title), UIControlState::normal);
    button->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
    button->setAccessibilityIdentifier(identifier);
    parent.addSubview(button);
    return button;
}

}  // namespace

// ---- review -----------------------------------------------------------------

KOZFinishedTripInnerReviewTableViewCell::KOZFinishedTripInnerReviewTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 90}) {}

// The stars and the date share the top line, and the text starts below them at 34. The stars keep
// their own container so that setReview can reach them by position.
void KOZFinishedTripInnerReviewTableViewCell::buildInterface() {
    auto content = contentView();
    auto stars = std::make_shared<UIView>(CGRect{20, 12, 80, 14});
    for (int i = 0; i < kFinishedTripStarCount; ++i) {
        auto star = std::make_shared<UIImageView>(CGRect{i * 16.0, 0, 14, 14});
        // Each star carries both images from the start, so showing a score later is just a matter
        // of switching the highlighted flag.
        star->setImage(UIImage::named("ic_star_empty"));
        star->setHighlightedImage(UIImage::named("ic_star_full"));
        // Order matters: setReview treats the subview index as the star's rank from the left and
        // the subview count as the highest score. Any other view added to this container would be
        // counted as a star.
        stars->addSubview(star);
    }
    content->addSubview(stars);
    starsView = stars;
    dateLabel = finishedTripInnerLabel(*content, CGRect{110, 12, 120, 14}, ext::font::regular(11), ColorName::gray500);
    auto text = finishedTripInnerLabel(*content, CGRect{20, 34, bounds().size.width - 40, 48}, ext::font::medium(12),
                                       ColorName::gray600);
    // Zero lifts the limit on lines, letting a long review wrap instead of being cut to one line.
    text->setNumberOfLines(0);
    reviewTextLabel = text;
}

void KOZFinishedTripInnerReviewTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // A wrapping label needs a width before it can work out its height. The 40 is the margin of 20
    // on each side used in buildInterface: on a screen 375 wide the text wraps at 335.
    if (auto label = reviewTextLabel.lock()) label->setPreferredMaxLayoutWidth(SCREEN_WIDTH() - 40);
}

// Each label and star is written whether or not the review has a value for it; a null review turns
// the stars off and clears both texts.
void KOZFinishedTripInnerReviewTableViewCell::setReview(std::shared_ptr<KOZReviewProtocol> review) {
    if (auto stars = starsView.lock()) {
        // Whole stars only, never fewer than none nor more than are drawn.
        const auto& subviews = stars->subviews();
        const double score = review ? review->score() : 0;
        // The finite check comes before the clamp because clamping leaves NaN as it is, and
        // converting NaN to an integer is undefined. NaN and infinity therefore both count as 0,
        // while 4.7 becomes 4.
        const double whole = std::isfinite(score) ? std::trunc(score) : 0;
        // The upper bound is the number of stars drawn, so with five stars a score of 7 lights
        // five and a score of -1 lights none.
        const auto lit = static_cast<std::size_t>(std::clamp(whole, 0.0, static_cast<double>(subviews.size())));
        // Runs over the unlit stars as well, to switch off those left on by a higher score. With
        // 3.9, lit is 3: indexes 0 to 2 are highlighted, 3 and 4 are not.
        for (std::size_t i = 0; i < subviews.size(); ++i) {
            if (auto star = std::dynamic_pointer_cast<UIImageView>(subviews[i])) star->setHighlighted(i < lit);
        }
    }
    if (auto label = dateLabel.lock()) label->setText(finishedTripReviewDate(review ? review->createdAt() : std::nullopt));
    if (auto label = reviewTextLabel.lock()) {
        auto message = review ? review->message() : std::nullopt;
        // A missing message removes the attributed text; a present one, even if empty, goes
        // through trimming and styling.
        label->setAttributedText(message ? std::optional(finishedTripReviewText(*message)) : std::nullopt);
    }
    // Moved last because the lines above still read the parameter, which is null after the move.
    review_ = std::move(review);
}

// ---- reply ------------------------------------------------------------------

KOZFinishedTripInnerReplyTableViewCell::KOZFinishedTripInnerReplyTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 90}) {}

// Same arrangement as the review row, but inset by 30 instead of 20, which sets the reply slightly
// inwards from the review it answers.
void KOZFinishedTripInnerReplyTableViewCell::buildInterface() {
    auto content = contentView();
    guideNameLabel = finishedTripInnerLabel(*content, CGRect{30, 12, 150, 16}, ext::font::semiBold(12),
                                            ColorName::gray800);
    createDateLabel = finishedTripInnerLabel(*content, CGRect{190, 12, 120, 16}, ext::font::regular(11),
                                             ColorName::gray500);
    auto text = finishedTripInnerLabel(*content, CGRect{30, 34, bounds().size.width - 60, 48},
                                       ext::font::medium(12), ColorName::gray600);
    text->setNumberOfLines(0);
    replyTextLabel = text;
}

void KOZFinishedTripInnerReplyTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (auto label = replyTextLabel.lock()) {
        label->setText(std::nullopt);
        // The 60 matches the inset of 30 on both sides of the text label in buildInterface; the
        // two have to change together.
        label->setPreferredMaxLayoutWidth(SCREEN_WIDTH() - 60);
    }
}

// A reply uses the same protocol as a review, with its author in user(). A reply without a user
// loses only the name; its date and text are still shown.
void KOZFinishedTripInnerReplyTableViewCell::setReply(std::shared_ptr<KOZReviewProtocol> reply) {
    auto user = reply ? reply->user() : nullptr;
    if (auto label = guideNameLabel.lock()) label->setText(user ? std::optional(user->username()) : std::nullopt);
    if (auto label = createDateLabel.lock())
        label->setText(finishedTripReviewDate(reply ? reply->createdAt() : std::nullopt));
    if (auto label = replyTextLabel.lock()) {
        auto message = reply ? reply->message() : std::nullopt;
        label->setAttributedText(message ? std::optional(finishedTripReviewText(*message)) : std::nullopt);
    }
    reply_ = std::move(reply);
}

// ---- photo ------------------------------------------------------------------

KOZFinishedTripInnerPhotoTableViewCell::KOZFinishedTripInnerPhotoTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_WIDTH()}) {}

// The image view starts as a full square, 335 by 335 in a row 375 wide. The width and height
// constraints keep that size until didLoadReviewPhoto changes their constants.
void KOZFinishedTripInnerPhotoTableViewCell::buildInterface() {
    const CGFloat side = bounds().size.width - 40;
    auto photo = std::make_shared<UIImageView>(CGRect{20, 0, side, side});
    contentView()->addSubview(photo);
    reviewPhotoImageView = photo;
    photoImageViewHeightConstraint = sizeConstraint(photo, NSLayoutAttribute::height, side);
    photoImageViewWidthConstraint = sizeConstraint(photo, NSLayoutAttribute::width, side);
    photoImageViewMaxHeightConstraint = sizeConstraint(photo, NSLayoutAttribute::height, side);
}

void KOZFinishedTripInnerPhotoTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (auto photo = reviewPhotoImageView.lock()) {
        photo->layer().cornerRadius = 4;
        // The corner radius alone does not clip an image; masking is what rounds the photo.
        photo->layer().masksToBounds = true;
    }
    // Uses the same length as side in didLoadReviewPhoto, so a portrait photo can take its full
    // height without exceeding this limit.
    setConstant(photoImageViewMaxHeightConstraint, SCREEN_WIDTH() - 40);
}

// Starts the download and returns; the fitting happens in the callback, through
// didLoadReviewPhoto.
void KOZFinishedTripInnerPhotoTableViewCell::setReviewPhoto(std::shared_ptr<KOZImageUrlsProtocol> reviewPhoto) {
    reviewPhoto_ = std::move(reviewPhoto);
    // Raised on every assignment, also when the image view is missing, so that earlier callbacks
    // become outdated. If photo A starts as 1 and photo B as 2, A's late callback compares 2 with
    // its own 1 and stops.
    const auto generation = ++photoGeneration_;
    auto photo = reviewPhotoImageView.lock();
    if (!photo) return;
    // The callback holds the row weakly, so a pending download does not keep a discarded row
    // alive.
    std::weak_ptr<KOZFinishedTripInnerPhotoTableViewCell> weakRow =
        std::dynamic_pointer_cast<KOZFinishedTripInnerPhotoTableViewCell>(sharedView());
    ext::load(*photo, reviewPhoto_ ? reviewPhoto_->medium() : std::nullopt, nullptr, true,
              [weakRow, generation](std::shared_ptr<UIImage> image, auto&&...) {
                  auto row = weakRow.lock();
                  // Three cases end here: the row is gone, no image came, or the row has since
                  // been given another photo. The row has to be tested first, since the generation
                  // is read through it.
                  if (!row || !image || row->photoGeneration_ != generation) return;
                  row->didLoadReviewPhoto(image->size());
              });
}

// Scales the longer side to the full length and the other in proportion, keeping the image's
// shape.
void KOZFinishedTripInnerPhotoTableViewCell::didLoadReviewPhoto(CGSize imageSize) {
    // Both sides serve as divisors below. An empty size leaves the layout alone, and the delegate
    // is not told.
    if (imageSize.width <= 0 || imageSize.height <= 0) return;
    const CGFloat side = SCREEN_WIDTH() - 40;
    // With side 335, an image of 1200 by 800 gets height 335 * 800 / 1200, about 223, at full
    // width. One of 800 by 1200 gets that as its width at full height. A square takes the else
    // branch and fills 335 by 335.
    if (imageSize.width > imageSize.height) {
        setConstant(photoImageViewHeightConstraint, side * imageSize.height / imageSize.width);
        setConstant(photoImageViewWidthConstraint, side);
    } else {
        setConstant(photoImageViewWidthConstraint, side * imageSize.width / imageSize.height);
        setConstant(photoImageViewHeightConstraint, side);
    }
    // Has to come before the delegate call, so that the listener finds the new frames already in
    // place.
    layoutIfNeeded();
    if (auto listener = delegate.lock()) listener->didUpdateReviewPhotoLayout();
}

// ---- modify and delete ------------------------------------------------------

KOZFinishedTripInnerReviewModifyTableViewCell::KOZFinishedTripInnerReviewModifyTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 44}) {}

void KOZFinishedTripInnerReviewModifyTableViewCell::buildInterface() {
    // Both buttons are placed back from this edge. In a row 375 wide it is 355: modify spans 255
    // to 303 and delete 307 to 355, leaving a gap of 4.
    const CGFloat right = bounds().size.width - 20;
    auto modify = finishedTripInnerButton(*contentView(), CGRect{right - 100, 6, 48, 32}, "수정", "review.modify");
    connectAction(*this, *modify, &KOZFinishedTripInnerReviewModifyTableViewCell::modifyButtonAction);
    auto remove = finishedTripInnerButton(*contentView(), CGRect{right - 48, 6, 48, 32}, "삭제", "review.delete");
    connectAction(*this, *remove, &KOZFinishedTripInnerReviewModifyTableViewCell::deleteButtonAction);
}

// The row changes nothing itself; what a tap leads to is up to the delegate, and without one the
// tap has no effect.
void KOZFinishedTripInnerReviewModifyTableViewCell::modifyButtonAction(UIControl&) {
    if (auto listener = delegate.lock()) listener->modifyReview();
}

void KOZFinishedTripInnerReviewModifyTableViewCell::deleteButtonAction(UIControl&) {
    if (auto listener = delegate.lock()) listener->deleteReview();
}

// ---- write-review prompt ----------------------------------------------------

KOZFinishedTripInnerNoReviewTableViewCell::KOZFinishedTripInnerNoReviewTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 64}) {}

void KOZFinishedTripInnerNoReviewTableViewCell::buildInterface() {
    auto button = finishedTripInnerButton(*contentView(), CGRect{20, 12, bounds().size.width - 40, 40},
                                          "후기 작성하기", "review.write");
    // Replaces the gray title set by finishedTripInnerButton, as this button has a blue
    // background.
    button->setTitleColor(ColorName::white.color(), UIControlState::normal);
    button->setBackgroundColor(ColorName::blue500.color());
    connectAction(*this, *button, &KOZFinishedTripInnerNoReviewTableViewCell::writeReviewButtonAction);
    writeReviewButton = button;
}

void KOZFinishedTripInnerNoReviewTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (auto button = writeReviewButton.lock()) {
        button->layer().cornerRadius = 2;
        button->layer().masksToBounds = true;
    }
}

// The reservation id is read at the moment of the tap. Nothing in this row resets it, so whoever
// fills a reused row has to assign the id of the new trip, or the notification names the former
// one.
void KOZFinishedTripInnerNoReviewTableViewCell::writeReviewButtonAction(UIControl&) {
    KOZLog("후기 작성하기");
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsWriteReview, nullptr,
                                             Variant::Map{{"reservationID", Variant(reservationID)}});
}
