#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace koz_kept_layout_tests {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

std::string text(const CGRect& f) {
    auto n = [](CGFloat v) { return std::to_string(std::lround(v * 1000) / 1000.0); };
    return n(f.origin.x) + "," + n(f.origin.y) + "," + n(f.size.width) + "," + n(f.size.height);
}

// A container's views and constraints written down, so the same system can
// be built twice: once kept and changed, once afresh.
struct Recipe {
    struct View {
        bool label;
        std::string text;
        CGRect frame;
        bool hidden = false;
    };
    struct Constraint {
        int first;  // a view, or -1: the container
        A firstAttribute;
        R relation;
        int second;  // a view, -1 the container, -2 none (a size)
        A secondAttribute;
        CGFloat multiplier, constant;
        float priority;
        bool active = true;
    };
    std::vector<View> views;
    std::vector<Constraint> constraints;
    CGFloat width = 320;

    static Recipe random(std::mt19937& random) {
        static constexpr float kPriorities[] = {1000, 1000, 999, 750, 500, 250};
        std::uniform_int_distribution<int> views(2, 5), constant(-30, 120), pick(0, 1 << 20);
        Recipe recipe;
        const int n = views(random);
        for (int i = 0; i < n; ++i) {
            const bool label = pick(random) % 2;
            recipe.views.push_back({label, label ? std::string(1 + pick(random) % 9, 'a') + "가" : "",
                                  {double(pick(random) % 200), double(pick(random) % 200), double(pick(random) % 90),
                                   double(pick(random) % 90)}});
        }
        const int count = n * 3 + pick(random) % (n * 2);
        for (int k = 0; k < count; ++k) {
            Constraint c{static_cast<int>(pick(random) % n), A::width, R::equal, -2, A::notAnAttribute, 1,
                         double(constant(random)), kPriorities[pick(random) % 6]};
            const int shape = pick(random) % 4;
            if (shape == 0) {
                c.firstAttribute = pick(random) % 2 ? A::width : A::height;
                c.relation = static_cast<R>(pick(random) % 3);
            } else if (shape == 1) {
                // Between two sizes, by a multiplier.
                c.firstAttribute = pick(random) % 2 ? A::width : A::height;
                c.second = static_cast<int>(pick(random) % n);
                c.secondAttribute = c.firstAttribute;
                c.multiplier = 0.5 * (1 + pick(random) % 3);
                c.constant = double(constant(random) % 20);
            } else {
                const bool vertical = pick(random) % 2;
                static constexpr std::array<A, 3> across = {A::leading, A::trailing, A::centerX};
                static constexpr std::array<A, 3> down = {A::top, A::bottom, A::centerY};
                const auto& axis = vertical ? down : across;
                c.firstAttribute = axis[pick(random) % 3];
                c.second = shape == 2 ? -1 : static_cast<int>(pick(random) % n);
                c.secondAttribute = axis[pick(random) % 3];
                c.relation = static_cast<R>(pick(random) % 3);
            }
            recipe.constraints.push_back(c);
        }
        return recipe;
    }
};

struct Built {
    std::shared_ptr<UIView> container = std::make_shared<UIView>();
    std::vector<std::shared_ptr<UIView>> views;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;

    explicit Built(const Recipe& recipe) {
        container->setFrame({0, 0, recipe.width, 480});
        for (const auto& v : recipe.views) addView(v);
        for (const auto& c : recipe.constraints) addConstraint(c);
    }
    void addView(const Recipe::View& v) {
        std::shared_ptr<UIView> view;
        if (v.label) {
            auto label = std::make_shared<UILabel>();
            label->setText(v.text);
            view = label;
        } else {
            view = std::make_shared<UIView>();
        }
        view->setFrame(v.frame);
        view->setHidden(v.hidden);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(view);
        views.push_back(view);
    }
    void addConstraint(const Recipe::Constraint& c) {
        auto item = [&](int i) -> AnyObject {
            if (i == -1) return container;
            if (i < 0) return nullptr;
            return views[static_cast<std::size_t>(i)];
        };
        auto made = std::make_shared<NSLayoutConstraint>(item(c.first), c.firstAttribute, c.relation, item(c.second),
                                                         c.secondAttribute, c.multiplier, c.constant);
        made->setPriority(c.priority);
        made->setActive(c.active);
        constraints.push_back(made);
    }
    void layOut() { layoutSubviewsFromConstraints(*container); }
    std::vector<std::string> frames() const {
        std::vector<std::string> out;
        for (const auto& view : views) out.push_back(text(view->frame()));
        return out;
    }
    // Where the views stand now, for a system built afresh to start from.
    void takeFrames(Recipe& recipe) const {
        for (std::size_t i = 0; i < views.size(); ++i) recipe.views[i].frame = views[i]->frame();
    }
};

