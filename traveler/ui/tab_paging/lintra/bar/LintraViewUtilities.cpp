/*
 * Helpers for taking views out of the hierarchy, pinning them and scaling images. Removal gathers
 * the constraints that reach into a view from each ancestor before it detaches the view, and
 * clearing a parent repeats that for each child. Scaling hands back its input when the result
 * would have no usable size.
 */
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"

#include <cmath>

namespace ext {

void removeFromSuperviewWithConstraints(UIView& view) {
    const auto within = [&view](const AnyObject& item) {
        auto itemView = std::dynamic_pointer_cast<UIView>(item);
        return itemView && itemView->isDescendant(view);
    };
    // Climbs through all ancestors, since a constraint may be recorded on a view far above. The
    // ties are collected first, because removing them during the inner loop would change the list
    // being walked.
    for (auto holder = view.superview(); holder; holder = holder->superview()) {
        std::vector<std::shared_ptr<NSLayoutConstraint>> ties;
        for (const auto& constraint : holder->constraints())
            if (within(constraint->firstItem()) || within(constraint->secondItem())) ties.push_back(constraint);
        holder->removeConstraints(ties);
    }
    // Detached last, as the climb above starts from the superview link.
    view.removeFromSuperview();
}

void removeAllSubviews(UIView& view) {
    // A copy, because each removal shortens the parent's own list.
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) removeFromSuperviewWithConstraints(*subview);
}

UIColor defaultTintColor() { return UIView().tintColor(); }

std::shared_ptr<UIImage> resize(const std::shared_ptr<UIImage>& image, CGSize toSize) {
    if (!image) return image;
    const CGSize size = image->size();
    const auto drawable = [](CGFloat side) { return std::isfinite(side) && side > 0; };
    if (!drawable(size.width) || !drawable(size.height) || !drawable(toSize.width)) return image;
    // The height follows the width: an image of 100 by 50 resized to a width of 20 becomes 20 by
    // 10.
    const CGSize drawn{toSize.width, size.height * toSize.width / size.width};
    // Extreme sides can still overflow to infinity or shrink to zero in that calculation.
    if (!drawable(drawn.height)) return image;
    return std::make_shared<UIImage>(image->name(), drawn, UIWindow::screenScale(), UIImage::RenderingMode::automatic,
                                     image->alpha());
}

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
