#pragma once


#include <functional>
#include <string>
#include <string_view>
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
// whose answer was lost is done if the account read back holds it; else
// the outbox still owns it: it says "요청 결과를 확인하고 있습니다.", `owned`
// runs (unset, `completed` gets false), and once the write is settled the
// account is read back and `completed` hears again while `screen` lives,
// with what the server holds; the outcome is `screen`'s to tell while it is
// shown (KOZWriteTeller; no screen: never), else the application's: done by
// what `completed` shows, a refusal in the server's words (else "설정에
// 실패했습니다."), a write the server does not hold "설정에 실패했습니다.", an
// outcome not learnt in words saying so.
void changeMarketingConsent(bool agreed, std::function<void(bool done)> completed,
                            std::weak_ptr<UIViewController> screen = {}, std::function<void()> owned = nullptr);
// Whether `notification` (WriteSettled, OutboxChanged) is of a change of the
// account: the screens that show it read the stored account again.
bool changesAccount(const Notification& notification);
// The one-second toast of a setting that could not be changed.
void showFailSettingToast();
// The one-second toast a setting's words are said in.
void showSettingToast(const std::string& words);
// Said once a setting's change whose answer was lost is settled done.
inline constexpr std::string_view kSettingChanged = "요청하신 변경이 완료되었습니다.";

// The nibs of the notification and customer-service rows.
void registerNotificationNibs();

// The scenes of the "Profile" storyboard the profile tab and the other
// screens open by their class names: "KOZNotificationViewController",
// "KOZProfileSettingNotificationViewController" and
// "KOZProfileCSViewController".
void registerNotificationScenes();
