#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>

// The launch splash laid over the key window while the first screen gets
// ready. One shared overlay: splashViewWithBackgroundColor adds it to the key
// window unless it is already visible (colours and circle size given
// replace its own; none keeps them); finishWithCompletion fades it out over
// 0.25 s, removes it and then runs the completion, and does nothing at all
// (the completion not run) when it is not visible. Main thread only.
class SplashRevealView : public UIView {
public:
    using UIView::UIView;

    static constexpr double fadeDuration = 0.25;

    static void splashViewWithBackgroundColor(const std::optional<UIColor>& backgroundColor = std::nullopt,
                                              const std::optional<UIColor>& circleColor = std::nullopt,
                                              std::optional<CGFloat> circleSize = std::nullopt);
    static void finishWithCompletion(std::function<void()> completion);

    // The shared overlay while it is in a window, else null.
    static std::shared_ptr<SplashRevealView> visibleSplash();

    std::optional<UIColor> circleColor;
    CGFloat circleSize = 120;
};
