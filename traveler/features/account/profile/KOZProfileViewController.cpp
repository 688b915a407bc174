/*
 * Runs the profile tab: builds its scene, lets the view model fill the table, and answers row
 * taps, logins and account notifications. Loading creates the views, binds the view model and
 * table, and then registers the observers, whose handlers rely on that wiring. Changes of the
 * account mostly end in refresh(), which restores the bar and has the view model update its
 * values. Social logins take two steps, the provider's and then the session request, with an
 * indicator running across both. Callbacks that may outlive the screen hold it weakly and do
 * nothing once it is gone.
 */
#include "traveler/features/account/profile/KOZProfileViewController.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZSNSAuthorizeFacebook.h"
#include "traveler/auth/KOZSNSAuthorizeNaver.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/config/vocabulary/TabBarMenu.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZSignUpViewModel.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/account/internal/KOZAccountSettled.h"
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileOpenGuideAppTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/profile/KOZProfileUnLoginTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileViewModel.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/kit/KOZToast.h"

#include <algorithm>
#include <utility>

namespace {

using ProfileSection = KOZProfileViewModel::Section;

constexpr const char* kProfileTitle = "프로필";
// Shown by showPhoneVerificationGate() when a points or coupon tap is turned back.
constexpr const char* kVerificationToast =
    "쿠폰 조회와 포인트 적립을 위해서는 휴대폰 인증이 필요합니다. 휴대폰 인증을 완료해주세요.";

std::string_view profileLoginScreen() { return KOZStatistics2::Screen::profile_login.identifier(); }
std::string_view profileLogoutScreen() { return KOZStatistics2::Screen::profile_logout.identifier(); }

void showProfileToast(std::string text) { std::make_shared<KOZToast>(std::move(text))->show(); }

using KOZSNSLoginHandler = std::function<void(const KOZSNSLoginResult&)>;

}  // namespace

// The view model is made with the screen, but its delegate is bound later, in setup(), because
// that needs a shared pointer to this screen, which does not exist yet during construction.
KOZProfileViewController::KOZProfileViewController()
    : KOZViewController(std::string(kKOZProfileViewController)), viewModel(std::make_shared<KOZProfileViewModel>()) {}

KOZProfileViewController::~KOZProfileViewController() {
    // The notification center outlives this screen. Its blocks hold the screen weakly, so a late
    // one would do nothing, but without this they would pile up there with each screen made.
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

std::weak_ptr<KOZProfileViewController> KOZProfileViewController::weakSelf() {
    // The downcast needs no check, since the controller returned is this very object. Callbacks
    // lock the result before use and skip their work when that fails.
    return std::static_pointer_cast<KOZProfileViewController>(sharedController());
}

// ---- Life cycle ----------------------------------------------------------------------

void KOZProfileViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    setStatusBarStyleDefault();
    setTitle(std::string(kProfileTitle));
    // The scene: a custom navigation view (see-through), the table and a bottom view.
    const CGRect bounds = view()->bounds();
    auto navigation = std::make_shared<UIView>(CGRect{0, 0, bounds.size.width, 64});
    // It holds no control: a finger on the table's top, which it stands over
    // once the screen lays out below an opaque bar, reaches the table's row.
    navigation->setUserInteractionEnabled(false);
    auto table = std::make_shared<UITableView>(bounds);
    table->setAccessibilityIdentifier("profile.table");
    // It fills the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->setBackgroundColor(ColorName::gray80.color());
    // Zero height, placed at the view's bottom edge, so it takes no room from the table.
    auto bottom = std::make_shared<UIView>(CGRect{0, bounds.size.height, bounds.size.width, 0});
    // Order decides stacking: the table goes in first, so the navigation view lies over its top 64
    // points.
    view()->addSubview(table);
    view()->addSubview(navigation);
    view()->addSubview(bottom);
    // The outlets are weak; the view hierarchy keeps these views alive. That is why the other
    // methods lock an outlet and carry on without it when it is empty.
    tableView = table;
    navigationView = navigation;
    bottomView = bottom;
#ifdef KOZ_DEVELOPER_MENU
    // Development builds only: which build runs, against which host.
    auto version = std::make_shared<UILabel>(CGRect{20, bounds.size.height - 120, bounds.size.width - 40, 60});
    version->setNumberOfLines(0);
    version->setFont(ext::font::regular(11));
    version->setTextColor(ColorName::gray500.color());
    version->setAccessibilityIdentifier("profile.version");
    // It keeps to the screen's bottom, above the tab bar, and to its sides,
    // whatever height the bars leave the view once it is laid out.
    version->setAutoresizingMask(UIViewAutoresizingMask::flexibleTopMargin | UIViewAutoresizingMask::flexibleWidth);
    view()->addSubview(version);
    versionLabel = version;
#endif
    // Comes before registerNotification(), so that a notification handler finds the view model and
    // the table already connected.
    setup(table);
    imagePicker->setPickerDelegate(std::dynamic_pointer_cast<UIImagePickerControllerDelegate>(sharedController()));
    // The first text leaves out the host; updateSubviews() fills the label again with it.
    fillVersionLabel(false);
    registerNotification();
    updateNotificationIcon();
    setStatusBarStyleDefault();
}

void KOZProfileViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // The bar belongs to the navigation controller and is shared with the screens pushed on it, so
    // its look is set again at each appearance.
    if (auto navigation = navigationController()) ext::setBottomBorderLine(*navigation->navigationBar(), false);
    updateSubviews();
    // Values and bell are read again here because both can change while another tab or a pushed
    // screen is in front.
    viewModel->updateNewValue();
    updateNotificationIcon();
    setStatusBarStyleDefault();
}

void KOZProfileViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // The login state is read at the moment of appearing, and the event and the screen name come
    // from the same branch so that they agree. refresh() posts no screen view, so a login that
    // leaves this tab in front is not counted here by itself.
    if (isLogin()) {
        KOZStatistics2::Screen::make.profile_login().post();
        ext::setCurrentScreenName(*this, std::string(profileLoginScreen()));
    } else {
        KOZStatistics2::Screen::make.profile_logout().post();
        ext::setCurrentScreenName(*this, std::string(profileLogoutScreen()));
    }
}

void KOZProfileViewController::setup(const std::shared_ptr<UITableView>& table) {
    viewModel->delegate = weakSelf();
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    // Row heights come from the cells' own layout; 44 is just the estimate used until a row has
    // been measured.
    table->estimatedRowHeight = 44;
    table->rowHeight = UITableViewAutomaticDimension;
    // The cell types must be registered before setupTableViewSection() below hands the table to
    // the view model, because dequeuing an identifier the table does not know fails.
    table->registerNib(ext::nibName<KOZProfileUnLoginTableViewCell>(),
                       ext::reuseIdentifier<KOZProfileUnLoginTableViewCell>());
    table->registerNib(ext::nibName<KOZDefaultTableViewCell>(), ext::reuseIdentifier<KOZDefaultTableViewCell>());
    // The scene's prototypes: the signed-in row and the guide-app row.
    table->registerNib(ext::nibName<KOZProfileInfoTableViewCell>(), ext::reuseIdentifier<KOZProfileInfoTableViewCell>());
    table->registerNib(ext::nibName<KOZProfileOpenGuideAppTableViewCell>(),
                       ext::reuseIdentifier<KOZProfileOpenGuideAppTableViewCell>());
    viewModel->setupTableViewSection(table);
}

// ---- Notifications ---------------------------------------------------------------------

void KOZProfileViewController::registerNotification() {
    namespace Name = ext::NotificationName;
    auto& center = NotificationCenter::defaultCenter();
    const auto weak = weakSelf();
    // This helper captures by reference and must not leave the function. The block it registers
    // copies the weak pointer and the handler, so that one can safely run later.
    auto on = [&](std::string_view name, void (KOZProfileViewController::*handler)()) {
        observers_.push_back(center.addObserver(name, [weak, handler](const Notification&) {
            if (auto self = weak.lock()) ((*self).*handler)();
        }));
    };
    // Registered apart from the others because its handler needs the notification's contents to
    // see which tab the badge is for.
    observers_.push_back(center.addObserver(Name::updateBadge, [weak](const Notification& notification) {
        if (auto self = weak.lock()) self->updateNotificationIcon(notification);
    }));
    on(Name::successPutUsers, &KOZProfileViewController::updateBackgroundView);
    on(Name::successLogin, &KOZProfileViewController::didSuccessLogin);
    on(Name::failureLogin, &KOZProfileViewController::didFailureLogin);
    on(Name::successLogout, &KOZProfileViewController::didSuccessLogout);
    on(Name::successGetAuth, &KOZProfileViewController::refresh);
    // A change of the account the outbox settled (a name asked on a screen
    // since closed, or in the last run): the login area reads it again.
    observers_.push_back(center.addObserver(Name::writeSettled, [weak](const Notification& notification) {
        // Settled writes that leave the account alone stop here and cause no reload.
        if (!account_settled::changesAccount(notification)) return;
        // A log-out settled done: this tab shows the log-in buttons under the
        // application's "로그아웃 되었습니다.", which is all that is said.
        if (account_settled::endsSession(notification)) account_settled::markSignOutTold(notification);
        if (auto self = weak.lock()) self->refresh();
    }));
    on(Name::getAuth, &KOZProfileViewController::requestGetAuth);
    // A finished review only redraws the rows; it does not ask the view model for new values.
    on(Name::reservationsFinishedWriteReview, &KOZProfileViewController::updateViews);
}

