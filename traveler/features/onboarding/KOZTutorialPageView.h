#pragma once

#include "platform/ui/views/OnboardingPagerView.h"

#include <memory>

class NSLayoutConstraint;
class UIImageView;
class UILabel;

// One tutorial page: an illustration, a title and a subtitle, laid out once
// by instanceFromNib(), which gives a new page on every call. The tutorial
// screen fills the parts; the page has no behaviour of its own. The views
// are owned by the page; the outlets only point at them.
class KOZTutorialPageView : public OnboardingPageView {
public:
    using OnboardingPageView::OnboardingPageView;

    static std::shared_ptr<UIView> instanceFromNib();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> image;
    std::weak_ptr<UILabel> subTitleLabel;
    std::shared_ptr<NSLayoutConstraint> imageViewBottomConstraint;
    std::shared_ptr<NSLayoutConstraint> imageViewConstraintWidth;
    std::shared_ptr<NSLayoutConstraint> imageViewHeightConstraint;
};
