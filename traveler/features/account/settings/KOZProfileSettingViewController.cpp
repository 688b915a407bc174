/*
 * Runs the account settings screen: a photo above a table whose rows come from
 * KOZProfileSettingViewModel, with this controller handling the taps. loadView builds the table,
 * viewDidLoad binds the view model to it, and from then on refresh has the model read the account
 * again. Five notification observers, added in viewDidLoad and removed in the destructor, lead
 * either to refresh or, when the session has ended, to leaveSignedOut. A log-out can be reported
 * by its own answer, by the outbox and by the log-out notification, so leaveSignedOut has to bear
 * being called more than once.
 */
#include "traveler/features/account/settings/KOZProfileSettingViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/features/account/KOZVerifyEmailViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/account/internal/KOZAccountSettled.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"
#include "traveler/features/account/profile/KOZProfilePhotoChange.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/profile/KOZProfileSectionHeaderTableViewCell.h"
#include "traveler/features/account/settings/KOZProfileSettingNameViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingPasswordViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingViewModel.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZAlignCenterLabelTableViewCell.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

namespace {

using SettingRowSection = KOZProfileSettingViewModel::Section;

// Height of the strip above the table: the photo is 80 high and starts at 20, which leaves 20
// below it.
constexpr CGFloat kSettingPhotoHeight = 120;
constexpr std::string_view kSettingNotificationScene = "KOZProfileSettingNotificationViewController";

std::string_view settingScreen() { return KOZStatistics2::Screen::profile_setting.identifier(); }

// Walks from the user to the image to its addresses, any of which may be missing; a gap gives
// nullopt, and viewDidLoad passes that on together with the placeholder picture.
std::optional<std::string> settingPhotoURL() {
    const auto& user = loginUser();
    auto image = user ? user->profileImage() : nullptr;
    auto urls = image ? image->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

// A null controller is accepted because logout passes null when the window's root is not a tab bar
// controller.
void setTabItemsEnabled(const std::shared_ptr<UITabBarController>& tabs, bool enabled) {
    if (!tabs) return;
    if (auto bar = tabs->tabBar())
        for (const auto& item : bar->items()) item->isEnabled = enabled;
}

}  // namespace

KOZProfileSettingViewController::KOZProfileSettingViewController()
    : KOZViewController(std::string(kKOZProfileSettingViewController)) {}

// The handlers hold the screen weakly, which is what lets this destructor run at all while they
// are still registered.
KOZProfileSettingViewController::~KOZProfileSettingViewController() {
    NotificationCenter::defaultCenter().removeObserver(putUsersObserver_);
    NotificationCenter::defaultCenter().removeObserver(getAuthObserver_);
    NotificationCenter::defaultCenter().removeObserver(settledObserver_);
    NotificationCenter::defaultCenter().removeObserver(logoutObserver_);
    NotificationCenter::defaultCenter().removeObserver(outboxObserver_);
}

std::weak_ptr<KOZProfileSettingViewController> KOZProfileSettingViewController::weakSelf() {
    return std::static_pointer_cast<KOZProfileSettingViewController>(sharedController());
}

// Given to the view model as its state handler in setupViewModel. Any state other than isLoading
// stops the indicator, so a failed load ends it just as a finished one does.
void KOZProfileSettingViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator();
    else stopIndicator();
}

void KOZProfileSettingViewController::loadView() {
    KOZViewController::loadView();
    const CGRect bounds = view()->bounds();
    view()->setBackgroundColor(ColorName::white.color());
    auto photo = std::make_shared<UIImageView>(CGRect{(bounds.size.width - 80) / 2, 20, 80, 80});
    photo->setAccessibilityIdentifier("settings.photoView");
    // Shares the photo's frame and is added after it, so it lies on top and receives the tap. At a
    // width of 320 both start at x 120.
    auto photoButton = std::make_shared<UIButton>(photo->frame());
    photoButton->setAccessibilityIdentifier("settings.photo");
    const auto weak = weakSelf();
    (void)photoButton->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->profilePhotoButtonAction(sender);
        },
        UIControlEvents::touchUpInside);
    // Takes the height left under the photo strip: 448 points in a view 568 high.
    auto table = std::make_shared<UITableView>(
        CGRect{0, kSettingPhotoHeight, bounds.size.width, bounds.size.height - kSettingPhotoHeight});
    table->setAccessibilityIdentifier("settings.table");
    // It fills the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    view()->addSubview(photo);
    view()->addSubview(photoButton);
    view()->addSubview(table);
    // Both members are weak, since the view owns its subviews. Later uses must lock them and cope
    // with null.
    profileImageView = photo;
    tableView = table;
    // The table's configuration, as the scene gives it.
    table->registerNib(ext::nibName<KOZDefaultTableViewCell>(), ext::reuseIdentifier<KOZDefaultTableViewCell>());
    table->registerNib(ext::nibName<KOZAlignCenterLabelTableViewCell>(),
                       ext::reuseIdentifier<KOZAlignCenterLabelTableViewCell>());
    table->registerNib(ext::nibName<KOZProfileSectionHeaderTableViewCell>(),
                       ext::reuseIdentifier<KOZProfileSectionHeaderTableViewCell>());
    // Rows take their height from their content; 20 is only the estimate used until a row has been
    // measured.
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 20;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    table->setContentInset(UIEdgeInsets{0, 0, 64, 0});
}

void KOZProfileSettingViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The one picker is reused for each photo change, so its delegate is set once here, before the
    // photo button can present it.
    imagePicker->setPickerDelegate(std::dynamic_pointer_cast<UIImagePickerControllerDelegate>(sharedController()));
    const auto weak = weakSelf();
    putUsersObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successPutUsers, [weak](const Notification&) {
            if (auto self = weak.lock()) self->refresh();
        });
    // An account read back (a change whose answer was lost, settled) shows
    // at once too, not only when the screen is shown again.
    getAuthObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successGetAuth, [weak](const Notification&) {
            if (auto self = weak.lock()) self->refresh();
        });
    // A change of the account the outbox settled, whichever screen asked it
    // and whenever: the rows read the stored account again.
    settledObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::writeSettled, [weak](const Notification& notification) {
            // Settled writes that do not touch the account are of no interest here and must not
            // reach the log-out check below.
            if (!account_settled::changesAccount(notification)) return;
            // A log-out settled done signed the phone out before this hears
            // it (its wait, signed in no more, ends unheard, and this screen
            // may have left already): the application's "로그아웃 되었습니다."
            // of every sign-out said it, over the log-in buttons.
            if (account_settled::endsSession(notification)) {
                // Stands outside the lock of the weak pointer, so the sign-out is marked as told
                // even if the screen is already gone.
                account_settled::markSignOutTold(notification);
                if (auto self = weak.lock()) self->leaveSignedOut();
                // Ends here so that the rows are not refreshed for a session that is over.
                return;
            }
            if (auto self = weak.lock()) self->refresh();
        });
    // A write of the account entering the outbox or leaving it.
    outboxObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::outboxChanged, [weak](const Notification& notification) {
            if (!account_settled::changesAccount(notification)) return;
            if (auto self = weak.lock()) self->refresh();
        });
    // Signed out however it came (a log-out settled later by the outbox, a
    // session the server ended): the signed-in rows are left for the profile
    // tab's log-in buttons, as after a log-out answered at once.
    logoutObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successLogout, [weak](const Notification&) {
            if (auto self = weak.lock()) self->leaveSignedOut();
        });
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    updateNavigation(std::optional<std::string>("설정"));
    // Has to precede updateNewValue below, which needs the model, and follow loadView, which makes
    // the table the model is bound to.
    setupViewModel();
    // The photo is loaded here only: refresh updates just the rows, and a newly picked picture is
    // put in place by the upload callback.
    if (auto photo = profileImageView.lock()) ext::load(*photo, settingPhotoURL(), PLACEHOLDER_PROFILE_BIG());
    if (viewModel) viewModel->updateNewValue();
    // An empty footer is the usual UIKit way to keep separator lines from being drawn below the
    // last row.
    if (auto table = tableView.lock()) table->setTableFooterView(std::make_shared<UIView>(CGRect{}));
}

void KOZProfileSettingViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
    // Coming back from a screen opened here may follow a change to the account, so the rows are
    // read again on each appearance and not just on load.
    refresh();
}

void KOZProfileSettingViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Posted on each appearance, so returning from a pushed screen counts as another view.
    KOZStatistics2::Screen::make.profile_setting().post();
    ext::setCurrentScreenName(*this, std::string(settingScreen()));
}

void KOZProfileSettingViewController::refresh() {
    // The null check matters because notifications and viewWillAppear can lead here when
    // setupViewModel found no table and made no model.
    if (viewModel) viewModel->updateNewValue();
}

void KOZProfileSettingViewController::setupViewModel() {
    auto table = tableView.lock();
    if (!table) return;
    viewModel = KOZBaseViewModel::make<KOZProfileSettingViewModel>(table);
    const auto weak = weakSelf();
    // The screen keeps the model and the model keeps this block; a strong capture would tie them
    // into a cycle and the destructor would never remove the observers.
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        if (auto self = weak.lock()) self->setState(state);
    };
}

