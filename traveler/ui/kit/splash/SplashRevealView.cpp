#include "traveler/ui/kit/splash/SplashRevealView.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZKeys.h"

#include <utility>

namespace {

// A cached picture larger than this many pixels is not a splash picture.
constexpr std::uint64_t kSplashMaximumPixels = 4096ull * 4096ull;

std::shared_ptr<UIImage> cachedSplashPicture() {
    auto bytes = KOZUserDefault::data(KOZKeys::splashImageData);
    if (!bytes || bytes->empty()) return nullptr;
    return UIImage::decode(*bytes, 1.0, kSplashMaximumPixels);
}

}  // namespace

SplashRevealView::SplashRevealView()
    : UIView(CGRect{}),
      bgColor(UIColor::fromHex(0x2D3D51)),
      circleColor(UIColor::fromHex(0x6EB4F0)),
      bgWithMask(std::make_shared<UIView>()),
      bgWithoutMask(std::make_shared<UIView>()),
      bgImageView(std::make_shared<UIImageView>()) {
    setAlpha(0);
}

std::shared_ptr<SplashRevealView> SplashRevealView::sharedInstance() {
    static const std::shared_ptr<SplashRevealView> overlay = std::make_shared<SplashRevealView>();
    return overlay;
}

bool SplashRevealView::isVisible() { return sharedInstance()->alpha() != 0.0; }

std::shared_ptr<SplashRevealView> SplashRevealView::visibleSplash() {
    auto overlay = sharedInstance();
    return isVisible() && overlay->window() ? overlay : nullptr;
}

void SplashRevealView::splashViewWithBackgroundColor(const std::optional<UIColor>& backgroundColor,
                                                     const std::optional<UIColor>& circleColor,
                                                     const std::optional<CGSize>& circleSize) {
    auto overlay = sharedInstance();
    // Shown in a window that is gone counts as hidden: the next start shows it.
    if (isVisible() && overlay->window()) return;
    overlay->setAlpha(1.0);
    if (backgroundColor) overlay->bgColor = *backgroundColor;
    if (circleColor) overlay->circleColor = *circleColor;
    if (circleSize) overlay->circleSize = *circleSize;
    overlay->doInit();
}

void SplashRevealView::doInit() {
    const CGRect screen = UIWindow::screenBounds();
    auto background = std::make_shared<UIView>(CGRect{0, 0, screen.size.width, screen.size.height});
    background->setBackgroundColor(bgColor);
    background->setUserInteractionEnabled(false);
    bgWithoutMask = background;
    addSubview(background);

    auto picture = cachedSplashPicture();
    bgImageView->setImage(picture ? picture : UIImage::named("splash"));
    bgImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    background->addSubview(bgImageView);
    ConstraintMaker::makeConstraints(bgImageView, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(0);
        make.left.equalToSuperview().offset(0);
        make.bottom.equalToSuperview().offset(0);
        make.right.equalToSuperview().offset(0);
    });
    bgImageView->setFrame(background->bounds());

    if (auto window = UIApplication::shared().keyWindow()) window->addSubview(sharedInstance());
}

void SplashRevealView::finish() { finishWithCompletion(nullptr); }

void SplashRevealView::finishWithCompletion(std::function<void()> completion) {
    if (!isVisible()) return;
    auto overlay = sharedInstance();
    // The completion is what callers restore their state in (the status
    // bar), so it runs even when the fade is cut short.
    UIView::animate(
        fadeDuration, [overlay] {
            overlay->setAlpha(0.0);
            overlay->layoutIfNeeded();
        },
        [overlay, completion = std::move(completion)](bool) {
            if (!isVisible()) overlay->removeFromSuperview();
            if (completion) completion();
        });
    overlay->vibrateAgain = false;
}
