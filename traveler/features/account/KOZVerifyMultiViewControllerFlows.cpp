// What the verification screen's controls do: code requests and checks, the
// verification mail, the re-login on the return to the foreground, the tabs,
// the leave alerts and the invitation reward.

#include "traveler/features/account/KOZVerifyMultiViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/account/internal/KOZAccountSettled.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/services/KOZInvitation.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/controls/InsetControls.h"

namespace {

// Passed to the KOZStatistics events of both the phone and the e-mail flow. The KOZStatistics2
// events carry a screen name instead: kVerifyEmailScreen for mail, phoneScreenName() for the
// phone, where no name means no event.
constexpr const char* kVerifyChannel = "Sign_Up";
constexpr std::string_view kVerifyEmailScreen = "authentication";

// The screen a write of its own settles on (KOZWriteTeller hands it back as
// the base it was given).
KOZVerifyMultiViewController& asMulti(UIViewController& screen) {
    // The cast has no runtime check. It holds because both KOZWriteTeller::tell calls below pass a
    // KOZVerifyMultiViewController as the base; a telling given another kind of screen must not
    // use this helper.
    return static_cast<KOZVerifyMultiViewController&>(screen);
}

// An action made without a handler does nothing of its own when chosen, which is how the "stay
// here" buttons below are built.
std::shared_ptr<UIAlertAction> verifyAlertAction(std::string_view title, UIAlertActionStyle style,
                                                 std::function<void()> handler = nullptr) {
    return std::make_shared<UIAlertAction>(std::string(title), style, [handler = std::move(handler)](UIAlertAction&) {
        if (handler) handler();
    });
}

}  // namespace

// --- phone

void KOZVerifyMultiViewController::phoneContainerInputViewConfirmAction() { sendCode(false); }

void KOZVerifyMultiViewController::phoneContainerVerifyViewRetryTapped() { sendCode(true); }

// Serves the first send and the resend. Both read the number field again, so a resend goes to
// whatever that field holds now, not to a remembered number. A first send ends editing at once; a
// resend leaves that to processSendCodeResult(), which does it on success.
void KOZVerifyMultiViewController::sendCode(bool isRetry) {
    const auto screen = phoneScreenName();
    if (!isRetry) {
        view()->endEditing(true);
        if (screen) KOZStatistics2::Event::make.click_verifycode(*screen).post();
    }
    auto field = phoneContainerInputViewNumberTextField.lock();
    // An outlet that is gone reads as an empty number and ends at the guard below, like an empty
    // field.
    const std::string number = field ? field->text() : std::string();
    // Nothing to send: no number, or no calling code when the list is empty.
    if (number.empty() || countryCode.empty() || !viewModel_) return;
    // Started only after the guard, because the indicator is stopped by processSendCodeResult().
    // Starting it before an early return would leave it running with no request to end it.
    startIndicator();
    if (isRetry && screen) KOZStatistics2::Event::make.click_reverifycode(*screen).post();
    KOZStatistics::event(KOZStatistics::event::requestVerifyPhone{kVerifyChannel}).post();
    askSendCode(number, isRetry);
}

void KOZVerifyMultiViewController::askSendCode(const std::string& number, bool isRetry) {
    if (!viewModel_) return;
    // Raised before the request and captured by value, so a late outcome can tell whether it is
    // still the latest. Example: a send takes 1 and stays unconfirmed, then a resend takes 2; when
    // the first settles, 2 == 1 is false and it is not handled here. askVerify() raises the same
    // counter, so a code check supersedes a pending send too.
    const int attempt = ++phoneAttempt_;
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    KOZAuthManager::sendCode(countryCode, number, viewModel_->userId, [weak, number, isRetry, attempt](const AuthResult& result) {
        auto self = weak.lock();
        if (!self) return;
        self->processSendCodeResult(result, number, isRetry);
        // The success test comes first because error() may be read only when the result holds no
        // value. Past this line the failure is one whose outcome is unknown; definite failures
        // were fully handled by the call above.
        if (result || !result.error().isUnconfirmed()) return;
        // Not known yet (the toast said so), the number kept: the outbox
        // settles it from memory, and this screen, still shown and asked
        // nothing since, goes on as on an answer.
        KOZWriteTeller::tell(
            result.error(), self,
            verify_screen::settledTelling(
                [attempt](UIViewController& screen) { return asMulti(screen).phoneAttempt_ == attempt; },
                [number, isRetry](UIViewController& screen) {
                    // A settled send brings no record, so a null one stands for success. That is
                    // enough here, since processSendCodeResult() tests for an error and never
                    // reads the record.
                    asMulti(screen).processSendCodeResult(AuthResult(nullptr), number, isRetry);
                },
                [number, isRetry](UIViewController& screen, const KOZErrorData& failure) {
                    asMulti(screen).processSendCodeResult(std::unexpected(failure), number, isRetry);
                }));
    });
}

