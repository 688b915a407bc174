#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/internal/KeptSolvers.h"
#include "platform/ui/text/TextMetrics.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UIImageView.h"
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
#include <tuple>
#include <utility>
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
// box 30 wide of a height of its own, over an image; beside the first row's
// views, a view it does not arrange, which its box keeps clear of.
struct Nest {
    std::shared_ptr<UIStackView> root = std::make_shared<UIStackView>();
    std::vector<std::shared_ptr<UIStackView>> rows;
    std::vector<std::shared_ptr<UILabel>> labels;
    std::vector<std::shared_ptr<UIView>> boxes;
    std::vector<std::shared_ptr<NSLayoutConstraint>> heights, widths;
    std::shared_ptr<UIImageView> image = std::make_shared<UIImageView>();
    // Not arranged: it stands at its frame while it translates its mask.
    std::shared_ptr<UIView> aside = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    // Not a stack: a note inside it at 6 and 4 points from its edges.
    std::shared_ptr<UIView> card = std::make_shared<UIView>();
    std::shared_ptr<UILabel> note = std::make_shared<UILabel>();
    // What a change adds.
    std::vector<std::shared_ptr<UIView>> added;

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
            widths.push_back(std::make_shared<NSLayoutConstraint>(box, A::width, R::equal, nullptr,
                                                                  A::notAnAttribute, 1, 30));
            widths.back()->setActive(true);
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
        note->setText("메모");
        note->setTranslatesAutoresizingMaskIntoConstraints(false);
        card->addSubview(note);
        for (const auto& [inner, outer, constant] : {std::tuple{A::leading, A::leading, 6.0},
                                                     std::tuple{A::top, A::top, 4.0},
                                                     std::tuple{A::trailing, A::trailing, -6.0},
                                                     std::tuple{A::bottom, A::bottom, -4.0}})
            std::make_shared<NSLayoutConstraint>(note, inner, R::equal, card, outer, 1, constant)->setActive(true);
        card->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addArrangedSubview(card);
        image->setImage(std::make_shared<UIImage>("nest", CGSize{40, 12}));
        image->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addArrangedSubview(image);
        rows[0]->addSubview(aside);
        std::make_shared<NSLayoutConstraint>(aside, A::width, R::equal, nullptr, A::notAnAttribute, 1, 300)
            ->setActive(true);
        std::make_shared<NSLayoutConstraint>(aside, A::leading, R::equal, rows[0], A::leading, 1, 0)->setActive(true);
        std::make_shared<NSLayoutConstraint>(boxes[0], A::leading, R::greaterThanOrEqual, aside, A::trailing, 1, 0)
            ->setActive(true);
    }
    std::vector<std::shared_ptr<UIView>> views() const {
        std::vector<std::shared_ptr<UIView>> all{root, image, aside, card, note};
        all.insert(all.end(), rows.begin(), rows.end());
        all.insert(all.end(), labels.begin(), labels.end());
        all.insert(all.end(), boxes.begin(), boxes.end());
        all.insert(all.end(), added.begin(), added.end());
        return all;
    }
    // Its own size and the sizes it fits at 80 points (where the labels give
    // way and wrap) and at 260 (where they stretch); laid out at each, every
    // frame, at its own size last. Those sizes are asked again before it
    // ends, so the next reading finds what was kept of them.
    std::string reading() const {
        const std::vector<CGSize> sizes = fits();
        std::string out;
        for (const CGSize& size : {sizes[1], sizes[2], sizes[0]}) {
            root->setFrame({0, 0, size.width, size.height});
            root->setNeedsLayout();
            for (const auto& row : rows) row->setNeedsLayout();
            root->layoutIfNeeded();
            out += "\n" + text({0, 0, size.width, size.height}) + ":";
            for (const auto& view : views()) out += " " + text(view->frame());
        }
        fits();
        return out;
    }
    std::vector<CGSize> fits() const {
        return {root->intrinsicContentSize(), root->sizeThatFits({80, 10000}), root->sizeThatFits({260, 10000})};
    }
    // Every view where the other's stands, so both solve from one place.
    void takeFrames(const Nest& other) const {
        const auto mine = views(), theirs = other.views();
        for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) mine[i]->setFrame(theirs[i]->frame());
    }
};

