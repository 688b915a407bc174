#include "traveler/ui/base/UINavigationItemMargin.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UIView.h"

namespace {

// The right items run from the edge inwards: the first is the outermost.
std::shared_ptr<UIView> outermostRightButtonView(const UINavigationItem& item) {
    const auto& items = item.rightBarButtonItems();
    if (items.empty() || !items.front()) return nullptr;
    return items.front()->customView;
}

}  // namespace

namespace ext {

void setRightMargin(UINavigationItem& item, CGFloat margin) {
    auto view = outermostRightButtonView(item);
    if (!view) return;
    auto margins = view->layoutMargins();
    margins.right = margin;
    view->setLayoutMargins(margins);
}

std::optional<CGFloat> rightMargin(const UINavigationItem& item) {
    auto view = outermostRightButtonView(item);
    if (!view) return std::nullopt;
    return view->layoutMargins().right;
}

}  // namespace ext
