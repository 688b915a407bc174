/*
 * Lays out a one-field form in code and puts two text buttons in the navigation bar. The right
 * button and the return key both end in send(), which checks the text, raises sending_ and hands
 * the address to KOZAuthManager with a completion that lowers the flag again. The closures given
 * to the buttons and to the request hold the screen weakly, so each locks it before touching a
 * member.
 */
#include "traveler/features/account/KOZLoginSearchPasswordViewController.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/account/internal/KOZAccountFormFields.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/controls/InsetControls.h"

namespace {

// The finished item ends up in the screen's own navigation item, so the action passed in should
// hold the screen weakly; a strong capture would make the screen keep itself alive.
std::shared_ptr<UIBarButtonItem> searchPasswordBarButton(std::string title, const UIFont& font,
                                                         UIBarButtonItem::Action action) {
    auto item = std::make_shared<UIBarButtonItem>(std::move(title), UIBarButtonItemStyle::plain, std::move(action));
    item->setTitleTextAttributes({{std::string(NSAttributedStringKey::font), font}});
    item->tintColor = ColorName::gray800.color();
    return item;
}

}  // namespace

KOZLoginSearchPasswordViewController::KOZLoginSearchPasswordViewController()
    : KOZViewController(std::string("KOZLoginSearchPasswordViewController")) {}

// The field leaves 20 points free on both sides: on a screen 375 wide it gets 375 - 40 = 335.
void KOZLoginSearchPasswordViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, SCREEN_HEIGHT()}));
    view()->setBackgroundColor(ColorName::white.color());
    auto field = std::make_shared<TextField>(CGRect{20, 30, width - 40, 44});
    field->setAccessibilityIdentifier(std::string(emailFieldIdentifier));
    field->setPlaceholder(std::string("가입하신 이메일 주소"));
    field->keyboardType = UIKeyboardType::emailAddress;
    field->returnKeyType = UIReturnKeyType::send;
    field->autocapitalizationType = UITextAutocapitalizationType::none;
    field->autocorrectionType = UITextAutocorrectionType::no;
    // UITextFieldDelegate is a second base beside the controller class, so the pointer is cast
    // down to this type first and then up to the delegate.
    field->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(
        std::static_pointer_cast<KOZLoginSearchPasswordViewController>(sharedController())));
    view()->addSubview(field);
    emailTextField = field;
}

void KOZLoginSearchPasswordViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    setupNavigationBar();
    if (emailTextField) koz_account::styleFormField(*emailTextField);
}

void KOZLoginSearchPasswordViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
}

void KOZLoginSearchPasswordViewController::setupNavigationBar() {
    updateNavigation(std::optional<std::string>("비밀번호 찾기"));
    const UIFont font = ext::font::medium(16);
    std::weak_ptr<KOZLoginSearchPasswordViewController> weak =
        std::static_pointer_cast<KOZLoginSearchPasswordViewController>(sharedController());
    navigationItem()->setLeftBarButtonItem(
        searchPasswordBarButton(std::string(Constants::StringValue::cancel), font, [weak](UIBarButtonItem&) {
            if (auto self = weak.lock()) self->cancel();
        }));
    navigationItem()->setRightBarButtonItem(searchPasswordBarButton("전송", font, [weak](UIBarButtonItem&) {
        if (auto self = weak.lock()) self->send();
    }));
}

void KOZLoginSearchPasswordViewController::cancel() { dismiss(true); }

// An empty field is reported before the pending flag is looked at, so the toast shows even while
// an earlier request is out.
void KOZLoginSearchPasswordViewController::send() {
    KOZLog("send~!");
    const std::string email = emailTextField ? emailTextField->text() : std::string();
    if (email.empty()) {
        std::make_shared<KOZToast>(std::string("메일 주소를 입력하지 않았습니다."))->show();
        return;
    }
    if (sending_) return;
    // Raised before the call, so that a completion running at once would still lower it last;
    // raised afterwards, it could stay set and block later sends.
    sending_ = true;
    std::weak_ptr<KOZLoginSearchPasswordViewController> weak =
        std::static_pointer_cast<KOZLoginSearchPasswordViewController>(sharedController());
    KOZAuthManager::getPassword(email, [weak](bool success, const std::optional<KOZErrorData>& error) {
        auto self = weak.lock();
        // Lowered on success and failure alike, so a refused address can be corrected and sent
        // again. The failure alert below does not depend on the screen still existing.
        if (self) self->sending_ = false;
        if (!success) {
            KOZNetManager::showErrorAlertIfNeeded(error);
            return;
        }
        if (self) self->dismiss(true);
        std::make_shared<KOZToast>(std::string(Constants::StringValue::sendPasswordEmail))->show();
    });
}

bool KOZLoginSearchPasswordViewController::textFieldShouldReturn(UITextField&) {
    send();
    return true;
}
