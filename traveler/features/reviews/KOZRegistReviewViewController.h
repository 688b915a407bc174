#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>

// What the review writer writes about.
class KOZRegistReviewViewModel {
public:
    std::int64_t reservationID = 0;
};

// The review writer. Least form: its view model, made with it.
class KOZRegistReviewViewController : public KOZViewController {
public:
    KOZRegistReviewViewController() = default;
    const std::shared_ptr<KOZRegistReviewViewModel> viewModel = std::make_shared<KOZRegistReviewViewModel>();
};
