#pragma once

#include "platform/foundation/values/Geometry.h"

// The keyboard height the application delegate keeps for the toasts. The
// delegate lives in traveler/app, above every UI kit; the application's
// wiring reads it through this base into KOZToast::keyboardHeight().
// Main thread only.
class KOZKeyboardFrameSource {
public:
    virtual ~KOZKeyboardFrameSource() = default;

    // The height of the keyboard on screen; 0 when none.
    CGFloat keyboardFrameHeight = 0;

protected:
    KOZKeyboardFrameSource() = default;
    KOZKeyboardFrameSource(const KOZKeyboardFrameSource&) = default;
    KOZKeyboardFrameSource& operator=(const KOZKeyboardFrameSource&) = default;
};
