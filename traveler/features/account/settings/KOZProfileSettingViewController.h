#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>

class KOZErrorData;
class KOZProfileSettingViewModel;
class UIControl;
class UIImageView;

// The account settings screen, "설정": the signed-in user's photo over the
// table of KOZProfileSettingViewModel. A row tap posts its click event and
// opens what is behind it: the name screen (presented in a navigation of
// its own), the phone verification (presented), the e-mail verification
// while the address is unverified, the password sheet, the notification
// settings (pushed), or the logout. The photo button ("settings.photo")
// runs the profile photo change. The rows are rebuilt at every appearance,
// whenever the account service reports a changed user and whenever the
// outbox settles a change of the account.
//
// The logout covers the screen and disables the tab bar's items until the
// account service answers, whatever the answer: success returns to the
// profile tab, failure shows "로그아웃을 실패했습니다.". A logout whose answers
// were all lost says "요청 결과를 확인하고 있습니다." and the outbox settles it:
// done, the phone signs out and the screen returns to the profile tab (as
// it does on any SuccessLogout while on top); refused or not done, it
// failed, said once, by this screen while shown. A logout tapped while the
// outbox still holds one says it is not known yet and sends nothing.
// A "Profile" scene
// reached by the segue of its class name. Main thread only.
class KOZProfileSettingViewController : public KOZViewController,
                                        public UITableViewDelegate,
                                        public UIImagePickerControllerDelegate {
public:
    KOZProfileSettingViewController();
    ~KOZProfileSettingViewController() override;

    std::shared_ptr<KOZProfileSettingViewModel> viewModel;
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIImageView> profileImageView;
    const std::shared_ptr<UIImagePickerController> imagePicker = std::make_shared<UIImagePickerController>();

    RequestState state() const { return state_; }
    void setState(RequestState state);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    virtual void refresh();
    virtual void setupViewModel();
    virtual void profilePhotoButtonAction(UIControl& sender);

    void willDisplay(UITableView& tableView, UITableViewCell& cell, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                               const UIImagePickerResult& info) override;

private:
    void openPhoneVerification();
    void openEmailVerification();
    void openNotificationSettings();
    void logout();
    // Back to the profile tab when this screen is on top: nobody is signed in.
    void leaveSignedOut();
    bool isShown() { return isViewLoaded() && view()->window() != nullptr; }
    static void awaitLogoutSettled(std::weak_ptr<KOZProfileSettingViewController> weak, const KOZErrorData& unconfirmed);
    std::weak_ptr<KOZProfileSettingViewController> weakSelf();
    RequestState state_ = RequestState::notLoaded;
    NotificationToken putUsersObserver_{};
    NotificationToken getAuthObserver_{};
    NotificationToken settledObserver_{};
    NotificationToken logoutObserver_{};
    NotificationToken outboxObserver_{};
};
