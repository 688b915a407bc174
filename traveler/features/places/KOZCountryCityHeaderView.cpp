/*
 * Builds and lays out the cover of a place page, a photo under a strip with two buttons.
 * Construction creates and sizes the parts, and make() then nests them. Later size changes go
 * through setFrame, which derives the position of each part from the new frame. Taps run from the
 * buttons through the action methods to the handlers set by the owner.
 */
#include "traveler/features/places/KOZCountryCityHeaderView.h"

#include "platform/ui/controls/UIButton.h"

#include <algorithm>
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"

namespace {

// The position given here is provisional: setFrame moves the button below the status bar.
std::shared_ptr<UIButton> stripButton(const char* image, const char* name, CGFloat x) {
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    button->setImage(UIImage::named(image), UIControlState::normal);
    button->setAccessibilityIdentifier(name);
    button->setFrame(CGRect{x, 0, 44, 44});
    return button;
}

}  // namespace

KOZCountryCityHeaderView::KOZCountryCityHeaderView(const CGRect& frame) : UIView(frame) {
    // Must come before updateImage, which uses the cover view without a check.
    xibSetup();
    updateImage(std::nullopt);
}

std::shared_ptr<KOZCountryCityHeaderView> KOZCountryCityHeaderView::make(const CGRect& frame) {
    auto header = std::make_shared<KOZCountryCityHeaderView>(frame);
    header->assemble();
    return header;
}

void KOZCountryCityHeaderView::xibSetup() {
    contentView = std::make_shared<UIView>(bounds());
    coverImageView = std::make_shared<UIImageView>();
    navigationStrip = std::make_shared<UIView>();
    leftButton = stripButton("ic_back_white", "place.back", 0);
    rightButton = stripButton("ic_search_white", "place.search", SCREEN_WIDTH() - 44);
    // The buttons live inside the header and never outlive it.
    (void)leftButton->addTarget([this](UIControl&) { leftButtonAction(); }, UIControlEvents::touchUpInside);
    (void)rightButton->addTarget([this](UIControl&) { rightButtonAction(); }, UIControlEvents::touchUpInside);
    // The strip grows by the status bar so its buttons stand below it.
    navgationViewHeight_ = kStripHeight + statusBarHeight();
    // Lays out the new parts at the current size. The strip height has to be known by now: a
    // status bar of 20 makes the strip 64 high and puts the buttons at 20.
    setFrame(frame());
}

void KOZCountryCityHeaderView::assemble() {
    // A view holds subviews only once it is owned, so the parts are put
    // together after construction.
    contentView->addSubview(coverImageView);
    // Added after the photo so that it lies on top of it.
    contentView->addSubview(navigationStrip);
    navigationStrip->addSubview(leftButton);
    navigationStrip->addSubview(rightButton);
    addSubview(contentView);
}

void KOZCountryCityHeaderView::setFrame(const CGRect& frame) {
    UIView::setFrame(frame);
    const CGRect area{0, 0, frame.size.width, frame.size.height};
    if (contentView) contentView->setFrame(area);
    if (coverImageView) coverImageView->setFrame(area);
    if (navigationStrip) {
        navigationStrip->setFrame(CGRect{0, 0, frame.size.width, navgationViewHeight_});
        const CGFloat buttonTop = navgationViewHeight_ - kStripHeight;
        if (leftButton) leftButton->setFrame(CGRect{0, buttonTop, 44, 44});
        // Keeps the button at the right edge, but not left of 0: a width of 390 gives 346, a width
        // of 30 gives 0.
        if (rightButton) rightButton->setFrame(CGRect{std::max<CGFloat>(0, frame.size.width - 44), buttonTop, 44, 44});
    }
}

void KOZCountryCityHeaderView::updateImage(const std::optional<std::string>& urlString) {
    imageUrlString = urlString;
    coverImageView->setBackgroundColor(ColorName::gray100.color());
    ext::load(*coverImageView, urlString);
}

void KOZCountryCityHeaderView::leftButtonAction() {
    if (leftButtonActionHandler) leftButtonActionHandler();
}

void KOZCountryCityHeaderView::rightButtonAction() {
    if (rightButtonActionHandler) rightButtonActionHandler();
}
