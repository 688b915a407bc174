#pragma once

#include "platform/ui/controllers/UIViewController.h"

// An empty screen: the root of the fresh window the launch's splash step
// puts up.
class KOZSplashViewController : public UIViewController {
public:
    KOZSplashViewController() = default;
};
