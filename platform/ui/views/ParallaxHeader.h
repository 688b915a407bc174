#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/views/UIScrollView.h"

#include <memory>

class ParallaxHeader;

// How the header's view fills the header area: `fill` stretches it over the
// whole area as the area grows and shrinks; the others keep its resting
// height and pin it to the area's top, centre or bottom.
enum class ParallaxHeaderMode { fill, top, center, bottom };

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
    ParallaxHeader();

    const std::shared_ptr<UIView>& view() const { return view_; }
    void setView(std::shared_ptr<UIView> view);
    // What holds the view on the scroll view: the header area shown now,
    // clipping to its bounds, so what the view leaves outside that area (a
    // view of fixed height shrunk to less, its subviews where they were) is
    // neither drawn over the content nor reached.
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }

    CGFloat height() const { return height_; }
    void setHeight(CGFloat height);
    CGFloat minimumHeight() const { return minimumHeight_; }
    void setMinimumHeight(CGFloat height);

    // The height shown now, between minimumHeight() and height().
    CGFloat visibleHeight() const { return visibleHeight_; }
    void setVisibleHeight(CGFloat height);
    CGFloat progress() const;

    std::weak_ptr<ParallaxHeaderDelegate> delegate;
    ParallaxHeaderMode mode = ParallaxHeaderMode::fill;

    // Puts the header above the content of any scroll view (a table, say):
    // the content inset's top grows by the height, the content is offset to
    // the scroll view's top resting place (the adjusted inset), which shows
    // the whole header, and from then on every offset lays the view out at
    // the top of what shows of the header area: shrinking to the least
    // height as the content scrolls up, growing past the height as it is
    // pulled down; the content view is that area and the view is placed in
    // it by the mode. The header sits right on the content: an inset the scroll
    // view had before (or takes for the safe area) stays above it. The scroll view keeps the header (attachedParallaxHeader);
    // the header keeps the scroll view weakly. Attach once, after the view
    // and heights are set.
    void attach(const std::shared_ptr<UIScrollView>& scrollView);

private:
    void layout(UIScrollView& scrollView, CGPoint offset);

    std::shared_ptr<UIView> view_;
    std::shared_ptr<UIView> contentView_;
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
