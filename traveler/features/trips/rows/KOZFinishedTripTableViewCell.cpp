/*
 * Shows one past trip as a card with photo, guide, dates, title and three controls. The model
 * wraps the reservation, turns its nested objects into optional texts and image addresses, and
 * holds the handlers for the controls. When the table asks for a cell, the model dequeues one and
 * passes itself to configureWithModel, which fills the views made by buildInterface. A tap goes
 * the other way, from the button through the cell's action to the handler of the model the cell
 * holds at that moment.
 */
#include "traveler/features/trips/rows/KOZFinishedTripTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <algorithm>

// The identifier is derived from the cell class, which ties the model to the row it dequeues.
// Handlers may be left empty; the cell checks them before calling.
KOZFinishedTripModel::KOZFinishedTripModel(std::shared_ptr<KOZReservationProtocol> reservation,
                                           Handler showReservationHandler, Handler writeReviewHandler,
                                           Handler showReviewHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZFinishedTripTableViewCell>()), reservation(std::move(reservation)),
      showReservationHandler(std::move(showReservationHandler)), writeReviewHandler(std::move(writeReviewHandler)),
      showReviewHandler(std::move(showReviewHandler)) {}

// Only lodging shows a range. A stay with begin "2024-05-01" and end "2024-05-03" gives
// "2024-05-01~2024-05-03"; without an end, the begin stands on both sides. Other types show the
// begin alone, or nothing if it is missing.
std::optional<std::string> KOZFinishedTripModel::date() const {
    if (!reservation) return std::nullopt;
    if (reservation->type() == ReservationType::lodging) {
        const std::string begin = reservation->beginAt().value_or("");
        return begin + "~" + reservation->endAt().value_or(begin);
    }
    return reservation->beginAt();
}

std::optional<std::string> KOZFinishedTripModel::offerTitle() const {
    auto offer = reservation ? reservation->offer() : nullptr;
    if (!offer) return std::nullopt;
    return offer->title();
}

std::optional<std::string> KOZFinishedTripModel::offerPhotoImageURLString() const {
    auto offer = reservation ? reservation->offer() : nullptr;
    if (!offer) return std::nullopt;
    const auto photos = offer->photos();
    // Only the first photo counts: if its entry is null the card has no photo address, and later
    // entries are not tried.
    if (photos.empty() || !photos.front()) return std::nullopt;
    auto urls = photos.front()->urls();
    return urls ? urls->medium() : std::nullopt;
}

// Each step passes null on to the next, so a gap anywhere between reservation and image addresses
// ends as no address. The thumb size is enough for a picture shown 30 points wide.
std::optional<std::string> KOZFinishedTripModel::guideProfileImageURLString() const {
    auto offer = reservation ? reservation->offer() : nullptr;
    auto guide = offer ? offer->guide() : nullptr;
    auto picture = guide ? guide->profileImage() : nullptr;
    auto urls = picture ? picture->urls() : nullptr;
    return urls ? urls->thumb() : std::nullopt;
}

std::optional<std::string> KOZFinishedTripModel::guideName() const {
    auto offer = reservation ? reservation->offer() : nullptr;
    auto guide = offer ? offer->guide() : nullptr;
    if (!guide) return std::nullopt;
    return guide->name();
}

std::shared_ptr<UITableViewCell> KOZFinishedTripModel::cellForTableView(UITableView& tableView,
                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZFinishedTripTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZFinishedTripModel>());
    return cell;
}

// The height of 310 is the body's 290 plus 10 above and 10 below, so it has to follow any change
// to the body's height.
KOZFinishedTripTableViewCell::KOZFinishedTripTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 310}) {}

namespace {

// One control of the card: a view holding a full-size button, so the whole
// area answers the tap.
std::shared_ptr<UIButton> finishedTripControl(UIView& parent, const CGRect& frame, const char* title,
                                              const char* identifier, std::weak_ptr<UIView>& outlet) {
    auto area = std::make_shared<UIView>(frame);
    parent.addSubview(area);
    // The outlet refers to the area and not to the button, so that hiding it takes the button and
    // anything laid over it along. The button is returned for the caller to connect.
    outlet = area;
    // The frame is relative to the area, hence the zero origin.
    auto button = std::make_shared<UIButton>(CGRect{0, 0, frame.size.width, frame.size.height});
    button->setTitle(std::string(title), UIControlState::normal);
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    button->setAccessibilityIdentifier(identifier);
    area->addSubview(button);
    return button;
}

}  // namespace

