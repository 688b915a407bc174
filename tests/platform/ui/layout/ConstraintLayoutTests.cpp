/*
 * Checks that layoutSubviewsFromConstraints and layoutIfNeeded turn active constraints into the
 * expected frames. The fixture tests build views in a 300 by 200 container, tie them with pin, lay
 * the container out and compare the frames as text. The label test lays one label out with two
 * texts in turn and compares it with a new label given just the second, so that a width left over
 * from the first text shows up as a difference. Constraints have to be in place before the layout
 * call, since the frames are read straight after it.
 */
#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <string>

namespace {

using A = NSLayoutAttribute;

// Builds and activates first.a = second.b * multiplier + constant, or the inequality when a
// relation is given. Callers mostly drop the result, so the active constraint must outlive this
// pointer; the weak pin below uses it to lower the priority after activation.
std::shared_ptr<NSLayoutConstraint> pin(const AnyObject& first, A a, const AnyObject& second, A b, CGFloat constant = 0,
                                        NSLayoutRelation relation = NSLayoutRelation::equal, CGFloat multiplier = 1) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, multiplier, constant);
    NSLayoutConstraint::activate({made});
    return made;
}

// Cuts each number to an int, so frames that differ by less than a point can compare equal.
std::string text(const CGRect& f) {
    auto n = [](CGFloat v) { return std::to_string(static_cast<int>(v)); };
    return n(f.origin.x) + "," + n(f.origin.y) + "," + n(f.size.width) + "," + n(f.size.height);
}

class ConstraintLayoutTest : public ::testing::Test {
protected:
    std::shared_ptr<UIView> add(const CGRect& frame = {0, 0, 10, 10}) {
        auto view = std::make_shared<UIView>(frame);
        // Without this the view's own frame would stand and its pins would not move it, as the
        // framed view below shows.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(view);
        return view;
    }
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect{0, 0, 300, 200});
};

TEST_F(ConstraintLayoutTest, EdgesSizesCentresGuidesAndSiblingsGiveTheFrames) {
    container->setSafeAreaInsets(UIEdgeInsets{20, 0, 10, 0});
    const auto safe = container->safeAreaLayoutGuide();
    auto filling = add();  // pinned to the safe area, the right edge written container-first
    pin(filling, A::top, safe, A::top, 4);
    pin(filling, A::leading, container, A::leading, 8);
    // The container comes first, so the constant is added on the filling view's side: 300 =
    // trailing + 8 puts its right edge at 292 and its width at 284.
    pin(container, A::trailing, filling, A::trailing, 8);
    // The safe area ends at 200 - 10 = 190 and the view's top is 20 + 4 = 24, which leaves a
    // height of 166.
    pin(safe, A::bottom, filling, A::bottom);
    auto centred = add(CGRect{0, 0, 10, 30});  // a width and the centre; its height stays
    pin(centred, A::width, nullptr, A::notAnAttribute, 100);
    pin(centred, A::centerX, container, A::centerX);
    pin(centred, A::top, filling, A::top, 10);
    auto below = add();  // under a sibling placed later, half the container's width
    pin(below, A::top, centred, A::bottom, 5);
    pin(below, A::width, container, A::width, 0, NSLayoutRelation::equal, 0.5);
    pin(below, A::height, nullptr, A::notAnAttribute, 20);
    pin(below, A::right, container, A::right);
    auto loose = add(CGRect{1, 2, 3, 4});  // an inequality bounds its frame's top, a weak pin places it
    pin(loose, A::top, container, A::top, 50, NSLayoutRelation::greaterThanOrEqual);
    pin(loose, A::left, container, A::left, 9)->setPriority(UILayoutPriority::defaultHigh);
    auto framed = std::make_shared<UIView>(CGRect{5, 5, 5, 5});  // translates its mask: its frame stands
    container->addSubview(framed);
    pin(framed, A::top, container, A::top, 60);

    layoutSubviewsFromConstraints(*container);
    EXPECT_EQ(text(filling->frame()), "8,24,284,166");
    EXPECT_EQ(text(centred->frame()), "100,34,100,30");
    EXPECT_EQ(text(below->frame()), "150,69,150,20");
    EXPECT_EQ(text(loose->frame()), "9,50,3,4");
    EXPECT_EQ(text(framed->frame()), "5,5,5,5");

    // Same constraints, new size: the safe area now ends at 390, so filling is 390 - 24 = 366
    // high, and half of 200 gives below a width of 100.
    container->setFrame(CGRect{0, 0, 200, 400});
    layoutSubviewsFromConstraints(*container);
    EXPECT_EQ(text(filling->frame()), "8,24,184,366") << "the frames follow the container's new size";
    EXPECT_EQ(text(below->frame()), "100,69,100,20");
}

