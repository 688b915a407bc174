// The home screen's bottom banner, push-consent screen, pending friend
// invitation and review-score pop-up.
#include "traveler/features/home/KOZMainV2ViewController.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/url/URL.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/home/KOZMainV2ViewModel.h"
#include "traveler/features/home/internal/KOZHomeLink.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/services/KOZInvitation.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/kit/banner/KOZFloatingBannerView.h"

namespace {

// Seconds in a day, because it is added to timeIntervalSince1970. A banner closed at 1,000,000 may
// return from 1,086,400 on.
constexpr double kPopupBannerPause = 24 * 60 * 60;
constexpr double kPopupBannerInsetDuration = 0.3;
constexpr CGFloat kPopupBannerMargin = 8;

}  // namespace

// Decides whether the banner may be shown but never adds it. The question has one side effect: on
// a device with a login record it also takes down a banner already on screen.
bool KOZMainV2ViewController::checkAddBottomBanner() {
    // A missing record counts as no login, so value_or(false) lets the checks below run.
    if (KOZUserDefault::boolean(KOZKeys::hasLoginRecord).value_or(false)) {
        removeBottomBanner();
        return false;
    }
    const auto closed = KOZUserDefault::date(KOZKeys::lastCloseMainPopupBannerDate);
    if (!closed) return false;
    // The cast repeats the one in addBottomBannerIfAllowed, so a first item of another type is
    // refused here as well.
    if (!viewModel || !viewModel->popupBanner || viewModel->popupBanner->empty() ||
        !std::dynamic_pointer_cast<KOZBanner>(viewModel->popupBanner->front()))
        return false;
    if (isLogin()) return false;
    // The bound is inclusive: exactly 24 hours after the close the answer is already true.
    return closed->timeIntervalSince1970() + kPopupBannerPause <= Date::now().timeIntervalSince1970();
}

// Looks only at the model's first popup banner. The login and pause rules live in
// checkAddBottomBanner and are not repeated here.
void KOZMainV2ViewController::addBottomBannerIfAllowed() {
    if (!viewModel || !viewModel->popupBanner || viewModel->popupBanner->empty()) return;
    if (auto banner = std::dynamic_pointer_cast<KOZBanner>(viewModel->popupBanner->front())) addBottomBanner(banner);
}

void KOZMainV2ViewController::addBottomBanner(const std::shared_ptr<KOZBanner>& banner) {
    auto root = view();
    // One bottom banner at a time: a second appearance keeps the one shown.
    for (const auto& subview : root->subviews())
        if (std::dynamic_pointer_cast<KOZFloatingBannerView>(subview)) return;

    auto floating = KOZFloatingBannerView::make();
    floating->updateBanner(*banner);
    // Captures the banner and not the screen, so the tap needs no live controller. A link that
    // does not parse opens nothing and posts no statistics.
    floating->bannerButtonHandler = [banner] {
        auto url = URL::fromString(banner->link());
        if (!url) return;
        navigator().openURL(*url);
        KOZStatistics::event(KOZStatistics::event::clickPopup{std::string(QxChannel::MAIN)}).post();
        KOZStatistics2::EventBuilder::click_banner(KOZStatistics2::Screen::home.identifier(), "layer", banner->ID())
            .post();
    };
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    // The handler is stored by a view inside this screen, so it holds the screen weakly; a strong
    // pointer would form a cycle through the view tree.
    floating->closeButtonHandler = [weak] {
        // Starts the pause that checkAddBottomBanner measures. It is written before the weak
        // pointer is tried, so the close counts even if the screen is gone.
        KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate, Variant(Date::now()));
        if (auto self = weak.lock()) self->removeBottomBanner();
        KOZStatistics::event(KOZStatistics::event::clickClosePopup{std::string(QxChannel::MAIN)}).post();
    };
    // The 16 is the left and right kPopupBannerMargin together, so the two must change as a pair.
    // On a screen 375 wide the banner is 359 wide and 59.8 high.
    const CGFloat height = (SCREEN_WIDTH() - 16) * 59.8 / 359;
    floating->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The banner has to be in the tree before the constraints are activated, since they tie it to
    // root and need a common ancestor.
    root->addSubview(floating);
    NSLayoutConstraint::activate(std::vector<std::shared_ptr<NSLayoutConstraint>>{
        floating->heightAnchor().constraintEqualToConstant(height),
        floating->leftAnchor().constraintEqualTo(root->leftAnchor(), kPopupBannerMargin),
        // Above the tab bar, which the screen extends under.
        floating->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->bottomAnchor(), -kPopupBannerMargin),
        floating->rightAnchor().constraintEqualTo(root->rightAnchor(), -kPopupBannerMargin),
    });
    // Extra inset lets the last rows scroll clear of the banner; removeBottomBanner sets it back
    // to tableInset(10).
    if (auto table = tableView.lock()) table->setContentInset(tableInset(height + 18));
}

