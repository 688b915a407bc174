#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace koz_constraint_shape_tests {

using A = NSLayoutAttribute;
constexpr auto eq = NSLayoutRelation::equal;

std::shared_ptr<NSLayoutConstraint> relate(const AnyObject& first, A a, const AnyObject& second, A b,
                                           CGFloat constant = 0, NSLayoutRelation relation = eq, CGFloat multiplier = 1) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, multiplier, constant);
    made->setActive(true);
    return made;
}

std::shared_ptr<NSLayoutConstraint> own(const AnyObject& view, A a, CGFloat constant) {
    return relate(view, a, nullptr, A::notAnAttribute, constant);
}

std::string text(const CGRect& f) {
    auto n = [](CGFloat v) { return std::to_string(static_cast<int>(v)); };
    return n(f.origin.x) + "," + n(f.origin.y) + "," + n(f.size.width) + "," + n(f.size.height);
}

// A row's content, 320 wide: a body that wraps (30 syllables, 300 points
// at 10 points a syllable, 12 a line), a one-word tag (20 points) and an
// icon and a badge without content.
struct Shape {
    std::shared_ptr<UIView> content = std::make_shared<UIView>(CGRect{0, 0, 320, 0});
    std::shared_ptr<UILabel> body = label("가나다라마바사아자차가나다라마바사아자차가나다라마바사아자차", 0);
    std::shared_ptr<UILabel> tag = label("태그", 1);
    std::shared_ptr<UIImageView> icon = std::make_shared<UIImageView>();
    std::shared_ptr<UIView> badge = std::make_shared<UIView>();

    Shape() {
        for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{body, tag, icon, badge}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            content->addSubview(view);
        }
    }
    static std::shared_ptr<UILabel> label(const std::string& text, int lines) {
        auto made = std::make_shared<UILabel>();
        made->setFont(UIFont::systemFont(10));
        made->setNumberOfLines(lines);
        made->setText(text);
        return made;
    }
    // The body 10 below the top and between edges 16 in.
    void bodyBetweenEdges() {
        relate(body, A::top, content, A::top, 10);
        relate(body, A::leading, content, A::leading, 16);
        relate(content, A::trailing, body, A::trailing, 16);
    }
    std::shared_ptr<NSLayoutConstraint> bottomPin() { return relate(content, A::bottom, body, A::bottom, 10); }
    std::map<std::string, std::string> frames() const {
        std::map<std::string, std::string> out;
        const std::pair<const char*, std::shared_ptr<UIView>> named[] = {
            {"body", body}, {"tag", tag}, {"icon", icon}, {"badge", badge}};
        for (const auto& [name, view] : named)
            if (view->frame() != CGRect{}) out[name] = text(view->frame());
        return out;
    }
};

struct ShapeCase {
    const char* name;
    std::function<void(Shape&)> arrange;
    CGFloat fittedHeight;
    std::map<std::string, std::string> frames;
    // The line a conflict tells, empty for none.
    std::string told;
};

class ConstraintShape : public CaseTest<ShapeCase> {};

// The fit at the row's width, then the frames at the height it fitted:
// one solution, so each text that wraps is as tall as its lines at the
// width its frame gets.
CASE_TEST(ConstraintShape, FitsTheHeightItsFramesHoldAndSaysWhatItBreaks) {
    const auto& c = GetParam();
    Shape shape;
    c.arrange(shape);
    ::testing::internal::CaptureStderr();
    const ConstraintLayoutSolution fit = solveSubviewConstraints(*shape.content, 320);
    shape.content->setFrame({0, 0, 320, fit.height});
    layoutSubviewsFromConstraints(*shape.content);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fit.height, c.fittedHeight);
    EXPECT_EQ(shape.frames(), c.frames);
    for (const auto& placed : fit.frames) {
        const auto view = placed.view.lock();
        EXPECT_EQ(text(placed.frame), text(view->frame())) << "the fit placed it where the layout does";
    }
    const CGRect body = shape.body->frame();
    if (body.size.width > 0) {
        EXPECT_EQ(body.size.height, shape.body->sizeThatFits({body.size.width, std::numeric_limits<CGFloat>::max()}).height);
    }
    EXPECT_EQ(told, c.told.empty() ? "" : c.told + "\n");
}

ShapeCase bottomPinAt(const char* name, float priority, CGFloat fitted) {
    return {name,
            [priority](Shape& s) {
                s.bodyBetweenEdges();
                s.bottomPin()->setPriority(priority);
            },
            fitted,
            {{"body", "16,10,288,24"}}, ""};
}

