#include "traveler/extensions/ui/UIFontExtensions.h"

namespace ext::font {

UIFont regular(CGFloat size) { return UIFont::systemFont(size, UIFont::Weight::regular); }
UIFont medium(CGFloat size) { return UIFont::systemFont(size, UIFont::Weight::medium); }
UIFont semiBold(CGFloat size) { return UIFont::systemFont(size, UIFont::Weight::semibold); }
UIFont bold(CGFloat size) { return UIFont::systemFont(size, UIFont::Weight::bold); }
UIFont light(CGFloat size) { return UIFont::systemFont(size, UIFont::Weight::light); }

}  // namespace ext::font
