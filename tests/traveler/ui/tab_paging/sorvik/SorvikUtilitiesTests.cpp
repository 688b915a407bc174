/*
 * Exercises the helpers behind the paging container: a store keyed by index, a weak holder for
 * pages, edge pinning, the right-to-left check and the direction arithmetic. The tests are plain
 * ones without a fixture, so none needs a window or the manual clock, and each builds the objects
 * it uses. The store and the weak holder are also tested together, because a map of weak entries
 * must cope with pages that are released while their entries remain.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikUtilities.h"

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"
#include "traveler/ui/tab_paging/sorvik/SorvikTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

TEST(IndexedMap, StoresOneValuePerIndexAndFindsTheHighestMatch) {
    IndexedMap<std::string> map;
    EXPECT_FALSE(map.index([](const std::string&) { return true; })) << "an empty map matches nothing";
    map.set("a", 2);
    // Setting an index twice replaces its value, so object(2) reads "b" and not "a".
    map.set("b", 2);
    EXPECT_EQ(map.object(2), "b");
    EXPECT_FALSE(map.object(7));
    // "b" now sits at 2, 9 and -1. The highest index goes in neither first nor last, so the answer
    // 9 cannot come from insertion order. It also shows that a negative index is accepted as a
    // key.
    map.set("b", 9);
    map.set("b", -1);
    map.set("c", 4);
    EXPECT_EQ(map.index([](const std::string& value) { return value == "b"; }), 9);
    EXPECT_FALSE(map.index([](const std::string& value) { return value == "z"; }));
    map.clear();
    EXPECT_TRUE(map.objects.empty());
    EXPECT_FALSE(map.object(2));
}

TEST(WeakWrapper, AReleasedPageReadsAbsentAndNeverMatchesAgain) {
    IndexedMap<WeakWrapper<UIViewController>> pages;
    auto kept = std::make_shared<UIViewController>();
    auto released = std::make_shared<UIViewController>();
    pages.set(WeakWrapper<UIViewController>(kept), 0);
    pages.set(WeakWrapper<UIViewController>(released), 1);
    std::weak_ptr<UIViewController> watch = released;
    // This drops the only strong reference. The entry at index 1 stays in the map, so object(1)
    // still has a value, but the page inside it reads null.
    released.reset();
    EXPECT_TRUE(watch.expired()) << "the map does not keep pages alive";
    EXPECT_FALSE(pages.object(1)->object());
    auto other = std::make_shared<UIViewController>();
    // The expired entry reads null, which never equals a live page, so a search for a page that
    // was never stored finds nothing.
    EXPECT_FALSE(pages.index([&](const auto& entry) { return entry.object() == other; }));
    EXPECT_EQ(pages.index([&](const auto& entry) { return entry.object() == kept; }), 0);

    WeakWrapper<UIViewController> wrapper(kept);
    wrapper.setObject(other);
    EXPECT_EQ(wrapper.object(), other);
}

TEST(PinToSuperviewEdges, FillsTheSuperviewWithHorizontalConstraintsFirst) {
    auto container = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    auto view = std::make_shared<UIView>(CGRect{10, 10, 5, 5});
    // Without a superview the call returns nothing and leaves the autoresizing flag on, so a view
    // pinned too early is unchanged.
    EXPECT_FALSE(ext::pinToSuperviewEdges(*view)) << "nothing without a superview";
    EXPECT_TRUE(view->translatesAutoresizingMaskIntoConstraints());

    container->addSubview(view);
    auto constraints = ext::pinToSuperviewEdges(*view);
    // These two are assertions that stop the test, since the lines below dereference the result
    // and index it up to 3.
    ASSERT_TRUE(constraints);
    ASSERT_EQ(constraints->size(), 4u);
    auto horizontal = [](const NSLayoutConstraint& constraint) {
        const auto attribute = constraint.firstAttribute();
        return attribute == NSLayoutAttribute::leading || attribute == NSLayoutAttribute::trailing;
    };
    EXPECT_TRUE(horizontal(*(*constraints)[0]));
    EXPECT_TRUE(horizontal(*(*constraints)[1]));
    EXPECT_FALSE(horizontal(*(*constraints)[2]));
    EXPECT_FALSE(horizontal(*(*constraints)[3]));
    EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
    // Constraints are recorded, not solved: each one ties the view to its
    // superview at no distance, and the superview holds all four.
    for (const auto& constraint : *constraints) {
        EXPECT_EQ(constraint->constant(), 0);
        // Either item may come first in a constraint, so both orders count as tying the view to
        // its superview.
        const bool tiesBoth = (constraint->firstItem() == view && constraint->secondItem() == container) ||
                              (constraint->firstItem() == container && constraint->secondItem() == view);
        EXPECT_TRUE(tiesBoth);
    }
    EXPECT_EQ(container->constraints(), *constraints);
}

TEST(LayoutIsRightToLeft, OnlyAViewForcedRightToLeftReadsTrue) {
    UIView view(CGRect{});
    EXPECT_FALSE(ext::layoutIsRightToLeft(view));
    // The same view is switched both ways, so the answer must follow the current attribute and not
    // one read earlier.
    view.setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    EXPECT_TRUE(ext::layoutIsRightToLeft(view));
    view.setSemanticContentAttribute(UISemanticContentAttribute::forceLeftToRight);
    EXPECT_FALSE(ext::layoutIsRightToLeft(view));
}

TEST(SorvikNavigationDirection, ComparesPositionsAndNamesItself) {
    // The first argument is the new position and the second the one before it: 1.5 after 1.0 is
    // forward, 0.5 after 1.0 is reverse.
    EXPECT_EQ(sorvik::directionForPosition(1.5, 1.5), SorvikNavigationDirection::neutral);
    EXPECT_EQ(sorvik::directionForPosition(1.5, 1.0), SorvikNavigationDirection::forward);
    EXPECT_EQ(sorvik::directionForPosition(0.5, 1.0), SorvikNavigationDirection::reverse);
    // NaN compares false with every number, so it is neither equal nor greater and ends up as
    // reverse.
    EXPECT_EQ(sorvik::directionForPosition(std::nan(""), 1.0), SorvikNavigationDirection::reverse);
    EXPECT_EQ(sorvik::directionForPage(2, 3), SorvikNavigationDirection::reverse);
    EXPECT_EQ(sorvik::description(SorvikNavigationDirection::neutral), "Neutral");
    EXPECT_EQ(sorvik::description(SorvikNavigationDirection::forward), "Forward");
    EXPECT_EQ(sorvik::description(SorvikNavigationDirection::reverse), "Reverse");
}

}  // namespace
