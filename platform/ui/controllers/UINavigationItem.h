#pragma once

#include "platform/foundation/values/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIBarButtonItem;
class UIView;

// What a screen shows in the navigation bar while it is on top: a title or
// title view and the bar button items. Owned by its controller, made on
// first use. The single left/right item is the first of the list; setting
// it replaces the list. Main thread only.
class UINavigationItem : public Object {
public:
    UINavigationItem() = default;
    explicit UINavigationItem(std::optional<std::string> title) : title(std::move(title)) {}

    std::optional<std::string> title;
    std::shared_ptr<UIView> titleView;
    std::optional<std::string> prompt;
    std::shared_ptr<UIBarButtonItem> backBarButtonItem;
    bool hidesBackButton = false;
    bool leftItemsSupplementBackButton = false;

    std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const {
        return leftItems_.empty() ? nullptr : leftItems_.front();
    }
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false) {
        (void)animated;
        leftItems_.clear();
        if (item) leftItems_.push_back(std::move(item));
    }
    std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const {
        return rightItems_.empty() ? nullptr : rightItems_.front();
    }
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false) {
        (void)animated;
        rightItems_.clear();
        if (item) rightItems_.push_back(std::move(item));
    }
    const std::vector<std::shared_ptr<UIBarButtonItem>>& leftBarButtonItems() const { return leftItems_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items) { leftItems_ = std::move(items); }
    const std::vector<std::shared_ptr<UIBarButtonItem>>& rightBarButtonItems() const { return rightItems_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items) { rightItems_ = std::move(items); }

private:
    std::vector<std::shared_ptr<UIBarButtonItem>> leftItems_;
    std::vector<std::shared_ptr<UIBarButtonItem>> rightItems_;
};