// Handles a direct answer and an outcome settled later alike. On failure the step is left alone,
// so the user stays where the request was made and can try again.
void KOZVerifyMultiViewController::processSendCodeResult(const AuthResult& result, const std::string& phoneNumber,
                                                         bool isRetry) {
    stopIndicator();
    if (!result) {
        verify_screen::failureToast(result.error());
        return;
    }
    view()->endEditing(true);
    // The number is prefixed to the first-send text alone, as + binds tighter than the
    // conditional; a resend shows its fixed text.
    verify_screen::toast(isRetry ? std::string(Constants::StringValue::resendAuthPhoneCode)
                        : phoneNumber + " 입력하신 번호로 인증코드가 발송되었습니다. 3분 이내에 입력해주세요.");
    // Moves a first send on to code entry. After a resend the step is normally verify already.
    if (viewModel_) viewModel_->setPhoneStep(PhoneStep::verify);
}

void KOZVerifyMultiViewController::phoneContainerVerifyViewConfirmAction() {
    view()->endEditing(true);
    auto field = phoneContainerVerifyViewVerifyNumberTextField.lock();
    const std::string code = field ? field->text() : std::string();
    if (code.empty() || !viewModel_) return;
    startIndicator();
    askVerify(code);
}

// Follows the pattern of askSendCode(), but success needs an account record to log in with, so the
// settled path has to find one first.
void KOZVerifyMultiViewController::askVerify(const std::string& code) {
    if (!viewModel_) return;
    const int attempt = ++phoneAttempt_;
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    KOZAuthManager::verify(code, viewModel_->userId, [weak, attempt](const AuthResult& result) {
        auto self = weak.lock();
        if (!self) return;
        self->processVerifyResult(result);
        if (result || !result.error().isUnconfirmed()) return;
        // Not known yet, the code kept and its confirm usable: the outbox
        // settles it from memory, and this screen, still shown and asked
        // nothing since, goes on as on an answer, with the record answered.
        auto record = std::make_shared<std::shared_ptr<KOZAuthProtocol>>();
        // The record cell is shared by the success handler and the wait set further down, so a
        // record put there during the wait is visible when the handler runs.
        auto telling = verify_screen::settledTelling(
            [attempt](UIViewController& screen) { return asMulti(screen).phoneAttempt_ == attempt; },
            [weak, record](UIViewController& screen) {
                // Three cases meet here. A record in the cell is processed directly. No record and
                // no login passes null on, which only stops the indicator. No record but a login
                // present reads the account back first and then processes the stored one.
                if (*record || !isLogin()) {
                    asMulti(screen).processVerifyResult(AuthResult(*record));
                    return;
                }
                // Done with no record in the answer: the account read back holds it.
                KOZAuthManager::getAuth(true, [weak](bool, const std::optional<KOZErrorData>&) {
                    if (auto self = weak.lock()) self->processVerifyResult(AuthResult(KOZAuthManager::storedAuth()));
                });
            },
            [](UIViewController& screen, const KOZErrorData& failure) {
                asMulti(screen).processVerifyResult(std::unexpected(failure));
            });
        // Has to be set before the next line moves telling away.
        telling.waits = account_settled::waitKeepingRecord(record);
        KOZWriteTeller::tell(result.error(), self, std::move(telling));
    });
}

