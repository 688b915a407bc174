/*
 * Builds a fixed row of square elements once, in make, and afterwards changes only their alpha,
 * matching each element's tag to the chosen index.
 */
#include "traveler/ui/kit/paging/ElementPageControl.h"

#include "traveler/extensions/ui/ColorName.h"

namespace {
constexpr CGFloat kElementPageControlSize = 6;
constexpr CGFloat kElementPageControlGap = 8;
}  // namespace

std::shared_ptr<ElementPageControl> ElementPageControl::make(const CGRect& frame, int numberOfElements) {
    auto control = std::make_shared<ElementPageControl>(frame);
    for (int index = 0; index < numberOfElements; ++index) {
        // Each step is 6 + 8 = 14, so element 2 starts at x = 28; the frame passed to make does
        // not affect this.
        auto element = std::make_shared<UIView>(CGRect{(kElementPageControlSize + kElementPageControlGap) * index, 0,
                                                       kElementPageControlSize, kElementPageControlSize});
        element->setTag(index);
        element->setBackgroundColor(ColorName::gray800.color());
        element->setAlpha(index == 0 ? selectedAlpha : unselectedAlpha);
        control->addSubview(element);
        control->elements_.push_back(element);
    }
    return control;
}

void ElementPageControl::setCurrentIndex(int index) {
    if (index < 0 || index >= numberOfElements()) return;
    currentIndex_ = index;
    // The block gets its own copy of the pointers, so it does not depend on the control itself.
    auto elements = elements_;
    UIView::animate(0.2, [elements, index] {
        for (const auto& element : elements) {
            element->setAlpha(element->tag() == index ? selectedAlpha : unselectedAlpha);
        }
    });
}
