#pragma once

#include <memory>

class UIWindow;

// What an application delegate may answer about itself: the phone's
// optional `window` property of the delegate protocol. A delegate that does
// not adopt this has no window to give (UIApplication::delegateWindow()).
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;
    virtual std::shared_ptr<UIWindow> delegateWindow() const = 0;
};
