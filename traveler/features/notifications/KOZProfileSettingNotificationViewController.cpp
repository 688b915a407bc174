/*
 * Builds the settings rows, sends what the user switches, and redraws from the stored account when
 * an answer or an account notification arrives. A flip leaves through its row's switchHandler to
 * reservationChanged or appPushChanged, which note the value asked in a pending optional before
 * sending. The way back is a table reload: as a cell is produced, its dequeueCellHandler sets the
 * switch to the pending value if there is one, else to the stored value. The pending value
 * therefore has to be cleared before the reload that should show the account again. The controller
 * calls setup before setupViewModel, so the cell nib and the delegates are in place when the first
 * rows load.
 */
#include "traveler/features/notifications/KOZProfileSettingNotificationViewController.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZErrorData.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/notifications/KOZNotificationSettingSectionTableViewCell.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZPushSettings.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"

#include <utility>

namespace {

// Fits the contents laid out in viewDidLoad: the text ends at 16 + 40 = 56, the button runs from
// 64 to 108, and 12 points stay free below it.
constexpr CGFloat kBannerHeight = 120;

// Sections are added and looked up by this number, so both sides go through here and agree.
int sectionIndex(KOZProfileSettingNotificationViewModel::Section section) { return static_cast<int>(section); }

// The reservation notifications as stored for this device.
bool storedReservation() {
    // A missing API client or missing push settings reads as off.
    const auto& client = apiClient();
    const auto settings = client ? client->pushSettings() : nullptr;
    return settings && settings->reservation();
}

// One point divided by the screen scale is one physical pixel, a third of a point at scale 3. Each
// call makes a new view, because a view can have only one parent and a row needs a line at its top
// and another at its bottom.
std::shared_ptr<KOZSeparatorView> onePixelLine() {
    return std::make_shared<KOZSeparatorView>(CGRect{0, 0, SCREEN_WIDTH(), 1 / UIWindow::screenScale()},
                                              ColorName::gray100.color(), true);
}

// Called from the callbacks of a change, not from the switch handler, so nothing is posted at the
// moment of the flip.
void postSettingEvent(std::string_view noticeType, bool isOn) {
    KOZStatistics2::Event::make
        .setting_notification(KOZStatistics2::Screen::notification_setting.identifier(), noticeType, isOn)
        .post();
}

}  // namespace

// ---- View model ------------------------------------------------------------------

void KOZProfileSettingNotificationViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    // Adds the three sections once and empty; from then on updateNewValue only empties and refills
    // them. Run it before relying on updateNewValue, which does nothing without a data source.
    tableViewDataSource = TableViewDataSource::make(tableView);
    tableViewDataSource->removeAllSections();
    for (auto section : {Section::normal, Section::marketingSection, Section::marketing})
        tableViewDataSource->addSection(sectionIndex(section));
    tableViewDataSource->reloadData();
    updateNewValue();
}

// Replaces the row models instead of editing them, so the set of rows follows a sign-in or
// sign-out. The pending values live in the view model and not in the rows, so a rebuild in the
// middle of a change still shows the value asked.
void KOZProfileSettingNotificationViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    // The rows below are appended, so without this each call would add another copy of them.
    // Signed out, the normal section simply stays empty.
    for (const auto& section : tableViewDataSource->sections()) section->removeAll();
    auto normal = tableViewDataSource->section(sectionIndex(Section::normal));
    auto heading = tableViewDataSource->section(sectionIndex(Section::marketingSection));
    auto marketing = tableViewDataSource->section(sectionIndex(Section::marketing));
    if (const auto& user = loginUser()) {
        normal->append(settingsRow("예약 관련 알림", true, true));
        heading->append(std::make_shared<KOZNotificationSettingSectionModel>(user->subscriptionSettingsUpdatedAt()));
        marketing->append(settingsRow("앱푸쉬", false, true));
    } else {
        if (const auto& client = apiClient())
            heading->append(std::make_shared<KOZNotificationSettingSectionModel>(client->eventPushUpdatedAt()));
        marketing->append(settingsRow("앱푸쉬", false, false));
    }
    tableViewDataSource->reloadData();
}