void KOZFinishedTripTableViewCell::buildInterface() {
    // All widths below derive from this one: a row 375 wide gives a body of 343, with 16 on either
    // side.
    const CGFloat width = bounds().size.width - 32;
    auto body = std::make_shared<UIView>(CGRect{16, 10, width, 290});
    body->setBackgroundColor(ColorName::white.color());
    contentView()->addSubview(body);
    bottomView = body;

    auto photo = std::make_shared<UIImageView>(CGRect{0, 0, width, 160});
    body->addSubview(photo);
    offerPhotoImageView = photo;
    // Spans 144 to 174 and so overlaps the last 16 points of the photo, which ends at 160. It has
    // to be added after the photo to be drawn on top of it.
    auto profile = std::make_shared<UIImageView>(CGRect{16, 144, 30, 30});
    body->addSubview(profile);
    guideProfileImageView = profile;
    // Starts at 52, which is the picture's 16 + 30 plus a gap of 6. The 68 taken off the width is
    // that 52 and a right margin of 16.
    auto name = std::make_shared<UILabel>(CGRect{52, 164, width - 68, 16});
    name->setFont(ext::font::regular(12));
    name->setTextColor(ColorName::gray600.color());
    body->addSubview(name);
    guideNameLabel = name;
    auto date = std::make_shared<UILabel>(CGRect{16, 184, width - 32, 16});
    date->setFont(ext::font::regular(12));
    date->setTextColor(ColorName::gray500.color());
    body->addSubview(date);
    dateLabel = date;
    auto title = std::make_shared<UILabel>(CGRect{16, 204, width - 32, 40});
    title->setFont(ext::font::medium(15));
    title->setTextColor(ColorName::gray800.color());
    title->setNumberOfLines(2);
    body->addSubview(title);
    offerTitleLabel = title;

    // Three equal controls fill the bottom strip from 250 to 290, the body's lower edge. With a
    // body of 343 each is about 114 wide.
    const CGFloat third = width / 3;
    auto show = finishedTripControl(*body, CGRect{0, 250, third, 40}, "예약 보기", "finishedTrip.showReservation",
                                    showReservationView);
    connectAction(*this, *show, &KOZFinishedTripTableViewCell::showReservationAction);
    auto write = finishedTripControl(*body, CGRect{third, 250, third, 40}, "후기 쓰기", "finishedTrip.writeReview",
                                     writeReplyView);
    connectAction(*this, *write, &KOZFinishedTripTableViewCell::writeReviewAction);
    auto review = finishedTripControl(*body, CGRect{2 * third, 250, third, 40}, "내 후기",
                                      "finishedTrip.showReview", showReviewView);
    connectAction(*this, *review, &KOZFinishedTripTableViewCell::showReviewAction);
    auto stars = StarRatingView::make(CGRect{8, 4, third - 16, 12});
    // The stars lie above the button that fills the same area; with interaction off, a tap on them
    // reaches the button.
    stars->setUserInteractionEnabled(false);
    // The outlet is filled by finishedTripControl, so the stars can only be placed after that
    // call. Being inside the area, they are hidden along with it.
    if (auto area = showReviewView.lock()) area->addSubview(stars);
    reviewRatingView = stars;
}

void KOZFinishedTripTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    if (auto profile = guideProfileImageView.lock()) {
        auto& layer = profile->layer();
        // Half of the picture's 30 points, which makes it a circle. The white border sets it off
        // from the photo it overlaps.
        layer.cornerRadius = 15;
        layer.masksToBounds = true;
        layer.borderColor = ColorName::white.color();
        layer.borderWidth = 1;
    }
    setIsShowBottomLine(false);
    selectionStyle = UITableViewCellSelectionStyle::none;
    // The shadow falls outside the body's bounds, so turning on masking for the body would cut it
    // off.
    if (auto body = bottomView.lock()) ext::dropShadow(*body, ext::alpha(ColorName::black.color(), 0.3), 1, 1, {0, 1});
}

void KOZFinishedTripTableViewCell::configureWithModel(const std::shared_ptr<KOZFinishedTripModel>& newModel) {
    model = newModel;
    // A null model leaves the texts and images as they were, but the controls stop responding
    // because the actions find no model.
    if (!newModel) return;
    if (auto label = dateLabel.lock()) label->setText(newModel->date());
    if (auto label = offerTitleLabel.lock()) {
        if (auto title = newModel->offerTitle()) {
            TextStyle style;
            // Font and color are taken from the label, so buildInterface stays the one place that
            // sets them; only the line spacing is added here.
            style.font = label->font();
            style.color = label->textColor();
            style.lineSpacing = 3;
            label->setAttributedText(style.apply(*title));
        } else {
            label->setAttributedText(std::nullopt);
        }
    }
    if (auto label = guideNameLabel.lock()) label->setText(newModel->guideName());
    if (auto photo = offerPhotoImageView.lock()) ext::load(*photo, newModel->offerPhotoImageURLString());
    if (auto profile = guideProfileImageView.lock())
        ext::load(*profile, newModel->guideProfileImageURLString(), PLACEHOLDER_PROFILE_SMALL());

    auto stars = reviewRatingView.lock();
    // Reset before the review is looked at, so a reused card without a review does not keep the
    // rating of its former trip.
    if (stars) stars->setValue(0);
    auto review = newModel->reservation ? newModel->reservation->review() : nullptr;
    // Without a review, the whole control disappears, button and stars included. The other two
    // controls are shown either way.
    if (auto area = showReviewView.lock()) area->setHidden(!review);
    // A score outside the stars' range would be drawn past the last star.
    if (review && stars) stars->setValue(std::clamp<CGFloat>(review->score(), stars->minimumValue(), stars->maximumValue()));
}

// Does nothing without a model or with an empty handler. The same holds for the two actions below,
// each with its own handler.
void KOZFinishedTripTableViewCell::showReservationAction(UIControl&) {
    if (model && model->showReservationHandler) model->showReservationHandler();
}

void KOZFinishedTripTableViewCell::writeReviewAction(UIControl&) {
    if (model && model->writeReviewHandler) model->writeReviewHandler();
}

void KOZFinishedTripTableViewCell::showReviewAction(UIControl&) {
    if (model && model->showReviewHandler) model->showReviewHandler();
}
