#include "traveler/features/account/settings/KOZProfileSettingPasswordViewController.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/account/settings/KOZSettingsControls.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

namespace {

constexpr const char* kPasswordCheckToast = "비밀번호를 정확히 입력해주세요.";

std::string_view passwordScreen() { return KOZStatistics2::Screen::profile_setting_changepassword.identifier(); }

void passwordToast(std::string text) { std::make_shared<KOZToast>(std::move(text))->show(); }

std::shared_ptr<UITextField> passwordField(CGFloat y, CGFloat width, const char* identifier, const char* placeholder) {
    auto field = std::make_shared<UITextField>(CGRect{20, y, width - 40, 48});
    field->setAccessibilityIdentifier(identifier);
    field->setPlaceholder(std::string(placeholder));
    field->isSecureTextEntry = true;
    return field;
}

}  // namespace

KOZProfileSettingPasswordViewController::KOZProfileSettingPasswordViewController()
    : KOZModalViewController(std::string(kKOZProfileSettingPasswordViewController)) {}

void KOZProfileSettingPasswordViewController::loadView() {
    KOZModalViewController::loadView();
    view()->setBackgroundColor(ColorName::white.color());
    const CGFloat width = view()->bounds().size.width;
    passwordTextField = passwordField(40, width, "settings.password.new", "새 비밀번호");
    rePasswordTextField = passwordField(98, width, "settings.password.confirm", "새 비밀번호 확인");
    view()->addSubview(passwordTextField);
    view()->addSubview(rePasswordTextField);
    std::weak_ptr<KOZProfileSettingPasswordViewController> weak =
        std::static_pointer_cast<KOZProfileSettingPasswordViewController>(sharedController());
    const CGFloat half = (width - 50) / 2;
    settings_controls::addButton(*view(), CGRect{20, 166, half, 48}, "취소", "settings.password.cancel", [weak] {
        if (auto self = weak.lock()) self->cancelAction();
    });
    settings_controls::addButton(*view(), CGRect{30 + half, 166, half, 48}, "확인", "settings.password.submit", [weak] {
        if (auto self = weak.lock()) self->confirmAction();
    });
}

void KOZProfileSettingPasswordViewController::viewDidLoad() {
    KOZModalViewController::viewDidLoad();
    for (const auto& field : {passwordTextField, rePasswordTextField}) {
        if (field) settings_controls::boxField(*field, ColorName::gray300, 14, 48);
    }
}

void KOZProfileSettingPasswordViewController::viewDidAppear(bool animated) {
    KOZModalViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.profile_setting_changepassword().post();
    ext::setCurrentScreenName(*this, std::string(passwordScreen()));
}

void KOZProfileSettingPasswordViewController::cancelAction() { cancel(); }

void KOZProfileSettingPasswordViewController::confirmAction() { confirm(); }

void KOZProfileSettingPasswordViewController::confirm() {
    if (passwordTextField) (void)passwordTextField->resignFirstResponder();
    if (rePasswordTextField) (void)rePasswordTextField->resignFirstResponder();
    if (!passwordTextField || !rePasswordTextField) {
        passwordToast(kPasswordCheckToast);
        return;
    }
    const std::string password = passwordTextField->text();
    const std::string repeated = rePasswordTextField->text();
    if (text::graphemeCount(password) < 6) {
        passwordToast("비밀번호는 6글자 이상으로 설정해주세요.");
        return;
    }
    if (password != repeated) {
        passwordToast(kPasswordCheckToast);
        return;
    }
    // One change at a time: a second confirm would send the same password
    // again and show a second outcome.
    if (sending_) return;
    sending_ = true;
    // The change is on its way until its answer, or its first time-out.
    startIndicator();
    std::weak_ptr<KOZProfileSettingPasswordViewController> weak =
        std::static_pointer_cast<KOZProfileSettingPasswordViewController>(sharedController());
    KOZAuthManager::change(password, [weak](bool success, const std::optional<KOZErrorData>& error) {
        auto self = weak.lock();
        if (self) {
            self->sending_ = false;
            self->stopIndicator();
        }
        if (!success) {
            // Its answer lost, the change may stand on the server: said as
            // not known yet, and the outbox settles it from memory.
            if (error && error->isUnconfirmed()) {
                passwordToast(std::string(kUnconfirmedWriteMessage));
                awaitChangeSettled(weak, *error);
            } else {
                passwordToast("비밀번호 변경에 실패했습니다.");
            }
            return;
        }
        if (self) self->completeChangePassword();
    });
}

// The sheet goes on once the outbox settles the change as it would on an
// answer: done, the success alert; refused, the server's words; not done,
// the failure; not learnt, said so. Told by the sheet while it is shown
// (KOZWriteTeller), else by the application.
void KOZProfileSettingPasswordViewController::awaitChangeSettled(
    std::weak_ptr<KOZProfileSettingPasswordViewController> weak, const KOZErrorData& unconfirmed) {
    KOZWriteTeller::Telling telling;
    telling.done = [](UIViewController& screen) {
        static_cast<KOZProfileSettingPasswordViewController&>(screen).completeChangePassword();
    };
    telling.say = [](UIViewController&, const std::string& words) { passwordToast(words); };
    telling.failed = "비밀번호 변경에 실패했습니다.";
    KOZWriteTeller::tell(unconfirmed, weak.lock(), std::move(telling));
}

void KOZProfileSettingPasswordViewController::completeChangePassword() {
    // Once: a change settled by the outbox and the same change confirmed
    // again are one change to the traveller.
    if (changed_) return;
    changed_ = true;
    KOZStatistics2::Event::make.change_password(passwordScreen()).post();
    std::weak_ptr<KOZProfileSettingPasswordViewController> weak =
        std::static_pointer_cast<KOZProfileSettingPasswordViewController>(sharedController());
    showAlert(std::nullopt, std::string("비밀번호가 성공적으로 변경되었습니다."),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::default_, [weak](UIAlertAction&) {
                                                   // The base's confirm: close, nothing sent again.
                                                   if (auto self = weak.lock()) self->KOZModalViewController::confirm();
                                               })});
}
