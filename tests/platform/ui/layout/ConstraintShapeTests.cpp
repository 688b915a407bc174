/*
 * Solves rows of labels, images, plain views and stacks twice, once for the height that fits a
 * width of 320 and once for the frames at that height, and checks that both agree. Each table row
 * arranges a fresh Shape with relate and own; the case body then fits, sets the fitted height,
 * lays out and compares the height, the frames and the conflict line written to stderr. The order
 * matters, since the layout needs the height that the fit returned. A separate test checks how
 * often a conflict is told.
 */
#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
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

// Activates first.a (relation) second.b * multiplier + constant. Written content-first, an inset
// from the far edge stays positive: content.trailing = body.trailing + 16 puts the body's edge at
// 304. The result is returned so that a caller can lower the priority afterwards.
std::shared_ptr<NSLayoutConstraint> relate(const AnyObject& first, A a, const AnyObject& second, A b,
                                           CGFloat constant = 0, NSLayoutRelation relation = eq, CGFloat multiplier = 1) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, multiplier, constant);
    made->setActive(true);
    return made;
}

// A constraint on one view alone: with no second item, the constant is the size itself.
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
        // The order of subviews counts: where two texts resist equally, the body, added first,
        // keeps its size over the tag.
        for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{body, tag, icon, badge}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            content->addSubview(view);
        }
    }
    static std::shared_ptr<UILabel> label(const std::string& text, int lines) {
        auto made = std::make_shared<UILabel>();
        // The sizes in the table rest on this font: 10 points a syllable and 12 a line.
        made->setFont(UIFont::systemFont(10));
        // Zero lines means as many as the text needs, so the body wraps and the tag, at 1, does
        // not.
        made->setNumberOfLines(lines);
        made->setText(text);
        return made;
    }
    // The body 10 below the top and between edges 16 in.
    void bodyBetweenEdges() {
        // Gives the body 320 - 16 - 16 = 288 points, room for 28 of its 30 syllables, hence two
        // lines and a height of 24.
        relate(body, A::top, content, A::top, 10);
        relate(body, A::leading, content, A::leading, 16);
        relate(content, A::trailing, body, A::trailing, 16);
    }
    // Ties the content's height to the body: 10 + 24 + 10 = 44 for two lines. Without a pin like
    // this the fit has nothing to push the bottom down and gives 0.
    std::shared_ptr<NSLayoutConstraint> bottomPin() { return relate(content, A::bottom, body, A::bottom, 10); }
    std::map<std::string, std::string> frames() const {
        std::map<std::string, std::string> out;
        const std::pair<const char*, std::shared_ptr<UIView>> named[] = {
            {"body", body}, {"tag", tag}, {"icon", icon}, {"badge", badge}};
        // A view left at the zero frame is skipped, so a row lists just the views it places.
        // Frames are in the superview's coordinates, which is why views in a stack start at 0,0.
        for (const auto& [name, view] : named)
            if (view->frame() != CGRect{}) out[name] = text(view->frame());
        return out;
    }
};

struct ShapeCase {
    const char* name;
    std::function<void(Shape&)> arrange;
    // 0 where no constraint above the fitting level ties the content's bottom.
    CGFloat fittedHeight;
    // Keyed by the names that Shape::frames gives; a view missing here has to be at the zero
    // frame, or the maps differ.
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
    // The capture spans the fit and the layout, yet a conflict is expected once, though both solve
    // the same constraints.
    const ConstraintLayoutSolution fit = solveSubviewConstraints(*shape.content, 320);
    shape.content->setFrame({0, 0, 320, fit.height});
    layoutSubviewsFromConstraints(*shape.content);
    for (const auto& sub : shape.content->subviews()) sub->layoutIfNeeded();  // a stack arranges its views
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fit.height, c.fittedHeight);
    EXPECT_EQ(shape.frames(), c.frames);
    for (const auto& placed : fit.frames) {
        const auto view = placed.view.lock();
        EXPECT_EQ(text(placed.frame), text(view->frame())) << "the fit placed it where the layout does";
    }
    const CGRect body = shape.body->frame();
    // Skips a body that was not placed and the one squeezed to no width, where lines at a width
    // mean nothing.
    if (body.size.width > 0) {
        EXPECT_EQ(body.size.height, shape.body->sizeThatFits({body.size.width, std::numeric_limits<CGFloat>::max()}).height);
    }
    EXPECT_EQ(told, c.told.empty() ? "" : c.told + "\n");
}

