#pragma once

#include <cstddef>

class UIViewController;

// How many times `controller` has finished appearing (viewDidAppear): a
// screen that went out of sight (covered by a push or a full-screen
// presentation, or its tab left) and came back counts again; a presentation
// over it that keeps it in the window (an alert, the over-styles) does not.
// 0 for one that never appeared. Main thread only.
std::size_t timesAppeared(const UIViewController& controller);