// A non-null record is needed to go on: with null the indicator stops and the screen stays open,
// with nothing stored or posted. The login is stored before the notifications go out, so their
// observers find it in place.
void KOZVerifyMultiViewController::processVerifyResult(const AuthResult& result) {
    stopIndicator();
    if (!result) {
        verify_screen::failureToast(result.error());
        return;
    }
    const std::shared_ptr<KOZAuthProtocol>& auth = *result;
    if (!auth) return;
    // The service's one way of storing a login: client, user, guide, the
    // archived record and the analytics user id together.
    KOZAuthManager::updateLocalAuth(auth);
    if (auto screen = phoneScreenName()) KOZStatistics2::Event::make.verify_phone(*screen).post();
    auto& center = NotificationCenter::defaultCenter();
    center.post(ext::NotificationName::successPutUsers);
    center.post(ext::NotificationName::successLogin);
    // The screen stays alive to the end of this call, though it closes here.
    auto keep = shared();
    // Closing comes before the last event, the toast and the invitation call. That last one is a
    // member call, so the object must outlive back().
    back();
    KOZStatistics::event(KOZStatistics::event::successVerifyPhone{kVerifyChannel}).post();
    verify_screen::toast(std::string("휴대폰 번호 인증이 완료되었습니다."));
    processInviteFriendEvent();
}

// Of the flows in this file, only a completed phone check reaches this; e-mail verification does
// not. A missing or empty stored code sends nothing.
void KOZVerifyMultiViewController::processInviteFriendEvent() {
    const auto code = KOZUserDefault::string(KOZKeys::inviteFriendCode);
    if (code && !code->empty()) putInviteFriendInfo(*code, false);
}

// --- e-mail

void KOZVerifyMultiViewController::emailContainerReadyViewConfirmAction() { sendEmail(false); }

void KOZVerifyMultiViewController::emialContainerVerifyViewRetryTapped() { sendEmail(true); }

// No loading indicator is shown for mail, so isSendingEmail_ alone keeps a second tap from sending
// another request. The events are posted before the answer and so count attempts, not mails sent.
void KOZVerifyMultiViewController::sendEmail(bool isRetry) {
    // One mail at a time: the step moves, or the resend toast shows, only
    // once the server has taken the request.
    if (isSendingEmail_ || !viewModel_) return;
    if (isRetry) {
        KOZStatistics2::Event::make.click_resendemail(kVerifyEmailScreen).post();
    } else {
        KOZStatistics2::Event::make.click_sendemail(kVerifyEmailScreen).post();
    }
    KOZStatistics::event(KOZStatistics::event::requestVerifyEmail{kVerifyChannel}).post();
    isSendingEmail_ = true;
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    KOZAuthManager::sendEmail(viewModel_->userId, [weak, isRetry](const AuthResult& result) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the result is looked at, so a failed request can be repeated.
        self->isSendingEmail_ = false;
        if (!result) {
            KOZNetManager::showErrorAlertIfNeeded(&result.error());
            return;
        }
        if (isRetry) {
            verify_screen::toast(std::string(Constants::StringValue::resendAuthEmail));
        } else if (self->viewModel_) {
            // Besides redrawing, this step is what makes receiveApplicationWillEnterForeground()
            // start checking the login.
            self->viewModel_->setEmailStep(EmailStep::verify);
        }
    });
}

// Looks at the e-mail step and not at the mode, so the check also runs with the phone tab in front
// if that step is still verify.
void KOZVerifyMultiViewController::receiveApplicationWillEnterForeground() {
    if (viewModel_ && viewModel_->emailStep() == EmailStep::verify) checkAuth();
}

// Uses a login attempt as the test of whether the link was opened. On failure the step and the
// password stay as they are, so the next return to the foreground tries again.
void KOZVerifyMultiViewController::checkAuth() {
    // Social accounts have no password and so no re-login; a second return
    // to the foreground while one runs waits for its answer.
    if (!viewModel_ || !viewModel_->password || isCheckingAuth_) return;
    isCheckingAuth_ = true;
    startIndicator();
    auto self = shared();
    KOZAuthManager::login(viewModel_->email, *viewModel_->password, true, false,
                          [self](bool success, const std::optional<KOZErrorData>&) {
                              self->isCheckingAuth_ = false;
                              self->stopIndicator();
                              if (!success) {
                                  verify_screen::toast(std::string("이메일 인증을 해주세요."));
                                  return;
                              }
                              KOZStatistics2::Event::make.verify_email(kVerifyEmailScreen).post();
                              // Done before back(), which also resets the password; from then on
                              // checkAuth() returns at its first guard.
                              self->stopObserving();
                              verify_screen::toast(std::string("이메일 인증이 완료되었습니다."));
                              KOZStatistics::event(KOZStatistics::event::successVerifyEmail{kVerifyChannel}).post();
                              self->back();
                          });
}

// --- tabs, calling code, leaving

