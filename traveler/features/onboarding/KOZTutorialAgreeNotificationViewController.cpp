/*
 * Lays out the question and its two buttons, then carries a tap through to sending the choice,
 * recording it and showing the result dialog. Both buttons lead to buttonAction(), which tells
 * them apart by tag and stores the answer in lastChoice_ for showResultView() to pass on. Screens
 * and application actions come from the shared KOZOnboardingScreens slots, which are looked up
 * when needed, so an empty slot skips just its own step. Callbacks that may outlive the screen
 * hold it weakly or not at all.
 */
#include "traveler/features/onboarding/KOZTutorialAgreeNotificationViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/onboarding/KOZOnboardingScreens.h"
#include "traveler/request/core/KOZNetManager.h"

namespace {

constexpr std::string_view kAgreeScreenName = "tutorial";
constexpr std::string_view kAgreePopupName = "pushsetting";
constexpr std::string_view kAgreeEventKey = "push_settings[event]";

// The screen goes on without waiting for the answer, so the choice is the
// outbox's until the server has it: with no route it is kept, and sent with
// the device's token once the network answers (or at the next launch).
void sendEventPushChoice(bool agree) {
    // The guard must stay a named local that spans the next call; as an unnamed temporary it would
    // be destroyed before the request is made.
    const KOZNetManager::KeepUntilSent kept;
    // The value goes out as the text "true" or "false", not as a boolean.
    KOZAuthManager::putAuth(KOZAuthManager::Parameters{{std::string(kAgreeEventKey), Variant(std::string(agree ? "true" : "false"))}});
}

}  // namespace

KOZTutorialAgreeNotificationViewController::KOZTutorialAgreeNotificationViewController()
    : KOZViewController(std::string("KOZTutorialAgreeNotificationViewController")) {}

void KOZTutorialAgreeNotificationViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();

    // The scene: the question and the two answers.
    const CGRect bounds = view()->bounds();
    auto question = std::make_shared<UILabel>(CGRect{20, 200, bounds.size.width - 40, 60});
    question->setText(std::string("이벤트 및 혜택 알림을 받으시겠어요?"));
    question->setTextAlignment(NSTextAlignment::center);
    question->setNumberOfLines(0);
    view()->addSubview(question);
    // The view owns the buttons and the buttons own their handlers, so a strong capture would keep
    // the screen alive through its own view.
    std::weak_ptr<KOZTutorialAgreeNotificationViewController> weak =
        std::static_pointer_cast<KOZTutorialAgreeNotificationViewController>(sharedController());
    auto makeButton = [&](int tag, const char* title, const char* identifier, CGFloat y) {
        auto button = std::make_shared<UIButton>(CGRect{20, y, bounds.size.width - 40, 52});
        button->setTag(tag);
        button->setTitle(std::string(title), UIControlState::normal);
        button->setAccessibilityIdentifier(identifier);
        button->addTarget(
            [weak](UIControl& control) {
                auto screen = weak.lock();
                if (auto* tapped = dynamic_cast<UIButton*>(&control); screen && tapped) screen->buttonAction(*tapped);
            },
            UIControlEvents::touchUpInside);
        view()->addSubview(button);
        return button;
    };
    // With 52 point buttons the offsets leave an 8 point gap and a 28 point bottom margin: at a
    // view height of 667, agree spans 527 to 579 and disagree 587 to 639.
    auto agree = makeButton(BUTTON_TAG_AGREE, "혜택 알림 받기", "pushConsent.agree", bounds.size.height - 140);
    auto disagree = makeButton(BUTTON_TAG_DISAGREE, "다음에 할게요", "pushConsent.later", bounds.size.height - 80);
    agree_ = agree;
    disagree_ = disagree;
    // The constraint is kept as a member because its constant may still be changed while it is
    // active, as happens below for device versions under 6.
    buttonHeightConstraint = agree->heightAnchor().constraintEqualToConstant(52);
    NSLayoutConstraint::activate({buttonHeightConstraint});

    setShouldShowSplashImage(false);
    KOZStatistics2::Event::make.show_popup(kAgreeScreenName, kAgreePopupName).post();
    if (deviceVersion() < 6) buttonHeightConstraint->setConstant(44);
    if (auto navigation = navigationController()) {
        if (auto gesture = navigation->interactivePopGestureRecognizer()) gesture->setEnabled(false);
    }
    updateNavigationBar(std::string());
    if (auto& regist = KOZOnboardingScreens::shared().registRemoteNotification) regist();
}

void KOZTutorialAgreeNotificationViewController::buttonAction(UIButton& sender) {
    const bool agree = sender.tag() == BUTTON_TAG_AGREE;
    // Stored before the client check, so the latest tap is remembered on both paths.
    lastChoice_ = agree;
    if (!apiClient()) {
        // The callback ignores both results, so the choice is sent whether or not the fetch
        // succeeded. It captures just the answer by value and therefore does not need the screen
        // to exist still.
        KOZAuthManager::getAuth(false, [agree](bool, const std::optional<KOZErrorData>&) { sendEventPushChoice(agree); });
        return;
    }
    sendEventPushChoice(agree);
    KOZStatistics2::Event::make.click_popup(kAgreeScreenName, kAgreePopupName, agree ? "get_benefits" : "later").post();
    // Both flags are set before the dialog is requested, so the question counts as answered even
    // if no dialog can be shown.
    setDidPresentAllowEventAtTutorial(true);
    KOZUserDefault::setValue(KOZKeys::showedEventAllowMessage, Variant(true));
    showResultView();
}

std::shared_ptr<UIViewController> KOZTutorialAgreeNotificationViewController::showResultView() {
    std::weak_ptr<KOZTutorialAgreeNotificationViewController> weak =
        std::static_pointer_cast<KOZTutorialAgreeNotificationViewController>(sharedController());
    auto& make = KOZOnboardingScreens::shared().makeResultDialog;
    // The handler looks up the main-window slot when the dialog closes, not when it is made. If
    // the screen is gone by then, it neither dismisses nor switches windows.
    auto dialog = make ? make(lastChoice_, [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        screen->dismiss(false);
        if (auto& toMain = KOZOnboardingScreens::shared().changeApplicationWindowToMain) toMain();
    })
                       : nullptr;
    // With no factory, or one that returns null, nothing is presented and the closing handler has
    // no dialog to run it, so the window is not switched from here.
    if (!dialog) return nullptr;
    // The dialog starts transparent and is presented without animation; the completion then fades
    // it in over 0.3 s. Setting alpha after presenting could let it flash at full opacity.
    dialog->view()->setAlpha(0);
    // This style keeps the screen beneath in place, so it stays visible during the fade.
    dialog->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
    // The completion holds the dialog weakly and skips the fade if it has already gone; once
    // started, the animation block keeps it alive.
    std::weak_ptr<UIViewController> weakDialog = dialog;
    KOZPresenter::present(dialog, sharedController(), false, [weakDialog] {
        auto shown = weakDialog.lock();
        if (!shown) return;
        UIView::animate(0.3, [shown] { shown->view()->setAlpha(1); });
    });
    return dialog;
}
