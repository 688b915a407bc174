#pragma once

#include "traveler/ui/base/KOZViewController.h"

// A second wish-list screen with nothing of its own: its view loads as the
// base screen's does. Nothing opens it.
class KOZWishlist2ViewController : public KOZViewController {
public:
    KOZWishlist2ViewController() : KOZViewController(std::string("KOZWishlist2ViewController")) {}
};
