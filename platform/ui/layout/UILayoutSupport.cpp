#include "platform/ui/layout/UILayoutSupport.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"

#include <algorithm>

namespace {
AnyObject self(const UILayoutSupport& guide) { return std::const_pointer_cast<Object>(guide.weak_from_this().lock()); }

std::function<std::shared_ptr<UIView>()> owningView(const std::weak_ptr<UIViewController>& controller) {
    return [controller]() -> std::shared_ptr<UIView> {
        auto vc = controller.lock();
        return vc ? vc->viewIfLoaded() : nullptr;
    };
}
}  // namespace

NSLayoutYAxisAnchor UILayoutSupport::topAnchor() { return {self(*this), NSLayoutAttribute::top}; }
NSLayoutYAxisAnchor UILayoutSupport::bottomAnchor() { return {self(*this), NSLayoutAttribute::bottom}; }
NSLayoutDimension UILayoutSupport::heightAnchor() { return {self(*this), NSLayoutAttribute::height}; }

std::shared_ptr<UILayoutSupport> UIViewController::topLayoutGuide() {
    if (!topGuide_) {
        std::weak_ptr<UIViewController> weakSelf = sharedController();
        topGuide_ = std::make_shared<UILayoutSupport>([weakSelf]() -> CGFloat {
            auto vc = weakSelf.lock();
            if (!vc) return 0;
            CGFloat length = UIApplication::shared().statusBarFrame().size.height;
            if (auto nav = vc->navigationController(); nav && nav.get() != vc.get() && !nav->isNavigationBarHidden())
                length += nav->navigationBar()->frame().size.height;
            // The bars cover the view only down from its own top: a view
            // laid out below an opaque bar has nothing over it.
            if (auto view = vc->viewIfLoaded(); view && view->window())
                length = std::max<CGFloat>(0, length - view->convert(view->bounds(), static_cast<const UIView*>(nullptr)).minY());
            return length;
        }, UILayoutSupport::Edge::top, owningView(weakSelf));
    }
    return topGuide_;
}

std::shared_ptr<UILayoutSupport> UIViewController::bottomLayoutGuide() {
    if (!bottomGuide_) {
        std::weak_ptr<UIViewController> weakSelf = sharedController();
        bottomGuide_ = std::make_shared<UILayoutSupport>([weakSelf]() -> CGFloat {
            auto vc = weakSelf.lock();
            if (!vc) return 0;
            CGFloat length = 0;
            if (auto view = vc->viewIfLoaded())
                if (auto window = view->window()) length += window->safeAreaInsets().bottom;
            if (auto tabs = vc->tabBarController(); tabs && tabs.get() != vc.get()) {
                auto bar = tabs->tabBar();
                if (bar && !bar->isHidden()) length += bar->frame().size.height;
            }
            return length;
        }, UILayoutSupport::Edge::bottom, owningView(weakSelf));
    }
    return bottomGuide_;
}
