/*
 * Checks UIView and CALayer through small trees built inside each test: subview ownership and
 * order, coordinate conversion, hit testing, layout, the first responder and animations. Views are
 * held by shared_ptr and compared as pointers, so a lookup has to give back the same object, not
 * an equal one. Small subclasses override hooks to log or count the calls that reach them. The
 * animation tests share static records in UIView and the main run loop, so they use a fixture that
 * resets the records and holds a manual clock, and they move time on with advance().
 */
#include "platform/ui/views/UIView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/drawing/CALayer.h"
#include "tests/support/TestSupport.h"

#include "tests/platform/ui/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// A root that says it is a window, and records window hooks of its tree.
struct TestWindow : UIView {
    using UIView::UIView;
    // Descendants are expected to get this very object from window(), so the override is what
    // turns a plain UIView into the top of a windowed tree.
    bool isWindow() const override { return true; }
};

// Both hooks use the log without a null check, so it must be set before the view is added to
// anything. The views of a test share one log, which makes the order of calls between them
// visible.
struct HookView : UIView {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The superview is read inside the hook, so the entry also shows that the link had already
    // changed when the hook ran.
    void didMoveToSuperview() override { log->push_back(name + ":superview=" + (superview() ? "yes" : "no")); }
    void didMoveToWindow() override { log->push_back(name + ":window=" + (window() ? "yes" : "no")); }
};

std::shared_ptr<UIView> tagged(std::int64_t tag) {
    auto v = std::make_shared<UIView>();
    v->setTag(tag);
    return v;
}

TEST(UIViewTree, ViewWithTagSearchesSelfThenDepthFirstInOrder) {
    // root(0) ─ a(1) ─ a1(7)
    //         └ b(7)          a1 is found before b: depth first.
    auto root = tagged(0);
    auto a = tagged(1), a1 = tagged(7), b = tagged(7);
    root->addSubview(a);
    root->addSubview(b);
    // a1 joins the tree last and is still found before b, so the result follows the tree's order
    // and not the order of the calls.
    a->addSubview(a1);
    EXPECT_EQ(root->viewWithTag(7), a1);
    EXPECT_EQ(root->viewWithTag(0), root);
    EXPECT_EQ(root->viewWithTag(42), nullptr);

    root->sendSubviewToBack(b);  // b is now before a
    // The search now meets b at index 0 and stops there, before it goes down into a.
    EXPECT_EQ(root->viewWithTag(7), b);
}

TEST(UIViewTree, OrderingMovesAndRefusesCycles) {
    auto root = std::make_shared<UIView>();
    auto a = tagged(1), b = tagged(2), c = tagged(3);
    root->addSubview(a);
    root->addSubview(b);
    // Index 0 is the back: the order "12" becomes "312".
    root->insertSubview(c, 0);
    // Reads the subviews afresh on each call, from back to front. One-digit tags keep the joined
    // string unambiguous.
    auto tags = [&] {
        std::string s;
        for (auto& v : root->subviews()) s += std::to_string(v->tag());
        return s;
    };
    EXPECT_EQ(tags(), "312");
    root->bringSubviewToFront(c);
    EXPECT_EQ(tags(), "123");
    // c is already a subview, so this moves it and must not list it twice.
    root->insertSubview(c, 99);  // past the end appends
    EXPECT_EQ(tags(), "123");
    // With true, a goes directly in front of b: "123" becomes "213".
    root->insertSubview(a, b, true);
    EXPECT_EQ(tags(), "213");

    // Were this accepted, root and a would be each other's superview, and a walk up the tree would
    // have no end.
    a->addSubview(root);  // a cycle: ignored
    EXPECT_EQ(root->superview(), nullptr);
    a->addSubview(a);
    EXPECT_TRUE(a->subviews().empty());

    b->addSubview(c);  // moving takes it out of its old superview
    // Besides c being gone, this shows that a kept its place in root through the two refused
    // calls.
    EXPECT_EQ(tags(), "21");
    EXPECT_EQ(c->superview(), b);
    c->removeFromSuperview();
    EXPECT_EQ(c->superview(), nullptr);
    EXPECT_TRUE(b->subviews().empty());
}

