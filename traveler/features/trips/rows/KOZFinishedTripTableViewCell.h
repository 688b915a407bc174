#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZReservationProtocol;
class StarRatingView;
class UIControl;
class UIImageView;
class UILabel;
class UIView;

// One finished trip of the past trips list: the reservation and what its
// three controls do (open the reservation, write a review, show the review).
// The list decides the closures; a missing closure makes its control do
// nothing. The texts the card shows are read from the reservation on every
// read, as the server sent them (no date or number formatting); a missing
// link anywhere in a chain (offer, photos, guide, picture, size) reads as
// none. Made by the past trips view model; never changed after creation.
class KOZFinishedTripModel : public TableViewCellModel {
public:
    using Handler = std::function<void()>;

    KOZFinishedTripModel(std::shared_ptr<KOZReservationProtocol> reservation, Handler showReservationHandler,
                         Handler writeReviewHandler, Handler showReviewHandler);

    int index = 0;
    const std::shared_ptr<KOZReservationProtocol> reservation;
    const Handler showReservationHandler;
    const Handler writeReviewHandler;
    const Handler showReviewHandler;

    // Lodging: "begin~end" (end falls back to begin, both to ""); any other
    // kind: the begin text alone.
    std::optional<std::string> date() const;
    std::optional<std::string> offerTitle() const;
    // The medium size of the offer's first photo.
    std::optional<std::string> offerPhotoImageURLString() const;
    // The thumb size of the guide's profile picture.
    std::optional<std::string> guideProfileImageURLString() const;
    std::optional<std::string> guideName() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The card of a finished trip: date, offer title and photo, the guide's
// picture and name, and, for a reviewed trip, the review's score. Every
// configuration sets all of these, so a reused card shows nothing of its
// earlier trip; the score is held within the stars' range. Taps on the
// three controls call the model's closures once each; the row's own
// selection is the screen's (it opens the offer). Main thread only.
class KOZFinishedTripTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZFinishedTripTableViewCell();

    std::shared_ptr<KOZFinishedTripModel> model;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UIImageView> offerPhotoImageView;
    std::weak_ptr<UIImageView> guideProfileImageView;
    std::weak_ptr<UILabel> guideNameLabel;
    std::weak_ptr<UIView> showReservationView;
    std::weak_ptr<UIView> writeReplyView;
    std::weak_ptr<UIView> showReviewView;
    std::weak_ptr<StarRatingView> reviewRatingView;
    std::weak_ptr<UIView> bottomView;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZFinishedTripModel>& model);

    void showReservationAction(UIControl& sender);
    void writeReviewAction(UIControl& sender);
    void showReviewAction(UIControl& sender);
};