void KOZVerifyMultiViewController::tabViewPhoneVerifyAction() {
    if (!viewModel_ || viewModel_->mode() == Mode::phoneNumberMulti) return;
    viewModel_->setMode(Mode::phoneNumberMulti);
    view()->endEditing(true);
}

// Leaving the phone tab is immediate unless an invitation is pending; then the user is first
// warned that the coupon depends on phone verification.
void KOZVerifyMultiViewController::tabViewEmailVerifyAction() {
    if (!viewModel_ || viewModel_->mode() == Mode::emailMulti) return;
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    auto toEmail = [weak] {
        auto self = weak.lock();
        if (!self || !self->viewModel_) return;
        self->viewModel_->setMode(Mode::emailMulti);
        self->view()->endEditing(true);
    };
    if (!isStatusInviteFriend()) {
        toEmail();
        return;
    }
    // The question asks whether to continue with the phone, so the buttons work the opposite way
    // to what a tab change suggests: cancel switches to e-mail, confirm has no handler and stays.
    showAlert(shared(), std::nullopt,
              std::string("친구 초대로 가입 시 휴대폰 인증을 완료 해야만 3,000원 쿠폰이 지급됩니다. 휴대폰 인증을 계속 진행 "
                          "하시겠습니까?"),
              UIAlertControllerStyle::alert,
              {verifyAlertAction(Constants::StringValue::cancel, UIAlertActionStyle::cancel, toEmail),
               verifyAlertAction(Constants::StringValue::confirm, UIAlertActionStyle::default_)});
}

void KOZVerifyMultiViewController::phoneContainerInputViewIccAction() {
    // While the default code is chosen the picker opens on its row; any other
    // choice leaves the picker where the user spun it.
    const auto index = KOZCountryCodes::defaultIndex(countryCodes_);
    // Compares codes, not rows, so another entry with the same calling code counts as the default
    // too. With three or more entries the index is 2, and row 2 is selected; an empty list gives
    // no index and skips this.
    if (index && countryCodes_[*index].code == countryCode) pickerView->selectRow(static_cast<int>(*index), 0, true);
    if (alertController) KOZPresenter::present(alertController, sharedController());
}

// Steps back inside the screen before offering to leave it. In phoneNumberMulti at the code step,
// the first press returns to number entry without an alert and the second shows the leave alert.
// In phoneNumberSingle the second press closes at once, unless an invitation is pending. In
// emailMulti the phone step plays no part.
void KOZVerifyMultiViewController::leftButtonAction() {
    if (!viewModel_) {
        back();
        return;
    }
    const bool invitation = isStatusInviteFriend();
    const bool input = viewModel_->phoneStep() == PhoneStep::input;
    switch (viewModel_->mode().caseValue()) {
        case Mode::Case::phoneNumberMulti:
        case Mode::Case::phoneNumberSingle:
            if (!input) {
                viewModel_->setPhoneStep(PhoneStep::input);
            } else if (invitation) {
                showLeaveAlert(true);
            } else if (viewModel_->mode() == Mode::phoneNumberMulti) {
                showLeaveAlert(false);
            } else {
                back();
            }
            break;
        case Mode::Case::emailMulti: showLeaveAlert(invitation); break;
    }
}

// The closing handler sits on different buttons: on the cancel-styled quit button for an
// invitation, on confirm otherwise. Keep each handler with its text when changing either alert.
void KOZVerifyMultiViewController::showLeaveAlert(bool invitation) {
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    auto close = [weak] {
        if (auto self = weak.lock()) self->back();
    };
    if (invitation) {
        showAlert(shared(), std::nullopt, std::string(Constants::StringValue::quitVerifyInviteFriend),
                  UIAlertControllerStyle::alert,
                  {verifyAlertAction(Constants::StringValue::quit, UIAlertActionStyle::cancel, close),
                   verifyAlertAction(Constants::StringValue::confirm, UIAlertActionStyle::default_)});
    } else {
        showAlert(shared(), std::nullopt, std::string(Constants::StringValue::message11), UIAlertControllerStyle::alert,
                  {verifyAlertAction(Constants::StringValue::cancel, UIAlertActionStyle::cancel),
                   verifyAlertAction(Constants::StringValue::confirm, UIAlertActionStyle::default_, close)});
    }
}

// The leaving paths in this file all come through here, so the password is dropped whichever one
// is taken. It is reset before the base class begins to close the screen.
void KOZVerifyMultiViewController::back() {
    if (viewModel_) viewModel_->password.reset();
    KOZViewController::back();
}
