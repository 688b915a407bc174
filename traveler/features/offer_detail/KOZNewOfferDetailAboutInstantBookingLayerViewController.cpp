/*
 * Lays out a fixed-size card in code and sorts the taps on it. loadView creates the button and
 * keeps a weak reference to it; viewDidLoad puts one recognizer on the root view, and its handler
 * compares the touch with that button's frame. The recognizer and the button's own action both end
 * in openDetail.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailAboutInstantBookingLayerViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

void KOZNewOfferDetailAboutInstantBookingLayerViewController::loadView() {
    // What the scene holds: a white card with its explanation and, directly
    // in the root view, the detail button.
    setView(std::make_shared<UIView>(CGRect{{0, 0}, preferredSize}));
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    // The frames fill preferredSize with 20-point margins: 242 - 2 * 20 = 202 wide, and the button
    // ends at 134 + 32 = 166, which leaves 20 of the 186 below it.
    auto title = std::make_shared<UILabel>(CGRect{20, 20, 202, 22});
    title->setFont(ext::font::bold(16));
    title->setTextColor(ColorName::gray800.color());
    title->setText("바로사용");
    auto body = std::make_shared<UILabel>(CGRect{20, 50, 202, 70});
    body->setFont(ext::font::regular(13));
    body->setTextColor(ColorName::gray600.color());
    body->setNumberOfLines(0);
    body->setText("가이드의 확정을 기다리지 않고 예약과 동시에 확정되는 상품입니다.");
    auto button = std::make_shared<UIButton>(CGRect{20, 134, 202, 32});
    button->setAccessibilityIdentifier(detailButtonIdentifier);
    button->setTitle("자세히 보기", UIControlState::normal);
    button->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    // A finger on the button reaches the card's recognizer; the button's own
    // action is the same opening for a tap that comes without touches (the
    // console's).
    std::weak_ptr<UIViewController> weak = sharedController();
    // Held weakly, as the controller owns the view that owns this button.
    button->addTarget(
        [weak](UIControl&) {
            if (auto layer = std::dynamic_pointer_cast<KOZNewOfferDetailAboutInstantBookingLayerViewController>(weak.lock()))
                layer->openDetail();
        },
        UIControlEvents::touchUpInside);
    root->addSubview(title);
    root->addSubview(body);
    root->addSubview(button);
    detailButton = button;
}

void KOZNewOfferDetailAboutInstantBookingLayerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto root = view();
    root->layer().cornerRadius = 13;
    // Clips the subviews and the background to the rounded corners.
    root->layer().masksToBounds = true;
    std::weak_ptr<UIViewController> weak = sharedController();
    root->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer& sender) {
        if (auto layer = std::dynamic_pointer_cast<KOZNewOfferDetailAboutInstantBookingLayerViewController>(weak.lock()))
            layer->tapped(sender);
    }));
}

void KOZNewOfferDetailAboutInstantBookingLayerViewController::tapped(UIGestureRecognizer& sender) {
    // The point and the button's frame are both in root view coordinates because the button is a
    // direct child of the root; inside another container the frame would need converting. A tap at
    // (100, 150) lies within 20 to 222 and 134 to 166 and opens the page; one at (100, 60)
    // dismisses the card.
    const auto point = sender.location(view().get());
    auto button = detailButton.lock();
    if (button && button->frame().contains(point)) return openDetail();
    dismiss(true);
}

void KOZNewOfferDetailAboutInstantBookingLayerViewController::openDetail() {
    navigator().present(KOZWebLink(WebViewType::instantBooking{}));
}