ShapeCase bottomPinAt(const char* name, float priority, CGFloat fitted) {
    return {name,
            [priority](Shape& s) {
                // The pin's priority is the one thing that varies: the frame is 16,10,288,24 each
                // time, while the fit drops from 44 to 0 once the priority is down at 50. At
                // height 0 the pin would ask for a body ending at -10, and it gives way.
                s.bodyBetweenEdges();
                s.bottomPin()->setPriority(priority);
            },
            fitted,
            {{"body", "16,10,288,24"}}, ""};
}

// Two one-line texts, the tag of 170 points and the body of 70, between
// edges 120 points apart (100 in from each side), a required gap of 8
// between them; `tagResists` and `bodyResists` are their horizontal
// compression resistances.
ShapeCase twoTexts(const char* name, float tagResists, float bodyResists, std::map<std::string, std::string> frames) {
    // The texts want 170 + 8 + 70 = 248 points of the 120 there are, so one has to shrink. With
    // the body stronger, it keeps 70 and the tag gets 120 - 8 - 70 = 42; with the tag stronger,
    // the body goes to 0, not below, and the tag gets 112.
    return {name,
            [tagResists, bodyResists](Shape& s) {
                s.tag->setText("가나다라마바사아자차가나다라마바사");
                // One line, so a squeezed body stays 12 high and the fit at 10 + 12 + 10 = 32.
                s.body->setNumberOfLines(1);
                s.body->setText("가나다라마바사");
                s.tag->setContentCompressionResistancePriority(tagResists, UILayoutConstraintAxis::horizontal);
                s.body->setContentCompressionResistancePriority(bodyResists, UILayoutConstraintAxis::horizontal);
                relate(s.tag, A::leading, s.content, A::leading, 100);
                relate(s.content, A::trailing, s.body, A::trailing, 100);
                relate(s.body, A::leading, s.tag, A::trailing, 8, NSLayoutRelation::greaterThanOrEqual);
                relate(s.tag, A::top, s.content, A::top, 10);
                relate(s.body, A::top, s.content, A::top, 10);
                s.bottomPin();
            },
            32, std::move(frames), ""};
}

// The tag (20 points of text) 16 in from the leading edge, its trailing
// edge pulled to 16 from the other at `pull`, its hugging at `hugs`.
ShapeCase huggingAgainstAPull(const char* name, float pull, float hugs, const char* tagFrame) {
    return {name,
            [pull, hugs](Shape& s) {
                s.tag->setContentHuggingPriority(hugs, UILayoutConstraintAxis::horizontal);
                relate(s.tag, A::leading, s.content, A::leading, 16);
                // The tag cannot satisfy both: the pull wants 320 - 32 = 288, the hugging 20. The
                // higher priority wins, so a pull of 300 beats 250 and loses to 500.
                relate(s.content, A::trailing, s.tag, A::trailing, 16)->setPriority(pull);
                relate(s.tag, A::top, s.content, A::top, 10);
            },
            0, {{"tag", tagFrame}}, ""};
}

