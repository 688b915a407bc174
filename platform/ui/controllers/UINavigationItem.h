#pragma once

#include "platform/foundation/values/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIBarButtonItem;
class UIView;

// What a screen shows in the navigation bar while it is on top: a title or
// title view and the bar button items. Owned by its controller, made on
// first use. The single left/right item is the first of the list; setting
// it replaces the list. A bar showing the item hears of each new title view
// or item list (`setChangeObserver`), to host and lay out its views again.
// Main thread only.
class UINavigationItem : public Object {
public:
    UINavigationItem() = default;
    explicit UINavigationItem(std::optional<std::string> title) : title(std::move(title)) {}

    std::optional<std::string> title;
    std::optional<std::string> prompt;
    std::shared_ptr<UIBarButtonItem> backBarButtonItem;
    bool hidesBackButton = false;
    bool leftItemsSupplementBackButton = false;

    const std::shared_ptr<UIView>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view) {
        titleView_ = std::move(view);
        changed();
    }

    std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const {
        return leftItems_.empty() ? nullptr : leftItems_.front();
    }
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false) {
        (void)animated;
        leftItems_.clear();
        if (item) leftItems_.push_back(std::move(item));
        changed();
    }
    std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const {
        return rightItems_.empty() ? nullptr : rightItems_.front();
    }
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false) {
        (void)animated;
        rightItems_.clear();
        if (item) rightItems_.push_back(std::move(item));
        changed();
    }
    const std::vector<std::shared_ptr<UIBarButtonItem>>& leftBarButtonItems() const { return leftItems_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items) {
        leftItems_ = std::move(items);
        changed();
    }
    const std::vector<std::shared_ptr<UIBarButtonItem>>& rightBarButtonItems() const { return rightItems_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items) {
        rightItems_ = std::move(items);
        changed();
    }

    void setChangeObserver(std::function<void()> observer) { observer_ = std::move(observer); }

private:
    void changed() {
        if (auto keep = observer_) keep();
    }

    std::shared_ptr<UIView> titleView_;
    std::function<void()> observer_;
    std::vector<std::shared_ptr<UIBarButtonItem>> leftItems_;
    std::vector<std::shared_ptr<UIBarButtonItem>> rightItems_;
};
