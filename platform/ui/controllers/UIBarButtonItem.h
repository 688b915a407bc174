#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/drawing/UIColor.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class UIImage;
class UIView;

enum class UIBarButtonItemStyle { plain, bordered, done };

// A button of a navigation bar or toolbar: a title, an image or a custom
// view, and an action. The target-action pair is one std::function; an
// action that must not keep its screen alive captures it weakly. A custom
// view handles its own touches, so tap() does nothing for an item that has
// one, as on the phone. Main thread only.
class UIBarButtonItem : public Object {
public:
    using Action = std::function<void(UIBarButtonItem& sender)>;

    UIBarButtonItem() = default;
    UIBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style, Action action = nullptr)
        : title(std::move(title)), style(style), action(std::move(action)) {}
    UIBarButtonItem(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style, Action action = nullptr)
        : image(std::move(image)), style(style), action(std::move(action)) {}
    explicit UIBarButtonItem(std::shared_ptr<UIView> customView) : customView(std::move(customView)) {}

    std::optional<std::string> title;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<UIView> customView;
    UIBarButtonItemStyle style = UIBarButtonItemStyle::plain;
    Action action;
    bool isEnabled = true;
    std::optional<UIColor> tintColor;
    std::int64_t tag = 0;
    double width = 0;

    // Attributes per control state (UIControl's state bits; 0 = normal).
    void setTitleTextAttributes(NSAttributes attributes, unsigned state = 0) {
        titleTextAttributes_[state] = std::move(attributes);
    }
    std::optional<NSAttributes> titleTextAttributes(unsigned state = 0) const {
        auto it = titleTextAttributes_.find(state);
        if (it == titleTextAttributes_.end()) return std::nullopt;
        return it->second;
    }

    // Harness: the user taps the item. False when it is disabled, has a
    // custom view or has no action.
    bool tap() {
        if (!isEnabled || customView || !action) return false;
        auto keep = action;
        keep(*this);
        return true;
    }

private:
    std::map<unsigned, NSAttributes> titleTextAttributes_;
};
