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
// a bottom line on it).
//
// The bar hosts its top item's views as its subviews: the custom views of
// the left items at the leading margin, of the right items at the trailing
// margin (each at its frame's size, else its fitting size), and the title
// view in the room between them: a search bar across that room, any other
// view at its own size centred in it, all centred in the bar's height.
// Items without a view (a title, an image, the back button) keep their room
// though nothing of theirs is in the tree. A new top item, title view or
// item list hosts the new views, the previous ones leaving the bar, and
// lays the bar out again. Main thread only.
class UINavigationBar : public UIView {
public:
    static constexpr CGFloat defaultHeight = 44;
    // The room at either end, and between two items.
    static constexpr CGFloat margin = 16;
    static constexpr CGFloat itemSpacing = 8;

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
    void setItems(std::vector<std::shared_ptr<UINavigationItem>> items);
    std::shared_ptr<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    std::shared_ptr<UINavigationItem> backItem() const {
        return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
    }

    void layoutSubviews() override;

private:
    // Puts the top item's views in the bar and takes out those it no longer shows.
    void hostTopItemViews();

    std::shared_ptr<UIImage> background_;
    std::shared_ptr<UIImage> compactBackground_;
    std::vector<std::shared_ptr<UINavigationItem>> items_;
    std::vector<std::weak_ptr<UIView>> hosted_;
};
