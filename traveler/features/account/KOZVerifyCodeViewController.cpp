#include "traveler/features/account/KOZVerifyCodeViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/features/account/internal/KOZAccountSettled.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KeyboardNotification.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/services/KOZInvitation.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"
#include "traveler/ui/kit/controls/InsetControls.h"

namespace {
constexpr const char* kCodeEntryChannel = "Profile";
}  // namespace

KOZVerifyCodeViewController::KOZVerifyCodeViewController()
    : KOZViewController(std::string("KOZVerifyCodeViewController")) {}

KOZVerifyCodeViewController::~KOZVerifyCodeViewController() = default;

std::shared_ptr<KOZVerifyCodeViewController> KOZVerifyCodeViewController::shared() {
    return std::dynamic_pointer_cast<KOZVerifyCodeViewController>(sharedController());
}

void KOZVerifyCodeViewController::viewDidLoad() {
    buildInterface();
    KOZViewController::viewDidLoad();
    if (auto item = navigationItem()->leftBarButtonItem()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(item->customView)) {
            button->setImage(UIImage::named("ic_navbar_close_md_gray_800"), UIControlState::normal);
        }
    }
    // The number pad has no return key: the confirm button rides above it.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(view(), verifyButtonBottomConstraint);
    updateNavigation(navigationTitle);
}

void KOZVerifyCodeViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    }
}

void KOZVerifyCodeViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    if (auto field = codeTextField.lock()) field->becomeFirstResponder();
}

void KOZVerifyCodeViewController::settingSubview(const ValidateCodeState& state) {
    auto button = verifyButton.lock();
    std::optional<std::string> warning;
    switch (state.kind) {
        case ValidateCodeState::Kind::initialize:
        case ValidateCodeState::Kind::valid:
            if (button) {
                const bool valid = state.kind == ValidateCodeState::Kind::valid;
                button->setEnabled(valid);
                button->setBackgroundColor((valid ? ColorName::blue400 : ColorName::gray200).color());
            }
            break;
        case ValidateCodeState::Kind::empty:
            if (button) button->setEnabled(false);
            break;
        case ValidateCodeState::Kind::invalid:
            if (button) button->setEnabled(false);
            warning = state.message;
            break;
    }
    if (auto label = warningLabel.lock()) label->setText(warning);
}

void KOZVerifyCodeViewController::tappedInView() { view()->endEditing(true); }

bool KOZVerifyCodeViewController::shouldChangeCharactersIn(UITextField& textField, NSRange range,
                                                           const std::string& replacement) {
    // A range that does not fit the text counts as no text after the change.
    const bool empty = textField.lengthAfterReplacing(range, replacement).value_or(0) == 0;
    settingSubview(empty ? ValidateCodeState{} : ValidateCodeState{ValidateCodeState::Kind::valid, {}});
    return true;
}

bool KOZVerifyCodeViewController::textFieldShouldClear(UITextField& textField) {
    settingSubview(ValidateCodeState{});
    textField.font = ext::font::regular(12);
    return true;
}

std::string KOZVerifyCodeViewController::verifyEventScreenName() const {
    return verify_screen::phoneScreenName(type, isEnteredFromProfileSetting);
}

std::string KOZVerifyCodeViewController::resendEventScreenName() const {
    return verify_screen::phoneRequestScreenName(type, isEnteredFromProfileSetting);
}

// --- verifying

void KOZVerifyCodeViewController::verifyButtonAction() {
    using Click = KOZStatistics::click;
    Click(Click::verification{Click::VerificationType(Click::VerificationType::Case::verified)}).post();
    auto field = codeTextField.lock();
    const std::string code = field ? field->text() : std::string();
    // A field never holds "no text" here; an empty code would only be refused.
    if (code.empty()) {
        settingSubview(ValidateCodeState{ValidateCodeState::Kind::empty, {}});
        return;
    }
    sendCheck(code);
}

