#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIView.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

using ConstraintList = std::vector<std::shared_ptr<NSLayoutConstraint>>;

bool holds(const UIView& view, const std::shared_ptr<NSLayoutConstraint>& c) {
    const auto& list = view.constraints();
    return std::find(list.begin(), list.end(), c) != list.end();
}

// root ─┬─ a ── a1
//       └─ b
// plus a view in a tree of its own.
struct Tree : ::testing::Test {
    std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect{{0, 0}, {320, 480}});
    std::shared_ptr<UIView> a = std::make_shared<UIView>();
    std::shared_ptr<UIView> a1 = std::make_shared<UIView>();
    std::shared_ptr<UIView> b = std::make_shared<UIView>();
    std::shared_ptr<UIView> loner = std::make_shared<UIView>();

    void SetUp() override {
        root->addSubview(a);
        root->addSubview(b);
        a->addSubview(a1);
    }
    std::shared_ptr<UIView> named(const std::string& name) {
        if (name == "root") return root;
        if (name == "a") return a;
        if (name == "a1") return a1;
        if (name == "b") return b;
        if (name == "loner") return loner;
        return nullptr;
    }
};

// --- activation installs on the nearest common ancestor

struct InstallCase {
    const char* name;
    const char* first;
    const char* second;  // "" for a size against a constant
    const char* holder;  // "" when it cannot be installed
};

class InstallTest : public Tree, public WithCase<InstallCase> {};

CASE_TEST(InstallTest, ActivationAddsToCommonAncestorAndDeactivationRemoves) {
    const auto& p = GetParam();
    auto first = named(p.first);
    std::shared_ptr<NSLayoutConstraint> c;
    if (std::string(p.second).empty()) {
        c = first->widthAnchor().constraintEqualToConstant(44);
    } else {
        c = first->leadingAnchor().constraintEqualTo(named(p.second)->trailingAnchor(), 8);
    }
    c->setActive(true);
    auto holder = named(p.holder);
    if (!holder) {
        EXPECT_FALSE(c->isActive());
        for (const auto& v : {root, a, a1, b, loner}) EXPECT_TRUE(v->constraints().empty());
        return;
    }
    EXPECT_TRUE(c->isActive());
    EXPECT_EQ(c->holder(), holder);
    for (const auto& v : {root, a, a1, b, loner}) EXPECT_EQ(holds(*v, c), v == holder) << "in " << p.holder;
    c->setActive(true);  // a second activation does not add it twice
    EXPECT_EQ(holder->constraints().size(), 1u);

    c->setActive(false);
    EXPECT_FALSE(c->isActive());
    EXPECT_TRUE(holder->constraints().empty());
}

const InstallCase kInstallCases[] = {
    {"SizeOnItself", "a1", "", "a1"},
    {"Siblings", "a", "b", "root"},
    {"Cousins", "a1", "b", "root"},
    {"ChildAndParent", "a1", "a", "a"},
    {"SameView", "b", "b", "b"},
    {"NoCommonAncestor", "a1", "loner", ""},
};
INSTANTIATE_CASES(Constraints, InstallTest, kInstallCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tree, SafeAreaGuideInstallsOnItsOwnerAndReadsItsInsets) {
    root->setSafeAreaInsets(UIEdgeInsets{20, 0, 34, 0});
    auto guide = root->safeAreaLayoutGuide();
    EXPECT_EQ(guide, root->safeAreaLayoutGuide());
    EXPECT_EQ(guide->layoutFrame().origin.y, 20);
    EXPECT_EQ(guide->layoutFrame().size.height, 480 - 20 - 34);

    auto c = a1->topAnchor().constraintEqualTo(guide->topAnchor());
    NSLayoutConstraint::activate({c});
    EXPECT_TRUE(holds(*root, c));
    EXPECT_EQ(c->secondItem(), guide);
    EXPECT_EQ(c->secondAttribute(), NSLayoutAttribute::top);
}

// The usual way to clear a view passes its own list, which each removal
// changes, and a single removal may name an element of that list.
TEST_F(Tree, AViewsOwnConstraintsRemovedByItsOwnListLeaveNoneBehind) {
    std::vector<std::shared_ptr<NSLayoutConstraint>> made;
    for (CGFloat constant : {1.0, 2.0, 3.0}) {
        made.push_back(a->widthAnchor().constraintEqualTo(b->widthAnchor(), 1, constant));
        root->addConstraint(made.back());
    }
    root->removeConstraint(root->constraints().front());
    EXPECT_FALSE(made[0]->isActive());
    root->removeConstraints(root->constraints());
    EXPECT_TRUE(root->constraints().empty());
    for (const auto& c : made) EXPECT_FALSE(c->isActive());
}

