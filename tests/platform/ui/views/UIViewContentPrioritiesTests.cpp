#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include <gtest/gtest.h>

namespace {

TEST(UIViewContentPriorities, CompressionResistanceIsKeptPerAxisFromDefaultHigh) {
    UIView view;
    EXPECT_EQ(view.contentCompressionResistancePriority(UILayoutConstraintAxis::horizontal),
              UILayoutPriority::defaultHigh);
    EXPECT_EQ(view.contentCompressionResistancePriority(UILayoutConstraintAxis::vertical),
              UILayoutPriority::defaultHigh);

    view.setContentCompressionResistancePriority(UILayoutPriority(400), UILayoutConstraintAxis::horizontal);

    EXPECT_EQ(view.contentCompressionResistancePriority(UILayoutConstraintAxis::horizontal), UILayoutPriority(400));
    EXPECT_EQ(view.contentCompressionResistancePriority(UILayoutConstraintAxis::vertical),
              UILayoutPriority::defaultHigh);
}

TEST(UIViewContentPriorities, HuggingIsKeptPerAxisFromDefaultLow) {
    UIView view;
    EXPECT_EQ(view.contentHuggingPriority(UILayoutConstraintAxis::horizontal), UILayoutPriority::defaultLow);
    EXPECT_EQ(view.contentHuggingPriority(UILayoutConstraintAxis::vertical), UILayoutPriority::defaultLow);

    view.setContentHuggingPriority(UILayoutPriority(500), UILayoutConstraintAxis::vertical);

    EXPECT_EQ(view.contentHuggingPriority(UILayoutConstraintAxis::vertical), UILayoutPriority(500));
    EXPECT_EQ(view.contentHuggingPriority(UILayoutConstraintAxis::horizontal), UILayoutPriority::defaultLow);
}

}  // namespace