void KOZVerifyCodeViewController::sendCheck(const std::string& code) {
    startIndicator();
    const int attempt = ++checkAttempt_;
    std::weak_ptr<KOZVerifyCodeViewController> weak = shared();
    KOZAuthManager::verify(code, std::nullopt, [weak, attempt](const AuthResult& result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result && result.error().isUnconfirmed()) self->checkNotKnownYet(attempt, result.error());
        else self->processVerifyResult(result);
    });
}

// A check whose answers were all lost is not known yet: said so, with no
// warning, the code kept in the field and the confirm button usable again.
// The outbox settles it from memory (a code is never kept in a file); this
// screen, still shown and checked nothing since, goes on as on an answer:
// done, the record the server answered signs in; refused, the server's
// words; not done, the failure.
void KOZVerifyCodeViewController::checkNotKnownYet(int attempt, const KOZErrorData& unconfirmed) {
    stopIndicator();
    if (auto field = codeTextField.lock()) field->becomeFirstResponder();
    verify_screen::failureToast(unconfirmed);
    settingSubview(ValidateCodeState{ValidateCodeState::Kind::valid, {}});
    using Self = KOZVerifyCodeViewController;
    std::weak_ptr<Self> weak = shared();
    auto record = std::make_shared<std::shared_ptr<KOZAuthProtocol>>();
    auto telling = verify_screen::settledTelling(
        [attempt](UIViewController& screen) { return static_cast<Self&>(screen).checkAttempt_ == attempt; },
        [weak, record](UIViewController& screen) {
            if (*record) {
                static_cast<Self&>(screen).processVerifyResult(AuthResult(*record));
                return;
            }
            // Done with no record in the answer: the account read back holds it.
            KOZAuthManager::getAuth(true, [weak](bool, const std::optional<KOZErrorData>&) {
                if (auto self = weak.lock()) self->processVerifyResult(AuthResult(KOZAuthManager::storedAuth()));
            });
        },
        [](UIViewController& screen, const KOZErrorData& failure) {
            static_cast<Self&>(screen).processVerifyResult(std::unexpected(failure));
        });
    telling.waits = account_settled::waitKeepingRecord(record);
    KOZWriteTeller::tell(unconfirmed, shared(), std::move(telling));
}

void KOZVerifyCodeViewController::processVerifyResult(const AuthResult& result) {
    stopIndicator();
    if (!result) {
        if (auto field = codeTextField.lock()) field->becomeFirstResponder();
        const KOZErrorData& error = result.error();
        const bool hasMessage = error.message && !error.message->empty();
        verify_screen::failureToast(error);
        settingSubview(ValidateCodeState::invalid(hasMessage ? *error.message : std::string("유효하지 않은 입력입니다.")));
        return;
    }
    const std::shared_ptr<KOZAuthProtocol>& auth = *result;
    if (!auth) return;
    KOZStatistics2::Event::make.verify_phone(verifyEventScreenName()).post();
    // The service's one way of storing a login: client, user, guide, the
    // archived record and the analytics user id together.
    KOZAuthManager::updateLocalAuth(auth);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successPutUsers);
    processInviteFriendEvent();
    auto keep = shared();
    dismiss(true);
    verify_screen::toast(std::string("휴대폰 번호 인증이 완료되었습니다."));
    KOZStatistics::event(KOZStatistics::event::successVerifyPhone{kCodeEntryChannel}).post();
}

void KOZVerifyCodeViewController::processInviteFriendEvent() {
    const auto code = KOZUserDefault::string(KOZKeys::inviteFriendCode);
    if (code && !code->empty()) putInviteFriendInfo(*code, false);
}

// --- resending