TEST(UIViewTree, WindowHooksReachTheWholeSubtree) {
    std::vector<std::string> log;
    auto window = std::make_shared<TestWindow>(CGRect{0, 0, 320, 480});
    auto parent = std::make_shared<HookView>();
    auto child = std::make_shared<HookView>();
    // Set before the first addSubview, which already runs a hook.
    parent->log = child->log = &log;
    parent->name = "parent";
    child->name = "child";
    parent->addSubview(child);
    // The parent is in no window yet, so the child hears of its superview alone.
    EXPECT_EQ(log, (std::vector<std::string>{"child:superview=yes"}));
    log.clear();

    window->addSubview(parent);
    // The added view hears of its superview first, then the window hook goes from the top down.
    // The child's own superview did not change, so it logs no superview entry.
    EXPECT_EQ(log, (std::vector<std::string>{"parent:superview=yes", "parent:window=yes", "child:window=yes"}));
    EXPECT_EQ(child->window(), window);
    log.clear();

    parent->removeFromSuperview();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:superview=no", "parent:window=no", "child:window=no"}));
}

TEST(UIViewTree, TintIsInheritedUntilAViewSetsItsOwn) {
    auto root = std::make_shared<UIView>();
    auto child = std::make_shared<UIView>();
    root->addSubview(child);
    // Neither view has a tint here, so the default comes through.
    EXPECT_EQ(child->tintColor(), UIColor::systemBlue());
    root->setTintColor(UIColor::red());
    EXPECT_EQ(child->tintColor(), UIColor::red());
    child->setTintColor(UIColor::black());
    EXPECT_EQ(child->tintColor(), UIColor::black());
    // Clearing the child's own tint would bring back root's red; once it is also detached there is
    // nobody to inherit from, so the default is expected rather than black or red.
    child->setTintColor(std::nullopt);
    child->removeFromSuperview();
    EXPECT_EQ(child->tintColor(), UIColor::systemBlue());
}

// A view that builds its tree in its constructor, as a cell builds its
// content, and notes what the tree said while it was being made.
struct BuiltInItsConstructor : UIView {
    // No shared_ptr owns the object until make_shared has finished constructing it, so the links
    // made here can't depend on one. The tint lookup has to climb from label through content to
    // this view to find red.
    BuiltInItsConstructor() {
        setTintColor(UIColor::red());
        addSubview(content);
        content->addSubview(label);
        insideWhileMade = label->isDescendant(*this);
        tintWhileMade = label->tintColor();
    }
    // Member initializers run before the constructor's body, so both views exist by the time the
    // body adds them.
    std::shared_ptr<UIView> content = std::make_shared<UIView>();
    std::shared_ptr<UIView> label = std::make_shared<UIView>();
    bool insideWhileMade = false;
    // Starts as black so that red can come only from the lookup in the constructor.
    UIColor tintWhileMade = UIColor::black();
};

TEST(UIViewTree, ATreeBuiltInAConstructorIsWholeOnceOwned) {
    auto built = std::make_shared<BuiltInItsConstructor>();
    EXPECT_TRUE(built->insideWhileMade);
    EXPECT_EQ(built->tintWhileMade, UIColor::red());
    EXPECT_EQ(built->subviews(), (std::vector<std::shared_ptr<UIView>>{built->content}));
    // An owner exists now, so superview() can hand out a shared_ptr for a link that was made
    // before there was one.
    EXPECT_EQ(built->content->superview(), built);
    EXPECT_EQ(built->label->superview(), built->content);

    auto window = std::make_shared<TestWindow>(CGRect{0, 0, 320, 480});
    window->addSubview(built);
    EXPECT_EQ(built->label->window(), window);
    built->label->removeFromSuperview();
    EXPECT_TRUE(built->content->subviews().empty());

    // A subview that outlives the view that built it keeps no link to it.
    const auto content = std::make_shared<BuiltInItsConstructor>()->content;
    // The temporary parent died at the end of the statement above, once content had been copied
    // out of it.
    EXPECT_EQ(content->superview(), nullptr);
    EXPECT_EQ(content->tintColor(), UIColor::systemBlue());
}

TEST(UIViewTree, AViewNoSharedPtrOwnsHoldsItsSubviewsUntilItGoes) {
    auto child = std::make_shared<UIView>();
    {
        // An automatic object: the closing brace destroys it while child lives on.
        UIView parent(CGRect{0, 0, 100, 100});
        parent.setTintColor(UIColor::red());
        parent.addSubview(child);
        EXPECT_EQ(parent.subviews(), (std::vector<std::shared_ptr<UIView>>{child}));
        // Takes the ancestor by reference, so it needs no owner, unlike superview() below.
        EXPECT_TRUE(child->isDescendant(parent));
        EXPECT_EQ(child->tintColor(), UIColor::red());
        // No shared_ptr to hand out.
        EXPECT_EQ(child->superview(), nullptr);
    }
    EXPECT_EQ(child->tintColor(), UIColor::systemBlue());
    // The dead parent must leave nothing behind that keeps the child from joining another tree.
    auto owner = std::make_shared<UIView>();
    owner->addSubview(child);
    EXPECT_EQ(child->superview(), owner);
}