struct NestChange {
    const char* name;
    std::function<void(Nest&)> make;
    // What both stacks have before the first reading.
    std::function<void(Nest&)> prepare = nullptr;
};

class StackFit : public CaseTest<NestChange> {};

// A stack's fit follows what changes deep inside it, after the stack was
// fitted and laid out: after the change its fit and frames are what a stack
// built with the change gives from the same frames, and not what it gave
// before.
CASE_TEST(StackFit, FollowsAChangeInsideIt) {
    const NestChange& change = GetParam();
    Nest nest;
    if (change.prepare) change.prepare(nest);
    // A wrapping text is as wide as its frame lets it: the first reading
    // starts where no view has a frame yet.
    nest.reading();
    const std::string before = nest.reading();
    EXPECT_EQ(before, nest.reading()) << "asked again, unchanged";
    change.make(nest);
    Nest fresh;
    if (change.prepare) change.prepare(fresh);
    change.make(fresh);
    fresh.takeFrames(nest);
    const std::string after = nest.reading();
    EXPECT_EQ(after, fresh.reading());
    EXPECT_NE(after, before);
}

using H = UILayoutConstraintAxis;

// The second row a column, its label wrapping at the width the root gives it.
void inAColumn(Nest& n) {
    n.rows[1]->setAxis(H::vertical);
    n.labels[1]->setText("ab abcdefg ab abcdefg ab abcdefg ab abcdefg");
}

// A second label in the second row, to give way or stretch beside the first.
void withASecondLabel(Nest& n) {
    auto second = std::make_shared<UILabel>();
    second->setText("끝까지");
    second->setTranslatesAutoresizingMaskIntoConstraints(false);
    n.rows[1]->addArrangedSubview(second);
    n.added.push_back(second);
}

// The second box's size also wanted, weaker than its own: 50 × 60.
void withWeakerSizes(Nest& n) {
    for (const auto& [attribute, constant] : {std::pair{A::width, 50.0}, std::pair{A::height, 60.0}}) {
        auto weaker = std::make_shared<NSLayoutConstraint>(n.boxes[1], attribute, R::equal, nullptr,
                                                           A::notAnAttribute, 1, constant);
        weaker->setPriority(500);
        weaker->setActive(true);
    }
}

