#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/views/UIScrollView.h"

#include <memory>

class ParallaxHeader;

// Told when the header's visible height changes; members default to nothing.
class ParallaxHeaderDelegate {
public:
    virtual ~ParallaxHeaderDelegate() = default;
    virtual void parallaxHeaderDidScroll(ParallaxHeader& header) { (void)header; }
};

// A header that sits on top of a scroll view's content: its view, the
// height it has at rest and the least height it shrinks to while the
// content scrolls up. With both heights equal it neither stretches nor
// shrinks. progress() is 1 at rest, 0 at the least height. The delegate is
// held weakly. Main thread only.
class ParallaxHeader : public Object {
public:
    const std::shared_ptr<UIView>& view() const { return view_; }
    void setView(std::shared_ptr<UIView> view);

    CGFloat height() const { return height_; }
    void setHeight(CGFloat height);
    CGFloat minimumHeight() const { return minimumHeight_; }
    void setMinimumHeight(CGFloat height);

    // The height shown now, between minimumHeight() and height().
    CGFloat visibleHeight() const { return visibleHeight_; }
    void setVisibleHeight(CGFloat height);
    CGFloat progress() const;

    std::weak_ptr<ParallaxHeaderDelegate> delegate;

private:
    std::shared_ptr<UIView> view_;
    CGFloat height_ = 0;
    CGFloat minimumHeight_ = 0;
    CGFloat visibleHeight_ = 0;
};

// A scroll view that carries a parallax header above its content.
class ParallaxScrollView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;

    const std::shared_ptr<ParallaxHeader>& parallaxHeader() const { return parallaxHeader_; }

private:
    std::shared_ptr<ParallaxHeader> parallaxHeader_ = std::make_shared<ParallaxHeader>();
};
