/*
 * Checks that a page control with three elements ignores an index no element has: after 2, 3 and
 * -1 the selection is still 2, and the elements' alphas agree.
 */
#include "traveler/ui/kit/paging/ElementPageControl.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementPageControlTest, OnlyAnIndexOfAnElementSelectsIt) {
    auto control = ElementPageControl::make(CGRect{0, 0, 40, 6}, 3);
    ASSERT_EQ(control->numberOfElements(), 3);
    for (int index : {2, 3, -1}) control->setCurrentIndex(index);
    EXPECT_EQ(control->currentIndex(), 2);
    for (const auto& element : control->elements()) {
        SCOPED_TRACE(element->tag());
        EXPECT_EQ(element->alpha(),
                  element->tag() == 2 ? ElementPageControl::selectedAlpha : ElementPageControl::unselectedAlpha);
    }
}

}  // namespace
