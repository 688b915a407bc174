/*
 * Shows one review in a reusable row whose foot depends on whether the review has a reply. The
 * model works out the day and photo address when built, then passes itself to a dequeued cell;
 * configureWithModel fills the views, collapses or restores the photo and picks the foot through
 * showBottomFunctionView. Taps travel the other way, from a button or the photo through the cell
 * to a closure in the current model. buildInterface has to come before awakeFromNib, because the
 * recogniser needs the photo view.
 */
#include "traveler/features/reviews/rows/KOZReviewDetailReplyTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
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
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

const std::string kKOZReviewDetailReplyTableViewCell = "KOZReviewDetailReplyTableViewCell";

namespace {

// The foot of the row: with the two buttons, or with the line over an
// answer that carries a photo.
constexpr CGFloat kOwnReviewButtonsSpace = 58;
// Written over the 0 that showBottomFunctionView(false) sets.
constexpr CGFloat kOwnReviewAnsweredWithPhotoSpace = 20;
constexpr CGFloat kOwnReviewStarsBelowPhoto = 13;

}  // namespace

KOZReviewDetailReplyModel::KOZReviewDetailReplyModel(std::shared_ptr<KOZReviewProtocol> review, Handler deleteHandler,
                                                     Handler modifyHandler, PhotoHandler presentPhotoGalleryHandler)
    : TableViewCellModel(kKOZReviewDetailReplyTableViewCell), review(std::move(review)),
      deleteHandler(std::move(deleteHandler)), modifyHandler(std::move(modifyHandler)),
      presentPhotoGalleryHandler(std::move(presentPhotoGalleryHandler)) {
    // Reads the member, since the parameter of the same name has been moved from. A null review
    // passes nullopt as the day, while mediumPhotoAddress is handed the null pointer itself.
    dateString = koz_review_detail::reviewDay(this->review ? this->review->createdAt() : std::nullopt);
    reviewImageURLString = koz_review_detail::mediumPhotoAddress(this->review);
}

std::shared_ptr<UITableViewCell> KOZReviewDetailReplyModel::cellForTableView(UITableView& tableView,
                                                                             const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewDetailReplyTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZReviewDetailReplyModel>());
    return cell;
}

// The width set here is what buildInterface lays the views out by.
KOZReviewDetailReplyTableViewCell::KOZReviewDetailReplyTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 460}) {}

void KOZReviewDetailReplyTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width - 40;
    auto content = contentView();

    auto date = std::make_shared<UILabel>(CGRect{20, 20, width, 16});
    date->setFont(ext::font::regular(12));
    date->setTextColor(ColorName::gray500.color());
    content->addSubview(date);
    dateLabel = date;

    auto photo = std::make_shared<UIImageView>(CGRect{20, 44, width, koz_review_detail::reviewPhotoHeight()});
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    photo->layer().masksToBounds = true;
    // The tap recogniser sits on the photo, which takes no touches unless told.
    photo->setUserInteractionEnabled(true);
    content->addSubview(photo);
    reviewImageView = photo;

    // The stars start 13 below the photo, the same gap as the constraint activated further down.
    auto stars = StarRatingView::make(CGRect{20, 44 + photo->frame().size.height + 13, 80, 14});
    // The stars only display the score here, so they must not react to touches.
    stars->setEnabled(false);
    content->addSubview(stars);
    ratingView = stars;

    // 24 is the 14 points of the stars plus a gap of 10.
    auto text = std::make_shared<UILabel>(CGRect{20, stars->frame().origin.y + 24, width, 60});
    text->setFont(ext::font::regular(14));
    text->setTextColor(ColorName::gray800.color());
    text->setNumberOfLines(0);
    content->addSubview(text);
    contentLabel = text;

    const CGFloat buttonsTop = text->frame().origin.y + text->frame().size.height + 14;
    // Makes one foot button and wires it to a method of this cell. The actions are virtual, so a
    // call through the member pointer reaches a subclass's override. The content view takes
    // ownership before the lambda returns, which keeps the weak members valid.
    auto button = [&](CGFloat x, const std::string& title, const std::string& identifier,
                      void (KOZReviewDetailReplyTableViewCell::*action)(UIControl&)) {
        auto made = std::make_shared<UIButton>(CGRect{x, buttonsTop, 60, 30});
        made->setTitle(title, UIControlState::normal);
        made->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
        if (auto label = made->titleLabel()) label->setFont(ext::font::regular(13));
        made->setAccessibilityIdentifier(identifier);
        connectAction(*this, *made, action);
        content->addSubview(made);
        return made;
    };
    // On a 375 point screen "수정" spans 235 to 295 and "삭제" 295 to 355, side by side and ending at
    // the 20 point margin.
    modifyButton = button(bounds().size.width - 140, "수정", "reviewDetail.modify",
                          &KOZReviewDetailReplyTableViewCell::modifyAction);
    deleteButton = button(bounds().size.width - 80, "삭제", "reviewDetail.delete",
                          &KOZReviewDetailReplyTableViewCell::deleteAction);

    auto activate = [](std::shared_ptr<NSLayoutConstraint> constraint) {
        constraint->setActive(true);
        return constraint;
    };
    reviewImageViewHeightConstraint = activate(photo->heightAnchor().constraintEqualToConstant(photo->frame().size.height));
    reviewImageViewRatioConstraint = activate(photo->heightAnchor().constraintEqualTo(photo->widthAnchor(), 250.0 / 335.0, 0));
    // Below the fixed height in priority, so a height of 0 for a review without a photo overrides
    // the 335 : 250 shape.
    reviewImageViewRatioConstraint.lock()->setPriority(750);
    ratingViewTopConstraint = activate(stars->topAnchor().constraintEqualTo(photo->bottomAnchor(), kOwnReviewStarsBelowPhoto));
    // Ties the content's bottom to the text's, so the row grows with the text and the constant is
    // the height of the foot. With buttons that is 14 above, 30 of button and 14 below: 58.
    bottomConstraint = activate(content->bottomAnchor().constraintEqualTo(text->bottomAnchor(), kOwnReviewButtonsSpace));
}

void KOZReviewDetailReplyTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
    // Frame and colour of the line are set once; configureWithModel only switches it on and off.
    bottomSeparatorFrame = CGRect{0, 0, SCREEN_WIDTH(), 1};
    bottomBorder->setBackgroundColor(ColorName::gray100.color());
    auto photo = reviewImageView.lock();
    if (!photo) return;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // A strong capture would make the cell own itself through photo and recogniser, and it would
    // never be freed.
    std::weak_ptr<KOZReviewDetailReplyTableViewCell> weak =
        std::static_pointer_cast<KOZReviewDetailReplyTableViewCell>(sharedView());
    tap->addTarget([weak](UIGestureRecognizer& recognizer) {
        if (auto cell = weak.lock()) cell->tapped(recognizer);
    });
    photo->addGestureRecognizer(tap);
}

void KOZReviewDetailReplyTableViewCell::configureWithModel(std::shared_ptr<KOZReviewDetailReplyModel> newModel) {
    model = std::move(newModel);
    // A null model leaves the earlier content in place, but the buttons and the photo stop acting
    // since their methods check the model.
    if (!model) return;
    if (auto label = dateLabel.lock()) label->setText(model->dateString);
    auto photo = reviewImageView.lock();
    auto height = reviewImageViewHeightConstraint.lock();
    auto starsTop = ratingViewTopConstraint.lock();
    // Both branches set visibility, height and star gap, because a reused row may come from a
    // review of the other kind.
    if (model->reviewImageURLString) {
        if (photo) photo->setHidden(false);
        if (height) height->setConstant(koz_review_detail::reviewPhotoHeight());
        if (photo) ext::load(*photo, model->reviewImageURLString);
        if (starsTop) starsTop->setConstant(kOwnReviewStarsBelowPhoto);
    } else {
        if (photo) photo->setHidden(true);
        if (height) height->setConstant(0);
        // The 13 point gap goes along with the photo, so the stars move up to where the photo
        // would begin.
        if (starsTop) starsTop->setConstant(0);
    }
    if (auto stars = ratingView.lock()) {
        // The reused stars are cleared before they take the new score; a missing review leaves
        // them at 0.
        stars->setValue(0);
        stars->setValue(model->review ? model->review->score() : 0);
    }
    if (auto label = contentLabel.lock())
        ext::setAttributedString(*label, model->review ? model->review->message() : std::nullopt, 5, 0);
    const auto reply = model->review ? model->review->reply() : nullptr;
    // A missing review counts as unanswered too, so it shows the buttons. The line is switched off
    // explicitly, as the reused row may have had it on.
    if (!reply) {
        showBottomFunctionView(true);
        setIsShowBottomLine(false);
        return;
    }
    // Has to come before the photo check: it sets the foot to 0, and would wipe out the 20 if
    // called afterwards. An answer without a photo keeps the 0.
    showBottomFunctionView(false);
    if (reply->photo()) {
        setIsShowBottomLine(true);
        if (auto bottom = bottomConstraint.lock()) bottom->setConstant(kOwnReviewAnsweredWithPhotoSpace);
    } else {
        setIsShowBottomLine(false);
    }
}

// Sets the foot and both buttons together, so hidden buttons leave no empty space behind. It does
// not touch the line, which the caller has to set.
void KOZReviewDetailReplyTableViewCell::showBottomFunctionView(bool show) {
    if (auto bottom = bottomConstraint.lock()) bottom->setConstant(show ? kOwnReviewButtonsSpace : 0);
    if (auto button = modifyButton.lock()) button->setHidden(!show);
    if (auto button = deleteButton.lock()) button->setHidden(!show);
}

void KOZReviewDetailReplyTableViewCell::modifyAction(UIControl&) {
    // An empty handler is skipped, since calling it would throw; the same holds for the two
    // methods below.
    if (model && model->modifyHandler) model->modifyHandler();
}

void KOZReviewDetailReplyTableViewCell::deleteAction(UIControl&) {
    if (model && model->deleteHandler) model->deleteHandler();
}

void KOZReviewDetailReplyTableViewCell::tapped(UIGestureRecognizer&) {
    // Passes whatever the weak pointer yields, so the handler receives null if the photo view is
    // gone.
    if (model && model->presentPhotoGalleryHandler) model->presentPhotoGalleryHandler(reviewImageView.lock());
}
