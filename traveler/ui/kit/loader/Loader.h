#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <vector>

class CAGradientLayer;
class UICollectionView;
class UITableView;

// The sweep's timing and the gradient band's geometry.
inline constexpr double loaderDuration = 0.85;
inline constexpr double gradientWidth = 0.17;
inline constexpr double gradientFirstStop = 0.1;

// The white mask with a transparent hole at the frame of each visible
// direct subview of its host (its superview); repainted, and the host's
// gradient resized, on every layout pass.
class CutoutView : public UIView {
public:
    using UIView::UIView;
    void draw(const CGRect& rect) override;
    void layoutSubviews() override;
};

// A list whose visible cells' content views can take a loader.
class ListLoadable {
public:
    virtual ~ListLoadable() = default;
    virtual std::vector<std::shared_ptr<UIView>> ld_visibleContentViews() const = 0;
};

// Turns views into loading placeholders without knowing their layout: the
// host's direct subviews become transparent, a white mask with holes where
// they lie covers the host, and an animated grey gradient under the mask
// shows through the holes, sweeping left to right every 0.85 s without end.
// All views of one call change in one layer transaction, so their sweeps
// start together. Adding does not look for an earlier loader (the view
// remembers only the last gradient and mask); removing takes away the
// remembered pair and sets every remaining subview's alpha to 1. Main
// thread only.
class Loader {
public:
    static void addLoaderToViews(const std::vector<std::shared_ptr<UIView>>& views);
    static void removeLoaderFromViews(const std::vector<std::shared_ptr<UIView>>& views);
    static void addLoaderTo(const ListLoadable& list);
    static void removeLoaderFrom(const ListLoadable& list);
};

namespace ext {
std::vector<std::shared_ptr<UIView>> ld_visibleContentViews(const UITableView& tableView);
std::vector<std::shared_ptr<UIView>> ld_visibleContentViews(const UICollectionView& collectionView);

void ld_addLoader(UIView& view);
void ld_removeLoader(UIView& view);
void configureAndAddAnimationToGradient(UIView& view, const std::shared_ptr<CAGradientLayer>& gradient);
void addCutoutView(UIView& view);
// Pins `view` to all four edges of `container` with zero margins.
void boundInside(UIView& view, UIView& container);
std::shared_ptr<CAGradientLayer> ld_getGradient(const UIView& view);
void ld_setGradient(const UIView& view, std::shared_ptr<CAGradientLayer> gradient);
std::shared_ptr<UIView> ld_getCutoutView(const UIView& view);
void ld_setCutoutView(const UIView& view, std::shared_ptr<UIView> cutout);
}  // namespace ext

namespace koz_colors {
UIColor backgroundFadedGrey();
UIColor gradientFirstStop();
UIColor gradientSecondStop();
}  // namespace koz_colors
