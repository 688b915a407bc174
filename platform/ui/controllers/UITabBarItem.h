#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/drawing/UIColor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class UIImage;

// What a tab shows in the tab bar: title, image, selected image, badge.
// Owned by its controller (made on first use) or set by the application,
// which may subclass it for custom item views. Main thread only.
class UITabBarItem : public Object {
public:
    UITabBarItem() = default;
    UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image,
                 std::shared_ptr<UIImage> selectedImage = nullptr)
        : title(std::move(title)), image(std::move(image)), selectedImage(std::move(selectedImage)) {}

    std::optional<std::string> title;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<UIImage> selectedImage;
    std::int64_t tag = 0;
    bool isEnabled = true;
    std::optional<UIColor> badgeColor;

    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    // Overridable so a custom item can show or hide its own badge view.
    virtual void setBadgeValue(std::optional<std::string> value) { badgeValue_ = std::move(value); }

private:
    std::optional<std::string> badgeValue_;
};
