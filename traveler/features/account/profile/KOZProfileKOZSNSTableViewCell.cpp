/*
 * Lays out three picture buttons and turns a tap on one into a page opened by the system. Each
 * button carries its kind as an integer tag, which is all the tap handler has to go on: it maps
 * the tag back to a kind, the kind to an address, and the address to a URL. The rounding in
 * awakeFromNib reaches the buttons through the weak outlets, so it takes effect only after
 * buildInterface has filled them.
 */
#include "traveler/features/account/profile/KOZProfileKOZSNSTableViewCell.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/cells/support/CellActions.h"

// Matches the known tags one by one instead of casting, so a tag such as 0 gives nullopt and not
// an enum value without a name.
std::optional<ProfileSNSButtonType> profileSNSButtonType(std::int64_t rawValue) {
    switch (rawValue) {
    case 100: return ProfileSNSButtonType::facebook;
    case 101: return ProfileSNSButtonType::instagram;
    case 102: return ProfileSNSButtonType::naver;
    default: return std::nullopt;
    }
}

std::string_view profileSNSPage(ProfileSNSButtonType type) {
    switch (type) {
    case ProfileSNSButtonType::facebook: return Constants::Url::kozunaUrlFacebook;
    case ProfileSNSButtonType::instagram: return Constants::Url::kozunaUrlInstagram;
    case ProfileSNSButtonType::naver: break;
    }
    // The naver case breaks out to this return, which gives the function a result on every path.
    return Constants::Url::kozunaUrlNaver;
}

void KOZProfileKOZSNSTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 110});
    auto content = contentView();
    content->setFrame(bounds());
    const struct {
        ProfileSNSButtonType type;
        const char* image;
        const char* identifier;
        std::weak_ptr<UIButton>* outlet;
    } buttons[] = {
        {ProfileSNSButtonType::facebook, "ic_sns_facebook", "profile.sns.facebook", &facebookButton},
        {ProfileSNSButtonType::instagram, "ic_sns_instagram", "profile.sns.instagram", &instagramButton},
        {ProfileSNSButtonType::naver, "ic_sns_naver", "profile.sns.naver", &naverButton},
    };
    // Centres three 70-point buttons with two 20-point gaps. At a width of 375 the first x is (375
    // - 250) / 2 = 62.5, and steps of 90 put the others at 152.5 and 242.5.
    CGFloat x = (width - 3 * 70 - 2 * 20) / 2;
    for (const auto& entry : buttons) {
        auto button = std::make_shared<UIButton>(CGRect{x, 20, 70, 70});
        button->setTag(static_cast<int>(entry.type));
        button->setImage(UIImage::named(entry.image), UIControlState::normal);
        button->setAccessibilityIdentifier(entry.identifier);
        content->addSubview(button);
        *entry.outlet = button;
        connectAction(*this, *button, &KOZProfileKOZSNSTableViewCell::buttonAction);
        x += 90;
    }
}

void KOZProfileKOZSNSTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    for (const auto& outlet : {facebookButton, instagramButton, naverButton}) {
        auto button = outlet.lock();
        if (!button) continue;
        // Half the 70-point side makes a circle, and the clipping below cuts the picture to it.
        button->layer().cornerRadius = 35;
        button->setClipsToBounds(true);
    }
}

void KOZProfileKOZSNSTableViewCell::buttonAction(UIControl& sender) {
    const auto type = profileSNSButtonType(sender.tag());
    if (!type) return;
    const auto url = URL::fromString(profileSNSPage(*type));
    if (!url || !UIApplication::shared().canOpenURL(*url)) return;
    UIApplication::shared().open(*url);
}
