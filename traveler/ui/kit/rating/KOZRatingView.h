#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <string>

extern const std::string kKOZRatingView;

// A container whose whole content is the first view of the nib
// kKOZRatingView (registered by this class, built in code): made with a
// frame it loads that view at its bounds; it keeps no rating and handles no
// touches. A view decoded from another interface file (plain construction)
// loads nothing. Main thread only.
class KOZRatingView : public UIView {
public:
    static std::shared_ptr<KOZRatingView> make(const CGRect& frame);
    using UIView::UIView;

    virtual std::shared_ptr<UIView> loadViewFromNib();
};
