#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/views/UIView.h"

namespace ext {

void removeAllSubviews(UIView& view) {
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) subview->removeFromSuperview();
}

UIColor defaultTintColor() { return UIView().tintColor(); }

std::vector<std::shared_ptr<NSLayoutConstraint>> pinToEdges(UIView& view, UIView& container) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    std::vector<std::shared_ptr<NSLayoutConstraint>> edges{
        view.topAnchor().constraintEqualTo(container.topAnchor()),
        view.leadingAnchor().constraintEqualTo(container.leadingAnchor()),
        view.bottomAnchor().constraintEqualTo(container.bottomAnchor()),
        view.trailingAnchor().constraintEqualTo(container.trailingAnchor()),
    };
    NSLayoutConstraint::activate(edges);
    return edges;
}

}  // namespace ext
