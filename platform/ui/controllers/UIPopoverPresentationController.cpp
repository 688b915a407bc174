/*
 * Works out the style a popover takes on a phone by asking a weakly held delegate; full screen
 * results both when that delegate is gone and when it keeps the default answer.
 */
#include "platform/ui/controllers/UIPopoverPresentationController.h"

#include "platform/ui/controllers/UIViewController.h"

UIModalPresentationStyle UIAdaptivePresentationControllerDelegate::adaptivePresentationStyle(
    UIPresentationController& controller) {
    (void)controller;
    return UIModalPresentationStyle::fullScreen;
}

UIModalPresentationStyle UIPopoverPresentationController::adaptedPresentationStyle() {
    auto asked = delegate.lock();
    const auto style = asked ? asked->adaptivePresentationStyle(*this) : UIModalPresentationStyle::fullScreen;
    return style == UIModalPresentationStyle::none ? UIModalPresentationStyle::popover : style;
}
