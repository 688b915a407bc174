#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <memory>

class KOZOfferDetailProtocol;
class UILabel;

// The screen of every review of an offer. Least form: the offer detail
// screen hands over its detail answer before the push, and the screen shows
// the offer's title under the own-review title ("후기 12개", the review count
// in plain decimal; no title for an offer without reviews). It loads
// nothing. A missing detail or offer shows an empty screen. Main thread
// only.
class KOZReviewMenuViewController : public KOZViewController {
public:
    KOZReviewMenuViewController() = default;

    // Set by the opener before the view loads.
    std::shared_ptr<KOZOfferDetailProtocol> offerDetail;

    std::weak_ptr<UILabel> offerTitleLabel;

    void viewDidLoad() override;
};
