#pragma once

#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>

class KOZReservationProtocol;
class KOZReviewPopupReservationProtocol;

// What the review writer writes about, and the score it starts with (the
// score pop-up hands over the one chosen there).
class KOZRegistReviewViewModel {
public:
    std::int64_t reservationID = 0;
    // A trip handed over instead of its id.
    std::shared_ptr<KOZReservationProtocol> reservation;
    std::shared_ptr<KOZReviewPopupReservationProtocol> reservationForReview;
    KOZRating rating = KOZRating::ratingNone;
};

// The review writer. Least form: its view model, made with it.
class KOZRegistReviewViewController : public KOZViewController {
public:
    KOZRegistReviewViewController() = default;

    // Registers the "Reservation" storyboard's scene
    // "KOZRegistReviewNavigationController": a navigation controller whose
    // first screen is a new writer. Screens that open the writer by that
    // name find it there (tests register another scene in its place).
    static void registerStoryboard();
    const std::shared_ptr<KOZRegistReviewViewModel> viewModel = std::make_shared<KOZRegistReviewViewModel>();
};
