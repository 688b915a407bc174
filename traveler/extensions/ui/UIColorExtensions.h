#pragma once

#include "platform/ui/drawing/UIColor.h"

// Colours from the 0–255 components designers hand over. Any thread.
namespace ext {

// red/255, g/255, b/255 and `a` as given (the colour itself keeps
// components within 0...1).
UIColor RGBA(int red, int g, int b, CGFloat a = 1.0);
// The same colour at another alpha.
UIColor alpha(const UIColor& color, CGFloat alpha);

}  // namespace ext