// Compares with a tolerance because the sine and cosine of a rounded π/2 are not exactly 1 and 0.
void expectNear(CGPoint actual, CGPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(UIViewGeometry, ConversionHonoursTransformsAndBoundsOrigins) {
    auto root = std::make_shared<UIView>(CGRect{0, 0, 400, 400});
    // A 100×50 view centred at (200, 100), rotated a quarter turn clockwise.
    auto rotated = std::make_shared<UIView>(CGRect{150, 75, 100, 50});
    // The frame was given while the transform was still the identity, so the centre is (150 + 50,
    // 75 + 25), and the view turns about that point.
    rotated->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 2));
    root->addSubview(rotated);
    // Its frame is the rotated box: 50 wide, 100 tall around the same centre.
    const CGRect f = rotated->frame();
    // From the centre (200, 100), half of 50 to the left and half of 100 up: (175, 50).
    EXPECT_NEAR(f.origin.x, 175, 1e-9);
    EXPECT_NEAR(f.origin.y, 50, 1e-9);
    EXPECT_NEAR(f.size.width, 50, 1e-9);
    EXPECT_NEAR(f.size.height, 100, 1e-9);

    // Its local top-left (0, 0) is 50 left and 25 up of the centre; rotated
    // by 90° that lands 25 right and 50 up of it: (225, 50).
    expectNear(rotated->convert(CGPoint{0, 0}, root), {225, 50});
    expectNear(rotated->convertFrom(CGPoint{225, 50}, root), {0, 0});

    // A scrolled view (bounds origin moved) and a scaled child of it.
    auto scroller = std::make_shared<UIView>(CGRect{0, 200, 200, 200});
    // Moves what the scroller shows, not the scroller: a y inside it appears in root at y − 30 +
    // 200.
    scroller->setBounds({0, 30, 200, 200});
    root->addSubview(scroller);
    auto scaled = std::make_shared<UIView>(CGRect{10, 40, 20, 20});  // centre (20, 50)
    scaled->setTransform(CGAffineTransform::makeScale(2, 2));
    scroller->addSubview(scaled);
    // Local (0,0) is 10 left/up of centre, scaled ×2 → (0, 30) in scroller,
    // which shows y 30 at its top → root (0, 200).
    expectNear(scaled->convert(CGPoint{0, 0}, root), {0, 200});
    // Neither view contains the other, so the conversion goes up to root and down again. Root's
    // (0, 200) is (−200, 100) from the rotated centre; turned back that is (100, 200), and adding
    // the local centre (50, 25) makes both sides (150, 225).
    expectNear(scaled->convert(CGPoint{0, 0}, rotated.get()), rotated->convertFrom(CGPoint{0, 200}, root));
    // Null means the window: the root's own coordinates.
    expectNear(scaled->convert(CGPoint{0, 0}, nullptr), {0, 200});

    // The 20-point sides double to 40, and the scroller's moved origin shifts the place but not
    // the size.
    const CGRect r = scaled->convert(CGRect{0, 0, 20, 20}, root);
    EXPECT_EQ(r, (CGRect{0, 200, 40, 40}));
}

TEST(UIViewGeometry, HitTestFindsTheFrontmostVisibleInteractiveView) {
    auto root = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    auto back = std::make_shared<UIView>(CGRect{0, 0, 50, 50});
    auto front = std::make_shared<UIView>(CGRect{25, 25, 50, 50});
    root->addSubview(back);
    root->addSubview(front);
    // Both children contain (30, 30), as they overlap from 25 to 50 on each axis; front was added
    // later and so wins.
    EXPECT_EQ(root->hitTest({30, 30}), front);
    EXPECT_EQ(root->hitTest({10, 10}), back);
    EXPECT_EQ(root->hitTest({90, 10}), root);
    // Outside root's own bounds there is no fallback to root.
    EXPECT_EQ(root->hitTest({150, 10}), nullptr);
    front->setHidden(true);
    EXPECT_EQ(root->hitTest({30, 30}), back);
    back->setUserInteractionEnabled(false);
    EXPECT_EQ(root->hitTest({30, 30}), root);
}

