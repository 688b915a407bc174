#include "traveler/ui/kit/splash/SplashRevealView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZKeys.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// A cached picture larger than this many pixels is not a splash picture.
constexpr std::uint64_t kSplashMaximumPixels = 4096ull * 4096ull;

std::shared_ptr<UIImage> cachedSplashPicture() {
    auto bytes = KOZUserDefault::data(KOZKeys::splashImageData);
    if (!bytes || bytes->empty()) return nullptr;
    return UIImage::decode(*bytes, 1.0, kSplashMaximumPixels);
}

// The oval of the given size about the middle of the screen.
UIBezierPath centredOval(CGSize size) {
    const CGSize screen = SplashRevealView::screenSize();
    return UIBezierPath::ovalIn(
        {screen.width / 2 - size.width / 2, screen.height / 2 - size.height / 2, size.width, size.height});
}

// One step of the ring: its path from one oval to another.
std::shared_ptr<CABasicAnimation> ringStep(const UIBezierPath& from, const UIBezierPath& to, double duration,
                                           std::string timing = {}) {
    auto step = std::make_shared<CABasicAnimation>("path");
    step->fromValue = from;
    step->toValue = to;
    step->duration = duration;
    step->timingFunction = std::move(timing);
    return step;
}

// A step whose end the ring keeps showing once it is over.
std::shared_ptr<CABasicAnimation> heldRingStep(const UIBezierPath& from, const UIBezierPath& to, double duration,
                                               std::string timing = {}) {
    auto step = ringStep(from, to, duration, std::move(timing));
    step->fillMode = kCAFillModeForwards;
    step->isRemovedOnCompletion = false;
    return step;
}

}  // namespace

SplashRevealView::SplashRevealView()
    : UIView(CGRect{}),
      bgColor(UIColor::fromHex(0x2D3D51)),
      circleColor(UIColor::fromHex(0x6EB4F0)),
      circlePathInitial(centredOval({0, 0})),
      circlePathFinal(centredOval({70, 70})),
      circlePathShrinked(centredOval({10, 10})),
      circlePathSqueezeVertical(centredOval({68, 72})),
      circlePathSqueezeHorizontal(centredOval({72, 68})),
      baseCircleLayer(std::make_shared<CAShapeLayer>()),
      bgWithMask(std::make_shared<UIView>()),
      bgWithoutMask(std::make_shared<UIView>()),
      bgImageView(std::make_shared<UIImageView>()) {
    setAlpha(0);
}

CGSize SplashRevealView::screenSize() {
    static const CGSize size = UIWindow::screenBounds().size;
    return size;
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
    if (circleSize) {
        overlay->circleSize = *circleSize;
        overlay->sizeCircle(*circleSize);
    }
    overlay->doInit();
}

void SplashRevealView::sizeCircle(CGSize size) {
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) return;
    // The ring is drawn centred on the path, so the path runs half a line
    // inside the size on each side; a size within the line draws a point.
    const CGFloat dw = std::max<CGFloat>(0, size.width - borderWidth);
    const CGFloat dh = std::max<CGFloat>(0, size.height - borderWidth);
    circlePathFinal = centredOval({dw, dh});
    circlePathSqueezeVertical = centredOval({dw * 0.96, dh * 1.04});
    circlePathSqueezeHorizontal = centredOval({dw * 1.04, dh * 0.96});
}

std::shared_ptr<UIView> SplashRevealView::createBackgroundWithMask(const std::shared_ptr<CAShapeLayer>& mask) const {
    const CGRect screen = UIWindow::screenBounds();
    auto background = std::make_shared<UIView>(CGRect{0, 0, screen.size.width, screen.size.height});
    background->setBackgroundColor(bgColor);
    background->setUserInteractionEnabled(false);
    if (mask) background->layer().mask = mask;
    return background;
}

void SplashRevealView::addToWindow() {
    if (auto window = UIApplication::shared().keyWindow()) window->addSubview(sharedInstance());
}

void SplashRevealView::doInit() {
    auto background = createBackgroundWithMask(nullptr);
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

    addToWindow();
}

void SplashRevealView::finish() { finishWithCompletion(nullptr); }

void SplashRevealView::finishWithCompletion(std::function<void()> completion) {
    auto overlay = sharedInstance();
    // Every finish ends the ring's vibration, also one that finds the
    // overlay hidden: nothing else could ever stop a ring running then.
    overlay->vibrateAgain = false;
    if (!isVisible()) return;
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
}

// --- the ring