void KOZProfileSettingViewController::profilePhotoButtonAction(UIControl&) {
    KOZLog("프로필 사진 변경");
    // A picture chosen through this sheet comes back in imagePickerControllerDidFinishPicking,
    // because the picker's delegate is this screen.
    profile_photo::presentSourceSheet(*this, imagePicker, std::string("Select Sharing option"));
}

void KOZProfileSettingViewController::imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                                                            const UIImagePickerResult& info) {
    const auto weak = weakSelf();
    // The callback may find the screen or its photo view gone, in which case there is nothing left
    // to update.
    profile_photo::upload(*this, picker, info, [weak](const Data& pngBytes) {
        auto self = weak.lock();
        auto photo = self ? self->profileImageView.lock() : nullptr;
        if (!photo) return;
        // Decoding is bounded by defaultMaximumPixels; bytes that yield no image leave the present
        // photo as it is.
        if (auto image = UIImage::decode(pngBytes, 1.0, UIImage::defaultMaximumPixels)) photo->setImage(image);
    });
}

// ---- Rows --------------------------------------------------------------------------------

void KOZProfileSettingViewController::willDisplay(UITableView&, UITableViewCell& cell, const IndexPath& indexPath) {
    // Goes by the row number alone, whatever the section: rows 0 to 3 have their line start 16
    // points in, and from row 4 on it starts at the edge.
    cell.separatorInset = indexPath.row <= 3 ? UIEdgeInsets{0, 16, 0, 0} : UIEdgeInsets{0, 0, 0, 0};
}

void KOZProfileSettingViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    // Done before the user check, so the highlight goes away even when the tap leads nowhere.
    table.deselectRow(indexPath, true);
    const auto& user = loginUser();
    // Signed out, a tap posts no event and opens nothing.
    if (!user) return;
    const auto screen = settingScreen();
    // The cast takes the table's section number as the enum's value, so the enum must keep the
    // order in which the view model lays out its sections.
    switch (static_cast<SettingRowSection>(indexPath.section)) {
    case SettingRowSection::user:
        // These numbers must match the row order of the user section: 0 name, 1 phone, 2 email, 3
        // password. Moving a row in the model without changing them would open the wrong screen
        // and post the wrong event.
        switch (indexPath.row) {
        case 0: {
            KOZStatistics2::Event::make.click_changename(screen).post();
            auto name = std::make_shared<KOZProfileSettingNameViewController>();
            // Presented from the topmost controller inside a navigation controller of its own;
            // with no topmost controller nothing opens, though the click has been posted.
            if (auto top = Util::topViewController())
                KOZPresenter::present(std::make_shared<KOZNavigationController>(name), top);
            return;
        }
        case 1:
            KOZStatistics2::Event::make.click_verifyphone(screen).post();
            openPhoneVerification();
            return;
        case 2:
            KOZStatistics2::Event::make.click_verifiemail(screen).post();
            // The click is counted either way, but a verified address has nothing left to confirm,
            // so only an unverified one opens the screen.
            if (!user->emailVerified()) openEmailVerification();
            return;
        case 3:
            KOZStatistics2::Event::make.click_changepassword(screen).post();
            KOZPresenter::present(std::make_shared<KOZProfileSettingPasswordViewController>(), sharedController());
            return;
        default:
            return;
        }
    case SettingRowSection::sns:
        // Rows of this section do nothing when tapped and post no event.
        return;
    case SettingRowSection::alarm:
        KOZStatistics2::Event::make.click_notificationsetting(screen).post();
        openNotificationSettings();
        return;
    case SettingRowSection::logout:
        KOZStatistics2::Event::make.click_logout(screen).post();
        logout();
        return;
    }
}

void KOZProfileSettingViewController::openPhoneVerification() {
    auto navigation = makeVerifyNavigation();
    if (!navigation) return;
    const auto children = navigation->viewControllers();
    // The phone screen is expected as the first child. With no children or another type in front,
    // the setup below is skipped and the navigation is presented as it was made.
    auto phone = children.empty() ? nullptr
                                  : std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(children.front());
    if (phone) {
        const auto& user = loginUser();
        // A user whose phone is already verified changes the contact; one whose phone is not, or
        // no user at all, gets the verify form. Set before presenting, so the screen has its type
        // when it is shown.
        phone->type = user && user->phoneVerified() ? KOZVerifyInputPhoneNumberViewController::ViewType::modifyContact
                                                    : KOZVerifyInputPhoneNumberViewController::ViewType::verify;
        // The handler is stored in the phone screen itself, so a strong pointer in it would make
        // the screen keep itself alive.
        std::weak_ptr<KOZVerifyInputPhoneNumberViewController> weakPhone = phone;
        phone->completionHandler = [weakPhone] {
            if (auto shown = weakPhone.lock()) shown->dismiss(true);
        };
        phone->isEnteredFromProfileSetting = true;
    }
    KOZPresenter::present(navigation, sharedController());
}