void KOZMainV2ViewController::removeBottomBanner() {
    // Asking for view() would load it, so a screen not yet loaded is left alone; it has no banner
    // to remove.
    if (!isViewLoaded()) return;
    auto root = view();
    // A copy of the list, because removeFromSuperview changes the root's children during the loop.
    const auto subviews = root->subviews();
    for (const auto& subview : subviews) {
        if (!std::dynamic_pointer_cast<KOZFloatingBannerView>(subview)) continue;
        subview->removeFromSuperview();
        std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
        // The inset shrinks inside the animation, so the table slides into the freed space. With
        // no banner found nothing is animated and the inset stays as it was.
        UIView::animate(kPopupBannerInsetDuration, [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto table = self->tableView.lock()) table->setContentInset(self->tableInset(10));
            self->view()->layoutIfNeeded();
        });
    }
}

void KOZMainV2ViewController::showTutorial() {
    // The flag is set before anything is presented, so repeated appearances do not stack a second
    // screen.
    if (isShowTutorial) return;
    isShowTutorial = true;
    // Both flags must have been stored: an unset value equals neither true nor false here and
    // leads to the invitation branch.
    if (shouldUseTutorial() && KOZUserDefault::boolean(KOZKeys::showedTutorial) == std::optional<bool>(true) &&
        KOZUserDefault::boolean(KOZKeys::showedEventAllowMessage) == std::optional<bool>(false) && !isLogin()) {
        showEvent();
    } else {
        pendingInviteFriend();
    }
}

void KOZMainV2ViewController::showEvent() {
    const auto& make = KOZMainV2Screens::shared().makeEventAllowMessage;
    if (!make) return;
    auto self = sharedSelf();
    auto consent = make([self] { self->dismiss(true); });
    if (consent) KOZPresenter::present(consent, self);
}

// Needs a stored code, a signed-in user and a verified phone. The early returns leave the code in
// the defaults, so a later call can still use it.
void KOZMainV2ViewController::pendingInviteFriend() {
    const auto code = KOZUserDefault::string(KOZKeys::inviteFriendCode);
    if (!code || code->empty()) return;
    const auto& user = loginUser();
    if (!user || !user->phoneVerified()) return;
    putInviteFriendInfo(*code, true);
}

void KOZMainV2ViewController::openRegistScorePopupViewController(
    std::shared_ptr<KOZReviewPopupReservationProtocol> reservation) {
    // Never over the bottom banner.
    for (const auto& subview : view()->subviews())
        if (std::dynamic_pointer_cast<KOZFloatingBannerView>(subview)) return;
    const auto& screens = KOZMainV2Screens::shared();
    if (!screens.makeRegistScorePopup) return;
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    // The click is posted before the weak pointer is tried, so a rating is counted even when the
    // home screen has gone.
    auto save = [weak, reservation](const KOZRating& rating) {
        KOZStatistics::click(KOZStatistics::click::review{KOZStatistics::click::ReviewType(
                                 KOZStatistics::click::ReviewType::write{KOZStatistics::click::WriteReviewType(
                                     KOZStatistics::click::WriteReviewType::Case::mainPopup)})})
            .post();
        auto self = weak.lock();
        if (!self) return;
        // The review writer is presented from the completion, since the home cannot present it
        // while the pop-up is still up. The screen is locked again there because it may go away
        // during the dismissal.
        self->dismiss(true, [weak, reservation, rating] {
            auto home = weak.lock();
            const auto& makeReview = KOZMainV2Screens::shared().makeRegistReview;
            if (!home || !makeReview) return;
            if (auto writer = makeReview(reservation, rating)) KOZPresenter::present(writer, home);
        });
    };
    auto popup = screens.makeRegistScorePopup(sharedSelf(), reservation, save);
    if (!popup) return;
    // Made before the pop-up is presented and kept in a member, so the transition outlives this
    // call.
    animator = makeBottomSheetTransition(popup);
    KOZPresenter::present(popup, sharedSelf());
}
