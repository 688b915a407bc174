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

bool UINavigationController::deferWhileChanging(std::function<void(UINavigationController&)> change) {
    if (!changing_) return false;
    std::weak_ptr<UIViewController> weak = sharedController();
    pendingChanges_.push_back([weak, change = std::move(change)] {
        if (auto self = weak.lock()) change(static_cast<UINavigationController&>(*self));
    });
    return true;
}

void UINavigationController::transition(std::vector<std::shared_ptr<UIViewController>> stack, bool animated,
                                        std::function<void()> completion) {
    changing_ = true;
    // One controller appears once in a stack.
    std::vector<std::shared_ptr<UIViewController>> unique;
    for (auto& vc : stack)
        if (vc && vc.get() != this && std::find(unique.begin(), unique.end(), vc) == unique.end())
            unique.push_back(vc);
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
    changing_ = false;
    // What the screens asked for while this change ran, each on the stack
    // the one before it left.
    while (!changing_ && !pendingChanges_.empty()) {
        auto next = std::move(pendingChanges_.front());
        pendingChanges_.erase(pendingChanges_.begin());
        next();
    }
}

void UINavigationController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                                bool animated) {
    if (deferWhileChanging([controllers, animated](UINavigationController& self) {
            self.setViewControllers(controllers, animated);
        }))
        return;
    transition(std::move(controllers), animated, nullptr);
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& viewController,
                                                bool animated, std::function<void()> completion) {
    if (!viewController || viewController.get() == this) return;
    if (deferWhileChanging([viewController, animated, completion](UINavigationController& self) {
            self.pushViewController(viewController, animated, completion);
        }))
        return;
    const auto& stack = children();
    if (std::find(stack.begin(), stack.end(), viewController) != stack.end()) return;
    if (viewController->parent()) return;
    auto next = stack;
    next.push_back(viewController);
    transition(std::move(next), animated, std::move(completion));
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    auto stack = children();
    if (stack.size() <= 1) return nullptr;
    auto top = stack.back();
    if (deferWhileChanging([animated](UINavigationController& self) {
            (void)self.popViewController(animated);
        }))
        return top;
    stack.pop_back();
    transition(std::move(stack), animated, nullptr);
    return top;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(bool animated) {
    auto stack = children();
    if (stack.size() <= 1) return {};
    std::vector<std::shared_ptr<UIViewController>> popped(stack.begin() + 1, stack.end());
    if (deferWhileChanging([animated](UINavigationController& self) {
            (void)self.popToRootViewController(animated);
        }))
        return popped;
    transition({stack.front()}, animated, nullptr);
    return popped;
}

std::optional<std::vector<std::shared_ptr<UIViewController>>> UINavigationController::popToViewController(
    const std::shared_ptr<UIViewController>& viewController, bool animated) {
    auto stack = children();
    auto it = std::find(stack.begin(), stack.end(), viewController);
    if (it == stack.end()) return std::nullopt;
    std::vector<std::shared_ptr<UIViewController>> popped(it + 1, stack.end());
    if (popped.empty()) return popped;
    if (deferWhileChanging([viewController, animated](UINavigationController& self) {
            (void)self.popToViewController(viewController, animated);
        }))
        return popped;
    transition({stack.begin(), it + 1}, animated, nullptr);
    return popped;
}
