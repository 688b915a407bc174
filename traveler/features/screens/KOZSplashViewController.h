#pragma once

#include "traveler/ui/base/KOZViewController.h"

// An empty screen used as a splash root.
class KOZSplashViewController : public KOZViewController {
public:
    KOZSplashViewController() = default;
};
