#include "traveler/features/booking/internal/KOZBookingRowParts.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace koz_booking {

Stepper makeStepper(const CGRect& frame, int minusTag, std::string_view identifierPrefix,
                    std::function<void(UIButton&)> tapped) {
    Stepper stepper;
    stepper.box = std::make_shared<UIView>(frame);
    stepper.minus = std::make_shared<UIButton>(CGRect{0, 0, 36, 30});
    stepper.minus->setImage(UIImage::named("ic_minus"), UIControlState::normal);
    stepper.minus->setTag(minusTag);
    stepper.minus->setAccessibilityIdentifier(std::string(identifierPrefix) + "minus");
    stepper.count = std::make_shared<UILabel>(CGRect{36, 0, 40, 30});
    stepper.count->setTextAlignment(NSTextAlignment::center);
    stepper.count->setFont(ext::font::regular(15));
    stepper.count->setTextColor(ColorName::gray400.color());
    stepper.plus = std::make_shared<UIButton>(CGRect{76, 0, 36, 30});
    stepper.plus->setImage(UIImage::named("ic_plus"), UIControlState::normal);
    stepper.plus->setTag(101);
    stepper.plus->setAccessibilityIdentifier(std::string(identifierPrefix) + "plus");
    for (const auto& part : {stepper.minus->sharedView(), stepper.count->sharedView(), stepper.plus->sharedView()})
        stepper.box->addSubview(part);
    for (const auto& button : {stepper.minus, stepper.plus}) {
        button->addTarget([tapped](UIControl& sender) { tapped(static_cast<UIButton&>(sender)); },
                          UIControlEvents::touchUpInside);
    }
    return stepper;
}

void outlineBox(UIView& box) {
    box.layer().cornerRadius = 1;
    box.layer().borderColor = ColorName::gray200.color();
    box.layer().borderWidth = 1;
    box.setClipsToBounds(true);
}

}  // namespace koz_booking
