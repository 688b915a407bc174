#include "platform/ui/drawing/UIColor.h"

std::optional<UIColor> UIColor::interpolate(const UIColor& betweenColor, const UIColor& and_, CGFloat percent) {
    const auto from = betweenColor.rgba();
    const auto to = and_.rgba();
    if (!from || !to) return std::nullopt;
    const auto mix = [percent](CGFloat a, CGFloat b) { return a + percent * (b - a); };
    return UIColor(mix(from->red, to->red), mix(from->green, to->green), mix(from->blue, to->blue),
                   mix(from->alpha, to->alpha));
}
