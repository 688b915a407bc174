#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <vector>

class UITabBarItem;

// The bar of tab items at the bottom of a tab bar controller. It holds the
// items (one per tab, in tab order) and the selected one; colours are kept
// as set. The controller keeps the items in step with its tabs; the
// harness taps through the controller, not here. Main thread only.
class UITabBar : public UIView {
public:
    static constexpr CGFloat defaultHeight = 49;

    UITabBar() = default;
    explicit UITabBar(const CGRect& frame) : UIView(frame) {}

    const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool animated = false) {
        (void)animated;
        items_ = std::move(items);
    }
    std::shared_ptr<UITabBarItem> selectedItem() const { return selected_; }
    void setSelectedItem(std::shared_ptr<UITabBarItem> item) { selected_ = std::move(item); }

    bool isTranslucent = true;
    std::optional<UIColor> barTintColor;
    std::optional<UIColor> unselectedItemTintColor;

private:
    std::vector<std::shared_ptr<UITabBarItem>> items_;
    std::shared_ptr<UITabBarItem> selected_;
};
