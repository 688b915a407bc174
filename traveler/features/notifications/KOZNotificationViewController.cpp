/*
 * Shows the notification centre: it builds the table, the refresh control and the views for an
 * empty and a failed list, and leaves requests and rows to its view model. viewDidLoad must store
 * the table before calling setupViewModel, which gives up without one. The view model reports back
 * through setState, the loading indicator and refreshControl, and asks for the result dialog. The
 * screen owns the view model, which refers back to it weakly, so the two form no ownership cycle.
 */
#include "traveler/features/notifications/KOZNotificationViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/notifications/KOZAgreeMarketingTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/notifications/KOZNotificationTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationViewModel.h"
#include "traveler/features/notifications/KOZProfileSettingNotificationViewController.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/UINavigationItemMargin.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

// The refresh control and both overlay views exist from construction on, which lets viewWillAppear
// and setupViewModel use them without a null check.
KOZNotificationViewController::KOZNotificationViewController()
    : KOZViewController(std::string(kKOZNotificationViewController)),
      refreshControl(std::make_shared<UIRefreshControl>()),
      backgroundView_(KOZEmptyBackgroundView::make()),
      loadFailureView_(KOZLoadFailureView::make("notifications.loadFailure")) {}

// The view model reports `loaded` for a failed answer as well, so the indicator stops whether or
// not any notifications arrived.
void KOZNotificationViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::loaded) stopIndicator();
}

void KOZNotificationViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The scene's table with its two prototype rows.
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("notifications.table");
    // It fills the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->registerNib(ext::nibName<KOZNotificationTableViewCell>(), std::string(kKOZNotificationTableViewCell));
    table->registerNib(ext::nibName<KOZAgreeMarketingTableViewCell>(), std::string(kKOZAgreeMarketingTableViewCell));
    view()->addSubview(table);
    // Only a weak reference: the view owns the table, and setupViewModel reads it back from here.
    tableView = table;

    updateNavigationBar(std::nullopt, nullptr, std::string("알림 설정"), ext::font::medium(14));
    updateNavigation(std::optional<std::string>("알림 센터"));
    if (auto item = navigationItem()) ext::setRightMargin(*item, 10);
    // The screen owns the refresh control, and the control keeps this handler; a strong capture
    // would keep the screen alive through its own control.
    std::weak_ptr<KOZNotificationViewController> weak =
        std::dynamic_pointer_cast<KOZNotificationViewController>(sharedController());
    (void)refreshControl->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->refresh();
        },
        UIControlEvents::valueChanged);
    table->addSubview(refreshControl);
    setupViewModel();
    setNewNotification(false);
}

void KOZNotificationViewController::setupViewModel() {
    auto table = tableView.lock();
    if (!table) return;
    setState(RequestState::isLoading);
    table->setBackgroundView(backgroundView_);
    std::weak_ptr<KOZNotificationViewController> again =
        std::dynamic_pointer_cast<KOZNotificationViewController>(sharedController());
    // Retrying goes through refresh, so it starts again from the first page.
    loadFailureView_->attach(table, [again] {
        if (auto self = again.lock()) self->refresh();
    });
    // make also sends the first request before it returns. Until then viewModel_ is null, as it
    // stays when there is no table, so the methods using it check it first.
    viewModel_ = KOZNotificationViewModel::make(
        table, backgroundView_, loadFailureView_,
        std::dynamic_pointer_cast<KOZNotificationViewController>(sharedController()));
}

void KOZNotificationViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
    // Setting up leaves the consent section empty, and this call adds the prompt when the consent
    // is off. Asking again at each appearance also picks up a consent changed on the settings
    // screen pushed from here.
    if (viewModel_) viewModel_->updateAgreeMarketingView();
    (void)loadFailureView_->retry();
}

void KOZNotificationViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.notification().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::notification.identifier()));
}

void KOZNotificationViewController::refresh() {
    // A refresh that is not a further page: the list is replaced by the first page, and no loading
    // indicator is started beside the refresh control.
    if (viewModel_) viewModel_->requestNotificaions(true, false);
}

void KOZNotificationViewController::rightButtonAction() {
    KOZLog("rightButtonAction");
    // The tap is recorded in both statistics before the settings scene is looked up, so it counts
    // even when the screen cannot be opened. Here -1 goes where a tapped row passes its
    // notification's number.
    KOZStatistics::click(
        KOZStatistics::click::notificationCenter{KOZStatistics::click::NotificationCenter::Case::setting, -1})
        .post();
    KOZStatistics2::Event::make
        .click_appbar(KOZStatistics2::Screen::notification.identifier(), StatPropertyValue::notification_setting)
        .post();
    const std::string profile(Storyboard::profile.filename());
    const std::string identifier(kKOZProfileSettingNotificationViewController);
    // Scenes are registered at run time, so the lookup comes before instantiating one; without the
    // scene the tap ends here.
    if (!UIStoryboard::hasScene(profile, identifier)) return;
    auto settings = std::dynamic_pointer_cast<KOZProfileSettingNotificationViewController>(
        UIStoryboard(profile).instantiateViewController(identifier));
    auto navigation = navigationController();
    // Does nothing when the scene yields another type of controller or this screen is in no
    // navigation controller.
    if (settings && navigation) navigation->pushViewController(settings, true);
}

void KOZNotificationViewController::showResultView(bool agreed) {
    presentConsentResult(sharedController(), agreed);
}

void KOZNotificationViewController::close() { dismiss(true); }