// A bar of two one-line texts (170 and 70 points) chained edge to edge
// across 120 points at `chain`, each resisting compression at `resists`.
ShapeCase buttonBar(const char* name, float chain, float resists, std::map<std::string, std::string> frames) {
    return {name,
            [chain, resists](Shape& s) {
                s.tag->setText("가나다라마바사아자차가나다라마바사");
                s.body->setNumberOfLines(1);
                s.body->setText("가나다라마바사");
                for (const auto& text : {s.tag, s.body}) {
                    text->setContentCompressionResistancePriority(resists, UILayoutConstraintAxis::horizontal);
                    relate(text, A::top, s.content, A::top, 10);
                }
                // Three links and two widths cannot all hold in 120 points. With the links
                // stronger, the body keeps 70 and the tag shrinks to 50; with the widths stronger,
                // the first two links hold and the last breaks, leaving the body at 270 to 340,
                // past the content's edge at 320.
                relate(s.tag, A::leading, s.content, A::leading, 100)->setPriority(chain);
                relate(s.body, A::leading, s.tag, A::trailing)->setPriority(chain);
                relate(s.content, A::trailing, s.body, A::trailing, 100)->setPriority(chain);
                s.bottomPin();
            },
            32, std::move(frames), ""};
}

// A stack pinned 16 in from the edges and 10 from the top and bottom.
std::shared_ptr<UIStackView> stackIn(Shape& s, UILayoutConstraintAxis axis,
                                     std::initializer_list<std::shared_ptr<UIView>> views) {
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(axis);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    s.content->addSubview(stack);
    // Moves the views out of the content into the stack, where their frames count from the stack's
    // corner.
    for (const auto& view : views) stack->addArrangedSubview(view);
    relate(stack, A::top, s.content, A::top, 10);
    // The trailing edge is left open: the caller has to add a width or a trailing constraint.
    relate(stack, A::leading, s.content, A::leading, 16);
    relate(s.content, A::bottom, stack, A::bottom, 10);
    return stack;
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
                      // 16 + 20 + 8 = 44 for the body's left edge and 304 - 44 = 260 for its
                      // width, which the fit has to know before it can count lines: 26 syllables
                      // fit, so there are two.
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
                      // No width is set on the tag; its text's 20 points decide where the body
                      // starts, 16 + 20 + 8 = 44.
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
                      // The fit takes the least height the inequality allows, 34 + 10 = 44.
                      relate(s.content, A::bottom, s.body, A::bottom, 10, NSLayoutRelation::greaterThanOrEqual);
                  },
                  44,
                  {{"body", "16,10,288,24"}}, ""},
        ShapeCase{"trailing_at_most_bounds_the_wrap",
                  [](Shape& s) {
                      relate(s.body, A::top, s.content, A::top, 10);
                      relate(s.body, A::leading, s.content, A::leading, 16);
                      // The second item is the content here, so the inset is negative: the edge is
                      // at most 320 - 16 = 304. The text's 300 points do not fit in the 288 left
                      // and wrap.
                      relate(s.body, A::trailing, s.content, A::trailing, -16, NSLayoutRelation::lessThanOrEqual);
                      s.bottomPin();
                  },
                  44,
                  {{"body", "16,10,288,24"}}, ""},
        ShapeCase{"a_required_bound_over_an_optional_width",
                  [](Shape& s) {
                      own(s.icon, A::width, 100)->setPriority(UILayoutPriority::defaultHigh);
                      // The optional 100 is not dropped as a whole: the width goes as near to it
                      // as the bound lets it, to 50.
                      relate(s.icon, A::width, nullptr, A::notAnAttribute, 50, NSLayoutRelation::lessThanOrEqual);
                      own(s.icon, A::height, 20);
                      relate(s.icon, A::leading, s.content, A::leading, 16);
                      relate(s.icon, A::top, s.content, A::top, 10);
                  },
                  0, {{"icon", "16,10,50,20"}}, ""},
        ShapeCase{"a_required_bound_over_an_optional_leading",
                  [](Shape& s) {
                      own(s.icon, A::width, 20);
                      own(s.icon, A::height, 20);
                      relate(s.icon, A::leading, s.content, A::leading, 0)->setPriority(UILayoutPriority::defaultHigh);
                      relate(s.icon, A::leading, s.content, A::leading, 20, NSLayoutRelation::greaterThanOrEqual);
                      relate(s.icon, A::top, s.content, A::top, 10);
                  },
                  0, {{"icon", "20,10,20,20"}}, ""},
        twoTexts("two_texts_with_a_gap_the_weaker_resistance_gives_way", 750, 740,
                 {{"tag", "100,10,112,12"}, {"body", "220,10,0,12"}}),
        twoTexts("two_texts_with_a_gap_the_other_gives_way", 740, 750,
                 {{"tag", "100,10,42,12"}, {"body", "150,10,70,12"}}),
        // At equal priorities the earlier view (the body) keeps its size.
        twoTexts("two_texts_with_a_gap_at_equal_resistance", 750, 750,
                 {{"tag", "100,10,42,12"}, {"body", "150,10,70,12"}}),
        huggingAgainstAPull("hugging_gives_way_to_a_stronger_pull", 300, 250, "16,10,288,12"),
        huggingAgainstAPull("hugging_holds_against_a_weaker_pull", 300, 500, "16,10,20,12"),
        buttonBar("a_button_bar_chain_over_its_compression_resistance", 500, 400,
                  {{"tag", "100,10,50,12"}, {"body", "150,10,70,12"}}),
        buttonBar("compression_resistance_over_a_weaker_chain", 500, 750,
                  {{"tag", "100,10,170,12"}, {"body", "270,10,70,12"}}),
        // The icon keeps its own 20 points; the badge, with no content,
        // takes the rest of the 200; every view as tall as the tallest.
        ShapeCase{"a_stack_keeps_an_arranged_views_own_width",
                  [](Shape& s) {
                      own(s.icon, A::width, 20);
                      own(s.icon, A::height, 20);
                      // Of 200 points the icon and the tag take 20 each and the badge the other
                      // 160. The fit is 10 + 20 + 10 = 40.
                      own(stackIn(s, UILayoutConstraintAxis::horizontal, {s.icon, s.tag, s.badge}), A::width, 200);
                  },
                  40, {{"icon", "0,0,20,20"}, {"tag", "20,0,20,20"}, {"badge", "40,0,160,20"}}, ""},
        // A bar's own height counts in the stack's fit, and the text in the
        // middle is as tall as its lines at the stack's width.
        ShapeCase{"a_vertical_stack_fits_a_bar_and_a_wrapping_text_in_its_middle",
                  [](Shape& s) {
                      own(s.badge, A::height, 44);
                      const auto stack = stackIn(s, UILayoutConstraintAxis::vertical, {s.badge, s.body, s.tag});
                      // 288 wide again, so the body has two lines: 44 + 24 + 12 = 80, and the 10
                      // above and below make 100.
                      relate(s.content, A::trailing, stack, A::trailing, 16);
                  },
                  100, {{"badge", "0,0,288,44"}, {"body", "0,44,288,24"}, {"tag", "0,68,288,12"}}, ""},
        ShapeCase{"conflict_breaks_the_later_required",
                  [](Shape& s) {
                      s.bodyBetweenEdges();
                      // Both tops are required and cannot hold together. The one added later is
                      // broken, so the body stays at 10 and the fit at 44.
                      relate(s.body, A::top, s.content, A::top, 30);
                      s.bottomPin();
                  },
                  44,
                  {{"body", "16,10,288,24"}},
                  "Unable to satisfy the constraints of UIView: breaking UILabel.top == UIView.top + 30 against "
                  "UILabel.top == UIView.top + 10"},
        ShapeCase{"conflict_breaks_the_lower_priority_in_silence",
                  [](Shape& s) {
                      // The optional top loses to the required 30 although it was added first, and
                      // nothing is told. The fit is 30 + 24 + 10 = 64.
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
                      // Each view would have to start where the other ends, which two heights of
                      // 20 do not allow. The first link holds and puts the badge's bottom on the
                      // icon's top at 0, hence -20; the second is the one broken and told. The
                      // message names classes, so UIView.top there is the badge's.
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
    // Captures one layout at a time, so that each call's result is that layout's own output.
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
    // The third top makes a set that was not told before, so the same view speaks again.
    relate(first.body, A::top, first.content, A::top, 40);
    EXPECT_NE(told(first.content), "") << "a new set is told";
}

}  // namespace koz_constraint_shape_tests