void KOZProfileViewController::updateNotificationIcon(const Notification& notification) {
    // The bell is rebuilt only for this tab's badge. A missing index, one that is not a number, or
    // another tab's index leaves it as it is.
    const auto found = notification.userInfo.find("index");
    if (found == notification.userInfo.end()) return;
    const auto index = found->second.optInt();
    if (!index || *index != TabBarMenu::profile.rawValue()) return;
    updateNotificationIcon();
}

// Makes a new bell each time and replaces the bar's right item, so repeated calls do not add
// buttons. The icon depends on whether there is a new notification at the time of the call.
void KOZProfileViewController::updateNotificationIcon() {
    updateNavigation(std::optional<std::string>(kProfileTitle));
    auto image = UIImage::named(newNotification() ? "ic_bell_md_gray_600_indicator" : "ic_bell_md_gray_600");
    auto navigation = navigationController();
    const CGFloat height = navigation ? navigation->navigationBar()->frame().size.height : 44;
    // At least 50 points wide to be easy to hit: an icon 24 wide, or none at all, gives 50, while
    // one 60 wide gives 60.
    const CGFloat width = std::max<CGFloat>(image ? image->size().width : 0, 50);
    auto bell = std::make_shared<UIButton>(CGRect{0, 0, width, height});
    // Keeps a narrow icon at the right edge of the wider touch area instead of in its middle.
    bell->setImage(image, UIControlState::normal);
    bell->contentHorizontalAlignment = UIControlContentHorizontalAlignment::right;
    bell->contentVerticalAlignment = UIControlContentVerticalAlignment::center;
    bell->setAccessibilityIdentifier("profile.bell");
    // The size comes from the two constraints below; constraints derived from the autoresizing
    // mask as well would conflict with them.
    bell->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (auto [attribute, constant] : {std::pair{NSLayoutAttribute::width, width}, std::pair{NSLayoutAttribute::height, height}})
        std::make_shared<NSLayoutConstraint>(bell, attribute, NSLayoutRelation::equal, nullptr,
                                             NSLayoutAttribute::notAnAttribute, 1, constant)
            ->setActive(true);
    // The screen holds the bell through its navigation item, so a strong pointer in the bell's
    // action would form a cycle and neither would be freed.
    const auto weak = weakSelf();
    (void)bell->addTarget([weak](UIControl& sender) { if (auto self = weak.lock()) self->notificationListButtonAction(sender); },
                          UIControlEvents::touchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(bell));
}

void KOZProfileViewController::notificationListButtonAction(UIControl&) {
    // Posted before the checks, so the tap counts even if no list can be opened.
    KOZStatistics2::Event::make.click_appbar(profileLoginScreen(), StatPropertyValue::notification).post();
    auto list = makeProfileScene(kKOZNotificationViewController);
    auto navigation = navigationController();
    if (!list || !navigation) return;
    // Has to be set before the push, which is when the tab bar reads it.
    list->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(list, true);
}

void KOZProfileViewController::updateViews() {
    if (auto table = tableView.lock()) table->reloadData();
}

void KOZProfileViewController::didSuccessLogin() {
    // Over this tab, what stands presented closes with the log-in. What
    // stands over another tab is that tab's page: the log-in it asked for
    // returns the traveller to it.
    if (inFront()) dismiss(true);
    stopIndicator();
    refresh();
}

