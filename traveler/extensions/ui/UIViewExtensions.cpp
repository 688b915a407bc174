#include "traveler/extensions/ui/UIViewExtensions.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <array>
#include <numbers>

namespace ext {

// --- palette lookups

std::optional<UIColor> paletteColor(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (auto entry = ColorName::named(name)) return entry->color();
    return std::nullopt;
}

namespace {

// "r51.0 g58.0 b64.0 a255.0": the developer's view of a colour's bytes.
std::string componentsLine(std::string_view prefix, const UIColor::RGBA& rgba) {
    return std::string(prefix) + "r" + koz_log::real(rgba.red * 255) + " g" + koz_log::real(rgba.green * 255) +
           " b" + koz_log::real(rgba.blue * 255) + " a" + koz_log::real(rgba.alpha * 255);
}

}  // namespace

std::string paletteName(const std::optional<UIColor>& color) {
    for (const auto& entry : ColorName::entries()) {
        const UIColor candidate = entry.color->color();
        if (auto rgba = candidate.rgba()) KOZLog(componentsLine("color = ", *rgba));
        if (color && candidate == *color) {
            KOZLog("key: " + std::string(entry.name));
            return std::string(entry.name);
        }
    }
    return {};
}

UIFont systemFontForTypeface(std::string_view typeface, CGFloat size) {
    if (typeface == "medium") return UIFont::systemFont(size, UIFont::Weight::medium);
    if (typeface == "bold") return UIFont::systemFont(size, UIFont::Weight::bold);
    if (typeface == "semibold") return UIFont::systemFont(size, UIFont::Weight::semibold);
    if (typeface == "light") return UIFont::systemFont(size, UIFont::Weight::light);
    if (typeface == "thin") return UIFont::systemFont(size, UIFont::Weight::thin);
    return UIFont::systemFont(size);
}

// --- drop shadows

namespace {

void applyShadow(UIView& view, const UIColor& color, float opacity, CGSize offset, CGFloat radius,
                 CGFloat rasterizationScale) {
    CALayer& layer = view.layer();
    layer.masksToBounds = false;
    layer.shadowColor = color;
    layer.shadowOpacity = opacity;
    layer.shadowOffset = offset;
    layer.shadowRadius = radius;
    layer.shadowPath = UIBezierPath::rect(view.bounds());
    layer.shouldRasterize = true;
    layer.rasterizationScale = rasterizationScale;
}

CGFloat scaleFor(bool scale) { return scale ? UIWindow::screenScale() : 1.0; }

}  // namespace

void dropShadow(UIView& view, const UIColor& color, float opacity, float radius, CGSize offset) {
    applyShadow(view, color, opacity, offset, radius, UIWindow::screenScale());
}

void dropShadow(UIView& view, bool scale) {
    applyShadow(view, ColorName::black.color(), 0.5F, {-1, 1}, 1, scaleFor(scale));
}

void dropShadow(UIView& view, const UIColor& color, float opacity, CGSize offSet, CGFloat radius, bool scale) {
    applyShadow(view, color, opacity, offSet, radius, scaleFor(scale));
}

// --- animations

void wishAction(UIView& view) {
    std::weak_ptr<UIView> weakView = view.sharedView();
    UIView::animate(
        0.13, [&view] { view.setTransform(CGAffineTransform::makeScale(1.3, 1.3)); },
        [weakView](bool) {
            // The pulse must come back even when the first half was cut short.
            auto strong = weakView.lock();
            if (!strong) return;
            UIView::animate(0.6, [strong] { strong->setTransform(CGAffineTransform::identity()); });
        });
}

void shake(UIView& view, double duration) {
    static constexpr std::array<CGFloat, 9> kSteps{-5, 5, -5, 5, -3, 3, -2, 2, 0};
    auto translation = std::make_shared<CAKeyframeAnimation>("transform.translation.x");
    auto rotation = std::make_shared<CAKeyframeAnimation>("transform.rotation.z");
    for (CGFloat step : kSteps) {
        translation->values.emplace_back(step);
        rotation->values.emplace_back(step * std::numbers::pi / 180.0);
    }
    translation->timingFunction = "linear";

    auto group = std::make_shared<CAAnimationGroup>();
    group->animations = {translation, rotation};
    group->duration = duration;
    view.layer().add(group, "shakeIt");

    // The layer keeps animations as descriptions; the shake leaves nothing
    // behind once it has run, unless a newer shake has replaced it.
    std::weak_ptr<CALayer> weakLayer = view.layerPointer();
    std::weak_ptr<CAAnimation> weakGroup = group;
    RunLoop::main().schedule(duration > 0 ? duration : 0, [weakLayer, weakGroup] {
        auto layer = weakLayer.lock();
        auto running = weakGroup.lock();
        if (layer && running && layer->animation("shakeIt") == running) layer->removeAnimation("shakeIt");
    });
}

void roundCorners(CALayer& layer, UIRectCorner corners, CGFloat radius, const CGRect& viewBounds) {
    auto shape = std::make_shared<CAShapeLayer>();
    shape->path = UIBezierPath::roundedRect(viewBounds, corners, CGSize{radius, radius});
    layer.mask = shape;
}

// --- tree lookups

std::shared_ptr<UIViewController> parentViewController(const UIView& view) {
    for (auto responder = view.next(); responder; responder = responder->next()) {
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(responder)) return controller;
    }
    return nullptr;
}

std::shared_ptr<UIView> firstResponder(UIView& view) {
    if (view.isFirstResponder()) return view.sharedView();
    for (const auto& subview : view.subviews()) {
        if (auto found = firstResponder(*subview)) return found;
    }
    return nullptr;
}

// --- background styling attributes

std::string KOZColorName(const UIView& view) {
    const auto& background = view.backgroundColor();
    if (background) {
        if (auto rgba = background->rgba()) KOZLog(componentsLine("backgroundColor = ", *rgba));
    }
    return paletteName(background);
}

void setKOZColorName(UIView& view, std::string_view name) { view.setBackgroundColor(paletteColor(name)); }

CGFloat KOZColorAlpha(const UIView& view) {
    const auto& background = view.backgroundColor();
    if (!background) return 1;
    if (auto rgba = background->rgba()) return rgba->alpha;
    return 1;
}

void setKOZColorAlpha(UIView& view, CGFloat alpha) {
    const auto& background = view.backgroundColor();
    if (!background) return;
    view.setBackgroundColor(background->withAlphaComponent(alpha));
}

std::shared_ptr<UIView> safeAreaHolder(UIView& root) {
    auto holder = std::make_shared<UIView>(root.bounds());
    holder->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(holder);
    auto guide = root.safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        holder->topAnchor().constraintEqualTo(guide->topAnchor()),
        holder->bottomAnchor().constraintEqualTo(guide->bottomAnchor()),
        holder->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
        holder->trailingAnchor().constraintEqualTo(guide->trailingAnchor()),
    });
    return holder;
}

}  // namespace ext