// The reservation flag is fixed when the row is built and picks, for both closures, which write,
// which pending value and which stored value the row works with. The view model must be owned by a
// shared_ptr by now, since shared_from_this is used; it cannot be called from the constructor.
std::shared_ptr<KOZDefaultTableModel> KOZProfileSettingNotificationViewModel::settingsRow(std::string title,
                                                                                          bool reservation,
                                                                                          bool postsAnalytics) {
    // The view model holds the data source these rows go into, so a strong pointer in their
    // closures would form an ownership cycle.
    std::weak_ptr<KOZProfileSettingNotificationViewModel> weak =
        std::static_pointer_cast<KOZProfileSettingNotificationViewModel>(shared_from_this());
    KOZDefaultTableModel::Arguments arguments;
    arguments.title = std::move(title);
    arguments.topSeparatorView = onePixelLine();
    arguments.bottomSeparatorView = onePixelLine();
    arguments.switchHandler = [weak, reservation, postsAnalytics](bool isOn) {
        auto self = weak.lock();
        if (!self) return;
        if (reservation) self->reservationChanged(isOn);
        else self->appPushChanged(isOn, postsAnalytics);
    };
    auto row = std::make_shared<KOZDefaultTableModel>(std::move(arguments));
    // The handler is stored in the row itself; capturing the row strongly would make it own itself
    // and never be freed.
    std::weak_ptr<KOZDefaultTableModel> weakRow = row;
    row->dequeueCellHandler = [weakRow, weak, reservation] {
        auto model = weakRow.lock();
        auto cell = model ? model->cell() : nullptr;
        if (!cell) return;
        cell->selectionStyle = UITableViewCellSelectionStyle::none;
        // The switch is found as the cell's accessory view; a cell with another accessory, or
        // none, is left as it is.
        auto control = std::dynamic_pointer_cast<UISwitch>(cell->accessoryView());
        if (!control) return;
        // Set each time, because both switch rows use the same cell class and a reused cell may
        // carry the other row's identifier.
        control->setAccessibilityIdentifier(reservation ? "notificationSettings.reservation"
                                                        : "notificationSettings.appPush");
        auto self = weak.lock();
        // Pending wins over stored. With the account at off and on just asked, the pending value
        // is true and the switch shows on; once it is reset, value_or falls back to the stored
        // value.
        const auto pending = self ? (reservation ? self->pendingReservation_ : self->pendingConsent_) : std::nullopt;
        control->setOn(pending.value_or(reservation ? storedReservation() : getMKTAgreeStatus()), false);
    };
    return row;
}

// A reservation switch lost on every try: an account read back holding
// the value asked says the server did it. Any other read-back is not the
// truth yet: the outbox owns the write and sends it again under its key, so
// the switch shows the value asked until the write is settled; then the
// account is read again, the switch shows it, and the outcome is told once
// by the screen while it is shown (KOZWriteTeller), else by the application:
// done as the change completed, refused in the server's words, else not
// known.
void KOZProfileSettingNotificationViewModel::readReservationBack(
    std::weak_ptr<KOZProfileSettingNotificationViewModel> weak, bool isOn, const KOZErrorData& unconfirmed) {
    // The function is static and holds the view model weakly, so the read and its toast still
    // happen when the screen has gone; only the redraws drop out. The error is captured by copy
    // because the reference belongs to the completion that called here.
    KOZAuthManager::getAuth(true, [weak, isOn, unconfirmed](bool read, const std::optional<KOZErrorData>&) {
        // Both tests are needed. After a failed read the stored value is merely the old one, so
        // its matching the value asked would prove nothing.
        if (read && storedReservation() == isOn) {
            if (auto self = weak.lock()) {
                self->pendingReservation_.reset();
                self->reloadScreen();
            }
            return;
        }
        std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
        auto self = weak.lock();
        if (!self) return;
        // pendingReservation_ is still set here, so this reload keeps the switch at the value
        // asked.
        self->reloadScreen();
        KOZWriteTeller::Telling telling;
        telling.readsAccountBack = true;
        // Ends the pending state whatever the outcome was. It captures the weak pointer and not
        // self, so a write that takes long to settle does not keep the view model alive.
        telling.ended = [weak](UIViewController&) {
            if (auto model = weak.lock()) {
                model->pendingReservation_.reset();
                model->reloadScreen();
            }
        };
        telling.done = [](UIViewController&) { showSettingToast(std::string(kSettingChanged)); };
        telling.say = [](UIViewController&, const std::string& words) { showSettingToast(words); };
        telling.failed = std::string(Constants::StringValue::failSetting);
        KOZWriteTeller::tell(unconfirmed, self->delegate.lock(), std::move(telling));
    });
}

