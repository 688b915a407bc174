/*
 * Checks the geometry of the indicator and the border, the views that show them, and two small
 * layout helpers. A metric turns a cell frame, an end inset and a spacing into x and width, and
 * the indicator attributes blend two such metrics by progress. Both kinds of attributes are
 * configured from the options first, which fixes their height, vertical place and stacking, and
 * later updates are checked for horizontal changes.
 */
#include "traveler/ui/paging_menu/layout/PagingIndicatorAndBorder.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Inset = PagingIndicatorMetric::Inset;

struct MetricCase {
    const char* name;
    Inset inset;
    UIEdgeInsets spacing;
    CGFloat x;
    CGFloat width;
};

class IndicatorMetric : public CaseTest<MetricCase> {};

CASE_TEST(IndicatorMetric, XAndWidth) {
    const auto& c = GetParam();
    const PagingIndicatorMetric m{{0, 0, 100, 40}, c.inset, c.spacing};
    EXPECT_EQ(m.x(), c.x);
    EXPECT_EQ(m.width(), c.width);
}

// On the side that has an inset, the larger of inset and spacing counts, not their sum. A left
// inset of 8 under a spacing of 10 gives x 10 and width 100 - 10 - 4 = 86; a right inset of 8 over
// a spacing of 4 gives 100 - 2 - 8 = 90.
const MetricCase kMetrics[] = {
    {"NoneNoSpacing", Inset::none(), {}, 0, 100},
    {"LeftInset", Inset::left(8), {}, 8, 92},
    {"RightInset", Inset::right(8), {}, 0, 92},
    {"LeftInsetUnderSpacing", Inset::left(8), {0, 10, 0, 4}, 10, 86},
    {"NoneWithSpacing", Inset::none(), {0, 10, 0, 4}, 10, 86},
    {"RightInsetOverSpacing", Inset::right(8), {0, 2, 0, 4}, 2, 90},
};

INSTANTIATE_CASES(Metrics, IndicatorMetric, kMetrics,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PagingIndicatorLayoutAttributesTest, ConfiguredAtTheMenuBottomAndMovedByProgress) {
    PagingOptions options;
    PagingIndicatorLayoutAttributes a;
    a.configure(options);
    // The indicator sits on the bottom edge of the menu: 40 - 4 = 36.
    EXPECT_EQ(a.frame.origin.y, 36);
    EXPECT_EQ(a.frame.size.height, 4);
    EXPECT_EQ(a.zIndex, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(a.backgroundColor, options.indicatorColor);

    const PagingIndicatorMetric from{{0, 0, 100, 40}, Inset::none(), {}};
    const PagingIndicatorMetric to{{100, 0, 200, 40}, Inset::none(), {}};
    a.update(from, to, 0);
    EXPECT_EQ(a.frame.origin.x, 0);
    EXPECT_EQ(a.frame.size.width, 100);
    a.update(from, to, 0.5);
    EXPECT_EQ(a.frame.origin.x, 50);
    EXPECT_EQ(a.frame.size.width, 150);
    // Progress above 1 is not clamped: x runs on to 1.5 * 100 = 150 and the width to 100 + 1.5 *
    // 100 = 250.
    a.update(from, to, 1.5);
    EXPECT_EQ(a.frame.origin.x, 150);
    EXPECT_EQ(a.frame.size.width, 250);
    a.update(to);
    EXPECT_EQ(a.frame.origin.x, 100);
    // Updates leave the vertical place from configure untouched.
    EXPECT_EQ(a.frame.origin.y, 36);

    PagingIndicatorLayoutAttributes hidden;
    options.indicatorOptions = PagingIndicatorOptions::hidden();
    hidden.configure(options);
    // Configuring with a hidden indicator leaves the frame zero and the colour unset.
    EXPECT_EQ(hidden.frame, CGRect{});
    EXPECT_FALSE(hidden.backgroundColor);
}

struct BorderCase {
    const char* name;
    CGFloat contentWidth;
    UIEdgeInsets safeArea;
    CGFloat x;
    CGFloat width;
};

class BorderUpdate : public CaseTest<BorderCase> {};

CASE_TEST(BorderUpdate, SpansTheContentLessInsets) {
    const auto& c = GetParam();
    PagingOptions options;
    PagingBorderLayoutAttributes a;
    a.configure(options);
    EXPECT_EQ(a.frame.origin.y, 39);
    EXPECT_EQ(a.frame.size.height, 1);
    // One below the indicator, so the indicator is drawn over the border where they overlap.
    EXPECT_EQ(a.zIndex, std::numeric_limits<std::int64_t>::max() - 1);
    a.update({c.contentWidth, 40}, {0, 0, 375, 40}, c.safeArea);
    EXPECT_EQ(a.frame.origin.x, c.x);
    EXPECT_EQ(a.frame.size.width, c.width);
}

// The wider of content and menu is used, less 8 on each side and the safe area. Content of 300
// gives 375 - 16 = 359; content of 600 with 44 on both sides gives x 8 + 44 = 52 and width 600 -
// 16 - 88 = 496.
const BorderCase kBorders[] = {
    {"NarrowContent", 300, {}, 8, 359},
    {"WideContent", 600, {}, 8, 584},
    {"SafeArea", 600, {0, 44, 0, 44}, 52, 496},
};

INSTANTIATE_CASES(Borders, BorderUpdate, kBorders,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PagingDecorationViews, TakeTheirColourOnlyFromTheirOwnAttributes) {
    auto view = std::make_shared<PagingIndicatorView>(CGRect{});
    PagingIndicatorLayoutAttributes a;
    a.frame = {1, 2, 3, 4};
    a.backgroundColor = UIColor::red();
    view->apply(a);
    EXPECT_EQ(view->backgroundColor(), UIColor::red());
    EXPECT_EQ(view->frame(), (CGRect{1, 2, 3, 4}));
    PagingBorderLayoutAttributes other;
    other.backgroundColor = UIColor::white();
    // Border attributes reach the indicator view here, and its red must survive them.
    view->apply(other);
    EXPECT_EQ(view->backgroundColor(), UIColor::red());

    auto border = std::make_shared<PagingBorderView>(CGRect{});
    border->apply(other);
    EXPECT_EQ(border->backgroundColor(), UIColor::white());
}

TEST(PagingLayoutExtensions, InsetSumsAndEdgePins) {
    // Insets are listed top, left, bottom, right, so the horizontal sum is 2 + 4 and the vertical
    // one 1 + 3.
    EXPECT_EQ(ext::horizontal({1, 2, 3, 4}), 6);
    EXPECT_EQ(ext::vertical({1, 2, 3, 4}), 4);
    auto parent = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    auto child = std::make_shared<UIView>(CGRect{});
    // The child joins the parent first, since constraints between two views need a common ancestor
    // to hold them.
    parent->addSubview(child);
    ext::constrainToEdges(*parent, child);
    EXPECT_FALSE(child->translatesAutoresizingMaskIntoConstraints());
    // Stops the test on a wrong count, so the loop below cannot index past the end.
    ASSERT_EQ(parent->constraints().size(), 4u);
    const NSLayoutAttribute order[] = {NSLayoutAttribute::top, NSLayoutAttribute::bottom, NSLayoutAttribute::leading,
                                       NSLayoutAttribute::trailing};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parent->constraints()[i]->firstAttribute(), order[i]);
        EXPECT_EQ(parent->constraints()[i]->secondItem(), parent);
        EXPECT_EQ(parent->constraints()[i]->constant(), 0);
    }
}

}  // namespace
