#include "traveler/features/account/settings/KOZProfileSettingNameViewController.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"
#include "traveler/features/account/settings/KOZSettingsControls.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/Param.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

namespace {

std::string_view nameScreen() { return KOZStatistics2::Screen::profile_setting_changephone.identifier(); }

void showConfirmAlert(std::string message) {
    showAlert(std::nullopt, std::move(message),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_,
                                               nullptr)});
}

void closeAsChanged(const std::weak_ptr<KOZProfileSettingNameViewModel>& weak) {
    auto self = weak.lock();
    if (self && self->successHandler) self->successHandler();
}

// A change whose answer was lost is the outbox's to settle, by itself, and
// pending until it does: the screen's "확인" sends nothing more. Settled, the
// outcome is told once: by this screen while it is shown (KOZWriteTeller:
// done closes it as an answer would; a refusal is said with the server's
// words; a change the server does not hold is said failed), else by the
// application. Done, the account is read back when the stored one does not
// hold the name yet, so the settings and the profile show it.
void awaitNameSettled(std::weak_ptr<KOZProfileSettingNameViewModel> weak, std::string sent,
                      const KOZErrorData& unconfirmed) {
    KOZWriteSettlement::await(unconfirmed, [weak, sent](const KOZWriteSettlement::Settled& settled) {
        if (settled.outcome == KOZWriteSettlement::Outcome::done && !(loginUser() && loginUser()->username() == sent))
            KOZAuthManager::getAuth(true);
        // Closed already on a read-back showing the name: nothing more is said.
        auto self = weak.lock();
        if (self && self->outcomeTold) KOZWriteSettlement::markTold(settled.key);
    });
    auto self = weak.lock();
    if (!self) return;
    self->pendingWrite = true;
    KOZWriteTeller::Telling telling;
    telling.done = [weak](UIViewController&) { closeAsChanged(weak); };
    telling.say = [](UIViewController&, const std::string& words) { showConfirmAlert(words); };
    telling.ended = [weak](UIViewController&) {
        if (auto self = weak.lock()) self->pendingWrite = false;
    };
    KOZWriteTeller::tell(unconfirmed, self->screen.lock(), std::move(telling));
}

}  // namespace

// ---- View model -----------------------------------------------------------------------

void KOZProfileSettingNameViewModel::setState(RequestState newState) {
    state = newState;
    if (updateStateHandlerBlock) updateStateHandlerBlock(newState);
}

void KOZProfileSettingNameViewModel::requestChangeName() {
    if (ext::trimWhiteSpaceAndNewLine(name).empty()) {
        showAlert(std::nullopt, std::string("이름을 입력해주세요."),
                  {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                   UIAlertActionStyle::default_, nullptr)});
        return;
    }
    if (state == RequestState::isLoading) return;
    // The change sent before is the outbox's: another would land over it.
    if (pendingWrite) {
        showConfirmAlert(std::string(kUnconfirmedWriteMessage));
        return;
    }
    KOZAuthManager::Parameters parameters{{std::string(Param::username), Variant(name)}};
    setState(RequestState::isLoading);
    std::weak_ptr<KOZProfileSettingNameViewModel> weak =
        std::static_pointer_cast<KOZProfileSettingNameViewModel>(shared_from_this());
    KOZAuthManager::updateAuth(parameters, std::nullopt, [weak, sent = name](bool success, const std::optional<KOZErrorData>& error) {
        auto self = weak.lock();
        if (!success && error && error->isUnconfirmed()) {
            // Lost on every try: the outbox settles it. The account read back
            // may show the name already, and the screen closes as on an
            // answer; else it is not known yet, said once.
            awaitNameSettled(weak, sent, *error);
            KOZAuthManager::getAuth(true, [weak, sent](bool, const std::optional<KOZErrorData>&) {
                auto self = weak.lock();
                if (!self) return;
                self->setState(RequestState::loaded);
                if (self->outcomeTold) return;
                if (loginUser() && loginUser()->username() == sent) {
                    self->outcomeTold = true;
                    closeAsChanged(weak);
                    return;
                }
                auto shown = self->screen.lock();
                if (shown && KOZWriteTeller::isShown(*shown)) showConfirmAlert(std::string(kUnconfirmedWriteMessage));
            });
            return;
        }
        if (self) self->setState(RequestState::loaded);
        if (!success) {
            // An answer the request layer could not read (a server refusing a
            // name too long for it with a page of its own) carries no message,
            // and the central alert leaves such errors out: the name was not
            // changed all the same, and the screen says so.
            if (!KOZNetManager::showErrorAlertIfNeeded(error) && error && !error->isCommon &&
                error->statusCode == KOZNetworkError::Internal::unknown) {
                showAlert(std::nullopt, std::string("서버요청에 실패하였습니다."),
                          {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                           UIAlertActionStyle::default_, nullptr)});
            }
            return;
        }
        if (self && self->successHandler) self->successHandler();
    });
}

