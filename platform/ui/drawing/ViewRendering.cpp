#include "platform/ui/drawing/ViewRendering.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/views/UIView.h"

namespace {

void render(const UIView& view, CGContext& context, CGFloat inheritedAlpha) {
    if (view.isHidden() || view.alpha() <= 0) return;
    const CGFloat alpha = inheritedAlpha * view.alpha();
    if (const auto& colour = view.backgroundColor()) {
        context.setFillColor(colour->withAlphaComponent(colour->alpha() * alpha));
        context.setBlendMode(CGBlendMode::normal);
        context.fill(CGRect{0, 0, view.bounds().size.width, view.bounds().size.height});
    }
    for (const auto& subview : view.subviews()) {
        const CGPoint origin = subview->frame().origin;
        context.translateBy(origin.x - view.bounds().origin.x, origin.y - view.bounds().origin.y);
        render(*subview, context, alpha);
        context.translateBy(-(origin.x - view.bounds().origin.x), -(origin.y - view.bounds().origin.y));
    }
}

}  // namespace

void renderView(const UIView& view, CGContext& context) { render(view, context, 1); }
