/*
 * Builds the splash's picture, logo and comment in code and plays their animation over the key
 * window. make() creates the view and fills it through loadViewFromNib(), which also records the
 * constraints that show() later moves. show() chains its steps through completion blocks, and the
 * last of these marks the splash as shown and takes it out of the window.
 */
#include "traveler/features/screens/KOZSplashScreenView.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace {

constexpr CGFloat kStartLeadingSpace = 20;

// Ties the same attribute of two views together, so the constant is a plain offset in points: 20
// on leading puts the item 20 points inside the other view's leading edge.
std::shared_ptr<NSLayoutConstraint> activated(const std::shared_ptr<UIView>& item, NSLayoutAttribute attribute,
                                              const std::shared_ptr<UIView>& to, CGFloat constant) {
    auto constraint = std::make_shared<NSLayoutConstraint>(item, attribute, NSLayoutRelation::equal, to, attribute,
                                                           1, constant);
    constraint->setActive(true);
    return constraint;
}

}  // namespace

KOZSplashScreenView::KOZSplashScreenView(const CGRect& frame) : UIView(frame) {}

std::shared_ptr<KOZSplashScreenView> KOZSplashScreenView::make(const CGRect& frame) {
    auto splash = std::make_shared<KOZSplashScreenView>(frame);
    auto content = splash->loadViewFromNib();
    content->setFrame(splash->bounds());
    splash->addSubview(content);
    return splash;
}

std::shared_ptr<UIView> KOZSplashScreenView::loadViewFromNib() {
    const CGRect area = bounds();
    auto content = std::make_shared<UIView>(area);
    content->setBackgroundColor(ColorName::white.color());

    auto picture = std::make_shared<UIImageView>(UIImage::named("splash"));
    picture->setFrame(area);
    picture->setContentMode(UIViewContentMode::scaleAspectFill);
    content->addSubview(picture);

    auto logo = std::make_shared<UIImageView>(UIImage::named("splash_logo"));
    logo->setFrame(CGRect{kStartLeadingSpace, area.size.height * 0.4, 120, 32});
    logo->setAlpha(0);
    content->addSubview(logo);

    // Both heights hang on the same 40 percent mark. In an area 800 points high the logo runs from
    // 320 to 352 and the comment starts at 364, 12 points beneath it.
    auto comment = std::make_shared<UILabel>(CGRect{kStartLeadingSpace, area.size.height * 0.4 + 44, 260, 22});
    comment->setFont(ext::font::medium(15));
    comment->setTextColor(ColorName::gray800.color());
    comment->setText(std::string("가이드와 함께하는 진짜 여행"));
    comment->setAlpha(0);
    content->addSubview(comment);

    // The members written from here on are weak: they reach these parts only as long as something
    // else owns them, which is why show() checks each one before using it.
    imageCenterX_ = activated(picture, NSLayoutAttribute::centerX, content, 0);
    logoLeading_ = activated(logo, NSLayoutAttribute::leading, content, kStartLeadingSpace);
    commentLeading_ = activated(comment, NSLayoutAttribute::leading, content, kStartLeadingSpace);
    splashImage_ = picture;
    logo_ = logo;
    comment_ = comment;
    return content;
}

void KOZSplashScreenView::show() {
    auto window = UIApplication::shared().keyWindow();
    if (!window || isShownSplashView()) return;
    auto& application = UIApplication::shared();
    application.setStatusBarHidden(true, UIStatusBarAnimation::none);

    CGRect placed = frame();
    // Undoes the window's own offset: in a window placed at y 20 the splash goes to y -20, which
    // is the top of the screen.
    placed.origin.y = -window->frame().origin.y;
    setFrame(placed);
    window->addSubview(std::static_pointer_cast<UIView>(shared_from_this()));

    // The animation blocks keep the view alive until the sequence ends.
    auto self = std::static_pointer_cast<KOZSplashScreenView>(shared_from_this());
    UIView::animate(fadeInDuration, [self] { self->setAlpha(1.0); }, [self](bool) {
        UIView::animate(slideDuration, [self] {
            if (auto logo = self->logoImageView()) logo->setAlpha(1.0);
            if (auto leading = self->logoLeadingSpaceConstraint()) leading->setConstant(slidLeadingSpace);
            // The layout pass has to run inside the block. A new constant alone moves nothing
            // until the next layout, which would then happen outside the animation as a jump.
            self->layoutIfNeeded();
        });
        UIView::animate(slideDuration, [self] {
            if (auto comment = self->commentLabel()) comment->setAlpha(1.0);
            if (auto leading = self->commentLabelLeadingSpaceConstraint()) leading->setConstant(slidLeadingSpace);
            self->layoutIfNeeded();
        });
        // Starts together with the two slides and outlasts them, 2.55 s against 1.7 s, so the
        // fade-out hangs on this block's completion and cannot cut a slide short.
        UIView::animate(
            shiftDuration, 0, 0,
            [self] {
                if (auto centerX = self->splashImageViewAlignCenterXConstraint()) centerX->setConstant(shiftedCenterX);
                self->layoutIfNeeded();
            },
            [self](bool) {
                UIView::animate(
                    fadeOutDuration,
                    [self] {
                        self->setAlpha(0.0);
                        UIApplication::shared().setStatusBarHidden(false, UIStatusBarAnimation::none);
                    },
                    [self](bool) {
                        self->setHidden(true);
                        // Set only here, at the very end, so a splash that has not finished does
                        // not count as shown.
                        setShownSplashView(true);
                        self->removeFromSuperview();
                    });
            });
    });
}
