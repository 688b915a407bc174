#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <memory>

class KOZOfferProtocol;
class UIButton;
class UILabel;

// The share sheet of an offer. Least form: a dark sheet showing the offer's
// title and a close button; the share channels come with the rest of the
// sheet. The offer detail screen sets `offer` (absent before its detail has
// loaded) and presents the sheet from the bottom through its own transition.
//
// Owned by whoever presents it. Main thread only.
class KOZOfferDetailShareViewController : public KOZViewController {
public:
    static constexpr const char* identifier = "KOZOfferDetailShareViewController";
    // The console taps the close button by this name.
    static constexpr const char* closeButtonIdentifier = "offerShare.close";

    KOZOfferDetailShareViewController() = default;

    std::shared_ptr<KOZOfferProtocol> offer;

    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UIButton> closeButton;

    void loadView() override;
    void viewDidLoad() override;
    // Dismisses the sheet, animated.
    void closeButtonAction();
};