// A strip in a holder over a header's button, and what a finger there
// reaches as the strip's or the holder's state changes: the hit test goes
// only into a view the phone lets touches into.
struct HitCase {
    const char* name;
    CGFloat alpha;
    bool hidden;
    bool interaction;
    bool onHolder;  // the state is the strip holder's, not the strip's
    const char* reached;
};

TEST(UIViewGeometry, HitTestSkipsWhatIsHiddenTransparentOrTakesNoTouches) {
    // Strip, holder and button cover the same rectangle, so the name reached tells how far the
    // search got. A strip that is out leaves its holder to take the touch; a holder that is out
    // takes its strip with it, and the button behind is reached.
    const HitCase cases[] = {
        {"shown", 1, false, true, false, "strip"},
        {"alpha 0", 0, false, true, false, "holder"},
        {"alpha just below the least", 0.009, false, true, false, "holder"},
        {"alpha at the least", 0.01, false, true, false, "strip"},
        {"hidden", 1, true, true, false, "holder"},
        {"no touches", 1, false, false, false, "holder"},
        {"its holder at alpha 0", 0, false, true, true, "button"},
        {"its holder hidden", 1, true, true, true, "button"},
        {"its holder taking no touches", 1, false, false, true, "button"},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
        auto button = std::make_shared<UIView>(CGRect{0, 0, 100, 40});
        auto holder = std::make_shared<UIView>(CGRect{0, 0, 100, 40});
        auto strip = std::make_shared<UIView>(CGRect{0, 0, 100, 40});
        root->addSubview(button);
        root->addSubview(holder);
        holder->addSubview(strip);
        // The other of the two views keeps its defaults, so a row tests one view's state at a
        // time.
        UIView& changed = c.onHolder ? *holder : *strip;
        changed.setAlpha(c.alpha);
        changed.setHidden(c.hidden);
        changed.setUserInteractionEnabled(c.interaction);
        // The limit itself still counts as touchable. The rows at 0.009 and 0.01 hold the constant
        // above the first and no higher than the second.
        EXPECT_EQ(changed.isHitTestable(), c.alpha >= UIView::kLeastTouchableAlpha && !c.hidden && c.interaction)
            << c.name;
        const auto hit = root->hitTest({50, 20});
        // Root and null both come out as "?", which no row expects, so either one fails under the
        // row's name.
        const std::string reached = hit == strip ? "strip" : hit == holder ? "holder" : hit == button ? "button" : "?";
        EXPECT_EQ(reached, c.reached) << c.name;
    }
}

TEST(UIViewGeometry, SafeAreaIsThePartOfTheWindowsThatAViewOverlaps) {
    auto window = std::make_shared<TestWindow>(CGRect{0, 0, 375, 812});
    window->setSafeAreaInsets(UIEdgeInsets{44, 0, 34, 0});
    auto header = std::make_shared<UIView>(CGRect{0, 20, 375, 100});
    auto footer = std::make_shared<UIView>(CGRect{0, 700, 375, 112});
    window->addSubview(header);
    window->addSubview(footer);
    // The header starts 20 below the window's top, so 44 − 20 = 24 of the inset is left over it.
    // It ends at 120, far above the bottom inset, which starts at 812 − 34 = 778.
    EXPECT_EQ(header->safeAreaInsets(), (UIEdgeInsets{24, 0, 0, 0}));
    // The footer spans 700 to 812 and covers the whole bottom inset; starting below the top one
    // gives 0, not a negative number.
    EXPECT_EQ(footer->safeAreaInsets(), (UIEdgeInsets{0, 0, 34, 0}));
}

struct CountingView : UIView {
    using UIView::UIView;
    int layouts = 0;
    void layoutSubviews() override { ++layouts; }
};

TEST(UIViewLayout, LayoutRunsOncePerMarkAndOnSizeChanges) {
    auto root = std::make_shared<CountingView>(CGRect{0, 0, 10, 10});
    auto child = std::make_shared<CountingView>(CGRect{0, 0, 5, 5});
    root->addSubview(child);
    // New views start out needing layout, and one call on root reaches the child as well.
    root->layoutIfNeeded();
    EXPECT_EQ(root->layouts, 1);
    EXPECT_EQ(child->layouts, 1);
    root->layoutIfNeeded();
    EXPECT_EQ(root->layouts, 1);
    child->setCenter({1, 1});  // a move is not a resize
    root->layoutIfNeeded();
    EXPECT_EQ(child->layouts, 1);
    // The size goes from 5 to 6, which marks the child. Root's next pass must get down to it
    // although root itself has nothing to lay out.
    child->setFrame({0, 0, 6, 6});
    root->layoutIfNeeded();
    EXPECT_EQ(child->layouts, 2);
    EXPECT_EQ(root->layouts, 1);
}