// The answer has three endings: unconfirmed goes to readReservationBack with the pending value
// kept; a refusal, or a stored value that differs, shows the failure toast; a kept value shows
// nothing. The last two clear the pending value and reload.
void KOZProfileSettingNotificationViewModel::reservationChanged(bool isOn) {
    std::weak_ptr<KOZProfileSettingNotificationViewModel> weak =
        std::static_pointer_cast<KOZProfileSettingNotificationViewModel>(shared_from_this());
    // Set before sending, so that an account notification arriving during the write does not flip
    // the switch back to the old stored value.
    pendingReservation_ = isOn;
    KOZAuthManager::setPushSettings(std::nullopt, isOn, std::nullopt,
                                    [weak, isOn](bool success, const std::optional<KOZErrorData>& error) {
                                        postSettingEvent(StatPropertyValue::reservation, isOn);
                                        // Must come before the failure test below: an unconfirmed
                                        // answer is also not a success and would otherwise be
                                        // reported as failed.
                                        if (!success && error && error->isUnconfirmed()) {
                                            readReservationBack(weak, isOn, *error);
                                            return;
                                        }
                                        // Success alone is not enough. If on was asked, the call
                                        // succeeds and the account still says off, then false !=
                                        // true shows the toast, and the reload below returns the
                                        // switch to off. The toast does not depend on the view
                                        // model being alive.
                                        if (!success || storedReservation() != isOn) showFailSettingToast();
                                        if (auto self = weak.lock()) {
                                            self->pendingReservation_.reset();
                                            self->reloadScreen();
                                        }
                                    });
}

// The completion clears pendingConsent_; the last callback does not, so its reload goes on showing
// the value asked.
void KOZProfileSettingNotificationViewModel::appPushChanged(bool isOn, bool postsAnalytics) {
    KOZLog(std::string("appPushCellModel ") + (isOn ? "true" : "false"));
    std::weak_ptr<KOZProfileSettingNotificationViewModel> weak =
        std::static_pointer_cast<KOZProfileSettingNotificationViewModel>(shared_from_this());
    pendingConsent_ = isOn;
    changeMarketingConsent(
        isOn,
        [weak, isOn, postsAnalytics](bool done) {
            if (postsAnalytics) postSettingEvent(StatPropertyValue::app_push, isOn);
            auto self = weak.lock();
            // Cleared before the reload further down; in the other order the switch would be drawn
            // from the pending value once more.
            if (self) self->pendingConsent_.reset();
            // The screen is non-null only when self is, so the check below also covers the use of
            // self at the end.
            auto screen = self ? self->delegate.lock() : nullptr;
            if (!screen) return;
            // The dialog appears only for a completed change, while the banner and the switch are
            // refreshed after a failed one too.
            if (done) screen->showResultView(isOn);
            screen->updateBanner();
            self->reloadScreen();
        },
        delegate,
        [weak, postsAnalytics, isOn] {
            if (postsAnalytics) postSettingEvent(StatPropertyValue::app_push, isOn);
            if (auto self = weak.lock()) self->reloadScreen();
        });
}

// Reloads the table but keeps the row models. That is enough for the switches, which read their
// value as cells are produced; a new date in the heading needs updateNewValue, since the heading
// model receives it when built.
void KOZProfileSettingNotificationViewModel::reloadScreen() const {
    auto screen = delegate.lock();
    if (!screen) return;
    if (auto table = screen->tableView.lock()) table->reloadData();
}

// ---- Screen ------------------------------------------------------------------------

KOZProfileSettingNotificationViewController::KOZProfileSettingNotificationViewController()
    : KOZViewController(std::string(kKOZProfileSettingNotificationViewController)),
      viewModel(std::make_shared<KOZProfileSettingNotificationViewModel>()) {}

// The centre is shared by the whole process. The callbacks hold the screen weakly and would do
// nothing after it, but they would stay registered and run on each later notification.
KOZProfileSettingNotificationViewController::~KOZProfileSettingNotificationViewController() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

void KOZProfileSettingNotificationViewController::readStoredAccount() {
    viewModel->updateNewValue();
    updateBanner();
}

void KOZProfileSettingNotificationViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The scene: the table, its heading row, and the consent banner at the bottom.
    const CGRect bounds = view()->bounds();
    // Made at the screen's size before the screen is placed under the
    // navigation bar: the table keeps the screen's size and the banner its
    // bottom edge from then on.
    auto table = std::make_shared<UITableView>(bounds);
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->setAccessibilityIdentifier("notificationSettings.table");
    table->registerNib(ext::nibName<KOZNotificationSettingSectionTableViewCell>(),
                       std::string(kKOZNotificationSettingSectionTableViewCell));
    view()->addSubview(table);
    // A weak reference: the root view owns the table from addSubview on, and the local pointer
    // lasts only to the end of this method. The banner is kept the same way.
    tableView = table;
    // Sits on the bottom edge: in a view 812 high it starts at 812 - 120 = 692. The flexible top
    // margin keeps it at the bottom when the height changes.
    auto banner = std::make_shared<UIView>(
        CGRect{0, bounds.size.height - kBannerHeight, bounds.size.width, kBannerHeight});
    banner->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleTopMargin);
    banner->setBackgroundColor(ColorName::gray60.color());
    auto text = std::make_shared<UILabel>(CGRect{20, 16, bounds.size.width - 40, 40});
    text->setNumberOfLines(0);
    text->setFont(ext::font::regular(14));
    text->setTextColor(ColorName::gray800.color());
    text->setText(std::string("혜택 알림에 동의하고 할인 쿠폰과 이벤트 소식을 받아보세요."));
    auto accept = std::make_shared<UIButton>(CGRect{20, 64, bounds.size.width - 40, 44});
    accept->setTitle(std::string("동의하기"), UIControlState::normal);
    accept->setAccessibilityIdentifier("marketing.accept");
    // Shared by the button's action and the observers below. The controller owns the view that
    // holds the button, so a strong capture there would be a cycle.
    std::weak_ptr<KOZProfileSettingNotificationViewController> weak =
        std::dynamic_pointer_cast<KOZProfileSettingNotificationViewController>(sharedController());
    (void)accept->addTarget([weak](UIControl&) { if (auto self = weak.lock()) self->acceptAction(); },
                            UIControlEvents::touchUpInside);
    banner->addSubview(text);
    banner->addSubview(accept);
    // Added after the table, so it is drawn above the rows and receives the touches in its area.
    view()->addSubview(banner);
    agreeMarketingNotificationView = banner;

    updateNavigation(std::optional<std::string>("알림 설정"));
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    setup(table);
    setupViewModel();
    // The account as it changes, whoever changed it: a switch settled by
    // the outbox after this screen asked, or asked elsewhere, shows what the
    // server holds.
    auto& center = NotificationCenter::defaultCenter();
    for (const auto name : {ext::NotificationName::successGetAuth, ext::NotificationName::successPutAuth,
                            ext::NotificationName::successPutUsers}) {
        observers_.push_back(center.addObserver(name, [weak](const Notification&) {
            if (auto self = weak.lock()) self->readStoredAccount();
        }));
    }
    // This notification covers settled writes in general, so the ones that do not touch the
    // account are filtered out before anything is rebuilt.
    observers_.push_back(center.addObserver(ext::NotificationName::writeSettled, [weak](const Notification& notification) {
        if (!changesAccount(notification)) return;
        if (auto self = weak.lock()) self->readStoredAccount();
    }));
}

void KOZProfileSettingNotificationViewController::setup(const std::shared_ptr<UITableView>& table) {
    viewModel->delegate = std::dynamic_pointer_cast<KOZProfileSettingNotificationViewController>(sharedController());
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    // An estimate only; the real height comes from each cell's own layout through the automatic
    // dimension.
    table->estimatedRowHeight = 44;
    table->rowHeight = UITableViewAutomaticDimension;
    // The 40 points above the first row apply when signed in; signed out, the table starts at its
    // top edge.
    table->setContentInset(isLogin() ? UIEdgeInsets{40, 0, 0, 0} : UIEdgeInsets{0, 0, 0, 0});
    table->registerNib(ext::nibName<KOZDefaultTableViewCell>(), ext::reuseIdentifier<KOZDefaultTableViewCell>());
}

void KOZProfileSettingNotificationViewController::setupViewModel() {
    if (auto table = tableView.lock()) viewModel->setupTableViewSection(table);
}

void KOZProfileSettingNotificationViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    // On the first showing viewDidLoad has already built the rows; updateNewValue replaces them,
    // so none appears twice.
    readStoredAccount();
}

void KOZProfileSettingNotificationViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.notification_setting().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::notification_setting.identifier()));
}

// Follows the stored consent and not pendingConsent_, so during a change the banner can still show
// the old state while the switch shows the value asked.
void KOZProfileSettingNotificationViewController::updateBanner() {
    if (auto banner = agreeMarketingNotificationView.lock()) banner->setHidden(getMKTAgreeStatus());
}

// Separate from appPushChanged: it sets no pending value and posts no setting event itself, so the
// app push switch moves only when the reload below reads the stored consent.
void KOZProfileSettingNotificationViewController::acceptAction() {
    std::weak_ptr<KOZProfileSettingNotificationViewController> weak =
        std::dynamic_pointer_cast<KOZProfileSettingNotificationViewController>(sharedController());
    changeMarketingConsent(
        true,
        [weak](bool done) {
            // Without a completed consent the banner stays up, ready for another tap.
            auto self = done ? weak.lock() : nullptr;
            if (!self) return;
            if (auto table = self->tableView.lock()) table->reloadData();
            if (auto banner = self->agreeMarketingNotificationView.lock()) banner->setHidden(true);
            self->showResultView(true);
        },
        weak);
}

void KOZProfileSettingNotificationViewController::showResultView(bool agreed) {
    presentConsentResult(sharedController(), agreed);
}

// Almost zero, so no gap is visible; a UIKit grouped table can take a plain zero as a request for
// its default header height.
std::optional<CGFloat> KOZProfileSettingNotificationViewController::heightForHeaderInSection(UITableView&, int) {
    return 0.01;
}
