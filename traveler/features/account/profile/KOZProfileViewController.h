#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/account/profile/KOZProfileTableBackgroundView.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string_view>
#include <vector>

class KOZProfileViewModel;
class UILabel;
class UIControl;
class UIView;

// The profile tab's screen: the table its view model fills for the present
// sign-in state, the bell ("profile.bell") on the right of its bar, the
// routing of every menu-row tap (points and coupons behind the phone
// verification gate), the social and e-mail login entries the logged-out
// row calls, the guide application and the photo change the header asks
// for. It keeps itself current through the account service's and the
// badges' notifications and posts the profile screen views and click
// events. Development builds also show the bundle version, the image
// cache's size and the API host. Completions and notification handlers hold
// it weakly. Main thread only.
class KOZProfileViewController : public KOZViewController,
                                 public UITableViewDelegate,
                                 public KOZProfileTableBackgroundViewDelegate,
                                 public UIImagePickerControllerDelegate {
public:
    KOZProfileViewController();
    ~KOZProfileViewController() override;

    std::shared_ptr<KOZProfileViewModel> viewModel;
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIView> navigationView;
    std::weak_ptr<UIView> bottomView;
    std::weak_ptr<UILabel> versionLabel;
    // One picker for every photo change, made with the screen.
    const std::shared_ptr<UIImagePickerController> imagePicker = std::make_shared<UIImagePickerController>();
    bool isLoginProcessFromFacebook = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void rightButtonAction() override;

    virtual void registerNotification();
    virtual void updateNotificationIcon(const Notification& notification);
    virtual void updateNotificationIcon();
    virtual void notificationListButtonAction(UIControl& sender);
    virtual void updateViews();
    virtual void didSuccessLogin();
    virtual void didFailureLogin();
    virtual void didSuccessLogout();
    virtual void refresh();
    virtual void requestGetAuth();
    virtual void updateSubviews();
    virtual void updateBackgroundView() {}
    virtual void openGuideApp();
    virtual void goToInviteFriend();
    virtual void fbLogin();
    virtual void naverLogin();
    virtual void emailLogin();
    virtual void signUp();

    void profileSettingButtonAction(UIControl& sender) { (void)sender; rightButtonAction(); }

    // The header's two buttons; the photo change's sheet and upload.
    void changeProfileImage() override;
    void imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                               const UIImagePickerResult& info) override;
    void showProfileSetting() override;

    std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) override;
    std::optional<CGFloat> heightForFooterInSection(UITableView& tableView, int section) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setup(const std::shared_ptr<UITableView>& table);
    // Performs the segue to a "Profile" scene, once that scene is registered.
    void performProfileSegue(std::string_view identifier);
    void pushReservationList(std::string_view identifier);
    void showPhoneVerificationGate();
    void fillVersionLabel(bool withHost);
    // This screen's tab is the one shown (or it stands in no tab bar).
    bool inFront();
    std::weak_ptr<KOZProfileViewController> weakSelf();

    std::vector<NotificationToken> observers_;
};