struct Editable : UIView {
    // Can be flipped after the view has become first responder, which is when the refusal matters.
    bool refuse = false;
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return !refuse; }
};

TEST(UIViewResponder, EndEditingResignsInsideTheSubtreeAndForceOverridesARefusal) {
    auto root = std::make_shared<UIView>();
    auto container = std::make_shared<UIView>();
    auto field = std::make_shared<Editable>();
    auto other = std::make_shared<Editable>();
    root->addSubview(container);
    root->addSubview(other);
    container->addSubview(field);

    // An assertion that stops the test, since everything below needs a first responder to start
    // from.
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(root->findFirstResponder(), field);
    // True means that nothing in this subtree is still being edited, not that something resigned.
    EXPECT_TRUE(other->endEditing(false));  // not inside `other`: untouched
    EXPECT_TRUE(field->isFirstResponder());

    field->refuse = true;
    // To take over, the current first responder has to give way first; field refuses, so it keeps
    // its place.
    EXPECT_FALSE(other->becomeFirstResponder());
    EXPECT_FALSE(container->endEditing(false));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(container->endEditing(true));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(root->findFirstResponder(), nullptr);
}

class UIViewAnimation : public ::testing::Test {
protected:
    // The records are static and outlive a test, so they are cleared on both sides: counts start
    // from zero and nothing carries over to the next test.
    void SetUp() override { UIView::resetAnimationRecords(); }
    void TearDown() override { UIView::resetAnimationRecords(); }
    // As a member it is in place before SetUp runs and is released after TearDown.
    ScopedManualClock clock;
};

TEST_F(UIViewAnimation, EndValuesAtOnceCompletionAfterDelayPlusDuration) {
    auto view = std::make_shared<UIView>();
    std::vector<bool> finished;
    UIView::animate(0.3, 0.2, UIViewAnimationOptions::curveEaseOut, [&] {
        // The block runs inside the animate call, and the duration can be read only from within
        // it.
        EXPECT_DOUBLE_EQ(UIView::inheritedAnimationDuration(), 0.3);
        view->setAlpha(0);
    }, [&](bool f) { finished.push_back(f); });
    EXPECT_EQ(view->alpha(), 0);
    // Stops the test when there is no record, because the next lines dereference it.
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_EQ(UIView::lastAnimation()->delay, 0.2);
    EXPECT_EQ(UIView::lastAnimation()->options, UIViewAnimationOptions::curveEaseOut);

    // The completion is due at 0.2 + 0.3 = 0.5, so 0.49 must not be enough.
    RunLoop::main().advance(0.49);
    EXPECT_TRUE(finished.empty());
    RunLoop::main().advance(0.01);
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

TEST_F(UIViewAnimation, HarnessMakesTheNextCompletionsReportUnfinished) {
    auto view = std::make_shared<UIView>();
    std::vector<std::string> log;
    // Covers one animation: the first reports false, while the one started from its completion
    // reports true again.
    UIView::reportNextAnimationsUnfinished(1);
    // A chained pulse: scale up, then back whether or not the first ran to its end.
    UIView::animate(0.13, [&] { view->setTransform(CGAffineTransform::makeScale(1.3, 1.3)); }, [&](bool f) {
        log.push_back(std::string("up:") + (f ? "done" : "cut"));
        UIView::animate(0.6, [&] { view->setTransform(CGAffineTransform::identity()); },
                        [&](bool f2) { log.push_back(std::string("back:") + (f2 ? "done" : "cut")); });
    });
    EXPECT_EQ(view->transform(), CGAffineTransform::makeScale(1.3, 1.3));
    RunLoop::main().advance(0.13);
    EXPECT_EQ(log, (std::vector<std::string>{"up:cut"}));
    // The second animation has only just started, yet its end value is already set.
    EXPECT_TRUE(view->transform().isIdentity());
    RunLoop::main().advance(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"up:cut", "back:done"}));
    EXPECT_EQ(UIView::animationCount(), 2);
}

