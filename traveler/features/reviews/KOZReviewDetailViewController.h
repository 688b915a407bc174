#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <memory>

class KOZReservationProtocol;

// What the review detail shows: the trip whose review it is.
class KOZReviewDetailViewModel {
public:
    std::shared_ptr<KOZReservationProtocol> reservation;
};

// The traveller's own review of a trip. Least form: its view model, made
// with it.
class KOZReviewDetailViewController : public KOZViewController {
public:
    KOZReviewDetailViewController() = default;
    const std::shared_ptr<KOZReviewDetailViewModel> viewModel = std::make_shared<KOZReviewDetailViewModel>();
};