INSTANTIATE_CASES(
    Changes, StackFit,
    {
        NestChange{"a_label_s_text", [](Nest& n) { n.labels[1]->setText("가나다라마바사아자차카타파하 가나다라마바사"); }},
        NestChange{"a_label_s_font", [](Nest& n) { n.labels[0]->setFont(UIFont::systemFont(24)); }},
        NestChange{"a_label_s_line_limit", [](Nest& n) { n.labels[1]->setNumberOfLines(1); }, inAColumn},
        NestChange{"a_label_s_line_breaking",
                   [](Nest& n) { n.labels[1]->setLineBreakMode(NSLineBreakMode::byCharWrapping); }, inAColumn},
        NestChange{"an_image", [](Nest& n) { n.image->setImage(std::make_shared<UIImage>("wider", CGSize{90, 30})); }},
        NestChange{"an_arranged_view_hidden", [](Nest& n) { n.boxes[1]->setHidden(true); }},
        NestChange{"a_view_arranged",
                   [](Nest& n) {
                       auto more = std::make_shared<UILabel>();
                       more->setText("하나 더");
                       more->setTranslatesAutoresizingMaskIntoConstraints(false);
                       n.rows[0]->addArrangedSubview(more);
                       n.added.push_back(more);
                   }},
        NestChange{"an_arranged_view_let_go", [](Nest& n) { n.rows[1]->removeArrangedSubview(n.boxes[1]); }},
        NestChange{"an_arranged_view_removed", [](Nest& n) { n.boxes[1]->removeFromSuperview(); }},
        NestChange{"a_subview_removed", [](Nest& n) { n.note->removeFromSuperview(); }},
        NestChange{"a_subview_put_back", [](Nest& n) { n.card->addSubview(n.note); },
                   [](Nest& n) { n.note->removeFromSuperview(); }},
        NestChange{"a_constant", [](Nest& n) { n.heights[1]->setConstant(90); }},
        NestChange{"a_priority", [](Nest& n) { n.heights[1]->setPriority(400); }, withWeakerSizes},
        NestChange{"a_constraint_activated",
                   [](Nest& n) {
                       std::make_shared<NSLayoutConstraint>(n.labels[1], A::width, R::greaterThanOrEqual, nullptr,
                                                            A::notAnAttribute, 1, 200)
                           ->setActive(true);
                   }},
        NestChange{"a_constraint_deactivated", [](Nest& n) { n.widths[1]->setActive(false); }, withWeakerSizes},
        NestChange{"a_constraint_removed", [](Nest& n) { n.boxes[1]->removeConstraint(n.widths[1]); },
                   withWeakerSizes},
        NestChange{"an_inner_stack_s_spacing", [](Nest& n) { n.rows[0]->setSpacing(40); }},
        NestChange{"an_inner_stack_s_axis", [](Nest& n) { n.rows[1]->setAxis(H::vertical); }},
        NestChange{"an_inner_stack_s_distribution",
                   [](Nest& n) { n.rows[1]->setDistribution(UIStackView::Distribution::fillEqually); }},
        NestChange{"an_inner_stack_s_alignment",
                   [](Nest& n) { n.rows[1]->setAlignment(UIStackView::Alignment::center); }},
        NestChange{"an_inner_stack_s_margins_kept_clear",
                   [](Nest& n) { n.rows[1]->setLayoutMarginsRelativeArrangement(true); }},
        NestChange{"an_inner_stack_s_margins", [](Nest& n) { n.rows[1]->setLayoutMargins({20, 2, 6, 12}); },
                   [](Nest& n) { n.rows[1]->setLayoutMarginsRelativeArrangement(true); }},
        NestChange{"a_compression_resistance",
                   [](Nest& n) { n.labels[1]->setContentCompressionResistancePriority(900, H::horizontal); },
                   withASecondLabel},
        NestChange{"a_hugging", [](Nest& n) { n.labels[1]->setContentHuggingPriority(900, H::horizontal); },
                   withASecondLabel},
        // A height that gives way at or below the fitting priority takes no
        // part in a fit.
        NestChange{"a_compression_resistance_a_fit_reads",
                   [](Nest& n) { n.labels[0]->setContentCompressionResistancePriority(40, H::vertical); },
                   [](Nest& n) { n.labels[0]->setContentHuggingPriority(40, H::vertical); }},
        NestChange{"a_frame_a_constraint_reads", [](Nest& n) { n.aside->setFrame({0, 0, 200, 10}); }},
        NestChange{"a_mask_no_longer_translated",
                   [](Nest& n) { n.aside->setTranslatesAutoresizingMaskIntoConstraints(false); }},
    },
    [](const auto& info) { return std::string(info.param.name); });

// A stack laid out at its own size answers its fit again, and lays out
// every stack in it again, with no fit made, until something in it changes:
// then only the fits above the change are made again.
TEST(StackFitKept, IsMadeAgainOnlyAboveAChange) {
    const auto fitsMadeLayingOut = [](const Nest& nest) {
        const std::size_t before = LayoutPass::fitsMade();
        const CGSize size = nest.root->intrinsicContentSize();
        nest.root->setFrame({0, 0, size.width, size.height});
        nest.root->setNeedsLayout();
        for (const auto& row : nest.rows) row->setNeedsLayout();
        nest.root->layoutIfNeeded();
        nest.root->sizeThatFits({size.width, 10000});
        return LayoutPass::fitsMade() - before;
    };
    Nest nest;
    const std::size_t everyFit = fitsMadeLayingOut(nest);
    EXPECT_GT(everyFit, 0u);
    // The first layout gave the wrapping labels the frames their width reads.
    fitsMadeLayingOut(nest);
    EXPECT_EQ(fitsMadeLayingOut(nest), 0u) << "nothing changed";
    nest.heights[1]->setConstant(45);
    const std::size_t aboveTheChange = fitsMadeLayingOut(nest);
    EXPECT_GT(aboveTheChange, 0u);
    EXPECT_LT(aboveTheChange, everyFit) << "the first row's fits are kept";
}

