#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>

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
class SplashRevealView : public UIView {
public:
    static constexpr double fadeDuration = 0.25;

    SplashRevealView();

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

    const double duration = 0.3;
    const CGFloat borderWidth = 10.0;
    UIColor bgColor;
    UIColor circleColor;
    std::optional<CGSize> circleSize;
    bool vibrateAgain = true;
    std::function<void()> completionBlock;
    std::shared_ptr<UIView> bgWithMask;
    std::shared_ptr<UIView> bgWithoutMask;
    const std::shared_ptr<UIImageView> bgImageView;
};
