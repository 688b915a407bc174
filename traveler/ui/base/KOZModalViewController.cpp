/*
 * Ends presented screens by dismissal; confirm() gives the dismissal only a weak pointer, so the
 * waiting callback does not keep the screen alive.
 */
#include "traveler/ui/base/KOZModalViewController.h"

#include "traveler/config/KOZLog.h"

KOZModalViewController::~KOZModalViewController() { KOZLog("### " + logName() + " deinit called"); }

void KOZModalViewController::cancel() { dismiss(true); }

void KOZModalViewController::confirm() {
    std::weak_ptr<UIViewController> weak = sharedController();
    dismiss(true, [weak] {
        if (auto screen = std::dynamic_pointer_cast<KOZModalViewController>(weak.lock())) screen->confirmHandler();
    });
}
