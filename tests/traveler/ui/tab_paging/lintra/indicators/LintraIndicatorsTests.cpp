// The line, dot and chevron indicators, and the styles that name them.
#include "traveler/ui/tab_paging/lintra/indicators/LintraChevronIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraDotIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraClearIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace lintra_indicators_tests {

namespace {

using IndicatorClass = LintraClass<LintraIndicator>;

class CountingDelegate : public LintraIndicatorDelegate {
public:
    void indicatorRequiresLayoutInvalidation(LintraIndicator& indicator) override {
        (void)indicator;
        ++calls;
    }
    int calls = 0;
};

// A view that counts its layout passes, to see an indicator lay out its
// superview.
class CountingSuperview : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override { ++layouts; }
    int layouts = 0;
};

const char* attributeName(NSLayoutAttribute attribute) {
    switch (attribute) {
    case NSLayoutAttribute::width: return "width";
    case NSLayoutAttribute::height: return "height";
    case NSLayoutAttribute::centerX: return "centerX";
    case NSLayoutAttribute::bottom: return "bottom";
    default: return "other";
    }
}

// The constraints on `shape`: its fixed sizes (held by itself) as
// "attribute=constant", then those to `indicator` (held by the indicator) as
// "attribute=attribute+constant".
std::vector<std::string> shapeConstraints(const UIView& indicator, const UIView& shape) {
    std::vector<std::string> found;
    auto all = shape.constraints();
    all.insert(all.end(), indicator.constraints().begin(), indicator.constraints().end());
    for (const auto& constraint : all) {
        if (constraint->firstItem().get() != &shape) continue;
        std::string line = attributeName(constraint->firstAttribute());
        line += "=";
        if (constraint->secondItem()) {
            EXPECT_EQ(constraint->secondItem().get(), &indicator);
            line += std::string(attributeName(constraint->secondAttribute())) + "+";
        }
        line += std::to_string(static_cast<int>(constraint->constant()));
        found.push_back(line);
    }
    return found;
}

TEST(LintraLineIndicatorTest, StartsFromTheDefaultAppearance) {
    auto line = LintraLineIndicator::make();
    EXPECT_EQ(line->weight(), LintraIndicatorLineWeight::normal);
    EXPECT_EQ(line->intrinsicContentSize(), (CGSize{0, 2}));
    EXPECT_FALSE(line->useRoundedCorners());
    EXPECT_TRUE(line->isProgressiveCapable());
    EXPECT_EQ(line->backgroundColor(), LintraBarAppearance::defaultAppearance()->indicator.color);
}

TEST(LintraLineIndicatorTest, ANewWeightResizesLaysOutAndTellsTheDelegateOnce) {
    auto parent = std::make_shared<CountingSuperview>(CGRect{0, 0, 320, 44});
    auto line = LintraLineIndicator::make();
    parent->addSubview(line);
    auto delegate = std::make_shared<CountingDelegate>();
    line->setDelegate(delegate);
    const int invalidations = line->intrinsicContentSizeInvalidationCount();
    parent->layouts = 0;

    line->setWeight(LintraIndicatorLineWeight::thick);
    EXPECT_EQ(line->intrinsicContentSize(), (CGSize{0, 4}));
    EXPECT_EQ(delegate->calls, 1);
    EXPECT_EQ(parent->layouts, 1);
    EXPECT_EQ(line->intrinsicContentSizeInvalidationCount(), invalidations + 1);

    line->setWeight(LintraIndicatorLineWeight::thick);
    EXPECT_EQ(delegate->calls, 1);
    EXPECT_EQ(parent->layouts, 1);

    // Without a superview or a delegate a change only resizes.
    auto alone = LintraLineIndicator::make();
    alone->setWeight(LintraIndicatorLineWeight::thin);
    EXPECT_EQ(alone->intrinsicContentSize(), (CGSize{0, 1}));
}

struct CornerCase {
    const char* name;
    CGFloat height;
    bool rounded;
    CGFloat radius;
};

class LintraLineIndicatorCorners : public CaseTest<CornerCase> {};

