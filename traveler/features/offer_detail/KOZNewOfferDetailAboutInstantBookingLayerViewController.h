#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <memory>

class UIButton;
class UIGestureRecognizer;

// The small card that explains instant booking, shown by the offer detail
// screen as a popover over its instant-booking mark. One tap recognizer on
// the card decides by where the finger landed: inside the detail button's
// frame it presents the instant-booking explanation page (route
// KOZWebLink with the instantBooking page kind) over the card, which stays;
// anywhere else it dismisses the card. The card keeps no state between
// taps. Main thread only.
class KOZNewOfferDetailAboutInstantBookingLayerViewController : public UIViewController {
public:
    // The detail button's name, for the console.
    static constexpr const char* detailButtonIdentifier = "offerDetail.instantBooking.detail";
    // The size the screen gives the popover.
    static constexpr CGSize preferredSize{242, 186};

    KOZNewOfferDetailAboutInstantBookingLayerViewController() = default;

    std::weak_ptr<UIButton> detailButton;

    void loadView() override;
    void viewDidLoad() override;
    void tapped(UIGestureRecognizer& sender);

private:
    void openDetail();
};