// Climbs from this screen through its parents until it meets the selected tab's controller. When
// the screen sits in a navigation controller that is the selected tab, the second step matches.
// Without a tab bar nothing else can be in front, so the answer is true.
bool KOZProfileViewController::inFront() {
    auto tabs = tabBarController();
    if (!tabs) return true;
    const auto selected = tabs->selectedViewController();
    for (auto screen = sharedController(); screen; screen = screen->parent())
        if (screen == selected) return true;
    return false;
}

void KOZProfileViewController::didFailureLogin() {
    // A Facebook login stops the indicator in its own completion, in socialLoginHandler(). The
    // flag tells which kind of login was started last, so each login method has to set it.
    if (!isLoginProcessFromFacebook) stopIndicator();
}

void KOZProfileViewController::didSuccessLogout() { refresh(); }

void KOZProfileViewController::refresh() {
    // Hides the custom navigation view; updateSubviews() then brings back the real bar before the
    // new values are requested.
    if (auto navigation = navigationView.lock()) navigation->setAlpha(0);
    updateSubviews();
    viewModel->updateNewValue();
}

void KOZProfileViewController::requestGetAuth() {
    const auto weak = weakSelf();
    // Both results are ignored on purpose of the flow: the values are updated whether the request
    // succeeds or fails, so the rows follow whatever state is left.
    KOZAuthManager::getAuth(true, [weak](bool, const std::optional<KOZErrorData>&) {
        if (auto self = weak.lock()) self->viewModel->updateNewValue();
    });
}

// ---- The debug text -------------------------------------------------------------------

void KOZProfileViewController::updateSubviews() {
    // A screen shown earlier on the same navigation controller may have left the bar hidden.
    // Layout is then settled at once, before the label is filled.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    if (auto label = versionLabel.lock()) label->setHidden(false);
    view()->layoutIfNeeded();
    fillVersionLabel(true);
}

void KOZProfileViewController::fillVersionLabel(bool withHost) {
    // Without the developer menu the label is never made, so this also spares other builds the
    // cache measurement.
    if (versionLabel.expired()) return;
    const auto* version = Bundle::main().object("CFBundleVersion").text();
    if (!version) return;
    // The callback gets its own weak pointer to the label and a copy of the version text, so it
    // touches neither this screen nor the bundle's string.
    std::weak_ptr<UILabel> weakLabel = versionLabel;
    ImageCache::shared().calculateSize(
        [weakLabel, version = *version, withHost](std::size_t, std::uint64_t totalBytes) {
            auto label = weakLabel.lock();
            if (!label) return;
            // Whole megabytes, rounded down: 5,000,000 bytes divided by 1,048,576 shows as 4MB.
            label->setText("Version " + version + " Debug\nimage cache: " + std::to_string(totalBytes / 1048576) +
                           "MB\n" + (withHost ? getAPIUrlHost() : std::string()));
        });
}

// ---- Row taps ---------------------------------------------------------------------------

std::optional<CGFloat> KOZProfileViewController::heightForHeaderInSection(UITableView&, int section) {
    // Signed in, the gaps come from headers: 20 points above each section but the first. The tiny
    // 0.01 stands in for zero, which a grouped UITableView would replace with its default height.
    const bool first = section == static_cast<int>(ProfileSection::loginArea);
    if (isLogin()) return first ? 0.01 : 20;
    return 0.01;
}

std::optional<CGFloat> KOZProfileViewController::heightForFooterInSection(UITableView&, int section) {
    if (isLogin()) return 0.1;
    // Signed out, the gaps come from footers instead: 16 points below the login area and the
    // guide-app section, and practically none elsewhere.
    const bool spaced = section == static_cast<int>(ProfileSection::loginArea) ||
                        section == static_cast<int>(ProfileSection::gudieAppInfo);
    return spaced ? 16 : 0.01;
}

void KOZProfileViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    // Done first, so that the highlight clears on every path below, including those that open
    // nothing.
    table.deselectRow(indexPath, true);
    // A section number the view model does not know yields nothing and ends the tap here.
    const auto section = KOZProfileViewModel::sectionFromRawValue(indexPath.section);
    if (!section) return;
    using Event = KOZStatistics2::Event;
    const auto& user = loginUser();
    // Used for the customer-center rows, which work with or without a login; the other rows report
    // the signed-in screen's name.
    const auto serviceScreen = isLogin() ? profileLoginScreen() : profileLogoutScreen();
    switch (*section) {
    case ProfileSection::loginArea:
        // Points need a verified phone, while coupons accept a verified phone or e-mail. With just
        // the e-mail verified, row 2 opens the coupons and row 1 leads to the gate. No user counts
        // as unverified, and row 0 does nothing here. The click is posted before the check, so
        // refused taps are counted too.
        if (indexPath.row == 1) {
            Event::make.click_point(profileLoginScreen()).post();
            if (user && user->phoneVerified()) performProfileSegue(kKOZProfilePointViewController);
            else showPhoneVerificationGate();
        } else if (indexPath.row == 2) {
            Event::make.click_coupon(profileLoginScreen()).post();
            if (user && (user->phoneVerified() || user->emailVerified()))
                performProfileSegue(kKOZProfileCouponViewController);
            else showPhoneVerificationGate();
        }
        return;
    case ProfileSection::reservation:
        // Both lists belong to a signed-in user, so without one the tap is dropped before any
        // click is posted.
        if (!user) return;
        if (indexPath.row == 0) {
            Event::make.click_review(profileLoginScreen()).post();
            pushReservationList("KOZTravelerFinishedTripViewController");
        } else if (indexPath.row == 1) {
            Event::make.click_canceltrip(profileLoginScreen()).post();
            pushReservationList("KOZTravelerCanceledTripViewController");
        }
        return;
    case ProfileSection::invite:
        if (indexPath.row != 0) return;
        Event::make.click_invite(profileLoginScreen()).post();
        goToInviteFriend();
        return;
    case ProfileSection::customerCenter:
        if (indexPath.row == 0) {
            Event::make.click_cs(serviceScreen).post();
            performProfileSegue(kKOZProfileCSViewController);
        } else if (indexPath.row == 1) {
            Event::make.click_faq(serviceScreen).post();
            (void)navigator().push(KOZWebLink(WebViewType(WebViewType::faq{})));
        } else if (indexPath.row == 2) {
            Event::make.click_terms(serviceScreen).post();
            (void)navigator().push(KOZWebLink(WebViewType(WebViewType::accessTerms{TermType::traveler})));
        }
        return;
    // A tap on this row itself only clears its highlight; openGuideApp() is not reached from here.
    case ProfileSection::gudieAppInfo: return;
    }
}

void KOZProfileViewController::performProfileSegue(std::string_view identifier) {
    const std::string name(identifier);
    // Performing a segue the screen does not have raises an error in UIKit, so the segue and its
    // target scene are both looked up first. If either is absent the tap quietly does nothing.
    if (!UIStoryboardSegue::hasSegue(*this, name)) return;
    if (!UIStoryboard::hasScene(std::string(Storyboard::profile.filename()), name)) return;
    performSegue(name);
}

void KOZProfileViewController::pushReservationList(std::string_view identifier) {
    const std::string storyboard(Storyboard::reservation.filename());
    const std::string name(identifier);
    auto navigation = navigationController();
    // The scene is looked up before it is instantiated, since a storyboard raises an error for an
    // identifier it lacks.
    if (!navigation || !UIStoryboard::hasScene(storyboard, name)) return;
    auto list = UIStoryboard(storyboard).instantiateViewController(name);
    if (!list) return;
    list->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(list, true);
}

// Presents the phone verification flow and explains it with a toast. The toast stands outside the
// condition, so it appears even when no flow could be made.
void KOZProfileViewController::showPhoneVerificationGate() {
    if (auto navigation = makeVerifyNavigation()) {
        const auto children = navigation->viewControllers();
        // The flow's first screen is the one to configure. If the stack is empty or starts with
        // another type, the flow is still presented, but without the verify type and the closing
        // handler.
        auto phone = children.empty() ? nullptr
                                      : std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(children.front());
        if (phone) {
            phone->type = KOZVerifyInputPhoneNumberViewController::ViewType::verify;
            // Weak: the flow is presented by this screen, which would otherwise
            // keep itself alive through it.
            const auto weak = weakSelf();
            phone->completionHandler = [weak] {
                if (auto self = weak.lock()) self->dismiss(true);
            };
        }
        KOZPresenter::present(navigation, sharedController(), true);
    }
    showProfileToast(kVerificationToast);
}

// ---- What the rows open -----------------------------------------------------------------

