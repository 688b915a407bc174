#pragma once

#include "traveler/ui/base/KOZViewController.h"

// The base of presented screens that end by cancelling or confirming.
// cancel() dismisses; confirm() dismisses and, once the screen has gone and
// while it still exists, runs confirmHandler(). Both end text entry first
// (through the base's dismiss). A release logs its deinit line twice, this
// class's and the base's. Main thread only.
class KOZModalViewController : public KOZViewController {
public:
    using KOZViewController::KOZViewController;
    ~KOZModalViewController() override;

    virtual void cancel();
    virtual void confirm();
    // Runs after a confirmed screen has left; nothing here.
    virtual void confirmHandler() {}
};
