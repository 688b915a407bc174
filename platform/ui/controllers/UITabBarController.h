#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <memory>
#include <vector>

class UITabBar;
class UITabBarController;

// What a tab bar controller asks and tells its delegate about taps on tabs.
class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual bool shouldSelect(UITabBarController& tabBarController, UIViewController& viewController) {
        (void)tabBarController, (void)viewController;
        return true;
    }
    virtual void didSelect(UITabBarController& tabBarController, UIViewController& viewController) {
        (void)tabBarController, (void)viewController;
    }
};

// Tabs of screens with a tab bar. The tabs are this controller's children
// in order; the selected one is on screen while this controller is, and a
// change of selection takes the old tab off (will/did disappear) and brings
// the new one on. Setting the selection in code asks no delegate; the
// harness's userSelect is a tap: a disabled item or a delegate refusal
// stops it, a tap on the selected tab pops a navigation stack in it to its
// root, and the delegate hears of every tap that went through. Indexes from
// outside are bounds-checked: out of range is ignored. The delegate is weak.
// Main thread only.
class UITabBarController : public UIViewController {
public:
    UITabBarController() = default;
    ~UITabBarController() override;

    std::vector<std::shared_ptr<UIViewController>> viewControllers() const { return children(); }
    // Keeps the selected tab when it stays, else selects the first.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated = false);

    // -1 without tabs.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    std::shared_ptr<UIViewController> selectedViewController() const;
    std::shared_ptr<UIViewController> shownChild() const override { return selectedViewController(); }
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    std::shared_ptr<UITabBar> tabBar();

    void setDelegate(std::weak_ptr<UITabBarControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UITabBarControllerDelegate> delegate() const { return delegate_.lock(); }

    // Harness: the user taps tab `index`. False when nothing was selected.
    bool userSelect(int index);

    void loadView() override;
    void viewWillLayoutSubviews() override;
    // The selected tab's view beside the tab bar as it stands (shown or
    // hidden, opaque or translucent): UIViewController.h's extended layout.
    void layoutSelectedView();

protected:
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const override;

private:
    void select(int index, bool animated);
    void syncBar();

    int selected_ = -1;
    std::shared_ptr<UITabBar> tabBar_;
    std::weak_ptr<UITabBarControllerDelegate> delegate_;
};