void SplashRevealView::after(double seconds, void (SplashRevealView::*step)()) {
    std::weak_ptr<SplashRevealView> weakSelf = std::static_pointer_cast<SplashRevealView>(sharedView());
    Timer::scheduledTimer(seconds, false, [weakSelf, step](Timer&) {
        if (auto self = weakSelf.lock()) (self.get()->*step)();
    });
}

void SplashRevealView::createBaseCircle() {
    // A second ring over a running one would run a second chain of
    // vibrations and zooms, and its completion twice.
    if (ringRunning_) return;
    ringRunning_ = true;
    // A finish of an earlier showing does not cut this ring short.
    vibrateAgain = true;
    // Afresh: the last ring left its steps on the layer and faded it out.
    baseCircleLayer->removeAllAnimations();
    baseCircleLayer->setOpacity(1);
    baseCircleLayer->path = circlePathInitial;
    baseCircleLayer->fillRule = kCAFillRuleEvenOdd;
    baseCircleLayer->fillColor = UIColor::clear();
    baseCircleLayer->strokeColor = circleColor;
    baseCircleLayer->lineWidth = borderWidth;

    // The background with the ring's hole waits under the plain one, whose
    // going at the end uncovers it for the zoom.
    if (bgWithMask->superview().get() == this) bgWithMask->removeFromSuperview();
    bgWithMask = createBackgroundWithMask(createMaskCircleLayer());
    insertSubview(bgWithMask, bgWithoutMask, false);

    enlarge();
    after(duration, &SplashRevealView::vibration);
    layer().addSublayer(baseCircleLayer);
}

void SplashRevealView::enlarge() { baseCircleLayer->add(heldRingStep(circlePathInitial, circlePathFinal, duration), ""); }

void SplashRevealView::vibration() {
    const UIBezierPath* shapes[] = {&circlePathFinal, &circlePathSqueezeVertical, &circlePathSqueezeHorizontal,
                                    &circlePathSqueezeVertical, &circlePathFinal};
    auto cycle = std::make_shared<CAAnimationGroup>();
    for (int i = 0; i < 4; ++i) {
        auto step = ringStep(*shapes[i], *shapes[i + 1], duration, "easeInEaseOut");
        step->beginTime = i * duration;
        cycle->animations.push_back(step);
    }
    cycle->duration = 4 * duration;
    cycle->repeatCount = 1;
    baseCircleLayer->add(cycle, "");
    if (vibrateAgain) {
        after(4 * duration, &SplashRevealView::vibration);
    } else {
        finalAnimation();
    }
}

void SplashRevealView::finalAnimation() { zoomOut(); }

void SplashRevealView::zoomOut() {
    auto shrink = heldRingStep(circlePathFinal, circlePathShrinked, duration, "easeInEaseOut");
    baseCircleLayer->add(shrink, "");
    after(shrink->duration, &SplashRevealView::fadeOut);
    after(shrink->duration, &SplashRevealView::zoomIn);
}

void SplashRevealView::fadeOut() {
    bgWithoutMask->setAlpha(0);
    baseCircleLayer->setOpacity(0);
}

void SplashRevealView::zoomIn() {
    const CGSize screen = screenSize();
    const CGPoint centre{screen.width / 2, screen.height / 2};
    const CGFloat scale = screen.height / borderWidth * 1.25;
    std::weak_ptr<SplashRevealView> weakSelf = std::static_pointer_cast<SplashRevealView>(sharedView());
    auto masked = bgWithMask;
    UIView::animate(
        duration * 0.5, 0, UIViewAnimationOptions::curveEaseIn,
        [masked, centre, scale] {
            masked->setTransform(CGAffineTransform::makeScale(scale, scale));
            masked->setCenter(centre);
        },
        [weakSelf, masked, centre](bool) {
            auto self = weakSelf.lock();
            if (!self) return;
            // Taken, so that it runs once, also when a later ring ends.
            self->ringRunning_ = false;
            if (auto block = std::exchange(self->completionBlock, nullptr)) block();
            self->setAlpha(0);
            masked->setTransform(CGAffineTransform::identity());
            masked->setCenter(centre);
        });
}

std::shared_ptr<CAShapeLayer> SplashRevealView::createMaskCircleLayer() const {
    const CGSize screen = screenSize();
    UIBezierPath hole = circlePathShrinked;
    hole.append(UIBezierPath::rect({0, 0, screen.width, screen.height}));
    auto mask = std::make_shared<CAShapeLayer>();
    mask->path = hole;
    mask->fillRule = kCAFillRuleEvenOdd;
    mask->fillColor = circleColor;
    return mask;
}
