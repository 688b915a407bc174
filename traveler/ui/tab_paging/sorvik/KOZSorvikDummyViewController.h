#pragma once

#include "platform/ui/controllers/UIViewController.h"

// A page with nothing on it and no behaviour. The page container recognises
// its class and never scrolls to it programmatically; nothing creates one.
class KOZSorvikDummyViewController : public UIViewController {
public:
    using UIViewController::UIViewController;
};
