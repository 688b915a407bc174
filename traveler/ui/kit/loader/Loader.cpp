#include "traveler/ui/kit/loader/Loader.h"

#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/animation/CATransaction.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

#include <limits>
#include <map>

namespace {

// What a host view carries: its last gradient and mask. Kept beside the
// view, not in it, and dropped with the view.
struct Handles {
    std::weak_ptr<const UIView> view;
    std::shared_ptr<CAGradientLayer> gradient;
    std::shared_ptr<UIView> cutout;
};

std::map<const UIView*, Handles>& handles() {
    static std::map<const UIView*, Handles> table;
    return table;
}

Handles* handlesOf(const UIView& view, bool create) {
    auto& table = handles();
    // Entries of views that are gone are swept on the way.
    std::erase_if(table, [](const auto& entry) { return entry.second.view.expired(); });
    auto it = table.find(&view);
    if (it != table.end()) return &it->second;
    if (!create) return nullptr;
    auto shared = const_cast<UIView&>(view).sharedView();
    if (!shared) return nullptr;
    return &table.emplace(&view, Handles{shared, nullptr, nullptr}).first->second;
}

}  // namespace

namespace koz_colors {
UIColor backgroundFadedGrey() { return ColorName::gray60.color(); }
UIColor gradientFirstStop() { return ColorName::gray80.color(); }
UIColor gradientSecondStop() { return ColorName::gray100.color(); }
}  // namespace koz_colors

void CutoutView::draw(const CGRect& rect) {
    UIView::draw(rect);
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    context->setFillColor(ColorName::white.color());
    context->fill(bounds());
    auto host = superview();
    if (!host) return;
    for (const auto& subview : host->subviews()) {
        if (subview.get() == this || subview->isHidden()) continue;
        context->setBlendMode(CGBlendMode::clear);
        context->setFillColor(ColorName::clear.color());
        context->fill(subview->frame());
    }
}

void CutoutView::layoutSubviews() {
    setNeedsDisplay();
    if (auto host = superview()) {
        if (auto gradient = ext::ld_getGradient(*host)) gradient->setFrame(host->bounds());
    }
}

void Loader::addLoaderToViews(const std::vector<std::shared_ptr<UIView>>& views) {
    CATransaction::begin();
    for (const auto& view : views) {
        if (view) ext::ld_addLoader(*view);
    }
    CATransaction::commit();
}

void Loader::removeLoaderFromViews(const std::vector<std::shared_ptr<UIView>>& views) {
    CATransaction::begin();
    for (const auto& view : views) {
        if (view) ext::ld_removeLoader(*view);
    }
    CATransaction::commit();
}

void Loader::addLoaderTo(const ListLoadable& list) { addLoaderToViews(list.ld_visibleContentViews()); }
void Loader::removeLoaderFrom(const ListLoadable& list) { removeLoaderFromViews(list.ld_visibleContentViews()); }

namespace ext {

std::vector<std::shared_ptr<UIView>> ld_visibleContentViews(const UITableView& tableView) {
    std::vector<std::shared_ptr<UIView>> views;
    for (const auto& cell : tableView.visibleCells()) views.push_back(cell->contentView());
    return views;
}

std::vector<std::shared_ptr<UIView>> ld_visibleContentViews(const UICollectionView& collectionView) {
    std::vector<std::shared_ptr<UIView>> views;
    for (const auto& cell : collectionView.visibleCells()) views.push_back(cell->contentView());
    return views;
}

void ld_addLoader(UIView& view) {
    auto gradient = std::make_shared<CAGradientLayer>();
    gradient->setFrame({0, 0, view.bounds().size.width, view.bounds().size.height});
    view.layer().insertSublayer(gradient, 0);
    configureAndAddAnimationToGradient(view, gradient);
    addCutoutView(view);
}

void ld_removeLoader(UIView& view) {
    if (auto cutout = ld_getCutoutView(view)) cutout->removeFromSuperview();
    if (auto gradient = ld_getGradient(view)) {
        gradient->removeAllAnimations();
        gradient->removeFromSuperlayer();
    }
    for (const auto& subview : view.subviews()) subview->setAlpha(1);
}

void configureAndAddAnimationToGradient(UIView& view, const std::shared_ptr<CAGradientLayer>& gradient) {
    const double w = gradientWidth, s = gradientFirstStop;
    gradient->startPoint = {w - 1, 0};
    gradient->endPoint = {w + 1, 0};
    gradient->colors = {koz_colors::backgroundFadedGrey(), koz_colors::gradientFirstStop(),
                        koz_colors::gradientSecondStop(), koz_colors::gradientFirstStop(),
                        koz_colors::backgroundFadedGrey()};
    const std::vector<double> start{gradient->startPoint.x, gradient->startPoint.x, 0, w, 1 + w};
    gradient->locations = start;
    auto animation = std::make_shared<CABasicAnimation>("locations");
    animation->fromValue = start;
    animation->toValue = std::vector<double>{0, 1, 1, 1 + (w - s), 1 + w};
    animation->repeatCount = std::numeric_limits<float>::infinity();
    animation->fillMode = "forwards";
    animation->isRemovedOnCompletion = false;
    animation->duration = loaderDuration;
    gradient->add(animation, "locations");
    ld_setGradient(view, gradient);
}

void addCutoutView(UIView& view) {
    auto cutout = std::make_shared<CutoutView>();
    cutout->setFrame(view.bounds());
    cutout->setBackgroundColor(ColorName::clear.color());
    view.addSubview(cutout);
    cutout->setNeedsDisplay();
    boundInside(*cutout, view);
    for (const auto& subview : view.subviews()) {
        if (subview != cutout) subview->setAlpha(0);
    }
    ld_setCutoutView(view, cutout);
}

void boundInside(UIView& view, UIView& container) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    const std::map<std::string, AnyObject, std::less<>> views{{"subview", view.sharedView()}};
    container.addConstraints(NSLayoutConstraint::constraints("H:|-0-[subview]-0-|", 0, {}, views));
    container.addConstraints(NSLayoutConstraint::constraints("V:|-0-[subview]-0-|", 0, {}, views));
}

std::shared_ptr<CAGradientLayer> ld_getGradient(const UIView& view) {
    const Handles* found = handlesOf(view, false);
    return found ? found->gradient : nullptr;
}

void ld_setGradient(const UIView& view, std::shared_ptr<CAGradientLayer> gradient) {
    if (Handles* found = handlesOf(view, true)) found->gradient = std::move(gradient);
}

std::shared_ptr<UIView> ld_getCutoutView(const UIView& view) {
    const Handles* found = handlesOf(view, false);
    return found ? found->cutout : nullptr;
}

void ld_setCutoutView(const UIView& view, std::shared_ptr<UIView> cutout) {
    if (Handles* found = handlesOf(view, true)) found->cutout = std::move(cutout);
}

}  // namespace ext
