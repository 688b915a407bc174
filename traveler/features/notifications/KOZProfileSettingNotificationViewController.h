#pragma once

#include <optional>

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string_view>

class KOZDefaultTableModel;
class KOZErrorData;
class KOZProfileSettingNotificationViewController;
class TableViewDataSource;
class UIView;

inline constexpr std::string_view kKOZProfileSettingNotificationViewController =
    "KOZProfileSettingNotificationViewController";

// The rows of the notification settings, built from the stored account
// state when the screen loads: signed in, the reservation switch
// "예약 관련 알림", the consent heading with the consent's last change and
// the app push switch "앱푸쉬" (the marketing consent); signed out, the
// heading with the device's event push change (when the device has an API
// client record) and the app push switch. A switch shows the stored state
// each time its row is produced, so reloading after a change shows what the
// server kept.
//
// A change is sent at once. It counts as done only when the stored account
// then holds the new value (an answer that carries no account record leaves
// it as it was): otherwise the toast "설정에 실패했습니다." shows for a
// second and the switch returns to the stored value. A done app push change
// presents the consent result dialog stating the new choice. A change whose
// answer was lost is done if the account read back holds the new value;
// else the outbox still owns it: it says "요청 결과를 확인하고 있습니다.", the
// switch shows the value asked (pending) and, once the write is settled,
// the account is read again: the switch shows what the server holds and
// the outcome is told once (a refusal in the server's words; never
// "failed" for a write not refused). The analytics
// event "setting_notification" carries the requested state, whatever the
// outcome; the app push row built while signed out posts none. Owned by
// its screen, which it refers to weakly; completions hold it weakly. Main
// thread only.
class KOZProfileSettingNotificationViewModel : public Object {
public:
    enum class Section : int { normal = 0, marketingSection = 1, marketing = 2 };

    std::weak_ptr<KOZProfileSettingNotificationViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;

    // Every row again from the current account state; then a reload.
    void updateNewValue();
    void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);

private:
    std::shared_ptr<KOZDefaultTableModel> settingsRow(std::string title, bool reservation, bool postsAnalytics);
    void reservationChanged(bool isOn);
    static void readReservationBack(std::weak_ptr<KOZProfileSettingNotificationViewModel> weak, bool isOn,
                                    const KOZErrorData& unconfirmed);
    void appPushChanged(bool isOn, bool postsAnalytics);
    void reloadScreen() const;

    // The value asked by a switch's write still on its way or owned by the
    // outbox: the switch shows it, whatever the stored account says, until
    // the write settles.
    std::optional<bool> pendingReservation_;
    std::optional<bool> pendingConsent_;
};

// The notification settings screen, "알림 설정": the rows above and, while
// the marketing consent is off, a consent banner whose accept button
// ("marketing.accept") sends the consent. Made from its scene of the
// "Profile" storyboard and pushed by the notification centre and the
// profile settings; takes nothing. Each appearance posts the
// "notification_setting" screen record. The rows and the banner read the
// stored account again at each appearance and whenever it changes (an
// account read or changed, a change of it the outbox settled, asked on
// this screen or not, in this run or the last). Main thread only.
class KOZProfileSettingNotificationViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZProfileSettingNotificationViewController();
    ~KOZProfileSettingNotificationViewController() override;

    std::weak_ptr<UITableView> tableView;
    const std::shared_ptr<KOZProfileSettingNotificationViewModel> viewModel;
    std::weak_ptr<UIView> agreeMarketingNotificationView;

    void setup(const std::shared_ptr<UITableView>& table);
    void setupViewModel();
    void acceptAction();
    // The consent result dialog, stating `agreed`.
    void showResultView(bool agreed);
    // The banner shows while the stored consent is off.
    void updateBanner();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) override;

private:
    // The rows and the banner from the stored account.
    void readStoredAccount();
    std::vector<NotificationToken> observers_;
};
