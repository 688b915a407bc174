#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <vector>

// A page indicator made of one element view per page, each tagged with its
// index. Setting currentIndex to an index of an element selects that
// element (opaque) and unselects the others (faded), animated; any other
// index changes nothing. Made with make(frame, count). Main thread only.
class ElementPageControl : public UIView {
public:
    using UIView::UIView;
    static std::shared_ptr<ElementPageControl> make(const CGRect& frame, int numberOfElements);

    static constexpr CGFloat selectedAlpha = 1.0;
    static constexpr CGFloat unselectedAlpha = 0.3;

    int numberOfElements() const { return static_cast<int>(elements_.size()); }
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index);
    const std::vector<std::shared_ptr<UIView>>& elements() const { return elements_; }

private:
    std::vector<std::shared_ptr<UIView>> elements_;
    int currentIndex_ = 0;
};
