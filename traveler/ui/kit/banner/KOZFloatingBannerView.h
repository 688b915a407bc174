#pragma once

#include "platform/foundation/Object.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <memory>

class KOZBanner;
class UIImageView;

// A banner picture floating over the bottom of a screen, with a close
// button. It shows the medium picture prepared for this platform of one
// banner and reports a tap on the picture and a press of the close button
// through the two handlers; it never hides or removes itself and does not
// size itself (its host does). Content from the nib "KOZFloatingBannerView";
// the picture's tap recogniser is added once, at creation. Main thread only.
class KOZFloatingBannerView : public UIView {
public:
    static std::shared_ptr<KOZFloatingBannerView> make(const CGRect& frame = {});
    using UIView::UIView;

    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UIImageView> bannerImageView;
    std::function<void()> closeButtonHandler;
    std::function<void()> bannerButtonHandler;

    virtual void xibSetup();
    virtual std::shared_ptr<UIView> loadViewFromNib();
    virtual void updateView();
    virtual void tapped();
    // Loads the first photo's "ios_medium" address, and only that one; no
    // address loads nothing.
    virtual void updateBanner(const KOZBanner& banner);
    virtual void closeButtonAction(const AnyObject& sender = nullptr);
};
