#include "traveler/features/screens/KOZOfferDetailShareViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"

namespace {

constexpr CGFloat kShareSheetCardHeight = 220;

}  // namespace

void KOZOfferDetailShareViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    const CGFloat height = SCREEN_HEIGHT();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, height}));
    auto root = view();
    root->setBackgroundColor(ColorName::black.color().withAlphaComponent(0.8));

    auto card = std::make_shared<UIView>(CGRect{0, height - kShareSheetCardHeight, width, kShareSheetCardHeight});
    card->setBackgroundColor(ColorName::gray800.color());
    root->addSubview(card);

    auto title = std::make_shared<UILabel>(CGRect{20, 56, width - 40, 44});
    title->setFont(ext::font::medium(16));
    title->setTextColor(ColorName::white.color());
    title->setNumberOfLines(2);
    card->addSubview(title);
    offerTitleLabel = title;

    auto close = std::make_shared<UIButton>(CGRect{width - 52, 8, 44, 44});
    close->setAccessibilityIdentifier(closeButtonIdentifier);
    close->setImage(UIImage::named("btn_close_white"), UIControlState::normal);
    std::weak_ptr<KOZOfferDetailShareViewController> weak =
        std::static_pointer_cast<KOZOfferDetailShareViewController>(sharedController());
    close->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->closeButtonAction();
        },
        UIControlEvents::touchUpInside);
    card->addSubview(close);
    closeButton = close;
}

void KOZOfferDetailShareViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    if (auto label = offerTitleLabel.lock()) {
        label->setText(offer ? std::optional<std::string>(offer->title()) : std::nullopt);
    }
}

void KOZOfferDetailShareViewController::closeButtonAction() { dismiss(true); }