void KOZProfileSettingViewController::openEmailVerification() {
    auto navigation = std::make_shared<KOZNavigationController>(std::make_shared<KOZVerifyEmailViewController>());
    // Nothing is shown when there is no topmost controller to present from.
    if (auto top = Util::topViewController()) KOZPresenter::present(navigation, top);
}

// The notification settings belong to another area: pushed once its
// "Profile" scene is registered.
void KOZProfileSettingViewController::openNotificationSettings() {
    auto scene = makeProfileScene(kSettingNotificationScene);
    auto navigation = navigationController();
    // Without the scene or a navigation controller the tap ends here, and nothing is shown.
    if (scene && navigation) navigation->pushViewController(scene, true);
}

namespace {

// A log-out of this account the outbox still holds: its outcome is not known
// yet, and another would only wait behind it.
bool logoutPending() {
    // Other writes can wait under "account" too, so both method and path have to match: another
    // method on "/users/session", or a DELETE elsewhere, does not count as a log-out.
    for (const auto& write : KOZOutbox::shared().pending("account"))
        if (write.method == "DELETE" && write.path == "/users/session") return true;
    return false;
}

}  // namespace

void KOZProfileSettingViewController::logout() {
    // Checked before anything is disabled, so returning here leaves no indicator or lock to undo.
    if (logoutPending()) {
        std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
        return;
    }
    startIndicator();
    // Blocks the rows and the photo while the request runs, so a second log-out cannot be tapped.
    // The tab bar lies outside this view, which is why its items are disabled separately below.
    view()->setUserInteractionEnabled(false);
    auto window = UIApplication::shared().keyWindow();
    auto tabs = window ? std::dynamic_pointer_cast<UITabBarController>(window->rootViewController()) : nullptr;
    setTabItemsEnabled(tabs, false);
    // The strong pointer keeps the screen alive until the answer, so the locks set above are
    // undone. The tab controller is captured as well, so the items enabled again are those of the
    // controller that was disabled, even if the window's root changes meanwhile.
    auto self = std::static_pointer_cast<KOZProfileSettingViewController>(sharedController());
    KOZAuthManager::logout([self, tabs](bool success, const std::optional<KOZErrorData>& error) {
        // The locks are lifted before the outcome is looked at, so success, failure and an unknown
        // result all give the controls back.
        self->stopIndicator();
        self->view()->setUserInteractionEnabled(true);
        setTabItemsEnabled(tabs, true);
        // Three ways out: done leaves the screen, a lost answer waits for the outbox, and the
        // rest, including a failure without error data, is reported as failed at once.
        if (success) self->leaveSignedOut();
        else if (error && error->isUnconfirmed()) awaitLogoutSettled(self->weakSelf(), *error);
        else std::make_shared<KOZToast>(std::string("로그아웃을 실패했습니다."))->show();
    });
}

// Pops only while this screen is on top of its stack. Once it has been popped, a second report of
// the same log-out finds another controller there and does nothing; with a screen pushed above
// this one, that screen is not popped by mistake.
void KOZProfileSettingViewController::leaveSignedOut() {
    auto navigation = navigationController();
    if (navigation && navigation->topViewController() == sharedController()) pop();
}

// A logout lost on every try is not known yet, never said failed: the
// outbox sends it again by itself. Settled done, the session is over: the
// phone signs out (the outbox ends the session, the application says
// "로그아웃 되었습니다.") and the screen goes back to the profile tab through
// SuccessLogout; the account service ends the session and the sign-out's
// own "로그아웃 되었습니다." is its telling (KOZAuthManager::hearSettledLogouts,
// and this screen's observer of the outbox). Refused, the server's words (else
// the failure); not learnt, said so: by this screen while it is shown
// (KOZWriteTeller), else by the application.
void KOZProfileSettingViewController::awaitLogoutSettled(std::weak_ptr<KOZProfileSettingViewController> weak,
                                                         const KOZErrorData& unconfirmed) {
    // Shown first, so the user learns that the result is still open before the outcome is told
    // through the callbacks below.
    std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
    KOZWriteTeller::Telling telling;
    telling.done = [](UIViewController& screen) {
        // The cast is unchecked: it relies on the teller handing back the same screen that is
        // passed to tell below.
        static_cast<KOZProfileSettingViewController&>(screen).leaveSignedOut();
    };
    telling.say = [](UIViewController&, const std::string& words) { std::make_shared<KOZToast>(words)->show(); };
    telling.failed = "로그아웃을 실패했습니다.";
    // The pointer is locked only for this call and is null if the screen has gone; the callbacks
    // capture nothing and work on the screen they are given.
    KOZWriteTeller::tell(unconfirmed, weak.lock(), std::move(telling));
}
