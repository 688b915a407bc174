#pragma once

#include <functional>
#include <memory>

class KOZErrorData;
class UIViewController;
struct Notification;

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

// Sends the marketing consent `agreed` through the account service. It is
// done only when the server accepted it and the stored account then holds
// it; a change not done shows "설정에 실패했습니다." for a second. `completed`
// (which should hold its owner weakly) then gets whether it is done. A change
// whose answer and read-back were lost says "요청 결과를 확인하고 있습니다.",
// `completed` gets false, and once the write is settled the account is read
// back and `completed` hears again, with what the server holds; the outcome
// is the asking screen's to tell while `isShown` says it is shown (no
// `isShown`: never), else the application's.
void changeMarketingConsent(bool agreed, std::function<void(bool done)> completed,
                            std::function<bool()> isShown = nullptr);
// Whether `notification` (WriteSettled, OutboxChanged) is of a change of the
// account: the screens that show it read the stored account again.
bool changesAccount(const Notification& notification);
// The wait for a change of the account not known yet to be settled, that
// marks its outcome told (KOZWriteSettlement::markTold) when `isShown` says
// the screen that asked is still shown as it settles: that screen says it,
// once the account is read back.
void markToldWhileShown(const KOZErrorData& unconfirmed, std::function<bool()> isShown);
// The one-second toast of a setting that could not be changed.
void showFailSettingToast();

// The nibs of the notification and customer-service rows.
void registerNotificationNibs();

// The scenes of the "Profile" storyboard the profile tab and the other
// screens open by their class names: "KOZNotificationViewController",
// "KOZProfileSettingNotificationViewController" and
// "KOZProfileCSViewController".
void registerNotificationScenes();
