#include "platform/ui/drawing/UIColor.h"

#include <algorithm>
#include <functional>

namespace {
CGFloat unit(CGFloat v) { return v != v ? 0.0 : std::clamp(v, 0.0, 1.0); }
}  // namespace

UIColor::UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
    : isWhite_(false), r_(unit(red)), g_(unit(green)), b_(unit(blue)), a_(unit(alpha)) {}

UIColor UIColor::withWhite(CGFloat white, CGFloat alpha) {
    UIColor c;
    c.isWhite_ = true;
    c.r_ = c.g_ = c.b_ = unit(white);
    c.a_ = unit(alpha);
    return c;
}

UIColor UIColor::fromHex(unsigned rgb, CGFloat alpha) {
    return UIColor(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

std::optional<UIColor::RGBA> UIColor::rgba() const { return RGBA{r_, g_, b_, a_}; }

UIColor UIColor::withAlphaComponent(CGFloat alpha) const {
    UIColor c = *this;
    c.a_ = unit(alpha);
    return c;
}

std::size_t UIColor::hash() const {
    std::size_t h = isWhite_ ? 0x9e37u : 0x7f4au;
    for (CGFloat v : {r_, g_, b_, a_}) h = h * 1000003u ^ std::hash<double>{}(v + 0.0);
    return h;
}
