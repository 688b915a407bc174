#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>

class CAShapeLayer;
class UIImageView;

// The launch splash laid over the key window while the first screen of a
// launch gets ready. One shared overlay for the process, made on first use
// and never released; its alpha is its state (0 hidden, anything else shown).
//
// The overlay's own frame is empty and stays so: its full-screen background
// is drawn beyond its bounds, so touches never land on it and the screen
// below keeps its taps and scrolls. A start lays a fresh background of the
// screen's size in `bgColor` over any earlier one, with the splash picture
// on it: the picture cached under KOZKeys::splashImageData when that decodes,
// else the built-in "splash" asset. A start while shown is ignored, unless
// the window the overlay was shown in is gone, when it is shown again in the
// key window. The colours and the circle size a start passes are kept for
// the ring animation and change nothing on screen.
//
// A finish fades the overlay out over 0.25 s (not visible from its first
// moment, so a second finish is ignored and its completion never run),
// then removes it and runs the completion, whether or not the fade ran to
// its end. Main thread only.
//
// The ring animation is the overlay's own and neither a start nor a finish
// runs it: createBaseCircle() grows a ring in circleColor from the centre of
// the screen to circlePathFinal over `duration`, then vibrates it between
// the two squeezed ovals in cycles of 4 x `duration` until a finish, shrinks
// it to circlePathShrinked, and then hides the plain background and the
// ring and zooms the background with the ring's hole cut out (bgWithMask)
// until the hole uncovers the screen. At the zoom's end the overlay is
// hidden (alpha 0) and then completionBlock runs, once: it is cleared as it
// is taken. Only one ring runs at a time; a call while one runs is ignored.
// A start that passes a circle size sizes the ring's resting and squeezed
// ovals from it (a size no larger than the ring's line gives a point, one
// that is not a finite number leaves the ovals as they are).
class SplashRevealView : public UIView {
public:
    static constexpr double fadeDuration = 0.25;

    SplashRevealView();

    // The main screen's size, read once, at first use.
    static CGSize screenSize();

    static std::shared_ptr<SplashRevealView> sharedInstance();

    static void splashViewWithBackgroundColor(const std::optional<UIColor>& backgroundColor = std::nullopt,
                                              const std::optional<UIColor>& circleColor = std::nullopt,
                                              const std::optional<CGSize>& circleSize = std::nullopt);
    static void finishWithCompletion(std::function<void()> completion);
    static void finish();
    static bool isVisible();
    // The shared overlay while it is visible in a window, else null.
    static std::shared_ptr<SplashRevealView> visibleSplash();

    // Lays the background and the picture and attaches the overlay to the
    // key window, if there is one.
    void doInit();
    // Adds the shared overlay to the key window, if there is one, on top.
    static void addToWindow();
    // Starts the ring animation (see above).
    void createBaseCircle();

    const double duration = 0.3;
    const CGFloat borderWidth = 10.0;
    UIColor bgColor;
    UIColor circleColor;
    std::optional<CGSize> circleSize;
    bool vibrateAgain = true;
    std::function<void()> completionBlock;
    UIBezierPath circlePathInitial;
    UIBezierPath circlePathFinal;
    UIBezierPath circlePathShrinked;
    UIBezierPath circlePathSqueezeVertical;
    UIBezierPath circlePathSqueezeHorizontal;
    const std::shared_ptr<CAShapeLayer> baseCircleLayer;
    std::shared_ptr<UIView> bgWithMask;
    std::shared_ptr<UIView> bgWithoutMask;
    const std::shared_ptr<UIImageView> bgImageView;

private:
    void sizeCircle(CGSize circleSize);
    void enlarge();
    void vibration();
    void finalAnimation();
    void zoomOut();
    void fadeOut();
    void zoomIn();
    std::shared_ptr<CAShapeLayer> createMaskCircleLayer() const;
    // A full-screen view in bgColor that takes no touches, with `mask` as
    // its layer's mask when one is given.
    std::shared_ptr<UIView> createBackgroundWithMask(const std::shared_ptr<CAShapeLayer>& mask) const;
    // Steps of the ring scheduled on the run loop reach the overlay weakly.
    void after(double seconds, void (SplashRevealView::*step)());

    bool ringRunning_ = false;
};
