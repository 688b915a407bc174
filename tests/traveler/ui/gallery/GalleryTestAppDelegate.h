#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/app/UIApplicationDelegate.h"
#include "platform/ui/views/UIWindow.h"

#include <memory>

// An application delegate that answers the window property with a 375 × 667
// window, as the gallery's geometry and pages read it.
class GalleryTestAppDelegate : public Object, public UIApplicationDelegate {
public:
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 375, 667});
    std::shared_ptr<UIWindow> delegateWindow() const override { return window; }
};
