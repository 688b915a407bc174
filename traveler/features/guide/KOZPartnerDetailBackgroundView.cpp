#include "traveler/features/guide/KOZPartnerDetailBackgroundView.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

std::shared_ptr<KOZPartnerDetailBackgroundView> KOZPartnerDetailBackgroundView::make(const CGRect& frame) {
    auto header = std::make_shared<KOZPartnerDetailBackgroundView>(frame);
    if (auto content = header->loadViewFromNib()) {
        content->setFrame(header->bounds());
        header->addSubview(content);
    }
    return header;
}

CGFloat KOZPartnerDetailBackgroundView::firstBottomSpacing() { return SCREEN_HEIGHT() - 45 - 200 - 20; }

std::shared_ptr<UIView> KOZPartnerDetailBackgroundView::loadViewFromNib() {
    using A = NSLayoutAttribute;
    const auto size = bounds().size;
    auto content = std::make_shared<UIView>(CGRect{0, 0, size.width, size.height});
    backgroundView = std::make_shared<UIView>(CGRect{0, 0, size.width, size.height});
    backgroundView->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(backgroundView);
    pinConstraint(backgroundView, A::top, content, A::top, 0);
    pinConstraint(backgroundView, A::left, content, A::left, 0);
    pinConstraint(content, A::right, backgroundView, A::right, 0);
    backgroundViewBottomSpaceConstraint = pinConstraint(content, A::bottom, backgroundView, A::bottom, 0);

    backgroundImageView = std::make_shared<UIImageView>(CGRect{0, 0, size.width, size.height});
    backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    backgroundImageView->setClipsToBounds(true);
    addFilling(backgroundView, backgroundImageView);

    contentsView = std::make_shared<UIView>(CGRect{0, 90, size.width, 100});
    backgroundView->addSubview(contentsView);
    countryNameLabel = std::make_shared<UILabel>(CGRect{20, 20, size.width - 40, 20});
    cityNameLabel = std::make_shared<UILabel>(CGRect{20, 44, size.width - 40, 36});
    cityNameLabel->setFont(ext::font::bold(28));
    cityNameLabel->setTextColor(ColorName::white.color());
    cityNameLabel->setTextAlignment(NSTextAlignment::center);
    contentsView->addSubview(countryNameLabel);
    contentsView->addSubview(cityNameLabel);

    navigationView = std::make_shared<UIView>(CGRect{0, 20, size.width, 45});
    auto button = std::make_shared<UIButton>(CGRect{4, 0, 44, 44});
    button->setImage(UIImage::named("ic_navbar_back_white"), UIControlState::normal);
    button->setAccessibilityIdentifier("guide.close");
    connectAction(*this, *button, &KOZPartnerDetailBackgroundView::prevButtonAction);
    navigationView->addSubview(button);
    backButton = button;
    content->addSubview(navigationView);
    return content;
}

void KOZPartnerDetailBackgroundView::setIsModal(bool value) {
    if (value) {
        if (auto button = backButton.lock())
            button->setImage(UIImage::named("btn_reviewpicture_close"), UIControlState::normal);
    }
    isModal_ = value;
}

void KOZPartnerDetailBackgroundView::setGuide(std::shared_ptr<KOZGuideProtocol> value) {
    if (value) {
        if (cityNameLabel) {
            TextStyle style;
            style.font = cityNameLabel->font();
            style.color = cityNameLabel->textColor();
            style.kern = 4;
            cityNameLabel->setAttributedText(style.apply(value->name()));
        }
        if (backgroundImageView) {
            const auto photo = value->backgroundImage();
            const auto urls = photo ? photo->urls() : nullptr;
            ext::load(*backgroundImageView, urls ? urls->medium() : std::nullopt);
        }
    }
    guide_ = std::move(value);
    if (guide_) setBottomSpacing(firstBottomSpacing());
}

void KOZPartnerDetailBackgroundView::setBottomSpacing(CGFloat value) {
    const CGFloat photo = backgroundImageView ? backgroundImageView->bounds().size.height : 0;
    const CGFloat contents = contentsView ? contentsView->bounds().size.height : 0;
    if (contentsView) contentsView->setAlpha((photo - contents - 40) / 64);
    if (backgroundViewBottomSpaceConstraint) backgroundViewBottomSpaceConstraint->setConstant(value);
    if (backgroundView) backgroundView->layoutIfNeeded();
    bottomSpacing_ = value;
}

void KOZPartnerDetailBackgroundView::settleFade() {
    // The area laid out for the spacing it keeps (a step moves the
    // constant, and the area follows at the header's next layout), then the
    // same spacing again, which reads that layout.
    layoutIfNeeded();
    setBottomSpacing(bottomSpacing_);
}

void KOZPartnerDetailBackgroundView::prevButtonAction(UIControl&) {
    NotificationCenter::defaultCenter().post(ext::NotificationName::popViewController);
}
