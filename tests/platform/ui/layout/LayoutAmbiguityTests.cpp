#include "platform/ui/layout/LayoutAmbiguity.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace layout_ambiguity_tests {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

// A small tree in a 300 x 200 container: its views by name.
struct Tree {
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect{0, 0, 300, 200});
    std::map<std::string, std::shared_ptr<UIView>> views;

    // A view under constraints, inside `box` (the container when none).
    template <class View = UIView>
    std::shared_ptr<View> add(const std::string& name, const std::shared_ptr<UIView>& box = nullptr) {
        auto view = std::make_shared<View>();
        view->setFrame({5, 5, 40, 30});
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        (box ? box : container)->addSubview(view);
        views[name] = view;
        return view;
    }
    std::shared_ptr<UILabel> label(const std::string& name, const std::shared_ptr<UIView>& box = nullptr) {
        auto made = add<UILabel>(name, box);
        made->setText("세 글자");
        return made;
    }
};

void pin(const AnyObject& first, A a, const AnyObject& second, A b, CGFloat constant = 0, R relation = R::equal,
         float priority = 1000) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, 1, constant);
    made->setPriority(UILayoutPriority(priority));
    NSLayoutConstraint::activate({made});
}
void size(const AnyObject& view, A a, CGFloat constant) { pin(view, a, nullptr, A::notAnAttribute, constant); }
void edges(const AnyObject& view, const AnyObject& box) {
    for (A a : {A::leading, A::trailing, A::top, A::bottom}) pin(view, a, box, a);
}

// Two views side by side across the container, 8 apart, each 44 high at
// its top: the row's width fixed, how it is shared not.
std::pair<std::shared_ptr<UIView>, std::shared_ptr<UIView>> rowOfTwo(Tree& t) {
    auto left = t.add("left"), right = t.add("right");
    for (const auto& view : {left, right}) {
        pin(view, A::top, t.container, A::top);
        size(view, A::height, 44);
    }
    pin(left, A::leading, t.container, A::leading);
    pin(right, A::leading, left, A::trailing, 8);
    pin(right, A::trailing, t.container, A::trailing);
    return {left, right};
}

struct AmbiguityCase {
    const char* name;
    std::function<void(Tree&)> build;
    // The open parts of each view that has any, as AmbiguousLayout::parts reads them.
    std::map<std::string, std::string> open;
};

class LayoutAmbiguity : public CaseTest<AmbiguityCase> {};

CASE_TEST(LayoutAmbiguity, NamesEveryViewWhosePlaceOrSizeIsLeftOpen) {
    const auto& c = GetParam();
    Tree tree;
    c.build(tree);
    tree.container->layoutIfNeeded();
    std::map<std::string, std::string> found;
    for (const auto& open : ambiguousLayouts(*tree.container))
        for (const auto& [name, view] : tree.views)
            if (view == open.view.lock()) found[name] = open.parts();
    EXPECT_EQ(found, c.open) << ambiguousLayoutTrace(*tree.container);
    for (const auto& [name, view] : tree.views) EXPECT_EQ(view->hasAmbiguousLayout(), c.open.contains(name)) << name;
}

