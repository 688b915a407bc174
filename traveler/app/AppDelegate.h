#pragma once

#include "platform/foundation/Geometry.h"
#include "platform/ui/UIResponder.h"

#include <memory>

struct Notification;
class KOZMainV2Protocol;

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
class AppDelegate : public UIResponder {
public:
    AppDelegate() = default;

    // The height of the keyboard on screen; 0 when none.
    CGFloat keyboardFrameHeight = 0;

    // Home content fetched ahead of the home screen; a link opened through
    // a route's default handler drops it.
    std::shared_ptr<KOZMainV2Protocol> mainV2Protocol;

    // Brings the main tab bar back on top: for now, when the key window's
    // root is the tab bar, whatever it presents is dismissed.
    virtual void changeApplicationWindowToMain();

    virtual void keyboardWillShow(const Notification& notification);
    virtual void keyboardWillHide(const Notification& notification);
};