TEST_F(ConstraintLayoutTest, ASiblingNamedFirstIsPlacedByThisViewNotTheOtherWayRound) {
    auto title = add(CGRect{0, 0, 80, 44});
    pin(title, A::centerX, container, A::centerX);
    auto arrow = add(CGRect{0, 0, 12, 12});
    // The title's right edge is 110 + 80 = 190 and its middle 22, so the 12-point arrow goes to
    // 178 and 16 while the title keeps its centre.
    pin(arrow, A::right, title, A::right);
    pin(arrow, A::centerY, title, A::centerY);
    layoutSubviewsFromConstraints(*container);
    EXPECT_EQ(text(title->frame()), "110,0,80,44");
    EXPECT_EQ(text(arrow->frame()), "178,16,12,12");
}

// A wrapping label laid out with one text and then another stands where
// the same label laid out once with the second stands: its width comes from
// its text, its constraints and the room its container gives (or its
// preferred width), never from the frame the first text gave it.
struct WrappingLabelScene {
    std::shared_ptr<UIView> add() {
        auto view = std::make_shared<UIView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(view);
        return view;
    }
    std::shared_ptr<UIView> box() const { return container; }
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect{0, 0, 300, 400});
};

struct LabelWrapCase {
    const char* name;
    // Places the label in the container (directly or in a bubble it makes).
    std::function<void(WrappingLabelScene&, const std::shared_ptr<UILabel>&)> place;
    CGFloat preferredWidth;
    CGFloat longWidth;  // the long text's width there
};


TEST(WrappingLabel, TakesItsWidthFromWhatItHoldsNowNeverFromWhatItHeld) {
    const auto pinnedBothSides = [](WrappingLabelScene& t, const std::shared_ptr<UILabel>& label) {
        t.box()->addSubview(label);
        pin(label, A::leading, t.box(), A::leading, 10);
        // An inequality lets the short text stay narrow and stops the long one at 300 - 10 - 10 =
        // 280.
        pin(t.box(), A::trailing, label, A::trailing, 10, NSLayoutRelation::greaterThanOrEqual);
        pin(label, A::top, t.box(), A::top, 4);
    };
    const auto inABubble = [](WrappingLabelScene& t, const std::shared_ptr<UILabel>& label) {
        auto bubble = t.add();
        pin(bubble, A::trailing, t.box(), A::trailing, -10);
        pin(bubble, A::leading, t.box(), A::leading, 60, NSLayoutRelation::greaterThanOrEqual);
        pin(bubble, A::top, t.box(), A::top);
        bubble->addSubview(label);
        for (auto [a, inset] : {std::pair{A::leading, 8}, {A::top, 6}})
            pin(label, a, bubble, a, inset);
        // These make the bubble as large as the label plus its insets. Its right edge is 290 and
        // its left at least 60, so it is at most 230 wide and the label 230 - 16 = 214.
        for (auto [a, inset] : {std::pair{A::trailing, 8}, {A::bottom, 6}})
            pin(bubble, a, label, a, inset);
    };
    const auto leadingOnly = [](WrappingLabelScene& t, const std::shared_ptr<UILabel>& label) {
        t.box()->addSubview(label);
        pin(label, A::leading, t.box(), A::leading, 10);
        pin(label, A::top, t.box(), A::top);
    };
    const LabelWrapCase cases[] = {
        {"pinned on both sides", pinnedBothSides, 0, 280},
        {"in a bubble that hugs it", inABubble, 0, 214},
        {"held by its leading edge only", leadingOnly, 0, 300},
        {"of a preferred width", leadingOnly, 120, 119},
    };
    const std::string shortText = "네";
    const std::string longText = "만나는 장소가 어디인가요? 가이드님 설명이 재미있었고 야경이 정말 멋졌어요.";
    for (const auto& c : cases) {
        for (const bool longFirst : {false, true}) {
            const std::string& first = longFirst ? longText : shortText;
            const std::string& second = longFirst ? shortText : longText;
            const auto laidOut = [&](std::initializer_list<std::string> texts) {
                // A new scene and label for every call, so the second run carries nothing over
                // from the first.
                WrappingLabelScene t;
                auto label = std::make_shared<UILabel>();
                label->setTranslatesAutoresizingMaskIntoConstraints(false);
                label->setNumberOfLines(0);
                if (c.preferredWidth > 0) label->setPreferredMaxLayoutWidth(c.preferredWidth);
                c.place(t, label);
                for (const auto& text : texts) {
                    label->setText(text);
                    // Laying out inside the loop gives the label a frame from the first text
                    // before the second one arrives.
                    t.box()->layoutIfNeeded();
                }
                // In the bubble the label's frame is relative to the bubble, so its bounds are
                // converted to the container.
                return label->convert(label->bounds(), t.box().get());
            };
            const CGRect reused = laidOut({first, second});
            const CGRect fresh = laidOut({second});
            const std::string name = std::string(c.name) + (longFirst ? ", long then short" : ", short then long");
            EXPECT_EQ(text(reused), text(fresh)) << name;
            if (!longFirst) {
                EXPECT_EQ(fresh.size.width, c.longWidth) << name;
                EXPECT_GT(fresh.size.height, 21) << name << ": the long text wraps";
            }
        }
    }
}

}  // namespace