CASE_TEST(LintraLineIndicatorCorners, AreHalfTheLaidOutHeightWhenRounded) {
    const auto& c = GetParam();
    auto line = LintraLineIndicator::make(CGRect{0, 0, 80, c.height});
    line->layer().cornerRadius = 7;  // whatever an earlier pass left
    line->setUseRoundedCorners(c.rounded);
    EXPECT_TRUE(line->needsLayout());
    line->layoutIfNeeded();
    EXPECT_EQ(line->layer().cornerRadius, c.radius);
}

const CornerCase kCornerCases[] = {
    {"FourPointsRounded", 4, true, 2},
    {"TwoPointCapsule", 2, true, 1},
    {"FourPointsSquare", 4, false, 0},
};

INSTANTIATE_CASES(Cases, LintraLineIndicatorCorners, kCornerCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct WeightCase {
    const char* name;
    CGFloat raw;
    std::optional<LintraIndicatorLineWeight> weight;
};

class LintraLineWeightFromRawValue : public CaseTest<WeightCase> {};

CASE_TEST(LintraLineWeightFromRawValue, TakesOnlyOneTwoOrFourPoints) {
    const auto& c = GetParam();
    EXPECT_EQ(lineWeightFromRawValue(c.raw), c.weight);
    if (c.weight) {
        EXPECT_EQ(rawValue(*c.weight), c.raw);
    }
}

const WeightCase kWeightCases[] = {
    {"Thin", 1, LintraIndicatorLineWeight::thin},
    {"Normal", 2, LintraIndicatorLineWeight::normal},
    {"Thick", 4, LintraIndicatorLineWeight::thick},
    {"Three", 3, std::nullopt},
    {"Zero", 0, std::nullopt},
    {"AlmostTwo", 2.0001, std::nullopt},
    {"NotANumber", std::numeric_limits<CGFloat>::quiet_NaN(), std::nullopt},
};

INSTANTIATE_CASES(Cases, LintraLineWeightFromRawValue, kWeightCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LintraDotIndicatorTest, IsASixPointDiscTwoPointsAboveTheBottomCentred) {
    auto dot = LintraDotIndicator::make();
    ASSERT_EQ(dot->subviews().size(), 1u);
    EXPECT_EQ(dot->subviews().front(), dot->dotView());
    EXPECT_FALSE(dot->dotView()->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(shapeConstraints(*dot, *dot->dotView()),
              (std::vector<std::string>{"height=6", "width=6", "centerX=centerX+0", "bottom=bottom+-2"}));
    EXPECT_EQ(dot->intrinsicContentSize(), (CGSize{0, 6}));

    dot->dotView()->setFrame({37, 0, 6, 6});
    dot->layoutIfNeeded();
    EXPECT_EQ(dot->dotView()->layer().cornerRadius, 3);
}

TEST(LintraDotIndicatorTest, TheDiscCarriesTheTintAndNeverGrowsProgressively) {
    auto dot = LintraDotIndicator::make();
    EXPECT_EQ(dot->dotView()->backgroundColor(), UIColor::systemBlue());  // the tint it sees at first
    dot->setTintColor(UIColor::red());
    EXPECT_EQ(dot->dotView()->backgroundColor(), UIColor::red());
    EXPECT_FALSE(dot->backgroundColor());
    EXPECT_EQ(dot->tintColor(), UIColor::red());

    dot->setProgressiveCapable(true);
    EXPECT_FALSE(dot->isProgressiveCapable());
}

TEST(LintraChevronIndicatorTest, IsATenByEightArrowheadOnTheBottomEdgeCentred) {
    auto chevron = LintraChevronIndicator::make();
    ASSERT_EQ(chevron->subviews().size(), 1u);
    EXPECT_EQ(chevron->subviews().front(), chevron->chevronView());
    EXPECT_EQ(shapeConstraints(*chevron, *chevron->chevronView()),
              (std::vector<std::string>{"height=8", "width=10", "centerX=centerX+0", "bottom=bottom+0"}));
    EXPECT_EQ(chevron->intrinsicContentSize(), (CGSize{0, 10}));

    auto view = chevron->chevronView();
    view->setFrame({35, 2, 10, 8});
    chevron->layoutIfNeeded();
    const auto& shape = view->chevronLayer();
    ASSERT_EQ(view->layer().mask, shape);
    EXPECT_EQ(shape->frame(), (CGRect{0, 0, 10, 8}));
    ASSERT_TRUE(shape->path);
    using Kind = UIBezierPath::Element::Kind;
    std::vector<std::pair<Kind, CGPoint>> points;
    for (const auto& element : shape->path->elements()) points.emplace_back(element.kind, element.point);
    EXPECT_EQ(points, (std::vector<std::pair<Kind, CGPoint>>{
                          {Kind::move, {0, 8}}, {Kind::line, {5, 0}}, {Kind::line, {10, 8}}, {Kind::close, {}}}));

    // A new size refits the mask on the next pass.
    view->setFrame({30, 0, 20, 8});
    chevron->layoutIfNeeded();
    EXPECT_EQ(shape->path->elements()[1].point, (CGPoint{10, 0}));
}

TEST(LintraChevronIndicatorTest, TheArrowheadCarriesTheTintAndNeverGrowsProgressively) {
    auto chevron = LintraChevronIndicator::make();
    chevron->setTintColor(UIColor(0, 1, 0));
    EXPECT_EQ(chevron->chevronView()->backgroundColor(), UIColor(0, 1, 0));
    EXPECT_FALSE(chevron->backgroundColor());
    chevron->setProgressiveCapable(true);
    EXPECT_FALSE(chevron->isProgressiveCapable());
}

TEST(LintraIndicatorTest, TheDrawnStylesLieInFrontAndCrossfadeTheItems) {
    const std::vector<std::shared_ptr<LintraIndicator>> indicators{LintraLineIndicator::make(),
                                                                   LintraDotIndicator::make(),
                                                                   LintraChevronIndicator::make()};
    for (const auto& indicator : indicators) {
        auto row = std::make_shared<UIView>();
        row->addSubview(std::make_shared<UIView>());
        row->insertSubview(indicator, 0);
        row->addSubview(std::make_shared<UIView>());
        EXPECT_EQ(row->subviews()[1], indicator) << typeid(*indicator).name();  // in front when it was added
        EXPECT_EQ(indicator->itemTransitionType(), std::type_index(typeid(LintraItemColorCrossfadeTransition)));
    }
}

struct StyleCase {
    const char* name;
    std::optional<IndicatorClass> type;
    LintraIndicatorStyle style;
};

class LintraIndicatorStyleFromType : public CaseTest<StyleCase> {};

CASE_TEST(LintraIndicatorStyleFromType, NamesOnlyLineAndDotByTheirOwnCase) {
    const auto& c = GetParam();
    EXPECT_EQ(LintraIndicatorStyle::fromType(c.type), c.style);
}

const StyleCase kStyleCases[] = {
    {"NoClass", std::nullopt, LintraIndicatorStyle::clear()},
    {"EmptyClass", IndicatorClass(), LintraIndicatorStyle::clear()},
    {"Line", IndicatorClass::of<LintraLineIndicator>(), LintraIndicatorStyle::line()},
    {"Dot", IndicatorClass::of<LintraDotIndicator>(), LintraIndicatorStyle::dot()},
    {"Chevron", IndicatorClass::of<LintraChevronIndicator>(),
     LintraIndicatorStyle::custom(IndicatorClass::of<LintraChevronIndicator>())},
    {"Clear", IndicatorClass::of<LintraClearIndicator>(),
     LintraIndicatorStyle::custom(IndicatorClass::of<LintraClearIndicator>())},
    {"Block", IndicatorClass::of<LintraBlockIndicator>(),
     LintraIndicatorStyle::custom(IndicatorClass::of<LintraBlockIndicator>())},
};

INSTANTIATE_CASES(Cases, LintraIndicatorStyleFromType, kStyleCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace lintra_indicators_tests
