#include "traveler/features/screens/KOZLoginViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <optional>
#include <string>

namespace {

// Pushes `screen` on the prompt's own stack; nothing without one.
void pushFromLoginPrompt(KOZLoginViewController& prompt, const std::shared_ptr<UIViewController>& screen) {
    auto navigation = prompt.navigationController();
    if (navigation && screen) navigation->pushViewController(screen, true);
}

}  // namespace

void KOZLoginViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, SCREEN_HEIGHT()}));
    view()->setBackgroundColor(ColorName::white.color());
    std::weak_ptr<KOZLoginViewController> weak = std::static_pointer_cast<KOZLoginViewController>(sharedController());

    auto email = std::make_shared<UIButton>(CGRect{20, 160, width - 40, 48});
    email->setAccessibilityIdentifier(std::string(emailSigninButtonIdentifier));
    email->setTitle(std::string("이메일로 로그인"), UIControlState::normal);
    email->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    email->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->loginEmailButtonAction();
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(email);
    emailSigninButton = email;

    auto signup = std::make_shared<UIButton>(CGRect{20, 224, width - 40, 48});
    signup->setAccessibilityIdentifier(std::string(signupButtonIdentifier));
    signup->setTitle(std::string("회원가입"), UIControlState::normal);
    signup->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    signup->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->signupButtonAction();
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(signup);
    signupButton = signup;
}

void KOZLoginViewController::loginEmailButtonAction() {
    KOZStatistics2::Event::make.try_login(KOZStatistics2::Screen::login.identifier(), StatPropertyValue::email).post();
    const auto& make = KOZAuthScreens::makeLoginEmail();
    if (make) pushFromLoginPrompt(*this, make(std::nullopt));
}

void KOZLoginViewController::signupButtonAction() {
    KOZStatistics2::Event::make.click_signup(KOZStatistics2::Screen::login.identifier()).post();
    const auto& make = KOZAuthScreens::makeSignUp();
    if (make) pushFromLoginPrompt(*this, make(SignUpType::email, std::nullopt, std::nullopt, std::string()));
}
