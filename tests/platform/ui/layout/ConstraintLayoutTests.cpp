#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using A = NSLayoutAttribute;

std::shared_ptr<NSLayoutConstraint> pin(const AnyObject& first, A a, const AnyObject& second, A b, CGFloat constant = 0,
                                        NSLayoutRelation relation = NSLayoutRelation::equal, CGFloat multiplier = 1) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, multiplier, constant);
    NSLayoutConstraint::activate({made});
    return made;
}

std::string text(const CGRect& f) {
    auto n = [](CGFloat v) { return std::to_string(static_cast<int>(v)); };
    return n(f.origin.x) + "," + n(f.origin.y) + "," + n(f.size.width) + "," + n(f.size.height);
}

class ConstraintLayoutTest : public ::testing::Test {
protected:
    std::shared_ptr<UIView> add(const CGRect& frame = {0, 0, 10, 10}) {
        auto view = std::make_shared<UIView>(frame);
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
    pin(container, A::trailing, filling, A::trailing, 8);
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

    container->setFrame(CGRect{0, 0, 200, 400});
    layoutSubviewsFromConstraints(*container);
    EXPECT_EQ(text(filling->frame()), "8,24,184,366") << "the frames follow the container's new size";
    EXPECT_EQ(text(below->frame()), "100,69,100,20");
}

TEST_F(ConstraintLayoutTest, ASiblingNamedFirstIsPlacedByThisViewNotTheOtherWayRound) {
    auto title = add(CGRect{0, 0, 80, 44});
    pin(title, A::centerX, container, A::centerX);
    auto arrow = add(CGRect{0, 0, 12, 12});
    pin(arrow, A::right, title, A::right);
    pin(arrow, A::centerY, title, A::centerY);
    layoutSubviewsFromConstraints(*container);
    EXPECT_EQ(text(title->frame()), "110,0,80,44");
    EXPECT_EQ(text(arrow->frame()), "178,16,12,12");
}

}  // namespace
