/*
 * Drives the e-mail verification screen from two stacked panels, with the view model's step
 * deciding which of them is visible. A tap sends the mail through KOZAuthManager, and the server's
 * acceptance moves the step from ready to verify, which calls back into changeEmailStep to swap
 * the panels. From then on a return to the foreground runs checkAuth, which closes the screen once
 * the signed-in user's address is verified. The callbacks registered here hold the controller
 * weakly, so a pending request or observer does not keep a closed screen alive, and a late answer
 * is dropped.
 */
#include "traveler/features/account/KOZVerifyEmailViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace {

constexpr const char* kEmailVerifyChannel = "Profile";

// Both retry styles come from here and differ only in the underline, so the two halves of the
// resend line keep the same font and colour.
TextStyle verifyEmailRetryStyle(bool isUnderline) {
    TextStyle style;
    style.font = ext::font::regular(12);
    style.color = ColorName::gray500.color();
    style.alignment = NSTextAlignment::center;
    if (isUnderline) style.underlineColor = ColorName::gray500.color();
    return style;
}

std::string verifyEmailScreen() {
    return std::string(KOZStatistics2::Screen::profile_setting_verifyemail.identifier());
}

}  // namespace

// The styles are const members, so they can only be set in this initializer list; everything that
// needs the view waits for viewDidLoad.
KOZVerifyEmailViewController::KOZVerifyEmailViewController()
    : KOZViewController(std::string("KOZVerifyEmailViewController")),
      retryStyle(verifyEmailRetryStyle(false)),
      retryUnderlineStyle(verifyEmailRetryStyle(true)) {}

// Covers a screen that goes away without a verified address; after a success checkAuth has already
// passed the same list to stopObserving.
KOZVerifyEmailViewController::~KOZVerifyEmailViewController() { verify_screen::stopObserving(observers_); }

std::shared_ptr<KOZVerifyEmailViewController> KOZVerifyEmailViewController::shared() {
    return std::dynamic_pointer_cast<KOZVerifyEmailViewController>(sharedController());
}

// buildInterface has to come before initialize: the outlets are weak and would still be empty, and
// initialize would then silently skip the address and the resend line.
void KOZVerifyEmailViewController::viewDidLoad() {
    buildInterface();
    KOZViewController::viewDidLoad();
    initialize();
}

void KOZVerifyEmailViewController::initialize() {
    updateNavigation(std::optional<std::string>("이메일 인증하기"));
    initializeViewModel();
    std::optional<std::string> email;
    // Without a signed-in user, or with one that has no address, the label is set to an empty
    // text.
    if (const auto& user = loginUser()) email = user->email();
    if (auto label = emailLabel.lock()) label->setText(email.value_or(""));
    std::weak_ptr<KOZVerifyEmailViewController> weak = shared();
    if (auto label = verifyViewRetryLabel.lock()) {
        label->setAttributedText(TextStyle::join({{"인증 이메일을 받지 못하셨나요? ", retryStyle},
                                                  {"인증 이메일 다시 보내기", retryUnderlineStyle}}));
        // A UILabel ignores touches by default, so without this the tap recognizer below would
        // never fire.
        label->setUserInteractionEnabled(true);
        label->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->verifyViewRetryLabelTapped();
        }));
    }
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        UIApplicationWillEnterForegroundNotification, [weak](const Notification&) {
            if (auto self = weak.lock()) self->receiveApplicationWillEnterForeground();
        }));
    view()->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->tappedInView();
    }));
}

// Creating the model does not call the handler, so the first panel shown is decided by
// buildInterface, not by changeEmailStep.
void KOZVerifyEmailViewController::initializeViewModel() {
    std::weak_ptr<KOZVerifyEmailViewController> weak = shared();
    viewModel_ = std::make_shared<KOZVerifyEmailViewModel>(KOZVerifyEmailViewParam{}, [weak](EmailStep) {
        if (auto self = weak.lock()) self->changeEmailStep();
    });
}

// Reads the step from the model instead of taking it from the handler's argument; this works
// because setEmailStep stores the value before it calls the handler. Exactly one panel is visible
// afterwards: for verify, ready is false, so readyView is hidden and verifyView is shown.
void KOZVerifyEmailViewController::changeEmailStep() {
    if (!viewModel_) return;
    const bool ready = viewModel_->emailStep() == EmailStep::ready;
    if (auto panel = readyView.lock()) panel->setHidden(!ready);
    if (auto panel = verifyView.lock()) panel->setHidden(ready);
}

void KOZVerifyEmailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
}

void KOZVerifyEmailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.profile_setting_verifyemail().post();
    ext::setCurrentScreenName(*this, verifyEmailScreen());
}

void KOZVerifyEmailViewController::readyViewSendAction() { sendEmail(false); }

void KOZVerifyEmailViewController::verifyViewRetryLabelTapped() { sendEmail(true); }