void KOZProfileViewController::rightButtonAction() {
    KOZLog("프로필 설정");
    performProfileSegue(kKOZProfileSettingViewController);
}

void KOZProfileViewController::showProfileSetting() { performProfileSegue(kKOZProfileSettingViewController); }

void KOZProfileViewController::openGuideApp() {
    auto& application = UIApplication::shared();
    const auto app = URL::fromString(kKOZGuideAppURL);
    // Tries the guide app first. When its address cannot be parsed or nothing installed can open
    // it, the store page is opened instead.
    if (app && application.canOpenURL(*app)) {
        application.open(*app);
        return;
    }
    if (const auto store = URL::fromString(kKOZGuideAppStoreURL)) application.open(*store);
}

void KOZProfileViewController::goToInviteFriend() {
    // The invitation screen comes from a factory set elsewhere. An empty factory, or one that
    // returns nothing, makes the tap do nothing.
    const auto& make = KOZProfileScreens::shared().makeInviteFriend;
    auto invite = make ? make() : nullptr;
    auto navigation = navigationController();
    if (!invite || !navigation) return;
    invite->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(invite, true);
}

// ---- Logins -------------------------------------------------------------------------------

namespace {

// What a social login's provider step hands back: a token goes on to the
// session request; a failure or cancellation stops the indicator and shows
// nothing (the line every failed social login writes).
KOZSNSLoginHandler socialLoginHandler(std::weak_ptr<KOZProfileViewController> weak, SNSProvider provider,
                                      std::string_view method) {
    // The method name is captured as a view, not a copy, so callers must pass text that outlives
    // both the provider step and the session request.
    return [weak, provider, method](const KOZSNSLoginResult& result) {
        // Any result other than a success gives null here, so failure and cancellation share one
        // path.
        const auto* success = std::get_if<KOZSNSLoginSuccess>(&result);
        if (!success) {
            if (auto self = weak.lock()) self->stopIndicator();
            KOZLog("loginNaverButtonAction failure");
            return;
        }
        // On success the indicator keeps running until this second request answers, so it covers
        // the whole login.
        KOZAuthManager::login(provider, success->name, success->email, success->accessToken,
                              [weak, method](bool done, const std::optional<KOZErrorData>&) {
                                  if (auto self = weak.lock()) self->stopIndicator();
                                  // The login is counted only once the session request succeeds,
                                  // and outside the check above, so it is counted even if the
                                  // screen has gone. It is reported under the signed-out screen,
                                  // where it began.
                                  if (done) KOZStatistics2::Event::make.login(profileLogoutScreen(), method).post();
                              });
    };
}

}  // namespace

void KOZProfileViewController::fbLogin() {
    KOZLog("login by facebook");
    // Set before the provider starts, so that a failure notification arriving during the login
    // already finds the right value.
    isLoginProcessFromFacebook = true;
    startIndicator();
    KOZSNSAuthorizeFacebook::sharedInstance()->login(
        true, socialLoginHandler(weakSelf(), SNSProvider::facebook, StatPropertyValue::facebook));
}

void KOZProfileViewController::naverLogin() {
    KOZLog("login by naver");
    isLoginProcessFromFacebook = false;
    startIndicator();
    KOZSNSAuthorizeNaver::sharedInstance()->login(
        socialLoginHandler(weakSelf(), SNSProvider::naver, StatPropertyValue::naver));
}

void KOZProfileViewController::emailLogin() {
    // Clears the mark an earlier Facebook attempt may have left. No indicator starts here, since
    // this method just pushes the e-mail login screen.
    isLoginProcessFromFacebook = false;
    KOZLog("login by e-mail");
    auto login = makeProfileScene("KOZLoginEmailViewController");
    auto navigation = navigationController();
    if (login && navigation) navigation->pushViewController(login, true);
}

void KOZProfileViewController::signUp() {
    KOZLog("sign up");
    auto screen = std::dynamic_pointer_cast<KOZSignUpViewController>(makeProfileScene("KOZSignUpViewController"));
    if (!screen) return;
    // The type is chosen before the screen is presented, so it is in place when the screen loads.
    // It is wrapped in its own navigation controller because it is presented, not pushed on this
    // tab's stack.
    screen->viewModel->type = SignUpType::email;
    KOZPresenter::present(std::make_shared<KOZNavigationController>(screen), sharedController(), true);
}
