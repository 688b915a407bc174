#pragma once

#include "platform/foundation/values/Geometry.h"

class UIButton;

// Sets the font of `button`'s title to the largest size, in half points from
// `largest` down to `smallest`, at which the title (with the button's
// content insets) fits `width`, as a label that shrinks its text to fit
// would; the font keeps its face. Gives the size taken: `smallest` when even
// that does not fit. A button without a title takes `largest`.
CGFloat fitTitleFont(UIButton& button, CGFloat width, CGFloat largest, CGFloat smallest);
