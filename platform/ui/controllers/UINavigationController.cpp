#include "platform/ui/controllers/UINavigationController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> rootViewController) {
    if (rootViewController) attachChild(rootViewController);
}

UINavigationController::~UINavigationController() = default;

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    const auto& stack = children();
    return stack.empty() ? nullptr : stack.back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::childrenForAppearance() const {
    if (auto top = topViewController()) return {top};
    return {};
}

void UINavigationController::loadView() {
    auto view = std::make_shared<UIView>(UIWindow::screenBounds());
    setView(view);
    view->addSubview(navigationBar());
    if (auto top = topViewController()) insertChildView(*view, top->view());
    syncBar();
    layoutTopView();
}

// Below an opaque bar, or under a translucent one whose room is then the
// screen's safe area (UIViewController::layoutChildBesideBar). The bar's
// translucency is read here, as screens change it as they appear. The bar
// spans the controller's view, which lays its items out at that width.
void UINavigationController::layoutTopView() {
    auto container = viewIfLoaded();
    if (!container) return;
    if (bar_ && bar_->frame().size.width != container->bounds().size.width) {
        CGRect frame = bar_->frame();
        frame.size.width = container->bounds().size.width;
        bar_->setFrame(frame);
    }
    const bool shows = bar_ && !barHidden_ && !bar_->isHidden();
    const CGFloat room = shows ? bar_->frame().maxY() : 0;
    layoutChildBesideBar(*container, topViewController().get(), UIRectEdge::top, room,
                         shows && !bar_->isTranslucent);
}

void UINavigationController::viewWillLayoutSubviews() {
    UIViewController::viewWillLayoutSubviews();
    layoutTopView();
}

std::shared_ptr<UINavigationBar> UINavigationController::navigationBar() {
    if (!bar_) {
        bar_ = std::make_shared<UINavigationBar>(
            CGRect{0, 20, UIWindow::screenBounds().size.width, UINavigationBar::defaultHeight});
        bar_->setHidden(barHidden_);
    }
    return bar_;
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    (void)animated;
    barHidden_ = hidden;
    if (bar_) bar_->setHidden(hidden);
    layoutTopView();
}

UIStatusBarStyle UINavigationController::preferredStatusBarStyle() const {
    return UIStatusBarStyle::default_;
}

std::shared_ptr<UIGestureRecognizer> UINavigationController::interactivePopGestureRecognizer() {
    if (!popGesture_) {
        std::weak_ptr<UIViewController> weakSelf = sharedController();
        popGesture_ = std::make_shared<UIPanGestureRecognizer>([weakSelf](UIGestureRecognizer& recognizer) {
            auto self = std::static_pointer_cast<UINavigationController>(weakSelf.lock());
            if (!self || recognizer.state() != UIGestureRecognizer::State::ended) return;
            if (self->children().size() > 1) self->popViewController(true);
        });
        view()->addGestureRecognizer(popGesture_);
    }
    return popGesture_;
}

void UINavigationController::syncBar() {
    std::vector<std::shared_ptr<UINavigationItem>> items;
    bool hideBottomBar = false;
    const auto& stack = children();
    for (std::size_t i = 0; i < stack.size(); ++i) {
        items.push_back(stack[i]->navigationItem());
        if (stack[i]->hidesBottomBarWhenPushed && i > 0) hideBottomBar = true;
    }
    navigationBar()->setItems(std::move(items));
    if (auto tab = tabBarController(); tab && tab->selectedViewController().get() == this &&
                                       tab->tabBar()->isHidden() != hideBottomBar) {
        tab->tabBar()->setHidden(hideBottomBar);
        tab->layoutSelectedView();
    }
}

UINavigationController::Stack UINavigationController::ask(StackChange leaves, bool animated,
                                                         std::function<void()> completion) {
    Stack from = changing_ ? planned_ : children();
    auto to = leaves(from);
    if (!to) return from;
    planned_ = std::move(*to);
    Change change{std::move(leaves), animated, std::move(completion)};
    if (changing_) {
        queued_.push_back(std::move(change));
        return from;
    }
    // The changes asked while this one runs, and while those run, each on
    // the stack the one before it left, run from here in turn: none runs
    // inside another's end.
    const auto keep = weak_from_this().lock();
    changing_ = true;
    run(change);
    while (!queued_.empty()) {
        auto next = std::move(queued_.front());
        queued_.pop_front();
        run(next);
    }
    changing_ = false;
    planned_.clear();
    return from;
}

void UINavigationController::run(const Change& change) {
    if (auto to = change.leaves(children())) transition(std::move(*to), change.animated, change.completion);
}

