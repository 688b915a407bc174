#pragma once

#include "platform/ui/views/UIScrollView.h"

#include <memory>

// A scroll view that owns one content view pinned to its content area, so
// whatever is laid out inside the content view sets the scrollable size.
// The scrolling button bar puts its buttons and indicator there and ties
// the content's height to the bar, so the strip scrolls only sideways.
//
// Made with `make()`, which builds the content view once the scroll view is
// owned, as the phone's initialisers do. Main thread only.
class ContentViewScrollView : public UIScrollView {
public:
    enum class Dimension { width, height };

    static std::shared_ptr<ContentViewScrollView> make(const CGRect& frame = {});
    using UIScrollView::UIScrollView;

    // Present once `make()` has returned.
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // Makes the content view exactly as wide (or tall) as `parent`. Each call
    // adds one more constraint; none is ever removed here.
    void match(UIView& parent, Dimension dimension);

private:
    void initContentView();

    std::shared_ptr<UIView> contentView_;
};

namespace ext {
// Whether the user is moving the scroll view: dragging, decelerating (the
// finger already lifted), tracking or zooming.
bool isBeingInteracted(const UIScrollView& scrollView);
}  // namespace ext