// One change made to a laid-out container and to its written-down system.
struct Change {
    const char* name;
    std::function<void(Recipe&, Built&, std::mt19937&)> make;
};

class KeptLayout : public CaseTest<Change> {};

// A container laid out, changed and laid out again by its kept solvers
// takes the frames a container built afresh with the change takes, from the
// same frames, over random systems: a constant re-solved in place, anything
// else built afresh.
CASE_TEST(KeptLayout, GivesTheFramesOfAFreshLayoutAfterAChange) {
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(GetParam().name)));
    ::testing::internal::CaptureStderr();  // conflicts are told; they are not what is checked
    for (int system = 0; system < 120; ++system) {
        Recipe recipe = Recipe::random(random);
        Built kept(recipe);
        kept.layOut();
        kept.layOut();
        kept.takeFrames(recipe);
        GetParam().make(recipe, kept, random);
        kept.layOut();
        Built fresh(recipe);
        fresh.layOut();
        ASSERT_EQ(kept.frames(), fresh.frames()) << "system " << system;
    }
    ::testing::internal::GetCapturedStderr();
}

std::size_t anyOf(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list, std::mt19937& random) {
    return random() % list.size();
}

INSTANTIATE_CASES(
    Changes, KeptLayout,
    {
        Change{"a_constant",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   const std::size_t k = anyOf(kept.constraints, random);
                   recipe.constraints[k].constant += double(static_cast<int>(random() % 61) - 30);
                   kept.constraints[k]->setConstant(recipe.constraints[k].constant);
               }},
        Change{"three_constants",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   for (int i = 0; i < 3; ++i) {
                       const std::size_t k = anyOf(kept.constraints, random);
                       recipe.constraints[k].constant += double(static_cast<int>(random() % 61) - 30);
                       kept.constraints[k]->setConstant(recipe.constraints[k].constant);
                   }
               }},
        Change{"a_text",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   for (std::size_t i = 0; i < recipe.views.size(); ++i) {
                       if (!recipe.views[i].label) continue;
                       recipe.views[i].text += std::string(1 + random() % 6, 'b');
                       std::static_pointer_cast<UILabel>(kept.views[i])->setText(recipe.views[i].text);
                       return;
                   }
               }},
        Change{"a_priority",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   const std::size_t k = anyOf(kept.constraints, random);
                   const float p = recipe.constraints[k].priority == 1000 ? 300 : recipe.constraints[k].priority + 1;
                   kept.constraints[k]->setPriority(p);
                   recipe.constraints[k].priority = p;
               }},
        Change{"a_constraint_out",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   const std::size_t k = anyOf(kept.constraints, random);
                   recipe.constraints[k].active = false;
                   kept.constraints[k]->setActive(false);
               }},
        Change{"a_constraint_in",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   Recipe::Constraint c{static_cast<int>(random() % recipe.views.size()), A::height, R::greaterThanOrEqual,
                                      -2, A::notAnAttribute, 1, double(random() % 80), 1000};
                   recipe.constraints.push_back(c);
                   kept.addConstraint(c);
               }},
        Change{"a_view_in",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   const Recipe::View v{true, "새 뷰", {1, 2, 3, 4}};
                   recipe.views.push_back(v);
                   kept.addView(v);
                   const Recipe::Constraint c{static_cast<int>(recipe.views.size() - 1), A::top, R::equal,
                                            static_cast<int>(random() % (recipe.views.size() - 1)), A::bottom, 1, 8,
                                            1000};
                   recipe.constraints.push_back(c);
                   kept.addConstraint(c);
               }},
        Change{"the_width",
               [](Recipe& recipe, Built& kept, std::mt19937& random) {
                   recipe.width = 200 + double(random() % 200);
                   kept.container->setFrame({0, 0, recipe.width, 480});
               }},
    },
    [](const auto& info) { return std::string(info.param.name); });

// A vertical stack of two horizontal ones, each a wrapping label beside a
// box 30 wide of a height of its own.
struct Nest {
    std::shared_ptr<UIStackView> root = std::make_shared<UIStackView>();
    std::vector<std::shared_ptr<UIStackView>> rows;
    std::vector<std::shared_ptr<UILabel>> labels;
    std::vector<std::shared_ptr<UIView>> boxes;
    std::vector<std::shared_ptr<NSLayoutConstraint>> heights;

