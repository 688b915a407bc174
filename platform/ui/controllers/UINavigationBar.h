#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <vector>

class UIImage;
class UINavigationItem;

enum class UIBarStyle { default_, black };
enum class UIBarMetrics { default_, compact };

// The bar a navigation controller shows above its top screen. It keeps what
// the application sets (translucency, colours, images, title attributes) and
// the items of the controller's stack, the top one last. Tint is the view's
// inherited tint. Views added to the bar stay there (the application hangs
// a bottom line on it). Main thread only.
class UINavigationBar : public UIView {
public:
    static constexpr CGFloat defaultHeight = 44;

    UINavigationBar() : UIView(CGRect{0, 20, 375, defaultHeight}) {}
    explicit UINavigationBar(const CGRect& frame) : UIView(frame) {}

    bool isTranslucent = true;
    UIBarStyle barStyle = UIBarStyle::default_;
    std::optional<UIColor> barTintColor;
    std::optional<NSAttributes> titleTextAttributes;
    std::shared_ptr<UIImage> shadowImage;
    std::shared_ptr<UIImage> backIndicatorImage;

    std::shared_ptr<UIImage> backgroundImage(UIBarMetrics metrics = UIBarMetrics::default_) const {
        return metrics == UIBarMetrics::default_ ? background_ : compactBackground_;
    }
    void setBackgroundImage(std::shared_ptr<UIImage> image, UIBarMetrics metrics = UIBarMetrics::default_) {
        (metrics == UIBarMetrics::default_ ? background_ : compactBackground_) = std::move(image);
    }

    const std::vector<std::shared_ptr<UINavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UINavigationItem>> items) { items_ = std::move(items); }
    std::shared_ptr<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    std::shared_ptr<UINavigationItem> backItem() const {
        return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
    }

private:
    std::shared_ptr<UIImage> background_;
    std::shared_ptr<UIImage> compactBackground_;
    std::vector<std::shared_ptr<UINavigationItem>> items_;
};
