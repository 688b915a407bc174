#include "traveler/features/accommodation/KOZKoreanLodgeChoiceRegionView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/ui/cells/support/CellConstraints.h"

std::shared_ptr<KOZKoreanLodgeChoiceRegionView> KOZKoreanLodgeChoiceRegionView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZKoreanLodgeChoiceRegionView>(frame);
    view->setUp();
    return view;
}

void KOZKoreanLodgeChoiceRegionView::setUp() {
    auto country = std::make_shared<UILabel>(CGRect{20, 0, 0, 0});
    auto city = std::make_shared<UILabel>(CGRect{20, 0, 0, 0});
    auto button = std::make_shared<UIButton>(bounds());
    button->setAccessibilityIdentifier("lodge.region");
    addSubview(country);
    addSubview(city);
    addFilling(sharedView(), button);
    std::weak_ptr<KOZKoreanLodgeChoiceRegionView> weak =
        std::static_pointer_cast<KOZKoreanLodgeChoiceRegionView>(sharedView());
    (void)button->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->choiceButtonAction(sender);
        },
        UIControlEvents::touchUpInside);
    countryLabel = country;
    cityLabel = city;
    choiceButton = button;
}

void KOZKoreanLodgeChoiceRegionView::updateView(const std::optional<std::string>& countryText,
                                                const std::optional<std::string>& cityText) {
    auto country = countryLabel.lock();
    auto city = cityLabel.lock();
    if (country) {
        country->setText(countryText.value_or(""));
        country->sizeToFit();
    }
    if (city) {
        city->setText(cityText.value_or(""));
        city->sizeToFit();
        // The city follows the country on the same line.
        const CGFloat x = country ? country->frame().origin.x + country->frame().size.width + 4 : 20;
        city->setFrame({x, city->frame().origin.y, city->frame().size.width, city->frame().size.height});
    }
}

void KOZKoreanLodgeChoiceRegionView::choiceButtonAction(UIControl&) {
    if (choiceButtonHandler) choiceButtonHandler();
}