TEST_F(UIViewAnimation, WithoutAnimationTheCompletionStillComesLater) {
    bool called = false;
    UIView::performWithoutAnimation([&] {
        // The inherited duration reads 0 despite the 5 asked for.
        UIView::animate(5, [&] { EXPECT_EQ(UIView::inheritedAnimationDuration(), 0); }, [&](bool) { called = true; });
    });
    EXPECT_FALSE(called);  // never inside the call
    // The clock is not advanced, so the completion must not wait out the five seconds.
    RunLoop::main().drain();
    EXPECT_TRUE(called);
}

TEST_F(UIViewAnimation, RemovingAViewsAnimationsInterruptsTheSpringsAndDissolvesThatMoveIt) {
    auto moved = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    auto bystander = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    auto dissolved = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    std::vector<std::string> log;
    auto note = [&](const char* name) {
        // Keeps the name by value because the completion runs after note() has returned; the log
        // is held by reference and outlives the run loop calls below.
        return [&log, name](bool f) { log.push_back(std::string(name) + (f ? ":done" : ":cut")); };
    };
    UIView::animate(0.5, 0, 0.8, 0.1, UIViewAnimationOptions::curveEaseOut,
                    [&] { moved->setFrame({0, 100, 10, 10}); }, note("spring"));
    EXPECT_TRUE(UIView::lastAnimation()->spring);
    UIView::animate(0.5, [&] { bystander->setAlpha(0.5); }, note("bystander"));
    // The dissolve belongs to its view even though its block changes nothing of it.
    UIView::transition(dissolved, 0.5, UIViewAnimationOptions::transitionCrossDissolve, [] {}, note("dissolve"));
    EXPECT_EQ(UIView::runningAnimationCount(), 3);

    // At 0.2 of 0.5 seconds all three are still under way.
    RunLoop::main().advance(0.2);
    moved->layer().removeAllAnimations();
    dissolved->layer().removeAllAnimations();
    EXPECT_TRUE(log.empty()) << "reported inside the call";
    EXPECT_EQ(moved->frame(), (CGRect{0, 100, 10, 10})) << "an interrupted animation keeps what it set";
    RunLoop::main().drain();
    EXPECT_EQ(log, (std::vector<std::string>{"spring:cut", "dissolve:cut"}));
    // Brings the total to 0.5, when the bystander ends by itself and the two interrupted ones
    // would have ended too.
    RunLoop::main().advance(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"spring:cut", "dissolve:cut", "bystander:done"}))
        << "an interrupted completion runs once";
    EXPECT_EQ(UIView::runningAnimationCount(), 0);
}

TEST(CALayerTest, ViewLayerMirrorsTheViewAndRecordsAnimationsByKey) {
    auto view = std::make_shared<UIView>(CGRect{10, 20, 30, 40});
    CALayer& layer = view->layer();
    EXPECT_EQ(layer.frame(), view->frame());
    // Set on the layer and read from the view; the clipping below goes the other way, so neither
    // side may keep a copy of its own that goes stale.
    layer.setBackgroundColor(UIColor::red());
    EXPECT_EQ(view->backgroundColor(), UIColor::red());
    view->setClipsToBounds(true);
    EXPECT_TRUE(layer.masksToBounds);

    auto fade = std::make_shared<CABasicAnimation>("opacity");
    fade->toValue = 0.0;
    auto move = std::make_shared<CABasicAnimation>("position");
    layer.add(fade, "fade");
    layer.add(move, "move");
    auto replacement = std::make_shared<CABasicAnimation>("opacity");
    // The same key replaces the animation in its place: the keys stay "fade", "move" rather than
    // becoming "move", "fade".
    layer.add(replacement, "fade");
    EXPECT_EQ(layer.animationKeys(), (std::vector<std::string>{"fade", "move"}));
    EXPECT_EQ(layer.animation("fade"), replacement);
    layer.removeAllAnimations();
    EXPECT_TRUE(layer.animationKeys().empty());

    auto sub = std::make_shared<CALayer>();
    auto first = std::make_shared<CALayer>();
    layer.addSublayer(sub);
    layer.insertSublayer(first, 0);
    EXPECT_EQ(layer.sublayers().front(), first);
    // The view's layer already holds sub, so accepting it here would close a loop.
    sub->addSublayer(view->layerPointer());  // its own ancestor: refused
    EXPECT_TRUE(sub->sublayers().empty());
    sub->removeFromSuperlayer();
    // Only first is left, as sub has taken itself out.
    EXPECT_EQ(layer.sublayers().size(), 1u);
}

}  // namespace