// A label of the application's own kind, whose width a member widens
// without telling anyone, as a subclass may.
class WidenedLabel : public UILabel {
public:
    CGFloat widening = 0;
    CGSize intrinsicContentSize() const override {
        CGSize size = UILabel::intrinsicContentSize();
        size.width += widening;
        return size;
    }
};

struct AfreshCase {
    const char* name;
    // Makes a stack holding one label and returns what widens or lowers it
    // by 40 points without moving any view's revision.
    std::function<std::function<void()>(const std::shared_ptr<UIStackView>&)> make;
};

class StackFitAfresh : public CaseTest<AfreshCase> {};

// A stack whose fit reads what no revision follows (a view of another
// kind, a safe area) fits afresh at every layout.
CASE_TEST(StackFitAfresh, FollowsWhatNoRevisionFollows) {
    auto holder = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    auto stack = std::make_shared<UIStackView>();
    holder->addSubview(stack);
    const auto change = GetParam().make(stack);
    const CGSize before = stack->intrinsicContentSize();
    stack->setFrame({0, 0, before.width, before.height});
    stack->layoutIfNeeded();
    ASSERT_EQ(stack->intrinsicContentSize(), before);
    change();
    const CGSize after = stack->intrinsicContentSize();
    EXPECT_EQ(after.width + after.height, before.width + before.height + 40);
}

INSTANTIATE_CASES(
    Kinds, StackFitAfresh,
    {
        AfreshCase{"a_view_of_another_kind",
                   [](const std::shared_ptr<UIStackView>& stack) -> std::function<void()> {
                       auto label = std::make_shared<WidenedLabel>();
                       label->setText("가나다");
                       stack->addArrangedSubview(label);
                       return [label] { label->widening = 40; };
                   }},
        AfreshCase{"a_safe_area",
                   [](const std::shared_ptr<UIStackView>& stack) -> std::function<void()> {
                       auto label = std::make_shared<UILabel>();
                       label->setText("가나다");
                       stack->addArrangedSubview(label);
                       std::make_shared<NSLayoutConstraint>(label, A::top, R::greaterThanOrEqual,
                                                            stack->safeAreaLayoutGuide(), A::top, 1, 0)
                           ->setActive(true);
                       auto holder = stack->superview();
                       holder->setSafeAreaInsets(UIEdgeInsets{20, 0, 0, 0});
                       return [holder] { holder->setSafeAreaInsets(UIEdgeInsets{60, 0, 0, 0}); };
                   }},
    },
    [](const auto& info) { return std::string(info.param.name); });

// A stack of the application's own kinds keeps its fit across layouts as
// one of the platform's does, while what it read of them stands: a stack
// laid out again makes no fit, and one whose label widened in silence
// (no revision moved) fits again and shows it, the stack above it too.
TEST(StackFitKept, ForTheApplicationsOwnKindsWhileWhatTheyGaveStands) {
    class Box : public UIView {};
    auto outer = std::make_shared<UIStackView>();
    auto inner = std::make_shared<UIStackView>();
    inner->setTranslatesAutoresizingMaskIntoConstraints(false);
    outer->addArrangedSubview(inner);
    auto label = std::make_shared<WidenedLabel>();
    label->setText("가나다");
    inner->addArrangedSubview(label);
    auto box = std::make_shared<Box>();
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    std::make_shared<NSLayoutConstraint>(box, A::width, R::equal, nullptr, A::notAnAttribute, 1, 30)->setActive(true);
    std::make_shared<NSLayoutConstraint>(box, A::height, R::equal, nullptr, A::notAnAttribute, 1, 20)->setActive(true);
    inner->addArrangedSubview(box);
    const auto layOut = [&] {
        const std::size_t before = LayoutPass::fitsMade();
        const CGSize size = outer->intrinsicContentSize();
        outer->setFrame({0, 0, size.width, size.height});
        outer->setNeedsLayout();
        inner->setNeedsLayout();
        outer->layoutIfNeeded();
        return LayoutPass::fitsMade() - before;
    };
    EXPECT_GT(layOut(), 0u);
    layOut();
    EXPECT_EQ(layOut(), 0u) << "nothing changed";
    const CGFloat wide = outer->frame().size.width;
    label->widening = 40;
    EXPECT_GT(layOut(), 0u);
    EXPECT_EQ(outer->frame().size.width, wide + 40);
    EXPECT_EQ(inner->frame().size.width, wide + 40);
    // The layout after it gave the views their new frames, which the fits read.
    layOut();
    EXPECT_EQ(layOut(), 0u) << "what it reads stands again";
}