TEST_F(Tree, AddConstraintMovesItAndAGoneItemLeavesItInactive) {
    auto c = a->heightAnchor().constraintEqualTo(b->heightAnchor(), 0.5, 2);
    EXPECT_EQ(c->multiplier(), 0.5);
    a->addConstraint(c);
    b->addConstraint(c);
    EXPECT_TRUE(a->constraints().empty());
    EXPECT_TRUE(holds(*b, c));
    b->removeConstraint(c);
    EXPECT_FALSE(c->isActive());

    // An item that is gone can no longer be installed; nothing crashes.
    auto gone = std::make_shared<UIView>();
    auto toGone = a->widthAnchor().constraintEqualTo(gone->widthAnchor());
    gone.reset();
    toGone->setActive(true);
    EXPECT_FALSE(toGone->isActive());
    EXPECT_EQ(toGone->secondItem(), nullptr);
}

TEST_F(Tree, HolderGoingAwayDeactivates) {
    auto c = a1->widthAnchor().constraintEqualToConstant(10);
    c->setActive(true);
    a->removeFromSuperview();
    a1->removeFromSuperview();
    a1.reset();
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(c->firstItem(), nullptr);
}

// --- priorities

struct PriorityCase {
    const char* name;
    float given;
    float expected;
};

class PriorityTest : public CaseTest<PriorityCase> {};

CASE_TEST(PriorityTest, IsKeptWithinOneToAThousand) {
    auto view = std::make_shared<UIView>();
    auto c = view->widthAnchor().constraintEqualToConstant(1);
    EXPECT_EQ(c->priority(), UILayoutPriority::required);
    c->setPriority(GetParam().given);
    EXPECT_EQ(c->priority().rawValue(), GetParam().expected);
}

const PriorityCase kPriorityCases[] = {
    {"Required", ConstraintPriority::required, 1000},  {"High", ConstraintPriority::high, 750},
    {"Medium", ConstraintPriority::medium, 500},       {"Low", ConstraintPriority::low, 250},
    {"Arbitrary", 400, 400},                           {"AboveRequired", 5000, 1000},
    {"Zero", 0, 1},                                    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1000},
};
INSTANTIATE_CASES(Constraints, PriorityTest, kPriorityCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- the builder

struct Builder : Tree {
    // The constraint on `view`'s `attribute` among those `holder` keeps.
    std::shared_ptr<NSLayoutConstraint> find(const UIView& holder, const std::shared_ptr<UIView>& view,
                                             NSLayoutAttribute attribute) {
        for (const auto& c : holder.constraints()) {
            if (c->firstItem() == view && c->firstAttribute() == attribute) return c;
        }
        return nullptr;
    }
};

TEST_F(Builder, MakePinsEdgesWithInsetsAndSizesOnTheViewItself) {
    makeConstraints(a1, [](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(UIEdgeInsets{1, 2, 3, 4});
        make.height.equalTo(44);
    });
    EXPECT_FALSE(a1->translatesAutoresizingMaskIntoConstraints());
    ASSERT_EQ(a->constraints().size(), 4u);
    const std::pair<NSLayoutAttribute, CGFloat> expected[] = {
        {NSLayoutAttribute::top, 1}, {NSLayoutAttribute::left, 2},
        {NSLayoutAttribute::bottom, -3}, {NSLayoutAttribute::right, -4}};
    for (auto [attribute, constant] : expected) {
        auto c = find(*a, a1, attribute);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->secondItem(), a);
        EXPECT_EQ(c->secondAttribute(), attribute);
        EXPECT_EQ(c->constant(), constant);
    }
    auto height = find(*a1, a1, NSLayoutAttribute::height);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->secondItem(), nullptr);
    EXPECT_EQ(height->constant(), 44);
}

TEST_F(Builder, RelatesToAnotherViewsAnchorOrToTheSuperviewForANumber) {
    makeConstraints(b, [&](ConstraintMaker& make) {
        make.top.equalTo(a->bottomAnchor()).offset(8);
        make.left.greaterThanOrEqualTo(12);
        make.size.equalTo(CGSize{30, 40});
    });
    auto top = find(*root, b, NSLayoutAttribute::top);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->secondItem(), a);
    EXPECT_EQ(top->secondAttribute(), NSLayoutAttribute::bottom);
    EXPECT_EQ(top->constant(), 8);
    auto left = find(*root, b, NSLayoutAttribute::left);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->relation(), NSLayoutRelation::greaterThanOrEqual);
    EXPECT_EQ(left->secondItem(), root);
    EXPECT_EQ(left->constant(), 12);
    EXPECT_EQ(find(*b, b, NSLayoutAttribute::width)->constant(), 30);
    EXPECT_EQ(find(*b, b, NSLayoutAttribute::height)->constant(), 40);
}

TEST_F(Builder, LinesWithoutATargetMakeNothing) {
    makeConstraints(loner, [](ConstraintMaker& make) {
        make.edges.equalToSuperview();
        make.top.equalTo(5);
        make.width.equalTo(10);
    });
    ASSERT_EQ(loner->builderConstraints().size(), 1u);
    ASSERT_EQ(loner->constraints().size(), 1u);
    EXPECT_EQ(loner->constraints()[0]->firstAttribute(), NSLayoutAttribute::width);
}