INSTANTIATE_CASES(
    Shapes, ConstraintShape,
    {
        ShapeCase{"width_from_a_sibling",
                  [](Shape& s) {
                      own(s.icon, A::width, 20);
                      own(s.icon, A::height, 20);
                      relate(s.icon, A::leading, s.content, A::leading, 16);
                      relate(s.icon, A::top, s.content, A::top, 10);
                      relate(s.body, A::leading, s.icon, A::trailing, 8);
                      relate(s.content, A::trailing, s.body, A::trailing, 16);
                      relate(s.body, A::top, s.content, A::top, 10);
                      s.bottomPin();
                  },
                  44,
                  {{"icon", "16,10,20,20"}, {"body", "44,10,260,24"}}, ""},
        ShapeCase{"width_from_a_multiplier",
                  [](Shape& s) {
                      relate(s.body, A::leading, s.content, A::leading, 16);
                      relate(s.body, A::width, s.content, A::width, 0, eq, 0.5);
                      relate(s.body, A::top, s.content, A::top, 10);
                      s.bottomPin();
                  },
                  44,
                  {{"body", "16,10,160,24"}}, ""},
        ShapeCase{"width_from_the_edges",
                  [](Shape& s) {
                      s.bodyBetweenEdges();
                      s.bottomPin();
                  },
                  44,
                  {{"body", "16,10,288,24"}}, ""},
        ShapeCase{"width_beside_an_intrinsic_width",
                  [](Shape& s) {
                      relate(s.tag, A::leading, s.content, A::leading, 16);
                      relate(s.tag, A::top, s.content, A::top, 10);
                      relate(s.body, A::leading, s.tag, A::trailing, 8);
                      relate(s.content, A::trailing, s.body, A::trailing, 16);
                      relate(s.body, A::top, s.tag, A::bottom, 4);
                      s.bottomPin();
                  },
                  60,
                  {{"tag", "16,10,20,12"}, {"body", "44,26,260,24"}}, ""},
        bottomPinAt("bottom_pin_required", 1000, 44),
        bottomPinAt("bottom_pin_above_the_fitting_level", 250, 44),
        // At or below the fitting level a pin takes no part in the fit, and
        // at a height it does not hold, the body's own lines win over it.
        bottomPinAt("bottom_pin_at_the_fitting_level", 50, 0),
        bottomPinAt("bottom_pin_below_the_fitting_level", 1, 0),
        ShapeCase{"bottom_at_least",
                  [](Shape& s) {
                      s.bodyBetweenEdges();
                      relate(s.content, A::bottom, s.body, A::bottom, 10, NSLayoutRelation::greaterThanOrEqual);
                  },
                  44,
                  {{"body", "16,10,288,24"}}, ""},
        ShapeCase{"trailing_at_most_bounds_the_wrap",
                  [](Shape& s) {
                      relate(s.body, A::top, s.content, A::top, 10);
                      relate(s.body, A::leading, s.content, A::leading, 16);
                      relate(s.body, A::trailing, s.content, A::trailing, -16, NSLayoutRelation::lessThanOrEqual);
                      s.bottomPin();
                  },
                  44,
                  {{"body", "16,10,288,24"}}, ""},
        ShapeCase{"conflict_breaks_the_later_required",
                  [](Shape& s) {
                      s.bodyBetweenEdges();
                      relate(s.body, A::top, s.content, A::top, 30);
                      s.bottomPin();
                  },
                  44,
                  {{"body", "16,10,288,24"}},
                  "Unable to satisfy the constraints of UIView: breaking UILabel.top == UIView.top + 30 against "
                  "UILabel.top == UIView.top + 10"},
        ShapeCase{"conflict_breaks_the_lower_priority_in_silence",
                  [](Shape& s) {
                      relate(s.body, A::top, s.content, A::top, 10)->setPriority(UILayoutPriority::defaultHigh);
                      relate(s.body, A::leading, s.content, A::leading, 16);
                      relate(s.content, A::trailing, s.body, A::trailing, 16);
                      relate(s.body, A::top, s.content, A::top, 30);
                      s.bottomPin();
                  },
                  64,
                  {{"body", "16,30,288,24"}}, ""},
        ShapeCase{"cycle_is_a_conflict",
                  [](Shape& s) {
                      for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{s.icon, s.badge}) {
                          own(view, A::width, 20);
                          own(view, A::height, 20);
                          relate(view, A::leading, s.content, A::leading, 16);
                      }
                      relate(s.icon, A::top, s.badge, A::bottom);
                      relate(s.badge, A::top, s.icon, A::bottom);
                  },
                  0,
                  {{"icon", "16,0,20,20"}, {"badge", "16,-20,20,20"}},
                  "Unable to satisfy the constraints of UIView: breaking UIView.top == UIImageView.bottom against "
                  "UIImageView.height == 20, UIImageView.top == UIView.bottom"},
    },
    [](const auto& info) { return std::string(info.param.name); });

// A conflict is told once per view and set of constraints, however often
// the view lays out; another view with the same conflict tells its own.
TEST(ConstraintConflict, IsToldOncePerViewAndSet) {
    auto told = [](const std::shared_ptr<UIView>& content) {
        ::testing::internal::CaptureStderr();
        layoutSubviewsFromConstraints(*content);
        return ::testing::internal::GetCapturedStderr();
    };
    Shape first;
    first.bodyBetweenEdges();
    relate(first.body, A::top, first.content, A::top, 30);
    first.content->setFrame({0, 0, 320, 100});
    EXPECT_NE(told(first.content), "");
    EXPECT_EQ(told(first.content), "") << "told again";
    Shape second;  // lives beside the first, so it cannot take its place
    second.bodyBetweenEdges();
    relate(second.body, A::top, second.content, A::top, 30);
    second.content->setFrame({0, 0, 320, 100});
    EXPECT_NE(told(second.content), "");
    relate(first.body, A::top, first.content, A::top, 40);
    EXPECT_NE(told(first.content), "") << "a new set is told";
}

}  // namespace koz_constraint_shape_tests