INSTANTIATE_CASES(
    Trees, LayoutAmbiguity,
    {
        AmbiguityCase{"PinnedOnOneSide",
                      [](Tree& t) { pin(t.add("view"), A::top, t.container, A::top, 20); },
                      {{"view", "x, width, height"}}},
        AmbiguityCase{"PinnedAtACorner",
                      [](Tree& t) {
                          auto view = t.add("view");
                          pin(view, A::leading, t.container, A::leading, 8);
                          pin(view, A::top, t.container, A::top, 8);
                      },
                      {{"view", "width, height"}}},
        AmbiguityCase{"PinnedWhole", [](Tree& t) { edges(t.add("view"), t.container); }, {}},
        AmbiguityCase{"SizedAndCentred",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          size(view, A::height, 20);
                          pin(view, A::centerX, t.container, A::centerX);
                          pin(view, A::centerY, t.container, A::centerY);
                      },
                      {}},
        AmbiguityCase{"SizedByItsContent",
                      [](Tree& t) {
                          auto label = t.label("label");
                          pin(label, A::trailing, t.container, A::trailing, -16);
                          pin(label, A::top, t.container, A::top, 8);
                      },
                      {}},
        AmbiguityCase{"ContentOnAnUnplacedAxis",
                      [](Tree& t) { pin(t.label("label"), A::leading, t.container, A::leading); },
                      {{"label", "y"}}},
        AmbiguityCase{"SizedByItsSubviews",
                      [](Tree& t) {
                          auto box = t.add("box");
                          pin(box, A::leading, t.container, A::leading);
                          pin(box, A::top, t.container, A::top);
                          edges(t.label("label", box), box);
                      },
                      {}},
        AmbiguityCase{"HoldingOnlyFramedViews",
                      [](Tree& t) {
                          // Its buttons placed by frames give it no size.
                          auto box = t.add("box");
                          pin(box, A::top, t.container, A::top, 20);
                          box->addSubview(std::make_shared<UIView>(CGRect{0, 0, 40, 40}));
                      },
                      {{"box", "x, width, height"}}},
        AmbiguityCase{"SizedByAStack",
                      [](Tree& t) {
                          auto stack = t.add<UIStackView>("stack");
                          stack->setAxis(UILayoutConstraintAxis::vertical);
                          stack->setSpacing(4);
                          for (const char* name : {"first", "second"}) {
                              auto label = std::make_shared<UILabel>();
                              label->setText(name);
                              stack->addArrangedSubview(label);
                              t.views[name] = label;
                          }
                          pin(stack, A::leading, t.container, A::leading, 16);
                          pin(stack, A::top, t.container, A::top, 16);
                      },
                      {}},
        AmbiguityCase{"AStackSplittingItsLengthBetweenEmptyViews",
                      [](Tree& t) {
                          auto stack = t.add<UIStackView>("stack");
                          stack->setAxis(UILayoutConstraintAxis::vertical);
                          for (const char* name : {"top", "bottom"}) {
                              auto view = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
                              stack->addArrangedSubview(view);
                              t.views[name] = view;
                          }
                          edges(stack, t.container);
                      },
                      {{"top", "height"}, {"bottom", "y, height"}}},
        AmbiguityCase{"TwoViewsSharingARow", [](Tree& t) { rowOfTwo(t); },
                      {{"left", "width"}, {"right", "x, width"}}},
        AmbiguityCase{"TwoViewsSharingARowEqually",
                      [](Tree& t) {
                          const auto [left, right] = rowOfTwo(t);
                          pin(right, A::width, left, A::width);
                      },
                      {}},
        AmbiguityCase{"BoundedOnlyByAnInequality",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          size(view, A::height, 20);
                          pin(view, A::top, t.container, A::top);
                          pin(view, A::leading, t.container, A::leading, 16, R::greaterThanOrEqual);
                      },
                      {{"view", "x"}}},
        AmbiguityCase{"HeldByAnOptionalPin",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          size(view, A::height, 20);
                          pin(view, A::top, t.container, A::top);
                          pin(view, A::leading, t.container, A::leading, 16, R::greaterThanOrEqual);
                          pin(view, A::leading, t.container, A::leading, 16, R::equal, 250);
                      },
                      {}},
        AmbiguityCase{"ALabelLeftOpenBesideAPinnedOne",
                      [](Tree& t) {
                          // A row whose text is held on its right side and
                          // a second view under it only by its top.
                          auto text = t.label("text");
                          pin(text, A::trailing, t.container, A::trailing, -16);
                          pin(text, A::top, t.container, A::top, 8);
                          auto mark = t.add("mark");
                          pin(mark, A::top, text, A::bottom, 4);
                      },
                      {{"mark", "x, width, height"}}},
        AmbiguityCase{"TranslatingItsMask",
                      [](Tree& t) {
                          auto framed = t.add("framed");
                          framed->setTranslatesAutoresizingMaskIntoConstraints(true);
                          pin(framed, A::top, t.container, A::top);
                      },
                      {}},
    },
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutAmbiguityTrace, NamesEachOpenViewWithItsPlaceAndParts) {
    auto container = std::make_shared<UIView>(CGRect{0, 0, 320, 100});
    auto sheet = std::make_shared<UIView>(CGRect{0, 20, 40, 0});
    sheet->setTranslatesAutoresizingMaskIntoConstraints(false);
    sheet->setAccessibilityIdentifier("share.buttons");
    container->addSubview(sheet);
    pin(sheet, A::top, container, A::top, 20);
    container->layoutIfNeeded();
    EXPECT_EQ(ambiguousLayoutTrace(*container), "UIView #share.buttons in UIView at (0, 20, 40x0): x, width, height\n");
    EXPECT_FALSE(container->hasAmbiguousLayout());
    for (A a : {A::leading, A::trailing, A::bottom}) pin(sheet, a, container, a);
    container->layoutIfNeeded();
    EXPECT_EQ(ambiguousLayoutTrace(*container), "");
}

}  // namespace layout_ambiguity_tests