TEST_F(Builder, UpdateChangesConstantsOfMatchesAndNeverAdds) {
    makeConstraints(a1, [](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(0).priority(ConstraintPriority::high);
        make.height.equalTo(40).priority(ConstraintPriority::medium);
    });
    updateConstraints(a1, [](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(UIEdgeInsets{14, 16, 14, 16}).priority(ConstraintPriority::high);
        make.height.equalTo(60).priority(ConstraintPriority::medium);
        make.width.equalTo(99);                                 // never made: not added
        make.centerX.equalToSuperview();                        // never made: not added
    });
    EXPECT_EQ(a->constraints().size(), 4u);
    EXPECT_EQ(a1->constraints().size(), 1u);
    EXPECT_EQ(a1->builderConstraints().size(), 2u);
    EXPECT_EQ(find(*a, a1, NSLayoutAttribute::top)->constant(), 14);
    EXPECT_EQ(find(*a, a1, NSLayoutAttribute::right)->constant(), -16);
    EXPECT_EQ(find(*a1, a1, NSLayoutAttribute::height)->constant(), 60);
    EXPECT_EQ(find(*a1, a1, NSLayoutAttribute::height)->priority().rawValue(), 500);

    // Another priority is another constraint: it matches nothing.
    updateConstraints(a1, [](ConstraintMaker& make) { make.height.equalTo(70); });
    EXPECT_EQ(find(*a1, a1, NSLayoutAttribute::height)->constant(), 60);
    EXPECT_EQ(a1->constraints().size(), 1u);
}

TEST_F(Builder, RemakeReplacesOnlyTheBuildersConstraints) {
    auto manual = a1->widthAnchor().constraintEqualToConstant(5);
    manual->setActive(true);
    makeConstraints(a1, [](ConstraintMaker& make) {
        make.edges.equalToSuperview();
        make.height.equalTo(44);
    });
    auto oldTop = find(*a, a1, NSLayoutAttribute::top);
    remakeConstraints(a1, [&](ConstraintMaker& make) { make.top.equalTo(b->bottomAnchor()).offset(3); });

    EXPECT_FALSE(oldTop->isActive());
    EXPECT_TRUE(a->constraints().empty());
    EXPECT_EQ(find(*a1, a1, NSLayoutAttribute::height), nullptr);
    EXPECT_TRUE(manual->isActive());
    ASSERT_EQ(a1->builderConstraints().size(), 1u);
    auto top = find(*root, a1, NSLayoutAttribute::top);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->constant(), 3);
}

TEST_F(Builder, KeptHandleUpdatesItsConstantAndActivation) {
    std::shared_ptr<Constraint> centerY;
    std::shared_ptr<Constraint> edges;
    makeConstraints(a1, [&](ConstraintMaker& make) {
        centerY = make.centerY.equalToSuperview().constraint();
        edges = make.left.right().equalToSuperview().inset(10).constraint();
    });
    ASSERT_EQ(centerY->layoutConstraints().size(), 1u);
    auto c = centerY->layoutConstraints()[0];
    EXPECT_EQ(c->constant(), 0);
    centerY->updateOffset(-1);
    EXPECT_EQ(c->constant(), -1);
    EXPECT_EQ(a->constraints().size(), 3u);

    edges->updateInset(20);
    EXPECT_EQ(find(*a, a1, NSLayoutAttribute::left)->constant(), 20);
    EXPECT_EQ(find(*a, a1, NSLayoutAttribute::right)->constant(), -20);

    centerY->deactivate();
    EXPECT_FALSE(centerY->isActive());
    EXPECT_EQ(a->constraints().size(), 2u);
    centerY->activate();
    EXPECT_TRUE(centerY->isActive());
    EXPECT_EQ(c->constant(), -1);

    centerY->updatePriority(ConstraintPriority::low);
    EXPECT_EQ(c->priority().rawValue(), 250);
}

}  // namespace

// A subview related to an ancestor's anchor keeps its builder lines; were the
// lines to own their targets, the ancestor → subview → line → ancestor ring
// would never be freed.
TEST(BuilderOwnership, LinesDoNotKeepTheirTargetsAlive) {
    std::weak_ptr<UIView> goneRoot;
    std::weak_ptr<UIView> goneLeaf;
    {
        auto root = std::make_shared<UIView>(CGRect{{0, 0}, {320, 480}});
        auto middle = std::make_shared<UIView>();
        auto leaf = std::make_shared<UIView>();
        root->addSubview(middle);
        middle->addSubview(leaf);
        makeConstraints(leaf, [&](ConstraintMaker& make) {
            make.top.equalTo(root->topAnchor()).offset(4);
            make.left.equalTo(root);
        });
        ASSERT_EQ(leaf->builderConstraints().size(), 2u);
        ASSERT_EQ(root->constraints().size(), 2u);
        goneRoot = root;
        goneLeaf = leaf;
    }
    EXPECT_TRUE(goneRoot.expired());
    EXPECT_TRUE(goneLeaf.expired());
}
