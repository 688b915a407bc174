#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UINavigationBar;
class UINavigationController;
class UIGestureRecognizer;

// What a navigation controller tells its delegate around each change of top screen.
class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void willShow(UINavigationController& navigationController, UIViewController& viewController,
                          bool animated) {
        (void)navigationController, (void)viewController, (void)animated;
    }
    virtual void didShow(UINavigationController& navigationController, UIViewController& viewController,
                         bool animated) {
        (void)navigationController, (void)viewController, (void)animated;
    }
};

// A stack of screens with a bar on top, as wide as the controller's view
// (UINavigationBar.h places the top item's views in it). The stack is this
// controller's children, the root first. Push and pop run the appearance calls of the
// leaving and arriving screens (leaving will-disappear, arriving
// will-appear, leaving did-disappear, arriving did-appear) when the
// controller is on screen, and finish within the call; completions are
// queued on the main queue. Only the top screen's view is in the
// controller's view. Popping the root does nothing; pushing a screen that
// is already in a stack, or nothing, is ignored.
//
// A change asked for while another runs (a screen that pops itself as it
// loads or appears, a delegate that pushes from willShow) waits until that
// one has finished, then runs in the order asked, as the phone finishes a
// push before the pop asked for during it: the stack, the bar and the view
// shown never disagree. The waiting changes run one after another from the
// call that asked the first change, never one inside another's end, so a
// screen that pushes as it appears over one that pops itself as it appears
// goes round at the same depth of calls however long. A waiting change
// answers from the stack the changes before it leave: a pop the screen it
// will pop, a push ignored when that stack holds the screen already.
//
// The interactive pop gesture is a pan recogniser on the controller's view:
// when the harness ends it and the stack has more than one screen, the top
// is popped, unless it is disabled or its delegate refuses to begin.
//
// Main thread only.
class UINavigationController : public UIViewController {
public:
    UINavigationController() = default;
    explicit UINavigationController(std::shared_ptr<UIViewController> rootViewController);
    ~UINavigationController() override;

    std::vector<std::shared_ptr<UIViewController>> viewControllers() const { return children(); }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated = false);
    std::shared_ptr<UIViewController> topViewController() const;
    std::shared_ptr<UIViewController> shownChild() const override { return topViewController(); }
    // The top screen, or what is presented over this controller.
    std::shared_ptr<UIViewController> visibleViewController() const;

    virtual void pushViewController(const std::shared_ptr<UIViewController>& viewController, bool animated,
                                    std::function<void()> completion = nullptr);
    // The popped screen; null on the root.
    virtual std::shared_ptr<UIViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);
    // Null (nothing popped) when `viewController` is not in the stack.
    std::optional<std::vector<std::shared_ptr<UIViewController>>> popToViewController(
        const std::shared_ptr<UIViewController>& viewController, bool animated);

    std::shared_ptr<UINavigationBar> navigationBar();
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    bool hidesBarsOnSwipe = false;

    void setDelegate(std::weak_ptr<UINavigationControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UINavigationControllerDelegate> delegate() const { return delegate_.lock(); }

    std::shared_ptr<UIGestureRecognizer> interactivePopGestureRecognizer();

    void loadView() override;
    void viewWillLayoutSubviews() override;
    UIStatusBarStyle preferredStatusBarStyle() const override;

protected:
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const override;

private:
    using Stack = std::vector<std::shared_ptr<UIViewController>>;
    // What a change does to the stack it starts on: the stack it leaves, or
    // none when it changes nothing there.
    using StackChange = std::function<std::optional<Stack>(const Stack&)>;
    struct Change {
        StackChange leaves;
        bool animated = false;
        std::function<void()> completion;
    };

    // Runs the change now, or, while one runs, once it and those asked
    // before it have; the stack it starts on, which the changes before it
    // leave, for the caller's answer.
    Stack ask(StackChange leaves, bool animated, std::function<void()> completion);
    // The change on the stack as it is now.
    void run(const Change& change);
    // Replaces the stack and runs the appearance calls of the change of top.
    void transition(Stack stack, bool animated, std::function<void()> completion);
    void syncBar();
    void layoutTopView();

    // While a change runs: the changes asked meanwhile, in order, and the
    // stack they leave once all have run.
    bool changing_ = false;
    std::deque<Change> queued_;
    Stack planned_;

    std::shared_ptr<UINavigationBar> bar_;
    bool barHidden_ = false;
    std::weak_ptr<UINavigationControllerDelegate> delegate_;
    std::shared_ptr<UIGestureRecognizer> popGesture_;
};
