#include "platform/ui/views/UIStackView.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/lists/ConstraintPins.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// A view with a fixed intrinsic size (negative: none).
struct Sized : UIView {
    CGSize size;
    explicit Sized(CGSize s) : size(s) {}
    CGSize intrinsicContentSize() const override { return size; }
};

std::string frames(const UIStackView& stack) {
    std::string out;
    for (const auto& v : stack.arrangedSubviews()) {
        if (v->isHidden()) continue;
        const CGRect f = v->frame();
        if (!out.empty()) out += " ";
        out += std::to_string(static_cast<int>(f.minX())) + "," + std::to_string(static_cast<int>(f.minY())) + "," +
               std::to_string(static_cast<int>(f.width())) + "x" + std::to_string(static_cast<int>(f.height()));
    }
    return out;
}

struct StackCase {
    const char* name;
    UILayoutConstraintAxis axis;
    UIStackView::Distribution distribution;
    UIStackView::Alignment alignment;
    bool hideMiddle;
    const char* expected;
};

// Three views of 20×10, 40×10 (hideable) and 30×20 in a 200×50 stack, spacing 10.
const StackCase kStackCases[] = {
    {"FillGivesTheRestToTheLast", UILayoutConstraintAxis::horizontal, UIStackView::Distribution::fill,
     UIStackView::Alignment::fill, false, "0,0,20x50 30,0,40x50 80,0,120x50"},
    {"HiddenCollapsesWithItsSpacing", UILayoutConstraintAxis::horizontal, UIStackView::Distribution::fill,
     UIStackView::Alignment::fill, true, "0,0,20x50 30,0,170x50"},
    {"FillEqually", UILayoutConstraintAxis::horizontal, UIStackView::Distribution::fillEqually,
     UIStackView::Alignment::center, false, "0,20,60x10 70,20,60x10 140,15,60x20"},
    {"FillEquallyWithoutTheHidden", UILayoutConstraintAxis::horizontal, UIStackView::Distribution::fillEqually,
     UIStackView::Alignment::top, true, "0,0,95x10 105,0,95x20"},
    {"EqualSpacing", UILayoutConstraintAxis::horizontal, UIStackView::Distribution::equalSpacing,
     UIStackView::Alignment::bottom, false, "0,40,20x10 75,40,40x10 170,30,30x20"},
    {"VerticalFillProportionally", UILayoutConstraintAxis::vertical, UIStackView::Distribution::fillProportionally,
     UIStackView::Alignment::leading, true, "0,0,20x10 0,20,30x20"},
};

class UIStackViewLayout : public CaseTest<StackCase> {};

CASE_TEST(UIStackViewLayout, LaysOutVisibleViewsAlongTheAxis) {
    const auto& c = GetParam();
    const bool vertical = c.axis == UILayoutConstraintAxis::vertical;
    auto stack = std::make_shared<UIStackView>(vertical ? CGRect{0, 0, 50, 40} : CGRect{0, 0, 200, 50});
    stack->setAxis(c.axis);
    stack->setDistribution(c.distribution);
    stack->setAlignment(c.alignment);
    stack->setSpacing(10);
    auto middle = std::make_shared<Sized>(CGSize{40, 10});
    stack->addArrangedSubview(std::make_shared<Sized>(CGSize{20, 10}));
    stack->addArrangedSubview(middle);
    stack->addArrangedSubview(std::make_shared<Sized>(CGSize{30, 20}));
    stack->layoutIfNeeded();
    middle->setHidden(c.hideMiddle);  // hiding after a layout lays out again
    stack->layoutIfNeeded();
    EXPECT_EQ(frames(*stack), c.expected);
}

INSTANTIATE_CASES(Cases, UIStackViewLayout, kStackCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(UIStackViewArranged, IntrinsicSizeSkipsHiddenViewsAndRemovalKeepsTheSubview) {
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setSpacing(8);
    auto a = std::make_shared<Sized>(CGSize{100, 20});
    auto b = std::make_shared<Sized>(CGSize{60, 30});
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(b);
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{100, 58}));
    a->setHidden(true);
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{60, 30}));
    stack->removeArrangedSubview(b);
    EXPECT_EQ(b->superview(), stack);
    EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
    a->removeFromSuperview();
    EXPECT_TRUE(stack->arrangedSubviews().empty());
}

// A vertical stack of labels pinned in a cell's content with its height
// left open, as a card's title block is: the fit counts the labels' lines
// at the stack's width (a 10-point line is 12 high), not the stack's frame.
TEST(UIStackViewFit, AnOpenHeightTakesTheLabelsLinesAtTheStacksWidth) {
    using A = NSLayoutAttribute;
    using table_constraint_pins::pin;
    auto content = std::make_shared<UIView>();
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setSpacing(4);
    const auto label = [&](const std::string& text) {
        auto made = std::make_shared<UILabel>();
        made->setFont(UIFont::systemFont(10));
        made->setNumberOfLines(0);
        made->setText(text);
        stack->addArrangedSubview(made);
        return made;
    };
    auto title = label("title");
    auto wrapped = label("a\nb");
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(stack);
    pin(stack, A::top, content, A::top, 10);
    pin(stack, A::leading, content, A::leading, 16);
    pin(content, A::trailing, stack, A::trailing, 16);
    pin(content, A::bottom, stack, A::bottom, 10);

    const auto solution = solveSubviewConstraints(*content, 200, std::nullopt);
    EXPECT_EQ(solution.height, 10 + 12 + 4 + 24 + 10);
    content->setFrame({0, 0, 200, solution.height});
    content->setNeedsLayout();
    layoutSubviewsFromConstraints(*content);
    stack->layoutIfNeeded();
    EXPECT_EQ(stack->frame(), (CGRect{16, 10, 168, 40}));
    EXPECT_EQ(title->frame(), (CGRect{0, 0, 168, 12}));
    EXPECT_EQ(wrapped->frame(), (CGRect{0, 16, 168, 24}));
}

}  // namespace
