#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <string_view>

class NSLayoutConstraint;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZSplashScreenView = "KOZSplashScreenView";

// An animated splash that lays itself over the key window: made with a frame
// (its content view fills it), show() hides the status bar, fades the view in
// over 0.1 s, then slides the logo and the comment in (1.7 s) while the
// picture shifts left (2.55 s), fades out over 0.35 s with the status bar
// back, and leaves the window: 3 seconds in all. It runs to its end once per
// process (isShownSplashView); a show() while one runs starts it over on the
// same view. Without a key window show() does nothing. Main thread only.
class KOZSplashScreenView : public UIView {
public:
    static constexpr double fadeInDuration = 0.1;
    static constexpr double slideDuration = 1.7;
    static constexpr double shiftDuration = 2.55;
    static constexpr double fadeOutDuration = 0.35;
    // Where the slides and the shift end.
    static constexpr CGFloat slidLeadingSpace = 40;
    static constexpr CGFloat shiftedCenterX = -25;

    // make() is the working splash: the view with its content view filling it.
    explicit KOZSplashScreenView(const CGRect& frame);
    static std::shared_ptr<KOZSplashScreenView> make(const CGRect& frame);

    // The content view, with the picture, the logo and the comment at their
    // starting places (logo and comment transparent, 20 points in).
    std::shared_ptr<UIView> loadViewFromNib();
    void show();

    std::shared_ptr<UIImageView> splashImageView() const { return splashImage_.lock(); }
    std::shared_ptr<NSLayoutConstraint> splashImageViewAlignCenterXConstraint() const { return imageCenterX_.lock(); }
    std::shared_ptr<NSLayoutConstraint> logoLeadingSpaceConstraint() const { return logoLeading_.lock(); }
    std::shared_ptr<UIImageView> logoImageView() const { return logo_.lock(); }
    std::shared_ptr<UILabel> commentLabel() const { return comment_.lock(); }
    std::shared_ptr<NSLayoutConstraint> commentLabelLeadingSpaceConstraint() const { return commentLeading_.lock(); }

private:
    std::weak_ptr<UIImageView> splashImage_;
    std::weak_ptr<NSLayoutConstraint> imageCenterX_;
    std::weak_ptr<NSLayoutConstraint> logoLeading_;
    std::weak_ptr<UIImageView> logo_;
    std::weak_ptr<UILabel> comment_;
    std::weak_ptr<NSLayoutConstraint> commentLeading_;
};
