#include "tests/support/FeatureScreens.h"

#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/features/accommodation/KOZAccommodationScreens.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/booking/KOZWebViewScreens.h"
#include "traveler/features/guide/KOZGuideScreens.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/messaging/KOZMessagingScreens.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/offer_list/KOZOfferListScreens.h"
#include "traveler/features/onboarding/KOZOnboardingScreens.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/features/reviews/KOZReviewsScreens.h"
#include "traveler/features/screens/KOZScreensScreens.h"
#include "traveler/features/trips/KOZTripsScreens.h"
// A home slot returns a route by value, whose type the stand-in needs whole.
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/KOZAuthScreensWiring.h"
#include "traveler/models/trips/KOZReservationDocuments.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/services/KOZDebugHost.h"
#include "traveler/services/KOZStartupFeed.h"
#include "traveler/app/KOZStartPageFlowManager.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"

#include <typeinfo>

namespace {

using feature_screens::fillSlot;

// What a fresh process holds in the tab bar's slots: the shell's own empty
// screens. Taken before any test runs.
const KOZTabBarScreens kFreshTabs = KOZTabBarController::screens();

// A slot of the tab bar counts as filled while it holds anything but what a
// fresh process holds there.
template <class Slot>
bool differsFromFresh(const Slot& now, const Slot& fresh) {
    return static_cast<bool>(now) && (!fresh || now.target_type() != fresh.target_type());
}

std::pair<std::size_t, std::size_t> filledTabs() {
    auto now = KOZTabBarController::screens();
    auto fresh = kFreshTabs;
    std::size_t filled = 0, all = 0;
    feature_screens::forEachSlot(now, [&](auto&) { ++all; });
    auto& [a, b, c, d, e, f, g] = now;
    auto& [fa, fb, fc, fd, fe, ff, fg] = fresh;
    filled += differsFromFresh(a, fa) + differsFromFresh(b, fb) + differsFromFresh(c, fc) + differsFromFresh(d, fd) +
              differsFromFresh(e, fe) + differsFromFresh(f, ff) + differsFromFresh(g, fg);
    return {filled, all};
}

// What a fresh process holds in the lower areas' one-function slots.
const std::function<void()> kFreshBadgeRefresh = KOZTabBarController::badgeRefresh();
const std::function<std::shared_ptr<UIViewController>()> kFreshMainInterface = AppDelegate::mainInterface();
const Util::PagingContainerPage kFreshPagingContainerPage = Util::pagingContainerPage();
const std::function<std::optional<CGFloat>()> kFreshKeyboardHeight = KOZToast::keyboardHeight();

// A slot of one function, as an entry of the reset's walk: filled while it
// holds anything but what a fresh process holds, put back to that.
template <class Function, Function& (*slot)(), const Function& fresh>
FeatureScreensEntry singleSlot(std::string_view name) {
    return {name,
            [] { return std::pair<std::size_t, std::size_t>{differsFromFresh(slot(), fresh) ? 1 : 0, 1}; },
            [] { fillSlot(slot()); },
            [] { slot() = fresh; }};
}

// The services' toast presenter and the request layer's hooks are write-only:
// the walk fills them with a stand-in that records, and reads them by what
// reaches it.
int& serviceToastsShown() {
    static int shown = 0;
    return shown;
}

// The walk's own probe: a storyboard and scene the scene registry counts as
// filled while it holds them (or any scene the application registers), and
// the notification the stand-in observation waits for.
const std::string kProbe = "FeatureScreensProbe";

}  // namespace

const std::vector<FeatureScreensEntry>& featureScreensEntries() {
    using feature_screens::entry;
    static const std::vector<FeatureScreensEntry> entries{
        entry<KOZAccommodationScreens>("KOZAccommodationScreens"),
        entry<KOZProfileScreens>("KOZProfileScreens"),
        entry<KOZWebViewScreens>("KOZWebViewScreens"),
        entry<KOZGuideScreens>("KOZGuideScreens"),
        entry<KOZMainV2Screens>("KOZMainV2Screens"),
        entry<KOZMessagingScreens>("KOZMessagingScreens"),
        entry<KOZNotificationScreens>("KOZNotificationScreens"),
        entry<KOZOfferDetailScreens>("KOZOfferDetailScreens"),
        entry<KOZOfferListScreens>("KOZOfferListScreens"),
        entry<KOZOnboardingScreens>("KOZOnboardingScreens"),
        entry<KOZPlacesScreens>("KOZPlacesScreens"),
        entry<KOZReviewsScreens>("KOZReviewsScreens"),
        entry<KOZScreensScreens>("KOZScreensScreens"),
        entry<KOZTripsScreens>("KOZTripsScreens"),
        entry<KOZBaseScreens>("KOZBaseScreens"),
        // The account service's screens, which sit below the features.
        entry<KOZAuthScreens>("KOZAuthScreens"),
        // The reservations' documents, which the models ask the trips for.
        entry<KOZReservationDocumentBuilders>("KOZReservationDocumentBuilders"),
    };
    return entries;
}