void UINavigationController::transition(Stack unique, bool animated, std::function<void()> completion) {
    const auto old = children();
    auto self = std::static_pointer_cast<UIViewController>(sharedController());
    std::vector<std::shared_ptr<UIViewController>> added, removed;
    for (auto& vc : unique)
        if (std::find(old.begin(), old.end(), vc) == old.end()) added.push_back(vc);
    for (auto& vc : old)
        if (std::find(unique.begin(), unique.end(), vc) == unique.end()) removed.push_back(vc);

    auto oldTop = old.empty() ? nullptr : old.back();
    auto newTop = unique.empty() ? nullptr : unique.back();

    for (auto& vc : removed) vc->willMove(nullptr);
    for (auto& vc : added) {
        if (auto p = vc->parent(); p && p.get() != this) vc->removeFromParent();
        vc->willMove(self);
        attachChild(vc);
    }
    orderChildren(unique);

    const bool topChanges = oldTop != newTop;
    const bool onScreen = isOnScreen();
    if (topChanges && newTop) {
        newTop->loadViewIfNeeded();
        if (auto d = delegate()) d->willShow(*this, *newTop, animated);
    }
    if (topChanges && onScreen) {
        if (oldTop) oldTop->beginAppearanceTransition(false, animated);
        if (newTop) newTop->beginAppearanceTransition(true, animated);
    }
    if (topChanges && isViewLoaded()) {
        auto container = viewIfLoaded();
        if (oldTop)
            if (auto v = oldTop->viewIfLoaded(); v && v->superview() == container) v->removeFromSuperview();
        if (newTop) insertChildView(*container, newTop->view());
    }
    for (auto& vc : removed) detachChild(*vc);
    syncBar();
    if (topChanges) layoutTopView();
    if (topChanges && onScreen) {
        if (oldTop) oldTop->endAppearanceTransition();
        if (newTop) newTop->endAppearanceTransition();
    }
    for (auto& vc : removed) vc->didMove(nullptr);
    for (auto& vc : added) vc->didMove(self);
    if (topChanges && newTop)
        if (auto d = delegate()) d->didShow(*this, *newTop, animated);
    if (topChanges) UIApplication::shared().statusBarAppearanceMayHaveChanged();
    if (completion) DispatchQueue::main().async(std::move(completion));
}

void UINavigationController::setViewControllers(Stack controllers, bool animated) {
    (void)ask(
        [this, controllers = std::move(controllers)](const Stack&) -> std::optional<Stack> {
            // One controller appears once in a stack.
            Stack unique;
            for (const auto& vc : controllers)
                if (vc && vc.get() != this && std::find(unique.begin(), unique.end(), vc) == unique.end())
                    unique.push_back(vc);
            return unique;
        },
        animated, nullptr);
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& viewController,
                                                bool animated, std::function<void()> completion) {
    if (!viewController || viewController.get() == this) return;
    (void)ask(
        [this, viewController](const Stack& stack) -> std::optional<Stack> {
            if (std::find(stack.begin(), stack.end(), viewController) != stack.end()) return std::nullopt;
            // A screen of this stack that the changes before leave out is
            // free by the time this one runs.
            if (const auto parent = viewController->parent(); parent && parent.get() != this) return std::nullopt;
            auto next = stack;
            next.push_back(viewController);
            return next;
        },
        animated, std::move(completion));
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    const auto from = ask(
        [](const Stack& stack) -> std::optional<Stack> {
            if (stack.size() <= 1) return std::nullopt;
            return Stack(stack.begin(), stack.end() - 1);
        },
        animated, nullptr);
    return from.size() > 1 ? from.back() : nullptr;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(bool animated) {
    const auto from = ask(
        [](const Stack& stack) -> std::optional<Stack> {
            if (stack.size() <= 1) return std::nullopt;
            return Stack{stack.front()};
        },
        animated, nullptr);
    return from.size() > 1 ? Stack(from.begin() + 1, from.end()) : Stack{};
}

std::optional<std::vector<std::shared_ptr<UIViewController>>> UINavigationController::popToViewController(
    const std::shared_ptr<UIViewController>& viewController, bool animated) {
    const auto from = ask(
        [viewController](const Stack& stack) -> std::optional<Stack> {
            const auto it = std::find(stack.begin(), stack.end(), viewController);
            if (it == stack.end() || it + 1 == stack.end()) return std::nullopt;
            return Stack(stack.begin(), it + 1);
        },
        animated, nullptr);
    const auto it = std::find(from.begin(), from.end(), viewController);
    if (it == from.end()) return std::nullopt;
    return Stack(it + 1, from.end());
}
