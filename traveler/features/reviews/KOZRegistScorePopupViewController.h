#pragma once

#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>

class KOZReviewPopupReservationProtocol;
class StarRatingView;
class UIButton;
class UIImageView;
class UILabel;

// The quick score sheet the home screen raises for a finished trip (the
// guide's photo, "guide · date", the offer's title; "show_popup" when it
// loads): five stars of the kit's rating control, tapped or dragged, choose
// a score in whole stars (a value cut toward zero: 3.9 is three stars;
// below one star keeps the score), the word under them names it. Saving with a
// score posts "click_popup" and hands the score to
// `saveActionCompleteHandler` (the pop-up never dismisses itself on save:
// the handler's owner does); saving without one only shows a toast. Close
// asks `parentVC` to dismiss it. Made with make_shared; main thread only.
class KOZRegistScorePopupViewController : public KOZViewController {
public:
    KOZRegistScorePopupViewController();

    std::function<void(const KOZRating&)> saveActionCompleteHandler;
    // Weak: the parent keeps the pop-up it presents.
    std::weak_ptr<UIViewController> parentVC;
    std::shared_ptr<KOZReviewPopupReservationProtocol> reservationForReview;

    const KOZRating& selectedRating() const { return selectedRating_; }

    bool isLoaded = false;

    void viewDidLoad() override;
    // The first appearance fills the guide's photo, "name · date" and the
    // offer's title; later ones change nothing.
    void viewWillAppear(bool animated) override;
    void updateView();
    // The stars' handler, for every value a touch sets: the value goes to
    // the debug log, then its whole stars choose the score.
    void starRatingChanged(CGFloat value);
    void saveButtonAction();
    void closeButtonAction();

    // The scene's controls, once the view has loaded.
    std::shared_ptr<UIButton> saveButton() const { return saveButton_.lock(); }
    std::shared_ptr<UIButton> closeButton() const { return closeButton_.lock(); }
    std::shared_ptr<StarRatingView> starRatingView() const { return starRatingView_.lock(); }
    std::shared_ptr<UILabel> ratingSubLabel() const { return ratingSubLabel_.lock(); }
    std::shared_ptr<UIImageView> profileImageView() const { return profileImageView_.lock(); }
    std::shared_ptr<UILabel> offerInfoLabel() const { return offerInfoLabel_.lock(); }
    std::shared_ptr<UILabel> reservationTitleLabel() const { return reservationTitleLabel_.lock(); }

private:
    KOZRating selectedRating_ = KOZRating::ratingNone;
    std::weak_ptr<UIButton> saveButton_;
    std::weak_ptr<UIButton> closeButton_;
    std::weak_ptr<StarRatingView> starRatingView_;
    std::weak_ptr<UILabel> ratingSubLabel_;
    std::weak_ptr<UIImageView> profileImageView_;
    std::weak_ptr<UILabel> offerInfoLabel_;
    std::weak_ptr<UILabel> reservationTitleLabel_;
};
