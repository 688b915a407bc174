#include "traveler/features/screens/KOZManagingDormancyAccountViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/screens/KOZScreensScreens.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace {

TextStyle dormancyStyle(const UIFont& font, const ColorName& color) {
    auto style = ext::textStyle::font(font);
    ext::textStyle::lineSpacing(ext::textStyle::letterSpacing(ext::textStyle::colorName(style, color), -0.2f), 5);
    return style;
}

void returnToMainWindow() {
    if (auto& toMain = KOZScreensScreens::shared().changeApplicationWindowToMain) toMain();
}

}  // namespace

void KOZManagingDormancyAccountViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, SCREEN_HEIGHT()}));
    view()->setBackgroundColor(ColorName::white.color());

    auto label = std::make_shared<UILabel>(CGRect{20, 32, width - 40, 180});
    label->setNumberOfLines(0);
    view()->addSubview(label);
    messageLabel = label;

    std::weak_ptr<KOZManagingDormancyAccountViewController> weak =
        std::static_pointer_cast<KOZManagingDormancyAccountViewController>(sharedController());
    auto awake = std::make_shared<UIButton>(CGRect{20, 236, width - 40, 48});
    awake->setTitle(std::string(awakeButtonTitle), UIControlState::normal);
    awake->setTitleColor(ColorName::white.color(), UIControlState::normal);
    awake->setBackgroundColor(ColorName::blue500.color());
    awake->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->awakeButtonAction();
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(awake);

    auto cancel = std::make_shared<UIButton>(CGRect{20, 296, width - 40, 48});
    cancel->setTitle(std::string(cancelAwakeButtonTitle), UIControlState::normal);
    cancel->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
    cancel->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->cancelAwakeButtonAction();
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(cancel);
}

void KOZManagingDormancyAccountViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("휴면 해제 안내"));
    navigationItem()->setLeftBarButtonItem(nullptr);

    const auto body = dormancyStyle(ext::font::regular(14), ColorName::gray800);
    const auto highlight = dormancyStyle(ext::font::semiBold(14), ColorName::blue500);
    // The first part is set in emphasis and then in body as a whole; body
    // defines everything emphasis does, so the address reads in body.
    const std::string opening = " " + email.value_or("사용자") + "님은 ";
    auto text = TextStyle::join({
        {opening, body},
        {"1년간", highlight},
        {" 코주나 서비스에 로그인하지 않으신 관계로 계정의 안전한 보호를 위해 ", body},
        {"휴면 상태로 전환", highlight},
        {"되었습니다.\n\n 코주나 서비스를 계속 이용하시려면 아래의 “휴면 해제하기” 버튼을 클릭해주세요.", body},
    });
    if (auto label = messageLabel.lock()) label->setAttributedText(std::move(text));
}

void KOZManagingDormancyAccountViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    if (!bar) return;
    ext::makeOpaque(*bar, {.hidesBottomLine = false});
}

void KOZManagingDormancyAccountViewController::awakeButtonAction() {
    std::weak_ptr<KOZManagingDormancyAccountViewController> weak =
        std::static_pointer_cast<KOZManagingDormancyAccountViewController>(sharedController());
    KOZAuthManager::wakeUp([weak](bool success, const std::optional<KOZErrorData>&) {
        if (!success) return;
        if (auto self = weak.lock()) self->dismiss(true);
        returnToMainWindow();
    });
}

void KOZManagingDormancyAccountViewController::cancelAwakeButtonAction() {
    if (!isLogin()) {
        dismiss(true);
        returnToMainWindow();
        return;
    }
    std::weak_ptr<KOZManagingDormancyAccountViewController> weak =
        std::static_pointer_cast<KOZManagingDormancyAccountViewController>(sharedController());
    KOZAuthManager::logout([weak](bool success, const std::optional<KOZErrorData>& error) {
        if (!success) {
            // Kept open: the user is still signed in and dormant, and may try
            // again or wake the account instead.
            KOZNetManager::showErrorAlertIfNeeded(error);
            return;
        }
        if (auto self = weak.lock()) self->dismiss(true);
        returnToMainWindow();
    });
}
