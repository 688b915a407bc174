#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/views/UIResponder.h"
#include "traveler/ui/kit/KOZKeyboardFrameSource.h"

struct Notification;

// The application delegate: the one object the platform reports launch,
// links, pushes and life-cycle changes to, and the holder of the state these
// share. One instance, set as UIApplication::shared()'s delegate at launch;
// others reach it by casting that delegate. Main thread only.
//
// Keyboard: the launch sequence registers keyboardWillShow for the
// will-show and will-change-frame notifications and keyboardWillHide for
// will-hide. They keep keyboardFrameHeight and keep toasts 30 points above
// the keyboard: the offset for toasts shown later, and the position of the
// toast on screen now. A notification without an end frame changes nothing.
class AppDelegate : public UIResponder, public KOZKeyboardFrameSource {
public:
    AppDelegate() = default;

    virtual void keyboardWillShow(const Notification& notification);
    virtual void keyboardWillHide(const Notification& notification);
};