const std::vector<FeatureScreensEntry>& lowerAreaSlotEntries() {
    static const std::vector<FeatureScreensEntry> entries{
        {"KOZTabBarController::screens()", &filledTabs,
         [] {
             feature_screens::forEachSlot(KOZTabBarController::screens(), [](auto& slot) { fillSlot(slot); });
         },
         [] { KOZTabBarController::screens() = kFreshTabs; }},
        singleSlot<std::function<void()>, &KOZTabBarController::badgeRefresh, kFreshBadgeRefresh>(
            "KOZTabBarController::badgeRefresh()"),
        singleSlot<std::function<std::shared_ptr<UIViewController>()>, &AppDelegate::mainInterface,
                   kFreshMainInterface>("AppDelegate::mainInterface()"),
        singleSlot<Util::PagingContainerPage, &Util::pagingContainerPage, kFreshPagingContainerPage>(
            "Util::pagingContainerPage()"),
        singleSlot<std::function<std::optional<CGFloat>()>, &KOZToast::keyboardHeight, kFreshKeyboardHeight>(
            "KOZToast::keyboardHeight()"),
        {"setServiceToastPresenter",
         [] {
             const int before = serviceToastsShown();
             showServiceToast(std::nullopt);
             return std::pair<std::size_t, std::size_t>{serviceToastsShown() != before ? 1 : 0, 1};
         },
         [] { setServiceToastPresenter([](std::optional<std::string>) { ++serviceToastsShown(); }); },
         [] { setServiceToastPresenter(nullptr); }},
        // Write-only: the walk can put them back but not read them.
        {"KOZNetManager::setSessionEndHandlers", nullptr, nullptr,
         [] { KOZNetManager::setSessionEndHandlers(nullptr, nullptr); }},
        {"KOZNetManager::setTerminator", nullptr, nullptr, [] { KOZNetManager::setTerminator(nullptr); }},
        {"setDebugHostExitForTesting", nullptr, nullptr, [] { setDebugHostExitForTesting(nullptr); }},
        // The start page flow's queue of steps and its share channel.
        {"KOZStartPageFlowManager::instance()",
         [] {
             const bool queued = !KOZStartPageFlowManager::instance().queue.empty();
             return std::pair<std::size_t, std::size_t>{queued ? 1 : 0, 1};
         },
         [] { KOZStartPageFlowManager::instance().queue.push_back([] {}); },
         [] { KOZStartPageFlowManager::resetForTesting(); }},
        // The home feed the launch fetched, which the home screen takes once.
        {"startupMainV2Protocol()",
         [] { return std::pair<std::size_t, std::size_t>{startupMainV2Protocol() ? 1 : 0, 1}; },
         [] { startupMainV2Protocol() = std::make_shared<KOZMainV2>(); },
         [] { startupMainV2Protocol() = nullptr; }},
        // The tab bar's badges the services keep, and the invitation link's
        // mark the dispatcher sets for the launch to read.
        {"setNewMessage", [] { return std::pair<std::size_t, std::size_t>{newMessage() ? 1 : 0, 1}; },
         [] { setNewMessage(true); },
         // Only a set badge is put back, so a reset posts no badge change
         // to whatever still observes one.
         [] {
             if (newMessage()) setNewMessage(false);
         }},
        {"setNewNotification", [] { return std::pair<std::size_t, std::size_t>{newNotification() ? 1 : 0, 1}; },
         [] { setNewNotification(true); },
         [] {
             if (newNotification()) setNewNotification(false);
         }},
        {"isDeeplinkFromInviteFriend()",
         [] { return std::pair<std::size_t, std::size_t>{isDeeplinkFromInviteFriend() ? 1 : 0, 1}; },
         [] { isDeeplinkFromInviteFriend() = true; }, [] { isDeeplinkFromInviteFriend() = false; }},
        // An observation counts as filled while it is held; put back, it has
        // left the default centre.
        {"logoutObservation()",
         [] { return std::pair<std::size_t, std::size_t>{logoutObservation() ? 1 : 0, 1}; },
         [] {
             NotificationCenter::defaultCenter().removeObserver(logoutObservation());
             logoutObservation() =
                 NotificationCenter::defaultCenter().addObserver(kProbe, [](const Notification&) {});
         },
         [] {
             NotificationCenter::defaultCenter().removeObserver(logoutObservation());
             logoutObservation() = {};
         }},
        {"UIStoryboard::registerScene",
         [] {
             const bool any = UIStoryboard::hasScene(kProbe, kProbe) ||
                              UIStoryboard::hasScene("Profile", "KOZProfileViewController");
             return std::pair<std::size_t, std::size_t>{any ? 1 : 0, 1};
         },
         [] {
             UIStoryboard::registerScene(kProbe, kProbe,
                                         [] { return std::make_shared<UIViewController>(); });
         },
         [] {
             UIStoryboardSegue::unregisterAll();
             UIStoryboard::unregisterAll();
         }},
    };
    return entries;
}

void resetFeatureScreensForTesting() {
    for (const auto& screens : featureScreensEntries()) screens.reset();
    for (const auto& slot : lowerAreaSlotEntries()) slot.reset();
}
