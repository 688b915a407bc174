#pragma once

#include "platform/ui/views/OnboardingPagerView.h"

#include <memory>

class ElementPageControl;
class NSLayoutConstraint;
class UIButton;

// The overlay over all tutorial pages: the sign-in button, the sign-up
// button and a three-element page indicator, laid out once by
// instanceFromNib() (a new overlay per call). The buttons act only through
// the targets the tutorial screen adds. The views are owned by the
// overlay; the outlets only point at them.
class KOZTutorialOverayView : public OnboardingOverlayView {
public:
    using OnboardingOverlayView::OnboardingOverlayView;

    static std::shared_ptr<UIView> instanceFromNib();

    std::weak_ptr<UIButton> signin;
    std::weak_ptr<UIButton> signup;
    std::weak_ptr<ElementPageControl> pageControlComponent;
    std::shared_ptr<NSLayoutConstraint> pageControlTopConstraint;
    std::shared_ptr<NSLayoutConstraint> buttonHeightConstraint;
};
