/*
 * Works out the texts and photo address of a reply once, when the model is built, and shows them
 * in a reusable row. The table asks the model for a cell; the model dequeues one and passes itself
 * in, and configureWithModel copies the values into the labels and adjusts two constraints.
 * buildInterface has to run before awakeFromNib, which hangs the tap recogniser on the photo view
 * made there. The cell holds its views and constraints weakly, so each use locks them first.
 */
#include "traveler/features/reviews/rows/KOZReviewDetailGuideReplyTableViewCell.h"

#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/features/reviews/internal/KOZReviewDetailSupport.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"

const std::string kKOZReviewDetailGuideReplyTableViewCell = "KOZReviewDetailGuideReplyTableViewCell";

namespace {

// Used for the starting frames and again for the live constraint, so both agree on the gap.
constexpr CGFloat kGuideAnswerPhotoTop = 20;

}  // namespace

KOZReviewDetailGuideReplyModel::KOZReviewDetailGuideReplyModel(std::shared_ptr<KOZReservationProtocol> reservation,
                                                               PhotoHandler presentPhotoGalleryHandler)
    : TableViewCellModel(kKOZReviewDetailGuideReplyTableViewCell), reservation(std::move(reservation)),
      presentPhotoGalleryHandler(std::move(presentPhotoGalleryHandler)) {
    // The parameter of the same name has already been moved from, so the body must read the member
    // through this->.
    const auto review = this->reservation ? this->reservation->review() : nullptr;
    const auto reply = review ? review->reply() : nullptr;
    // A missing reservation, review or reply all end here with the four strings unset. Past this
    // point the reservation is known to exist, which is why it is dereferenced below without a
    // check.
    if (!reply) return;
    dateString = koz_review_detail::reviewDay(reply->createdAt());
    const auto offer = this->reservation->offer();
    const auto guide = offer ? offer->guide() : nullptr;
    // The fallback covers only a missing offer or guide. A guide with an empty name gives just "
    // 님의 답변".
    guideNameString = (guide ? guide->name() : std::string("가이드")) + " 님의 답변";
    contentString = reply->message();
    reviewImageURLString = koz_review_detail::mediumPhotoAddress(reply);
}

std::shared_ptr<UITableViewCell> KOZReviewDetailGuideReplyModel::cellForTableView(UITableView& tableView,
                                                                                  const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewDetailGuideReplyTableViewCell>(tableView, indexPath);
    // The cell keeps this shared pointer, so the model stays alive for taps until the cell is
    // configured again.
    cell->configureWithModel(sharedSelf<KOZReviewDetailGuideReplyModel>());
    return cell;
}

// buildInterface takes its widths from these bounds, so the width has to be set here already.
KOZReviewDetailGuideReplyTableViewCell::KOZReviewDetailGuideReplyTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 420}) {}

void KOZReviewDetailGuideReplyTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width - 40;
    auto content = contentView();

    // On a 375 point screen width is 335, so the heading runs from 20 to 265 and the day from 265
    // to 355: they meet without overlapping.
    auto name = std::make_shared<UILabel>(CGRect{20, 20, width - 90, 18});
    name->setFont(ext::font::semiBold(14));
    name->setTextColor(ColorName::gray800.color());
    content->addSubview(name);
    nameLabel = name;

    auto date = std::make_shared<UILabel>(CGRect{bounds().size.width - 110, 20, 90, 16});
    date->setFont(ext::font::regular(12));
    date->setTextColor(ColorName::gray500.color());
    date->setTextAlignment(NSTextAlignment::right);
    content->addSubview(date);
    dateLabel = date;

    const CGFloat photoHeight = koz_review_detail::reviewPhotoHeight();
    // 38 is the bottom of the heading, 20 + 18, so the photo starts at 58.
    auto photo = std::make_shared<UIImageView>(CGRect{20, 38 + kGuideAnswerPhotoTop, width, photoHeight});
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    // Aspect fill can draw past the view's edges; the mask cuts that off, and also hides the image
    // when the height is 0.
    photo->layer().masksToBounds = true;
    // The tap recogniser sits on the photo, which takes no touches unless told.
    photo->setUserInteractionEnabled(true);
    content->addSubview(photo);
    reviewImageView = photo;

    auto text = std::make_shared<UILabel>(CGRect{20, 38 + kGuideAnswerPhotoTop + photoHeight + 14, width, 60});
    text->setFont(ext::font::regular(14));
    text->setTextColor(ColorName::gray700.color());
    text->setNumberOfLines(0);
    content->addSubview(text);
    contentLabel = text;

    // Returns the constraint it activates so that the result can go straight into a weak member.
    auto activate = [](std::shared_ptr<NSLayoutConstraint> constraint) {
        constraint->setActive(true);
        return constraint;
    };
    reviewImageViewTopConstraint = activate(photo->topAnchor().constraintEqualTo(name->bottomAnchor(), kGuideAnswerPhotoTop));
    reviewImageViewHeightConstraint = activate(photo->heightAnchor().constraintEqualToConstant(photoHeight));
    // The ratio asks for 250 points of height at a width of 335. Its priority of 750 lets the
    // fixed height above win, so configureWithModel can collapse the photo to 0 without a
    // conflict.
    reviewImageViewRatioConstraint = activate(photo->heightAnchor().constraintEqualTo(photo->widthAnchor(), 250.0 / 335.0, 0));
    reviewImageViewRatioConstraint.lock()->setPriority(750);
}

void KOZReviewDetailGuideReplyTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
    auto photo = reviewImageView.lock();
    // Without a photo view there is nothing to tap, and the row keeps the styling set so far.
    if (!photo) return;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The photo holds the recogniser and the cell's view tree holds the photo, so a strong capture
    // would form a cycle that keeps the cell alive.
    std::weak_ptr<KOZReviewDetailGuideReplyTableViewCell> weak =
        std::static_pointer_cast<KOZReviewDetailGuideReplyTableViewCell>(sharedView());
    tap->addTarget([weak](UIGestureRecognizer& recognizer) {
        if (auto cell = weak.lock()) cell->tapped(recognizer);
    });
    photo->addGestureRecognizer(tap);
}

void KOZReviewDetailGuideReplyTableViewCell::configureWithModel(
    std::shared_ptr<KOZReviewDetailGuideReplyModel> newModel) {
    model = std::move(newModel);
    // A null model is stored but leaves labels and constraints as they were; tapped then does
    // nothing.
    if (!model) return;
    auto height = reviewImageViewHeightConstraint.lock();
    auto top = reviewImageViewTopConstraint.lock();
    // Collapsed first and raised again only when there is a photo, so a reused row cannot keep the
    // height of an earlier answer.
    if (height) height->setConstant(0);
    if (auto label = dateLabel.lock()) label->setText(model->dateString);
    if (model->reviewImageURLString) {
        if (height) height->setConstant(koz_review_detail::reviewPhotoHeight());
        if (auto photo = reviewImageView.lock()) ext::load(*photo, model->reviewImageURLString);
        if (top) top->setConstant(kGuideAnswerPhotoTop);
    } else if (top) {
        // With gap and height both 0 the photo takes no room below the heading. An earlier image
        // may remain in the view, but it is clipped away.
        top->setConstant(0);
    }
    if (auto label = contentLabel.lock()) ext::setAttributedString(*label, model->contentString, 5, 0);
    if (auto label = nameLabel.lock()) label->setText(model->guideNameString);
}

void KOZReviewDetailGuideReplyTableViewCell::tapped(UIGestureRecognizer&) {
    // The handler is tested too, because calling an empty std::function throws.
    if (model && model->presentPhotoGalleryHandler) model->presentPhotoGalleryHandler(reviewImageView.lock());
}
