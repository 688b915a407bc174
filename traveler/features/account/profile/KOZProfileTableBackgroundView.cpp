/*
 * Draws the header behind the profile table: a blurred background, a round photo, a name and a
 * settings button. A header comes from make, which creates the object and then builds its views;
 * refresh fills them from the signed-in user, and setBottomSpacing moves the background's lower
 * edge and fades the photo and name across a threshold. The views are reached through outlets that
 * are tested before use, and taps are passed on to a weakly held delegate.
 */
#include "traveler/features/account/profile/KOZProfileTableBackgroundView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZUser.h"

#include <utility>

// Computed at the first call and kept from then on. On a 375 by 667 screen it is 667 - 260 - 44 -
// 25 = 338.
CGFloat PROFILEVIEW_BOTTOM_SPACE() {
    static const CGFloat space = SCREEN_HEIGHT() - SCREEN_WIDTH() * 0.6933333333333334 - 44 - 25;
    return space;
}

// The views are built here and not in the constructor because their tap handlers need a shared
// pointer to the header, which exists only once make_shared has returned.
std::shared_ptr<KOZProfileTableBackgroundView> KOZProfileTableBackgroundView::make(const CGRect& frame) {
    auto header = std::make_shared<KOZProfileTableBackgroundView>(frame);
    auto content = header->loadViewFromNib();
    content->setFrame(header->bounds());
    header->addSubview(content);
    return header;
}

// The starting value reduces to the width's share plus 69: on a 375 by 667 screen, 667 - 338 =
// 329.
KOZProfileTableBackgroundView::KOZProfileTableBackgroundView(const CGRect& frame)
    : UIView(frame), bottomSpacing_(SCREEN_HEIGHT() - PROFILEVIEW_BOTTOM_SPACE()) {}

std::shared_ptr<UIView> KOZProfileTableBackgroundView::loadViewFromNib() {
    const CGFloat width = SCREEN_WIDTH();
    auto content = std::make_shared<UIView>(bounds());
    auto background = std::make_shared<UIImageView>(bounds());
    auto photoArea = std::make_shared<UIView>(CGRect{(width - 90) / 2, 60, 90, 90});
    auto photo = std::make_shared<UIImageView>(photoArea->bounds());
    auto circle = std::make_shared<UIImageView>(photoArea->bounds());
    // Starts at 64 and is 26 wide, so it ends at 90, flush with the photo area's bottom right
    // corner.
    auto camera = std::make_shared<UIView>(CGRect{64, 64, 26, 26});
    auto photoButton = std::make_shared<UIButton>(photoArea->bounds());
    photoButton->setAccessibilityIdentifier("profile.header.photo");
    photoArea->addSubview(photo);
    photoArea->addSubview(circle);
    photoArea->addSubview(camera);
    // Added last, so it lies above the pictures and takes taps over the whole 90-point square.
    photoArea->addSubview(photoButton);
    auto name = std::make_shared<UILabel>(CGRect{20, 162, width - 40, 24});
    name->setFont(ext::font::semiBold(18));
    name->setTextAlignment(NSTextAlignment::center);
    name->setTextColor(ColorName::white.color());
    auto settings = std::make_shared<UIButton>(CGRect{width - 54, 20, 44, 44});
    settings->setImage(UIImage::named("ic_setting_md_white"), UIControlState::normal);
    settings->setAccessibilityIdentifier("profile.header.settings");
    // The element type is spelled out because the four pointers have different types and a braced
    // list could not deduce a common one.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{background, photoArea, name, settings})
        content->addSubview(view);
    // Reads as content bottom = background bottom + constant, so a larger constant lifts the
    // background's lower edge: at 329 it ends 329 points above the content's bottom. The
    // constraint is kept in a member so that setBottomSpacing can change the constant.
    backgroundViewBottomSpaceConstraint = std::make_shared<NSLayoutConstraint>(
        content, NSLayoutAttribute::bottom, NSLayoutRelation::equal, background, NSLayoutAttribute::bottom, 1,
        bottomSpacing_);
    backgroundViewBottomSpaceConstraint->setActive(true);
    profileView = photoArea;
    profileImageView = photo;
    circleProfileImageView = circle;
    cameraView = camera;
    backgroundImageView = background;
    usernameLabel = name;
    // The header owns the buttons and the buttons own these handlers, so a strong pointer here
    // would form a cycle and the header would never be freed.
    std::weak_ptr<KOZProfileTableBackgroundView> weak =
        std::static_pointer_cast<KOZProfileTableBackgroundView>(sharedView());
    (void)settings->addTarget([weak](UIControl& sender) { if (auto self = weak.lock()) self->settingButtonAction(sender); },
                              UIControlEvents::touchUpInside);
    (void)photoButton->addTarget(
        [weak](UIControl& sender) { if (auto self = weak.lock()) self->profilePhotoButtonAction(sender); },
        UIControlEvents::touchUpInside);

    // The styling the interface file cannot hold.
    photo->layer().cornerRadius = 45;
    photo->setClipsToBounds(true);
    // Half of the 26-point side, which makes the camera badge a circle, as 45 does for the
    // 90-point photo.
    camera->layer().cornerRadius = 13;
    camera->setClipsToBounds(true);
    // A subview of the background, so the blur lies over its picture while the photo and name,
    // added beside the background, stay sharp.
    background->addSubview(std::make_shared<UIVisualEffectView>(UIBlurEffect(UIBlurEffect::Style::light), bounds()));
    return content;
}

