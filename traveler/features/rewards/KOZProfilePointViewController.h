#pragma once

#include "traveler/ui/base/KOZViewController.h"

// The points balance and history. Least form.
class KOZProfilePointViewController : public KOZViewController {
public:
    KOZProfilePointViewController() = default;
};