    Nest() {
        root->setAxis(UILayoutConstraintAxis::vertical);
        root->setSpacing(4);
        for (int i = 0; i < 2; ++i) {
            auto row = std::make_shared<UIStackView>();
            row->setSpacing(8);
            row->setAlignment(UIStackView::Alignment::top);
            auto label = std::make_shared<UILabel>();
            label->setNumberOfLines(0);
            label->setText("가나다라마바사 " + std::to_string(i));
            auto box = std::make_shared<UIView>();
            heights.push_back(std::make_shared<NSLayoutConstraint>(box, A::height, R::equal, nullptr,
                                                                   A::notAnAttribute, 1, 20 + 10 * i));
            heights.back()->setActive(true);
            auto width = std::make_shared<NSLayoutConstraint>(box, A::width, R::equal, nullptr, A::notAnAttribute, 1, 30);
            width->setActive(true);
            for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{label, box}) {
                view->setTranslatesAutoresizingMaskIntoConstraints(false);
                row->addArrangedSubview(view);
            }
            row->setTranslatesAutoresizingMaskIntoConstraints(false);
            root->addArrangedSubview(row);
            rows.push_back(row);
            labels.push_back(label);
            boxes.push_back(box);
        }
    }
    // Its own size and its height at 80 points, where the labels wrap.
    std::string fits() const {
        const CGSize own = root->intrinsicContentSize();
        const CGSize narrow = root->sizeThatFits({80, 10000});
        return text({0, 0, own.width, own.height}) + " / " + text({0, 0, narrow.width, narrow.height});
    }
};

struct NestChange {
    const char* name;
    std::function<void(Nest&)> make;
};

class StackFit : public CaseTest<NestChange> {};

// A stack's fit follows what changes deep inside it: after the change it is
// what a stack built with the change fits, and not what it fitted before.
CASE_TEST(StackFit, FollowsAChangeInsideIt) {
    Nest nest;
    const std::string before = nest.fits();
    EXPECT_EQ(before, nest.fits()) << "asked again, unchanged";
    GetParam().make(nest);
    Nest fresh;
    GetParam().make(fresh);
    EXPECT_EQ(nest.fits(), fresh.fits());
    EXPECT_NE(nest.fits(), before);
}

INSTANTIATE_CASES(Changes, StackFit,
                  {
                      NestChange{"a_label_s_text",
                                 [](Nest& n) { n.labels[1]->setText("가나다라마바사아자차카타파하 가나다라마바사"); }},
                      NestChange{"an_arranged_view_hidden", [](Nest& n) { n.boxes[1]->setHidden(true); }},
                      NestChange{"a_constant", [](Nest& n) { n.heights[1]->setConstant(90); }},
                      NestChange{"an_inner_stack_s_spacing", [](Nest& n) { n.rows[0]->setSpacing(40); }},
                      NestChange{"a_view_arranged", [](Nest& n) {
                                     auto more = std::make_shared<UILabel>();
                                     more->setText("하나 더");
                                     more->setTranslatesAutoresizingMaskIntoConstraints(false);
                                     n.rows[0]->addArrangedSubview(more);
                                 }},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

// Ten thousand labels in one container, in columns of ten, are laid out:
// nothing is thrown, each label takes its text's size; once the container
// goes and others are laid out, what its solvers held is given back.
TEST(LargeLayout, TenThousandViewsAreLaidOutAndTheirMemoryGivenBack) {
    std::vector<std::shared_ptr<UILabel>> labels;
    {
        auto container = std::make_shared<UIView>(CGRect{0, 0, 4000, 4000});
        for (int i = 0; i < 10000; ++i) {
            auto label = std::make_shared<UILabel>();
            label->setText("라벨 " + std::to_string(i));
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            container->addSubview(label);
            std::make_shared<NSLayoutConstraint>(label, A::leading, R::equal, container, A::leading, 1,
                                                 4 * (i / 10 % 1000))
                ->setActive(true);
            const bool first = i % 10 == 0;
            std::make_shared<NSLayoutConstraint>(label, A::top, R::equal, first ? AnyObject(container) : labels.back(),
                                                 first ? A::top : A::bottom, 1, first ? 0 : 4)
                ->setActive(true);
            labels.push_back(label);
        }
        layoutSubviewsFromConstraints(*container);
        EXPECT_GT(constraintSolverMemory(), std::size_t{0});
        EXPECT_LT(constraintSolverMemory(), std::size_t{200} << 20);
    }
    const CGSize size = labels.back()->intrinsicContentSize();
    EXPECT_EQ(text(labels.back()->frame()), text({4 * 999, 9 * (size.height + 4), size.width, size.height}));
    labels.clear();
    for (int i = 0; i < 100; ++i) {
        auto small = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
        auto view = std::make_shared<UIView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        small->addSubview(view);
        std::make_shared<NSLayoutConstraint>(view, A::width, R::equal, small, A::width, 1, -10)->setActive(true);
        layoutSubviewsFromConstraints(*small);
    }
    EXPECT_LT(constraintSolverMemory(), std::size_t{4} << 20);
}

}  // namespace koz_kept_layout_tests