void KOZProfileTableBackgroundView::refresh() {
    const auto& user = loginUser();
    // A missing user, photo or address set each leaves the next pointer null, so a signed-out
    // header ends up loading with no address and the placeholder.
    const auto photo = user ? user->profileImage() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    if (auto imageView = profileImageView.lock()) {
        std::weak_ptr<UIImageView> background = backgroundImageView;
        // One load serves both views: the image view gets the picture and the completion copies it
        // to the background, or the placeholder if no image came. The background is captured
        // weakly because the load may finish after the header has gone.
        ext::load(*imageView, urls ? urls->small() : std::nullopt, PLACEHOLDER_PROFILE_BIG(), true,
                  [background](const std::shared_ptr<UIImage>& image, auto&&...) {
                      if (auto view = background.lock()) view->setImage(image ? image : PLACEHOLDER_PROFILE_BIG());
                  });
    }
    // On a 375 by 667 screen this is 358, below the fade threshold of 418, so a refresh there also
    // brings back a photo and name that had faded out.
    setBottomSpacing(SCREEN_HEIGHT() - 45 - 260 - 4);
    // Without a user the text is cleared, so the name of an earlier user does not remain.
    if (auto name = usernameLabel.lock()) name->setText(user ? std::optional<std::string>(user->username()) : std::nullopt);
}

void KOZProfileTableBackgroundView::setBottomSpacing(CGFloat value) {
    // On a 375 by 667 screen this is 338 + 80 = 418. A value of exactly 418 still counts as shown.
    const CGFloat threshold = PROFILEVIEW_BOTTOM_SPACE() + 80;
    auto fade = [this](CGFloat alpha) {
        // The animation block receives weak copies of the outlets and not the header itself, so it
        // does not depend on the header's lifetime.
        std::weak_ptr<UIView> photo = profileView;
        std::weak_ptr<UILabel> name = usernameLabel;
        UIView::animate(0.2, [photo, name, alpha] {
            if (auto view = photo.lock()) view->setAlpha(alpha);
            if (auto label = name.lock()) label->setAlpha(alpha);
        });
    };
    // The flag lets a fade start only when the threshold is crossed. Going from 400 to 430 fades
    // out once, and a further move to 450 starts nothing; without the flag each call would restart
    // the animation.
    if (value > threshold && isShowProfileImageView_) {
        fade(0);
        isShowProfileImageView_ = false;
    } else if (value <= threshold && !isShowProfileImageView_) {
        fade(1);
        isShowProfileImageView_ = true;
    }
    if (backgroundViewBottomSpaceConstraint) backgroundViewBottomSpaceConstraint->setConstant(value);
    // Applies the new constant at once and does not wait for the next layout pass, so the
    // background keeps up with a series of calls.
    layoutIfNeeded();
    bottomSpacing_ = value;
}

void KOZProfileTableBackgroundView::settingButtonAction(UIControl&) {
    // A delegate that is unset or already gone makes the tap do nothing.
    if (auto listener = delegate.lock()) listener->showProfileSetting();
}

void KOZProfileTableBackgroundView::profilePhotoButtonAction(UIControl&) {
    if (auto listener = delegate.lock()) listener->changeProfileImage();
}