void KOZVerifyCodeViewController::retryRequestCode() {
    // The resend toast waits for the server: telling of a code that was never
    // sent would leave the traveller waiting for nothing.
    KOZStatistics::event(KOZStatistics::event::requestVerifyPhone{kCodeEntryChannel}).post();
    KOZStatistics2::Event::make.click_reverifycode(resendEventScreenName()).post();
    // The phone number entry always hands both over; without them there is
    // nothing to send.
    if (!countryCode || !phoneNumber) return;
    std::weak_ptr<KOZVerifyCodeViewController> weak = shared();
    KOZAuthManager::sendCode(*countryCode, *phoneNumber, std::nullopt, [weak](const AuthResult& result) {
        auto self = weak.lock();
        if (!self) return;
        self->processSendCodeResult(result);
        if (result || !result.error().isUnconfirmed()) return;
        // Not known yet (the toast said so): the outbox settles it, and this
        // screen, still shown, says a code was sent again in its own words.
        using Self = KOZVerifyCodeViewController;
        KOZWriteTeller::tell(result.error(), self,
                             verify_screen::settledTelling(
                                 nullptr,
                                 [](UIViewController& screen) {
                                     static_cast<Self&>(screen).processSendCodeResult(AuthResult(nullptr));
                                 },
                                 [](UIViewController& screen, const KOZErrorData& failure) {
                                     static_cast<Self&>(screen).processSendCodeResult(std::unexpected(failure));
                                 }));
    });
}

void KOZVerifyCodeViewController::processSendCodeResult(const AuthResult& result) {
    stopIndicator();
    if (!result) {
        verify_screen::failureToast(result.error());
        return;
    }
    verify_screen::toast(std::string(Constants::StringValue::resendAuthPhoneCode));
}

// --- interface

void KOZVerifyCodeViewController::buildInterface() {
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    const CGFloat width = root->bounds().size.width;
    const CGFloat inner = width - 40;

    auto field = std::make_shared<TextField>(CGRect{20, 24, inner, 48});
    field->setAccessibilityIdentifier("code.field");
    field->setPlaceholder(std::string("인증번호 입력"));
    field->keyboardType = UIKeyboardType::numberPad;
    field->clearButtonMode = UITextFieldViewMode::whileEditing;
    verify_screen::prepareField(*field);
    field->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(shared()));
    root->addSubview(field);

    auto warning = std::make_shared<UILabel>(CGRect{20, 76, inner, 20});
    warning->setFont(ext::font::regular(12));
    warning->setTextColor(ColorName::red300.color());
    // A refusal in the server's words wraps whole: the resend button below
    // moves down with its lines.
    warning->setNumberOfLines(0);
    warning->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    warning->setText(std::nullopt);
    root->addSubview(warning);

    auto resend = std::make_shared<UIButton>(CGRect{20, 100, inner, 32});
    resend->setTitle(std::string("인증번호 다시 받기"), UIControlState::normal);
    resend->setTitleColor(ColorName::gray500.color(), UIControlState::normal);
    resend->setAccessibilityIdentifier("code.resend");
    root->addSubview(resend);

    auto confirm = std::make_shared<UIButton>(CGRect{0, root->bounds().size.height - 56, width, 56});
    confirm->setTitle(std::string("확인"), UIControlState::normal);
    confirm->setTitleColor(ColorName::white.color(), UIControlState::normal);
    confirm->setBackgroundColor(ColorName::gray200.color());
    confirm->setEnabled(false);
    confirm->setAccessibilityIdentifier("code.confirm");
    root->addSubview(confirm);

    // The field, its warning and the resend button stack down from the top
    // of the safe area, below the bars over the screen; the confirm button
    // keeps to the screen's bottom edge, or the keyboard's top.
    const auto bottom =
        verify_screen::layoutForm(*root, {{field, 24, 48}, {warning, 4}, {resend, 4, 32}}, confirm, 56).bottom;
    // One line's height while it says nothing, as tall as its lines when it does.
    warning->heightAnchor().constraintGreaterThanOrEqualToConstant(20)->setActive(true);

    std::weak_ptr<KOZVerifyCodeViewController> weak = shared();
    confirm->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->verifyButtonAction();
        },
        UIControlEvents::touchUpInside);
    resend->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->retryRequestCode();
        },
        UIControlEvents::touchUpInside);
    root->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->tappedInView();
    }));

    codeTextField = field;
    verifyButton = confirm;
    verifyButtonBottomConstraint = bottom;
    warningLabel = warning;
    resendButton = resend;
}
