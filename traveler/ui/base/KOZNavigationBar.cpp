/*
 * Makes the title label for either kind of ViewType and passes taps on to the screen, locked for
 * the length of the call.
 */
#include "traveler/ui/base/KOZNavigationBar.h"

#include "platform/ui/UILabel.h"
#include "traveler/config/KOZLog.h"

std::shared_ptr<UIView> KOZNavigationBar::loadView(const ViewType& type) const {
    auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 44});
    label->setTextAlignment(NSTextAlignment::center);
    if (const auto* plain = std::get_if<Default>(&type)) {
        label->setText(plain->title);
    } else {
        // Relies on ViewType having just two kinds: a third one would reach this std::get and
        // throw std::bad_variant_access.
        label->setAttributedText(std::get<Attributed>(type).title);
    }
    return label;
}

void KOZNavigationBar::tappedInCountry(const std::any& sender) const {
    KOZLog("tappedInCountry");
    if (auto screen = delegate.lock()) screen->tappedInCountry(sender);
}

void KOZNavigationBar::tappedInCity(const std::any& sender) const {
    KOZLog("tappedInCity");
    if (auto screen = delegate.lock()) screen->tappedInCity(sender);
}