// ---- Screen ---------------------------------------------------------------------------

KOZProfileSettingNameViewController::KOZProfileSettingNameViewController()
    : KOZViewController(std::string("KOZProfileSettingNameViewController")) {}

void KOZProfileSettingNameViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator();
    else stopIndicator();
}

void KOZProfileSettingNameViewController::loadView() {
    KOZViewController::loadView();
    view()->setBackgroundColor(ColorName::white.color());
    auto field = std::make_shared<UITextField>(CGRect{20, 30, view()->bounds().size.width - 40, 48});
    field->setAccessibilityIdentifier(std::string(nameFieldIdentifier));
    field->setPlaceholder(std::string("이름"));
    view()->addSubview(field);
    nameTextField = field;
}

void KOZProfileSettingNameViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("이름 변경하기"));
    initViewModel();
    if (nameTextField) {
        settings_controls::boxField(*nameTextField, ColorName::gray300, 14, 48);
        (void)nameTextField->becomeFirstResponder();
        // Only this screen's own field is listened to: no other field's
        // typing may become the name.
        std::weak_ptr<KOZProfileSettingNameViewController> weak =
            std::static_pointer_cast<KOZProfileSettingNameViewController>(sharedController());
        (void)nameTextField->addTarget(
            [weak](UIControl& sender) {
                auto self = weak.lock();
                if (auto field = dynamic_cast<UITextField*>(&sender); self && field) self->textDidChange(*field);
            },
            UIControlEvents::editingChanged);
        // The pre-filled name is the one a confirm without an edit sends.
        if (const auto& user = loginUser()) {
            nameTextField->setText(user->username());
            if (viewModel) viewModel->name = user->username();
        }
    }
    updateNavigationBar(std::nullopt, nullptr, std::string("확인"), ext::font::semiBold(17));
}

void KOZProfileSettingNameViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
}

void KOZProfileSettingNameViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.profile_setting_changephone().post();
    ext::setCurrentScreenName(*this, std::string(nameScreen()));
}

void KOZProfileSettingNameViewController::initViewModel() {
    viewModel = std::make_shared<KOZProfileSettingNameViewModel>();
    std::weak_ptr<KOZProfileSettingNameViewController> weak =
        std::static_pointer_cast<KOZProfileSettingNameViewController>(sharedController());
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        if (auto self = weak.lock()) self->setState(state);
    };
    viewModel->successHandler = [weak] {
        if (auto self = weak.lock()) self->back();
    };
    viewModel->screen = weak;
}

void KOZProfileSettingNameViewController::textDidChange(UITextField& field) {
    if (viewModel) viewModel->name = field.text();
}

void KOZProfileSettingNameViewController::rightButtonAction() {
    KOZStatistics2::Event::make.click_appbar(nameScreen(), StatPropertyValue::confirm).post();
    if (viewModel) viewModel->requestChangeName();
}
