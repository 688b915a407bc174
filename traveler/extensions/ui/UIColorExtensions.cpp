#include "traveler/extensions/ui/UIColorExtensions.h"

namespace ext {

UIColor RGBA(int red, int g, int b, CGFloat a) { return UIColor(red / 255.0, g / 255.0, b / 255.0, a); }

UIColor alpha(const UIColor& color, CGFloat alpha) { return color.withAlphaComponent(alpha); }

}  // namespace ext
