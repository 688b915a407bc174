#include "traveler/extensions/ui/KOZScreen.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"

CGFloat SCREEN_WIDTH() {
    static const CGFloat value = UIWindow::screenBounds().size.width;
    return value;
}

CGFloat SCREEN_HEIGHT() {
    static const CGFloat value = UIWindow::screenBounds().size.height;
    return value;
}

CGFloat statusBarHeight() {
    static const CGFloat value = UIApplication::shared().statusBarFrame().size.height;
    return value;
}

CGFloat tallStatusBarExtraHeight(CGFloat statusBarHeight) { return statusBarHeight > 20 ? 20 : 0; }

CGFloat tallStatusBarExtraHeight() { return tallStatusBarExtraHeight(statusBarHeight()); }

CGFloat deviceVersion() { return deviceVersion(SCREEN_WIDTH(), SCREEN_HEIGHT()); }

CGFloat deviceVersion(CGFloat width, CGFloat height) {
    if (width == 415) return 6.5;
    if (width == 375) return 6.0;
    if (width == 320) return height == 480 ? 4.0 : 5.0;
    return 6.0;
}

namespace {

std::string& lastScreenNameStorage() {
    static std::string value;
    return value;
}

}  // namespace

const std::string& lastScreenName() { return lastScreenNameStorage(); }
void setLastScreenName(std::string name) { lastScreenNameStorage() = std::move(name); }