// Every character 25 points wide: another metric than the default.
struct WideMetric : TextMetrics {
    CGFloat advance(char32_t, const UIFont&) const override { return 25; }
};

// Installs a metric for the test's span, the default back after it.
struct InstalledMetric {
    explicit InstalledMetric(std::shared_ptr<TextMetrics> metric) { TextMetrics::install(std::move(metric)); }
    ~InstalledMetric() { TextMetrics::install(nullptr); }
    InstalledMetric(const InstalledMetric&) = delete;
    InstalledMetric& operator=(const InstalledMetric&) = delete;
};

struct MetricCase {
    const char* name;
    // Makes the view, and reads what a layout keeps of it (laid out at its
    // own size first, so what it fitted is kept across passes).
    std::shared_ptr<UIView> (*make)();
    CGSize (*read)(UIView&);
};

std::shared_ptr<UILabel> metricLabel(const char* text, int lines = 1) {
    auto label = std::make_shared<UILabel>();
    label->setText(text);
    label->setNumberOfLines(lines);
    return label;
}

std::shared_ptr<UIView> labelsInAStack() {
    auto stack = std::make_shared<UIStackView>();
    stack->setSpacing(4);
    stack->addArrangedSubview(metricLabel("가나다"));
    stack->addArrangedSubview(metricLabel("tiny"));
    return stack;
}

CGSize fitAndLayOut(UIView& view) {
    const CGSize fit = view.intrinsicContentSize();
    view.setFrame({0, 0, fit.width, fit.height});
    view.setNeedsLayout();
    for (const auto& sub : view.subviews()) sub->setNeedsLayout();
    view.layoutIfNeeded();
    return fit;
}

class MeasuredUnderAnotherMetric : public CaseTest<MetricCase> {};

// A measurement kept across layouts is keyed by the text metric it was made
// with: after another metric is installed, and after the default is put
// back, a kept label or stack reads what one made afresh reads.
CASE_TEST(MeasuredUnderAnotherMetric, ReadsAsAFreshOne) {
    const auto& c = GetParam();
    const auto kept = c.make();
    const CGSize before = c.read(*kept);
    c.read(*kept);
    {
        const InstalledMetric wide(std::make_shared<WideMetric>());
        const CGSize fresh = c.read(*c.make());
        ASSERT_NE(fresh, before) << "the metric changes what is measured";
        EXPECT_EQ(c.read(*kept), fresh) << "under the wide metric";
    }
    EXPECT_EQ(c.read(*kept), c.read(*c.make())) << "the default back";
    EXPECT_EQ(c.read(*kept), before);
}

INSTANTIATE_CASES(
    Kept, MeasuredUnderAnotherMetric,
    {
        MetricCase{"a_labels_size", [] -> std::shared_ptr<UIView> { return metricLabel("라벨 1"); },
                   [](UIView& v) { return v.intrinsicContentSize(); }},
        MetricCase{"a_wrapping_labels_height_at_a_width",
                   [] -> std::shared_ptr<UIView> { return metricLabel("가나다 라마바 사아자 차카타 파하", 0); },
                   [](UIView& v) { return v.sizeThatFits({120, 10000}); }},
        MetricCase{"a_stacks_fit", labelsInAStack, fitAndLayOut},
        MetricCase{"stacks_nested",
                   [] -> std::shared_ptr<UIView> {
                       auto outer = std::make_shared<UIStackView>();
                       outer->setAxis(UILayoutConstraintAxis::vertical);
                       auto inner = labelsInAStack();
                       inner->setTranslatesAutoresizingMaskIntoConstraints(false);
                       outer->addArrangedSubview(inner);
                       outer->addArrangedSubview(metricLabel("아래"));
                       return outer;
                   },
                   fitAndLayOut},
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
        // Its equalities determine it, so it is solved by propagation in the
        // shared scratch solver, which gives back at once what passes 4 MB:
        // what stays held is bounded, whatever ran before.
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
