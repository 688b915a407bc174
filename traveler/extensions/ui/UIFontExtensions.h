#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/text/UIFont.h"

// The system font in the application's five fixed weights; almost every
// screen builds its fonts with these. No other typeface is involved. Any
// size is passed through as given. Any thread.
namespace ext::font {

UIFont regular(CGFloat size);
UIFont medium(CGFloat size);
UIFont semiBold(CGFloat size);
UIFont bold(CGFloat size);
UIFont light(CGFloat size);

}  // namespace ext::font