void KOZVerifyEmailViewController::sendEmail(bool isRetry) {
    // One mail at a time; the panel moves, or the resend toast shows, only
    // once the server has taken the request.
    if (isSendingEmail_) return;
    // Counted only past the guard above, so taps made while a mail is being sent leave no event.
    if (isRetry) {
        KOZStatistics2::Event::make.click_resendemail(verifyEmailScreen()).post();
    } else {
        KOZStatistics2::Event::make.click_sendemail(verifyEmailScreen()).post();
    }
    KOZStatistics::event(KOZStatistics::event::requestVerifyEmail{kEmailVerifyChannel}).post();
    // Set before the request starts, so that the completion is what clears it, however early it
    // runs.
    isSendingEmail_ = true;
    std::weak_ptr<KOZVerifyEmailViewController> weak = shared();
    KOZAuthManager::sendEmail(std::nullopt, [weak, isRetry](const KOZRequestResult<KOZAuthProtocol>& result) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the result is looked at, so a refused request can be tried again.
        self->isSendingEmail_ = false;
        if (!result) {
            verify_screen::failureToast(result.error());
            return;
        }
        // A resend starts from the verify panel, so the step already fits and only a toast is
        // needed.
        if (isRetry) {
            verify_screen::toast(std::string(Constants::StringValue::resendAuthEmail));
        } else if (self->viewModel_) {
            self->viewModel_->setEmailStep(EmailStep::verify);
        }
    });
}

// In the ready step no mail is awaited, so coming back to the app refreshes nothing.
void KOZVerifyEmailViewController::receiveApplicationWillEnterForeground() {
    if (viewModel_ && viewModel_->emailStep() == EmailStep::verify) checkAuth();
}

void KOZVerifyEmailViewController::checkAuth() {
    if (isCheckingAuth_) return;
    isCheckingAuth_ = true;
    startIndicator();
    std::weak_ptr<KOZVerifyEmailViewController> weak = shared();
    KOZAuthManager::getAuth(true, [weak](bool success, const std::optional<KOZErrorData>& error) {
        auto self = weak.lock();
        if (!self) return;
        // Both are undone before any branch, so a failed or still unverified check leaves the
        // screen usable and the next return to the foreground can check again.
        self->isCheckingAuth_ = false;
        self->stopIndicator();
        if (!success) {
            // No error: the account is dormant and the wake-up screen is up.
            if (error) verify_screen::toast(std::string("이메일 인증을 해주세요."));
            return;
        }
        KOZStatistics2::Event::make.verify_email(verifyEmailScreen()).post();
        KOZStatistics::event(KOZStatistics::event::successVerifyEmail{kEmailVerifyChannel}).post();
        const auto& user = loginUser();
        // A successful refresh does not mean the address is verified. In that case the screen
        // stays as it is, with its observer still registered.
        if (!user || !user->emailVerified()) return;
        self->back();
        // The controller may outlive back(), so observing ends here instead of waiting for the
        // destructor; otherwise another return to the foreground could start a new check.
        verify_screen::stopObserving(self->observers_);
        verify_screen::toast(std::string("이메일 인증이 완료되었습니다."));
    });
}

void KOZVerifyEmailViewController::tappedInView() { view()->endEditing(true); }

// Both panels share one frame, so swapping them moves nothing else. With a root 375 wide, inner is
// 335, which leaves a margin of 20 on each side.
void KOZVerifyEmailViewController::buildInterface() {
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    const CGFloat width = root->bounds().size.width;
    const CGFloat inner = width - 40;
    const CGRect panelFrame{0, 0, width, 260};

    auto ready = std::make_shared<UIView>(panelFrame);
    auto email = std::make_shared<UILabel>(CGRect{20, 32, inner, 24});
    email->setFont(ext::font::medium(16));
    email->setTextColor(ColorName::gray800.color());
    email->setTextAlignment(NSTextAlignment::center);
    auto readyText = std::make_shared<UILabel>(CGRect{20, 64, inner, 40});
    readyText->setText(std::string("위 이메일 주소로 인증 메일을 보내드립니다."));
    readyText->setFont(ext::font::regular(13));
    readyText->setTextColor(ColorName::gray500.color());
    readyText->setTextAlignment(NSTextAlignment::center);
    auto send = std::make_shared<UIButton>(CGRect{20, 120, inner, 48});
    send->setTitle(std::string("인증 메일 보내기"), UIControlState::normal);
    send->setTitleColor(ColorName::white.color(), UIControlState::normal);
    send->setBackgroundColor(ColorName::blue400.color());
    send->setAccessibilityIdentifier("emailVerify.send");
    ready->addSubview(readyText);
    ready->addSubview(send);

    auto waiting = std::make_shared<UIView>(panelFrame);
    auto waitingText = std::make_shared<UILabel>(CGRect{20, 64, inner, 40});
    waitingText->setText(std::string("메일함에서 인증 링크를 눌러 인증을 완료한 뒤 앱으로 돌아와주세요."));
    waitingText->setFont(ext::font::regular(13));
    waitingText->setTextColor(ColorName::gray500.color());
    waitingText->setTextAlignment(NSTextAlignment::center);
    waitingText->setNumberOfLines(0);
    auto retry = std::make_shared<UILabel>(CGRect{20, 120, inner, 20});
    retry->setAccessibilityIdentifier("emailVerify.resend");
    waiting->addSubview(waitingText);
    waiting->addSubview(retry);
    // Must agree with the model's initial step, ready, because no step change is reported until
    // the first mail is accepted.
    waiting->setHidden(true);

    root->addSubview(ready);
    root->addSubview(waiting);
    // The address shows over both panels.
    root->addSubview(email);

    std::weak_ptr<KOZVerifyEmailViewController> weak = shared();
    send->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->readyViewSendAction();
        },
        UIControlEvents::touchUpInside);

    // The outlets do not own their views. The hierarchy built above keeps them alive once the
    // local pointers go out of scope, so a view left out of it would leave its outlet empty.
    emailLabel = email;
    readyView = ready;
    verifyView = waiting;
    readyViewSendButton = send;
    verifyViewRetryLabel = retry;
}
