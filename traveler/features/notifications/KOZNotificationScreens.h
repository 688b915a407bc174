#pragma once

#include <functional>
#include <memory>

class UIViewController;

// What the notification screens open of other features, filled by the
// application at start. Main thread only.
struct KOZNotificationScreens {
    // The marketing-consent result dialog stating `agreed`, the choice made
    // and accepted; it runs `completed` once it has faded out.
    std::function<std::shared_ptr<UIViewController>(bool agreed, std::function<void()> completed)> makeResultDialog;

    static KOZNotificationScreens& shared();
};

// Presents the consent result dialog over `presenter` (over its context,
// without animation, faded in over 0.3 seconds); once the dialog has closed,
// `presenter`, if it still exists, dismisses it. Nothing without a dialog
// factory.
void presentConsentResult(const std::shared_ptr<UIViewController>& presenter, bool agreed);

// The nibs of the notification and customer-service rows.
void registerNotificationNibs();

// The scenes of the "Profile" storyboard the profile tab and the other
// screens open by their class names: "KOZNotificationViewController",
// "KOZProfileSettingNotificationViewController" and
// "KOZProfileCSViewController".
void registerNotificationScenes();
