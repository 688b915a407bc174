#include "traveler/features/screens/KOZLoginViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/KOZSNSAuthorizeFacebook.h"
#include "traveler/auth/KOZSNSAuthorizeNaver.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <optional>
#include <string>
#include <variant>

namespace {

// Pushes `screen` on the prompt's own stack; nothing without one.
void pushFromLoginPrompt(KOZLoginViewController& prompt, const std::shared_ptr<UIViewController>& screen) {
    auto navigation = prompt.navigationController();
    if (navigation && screen) navigation->pushViewController(screen, true);
}

std::string_view loginScreenName() { return KOZStatistics2::Screen::login.identifier(); }

// The marketplace login with a social account's result. The login goes on
// when the prompt is gone; the indicator step is skipped then.
void loginToMarketplace(std::weak_ptr<KOZLoginViewController> weak, SNSProvider provider,
                        std::string_view signUpMethod, const KOZSNSLoginSuccess& success) {
    KOZAuthManager::login(provider, success.name, success.email, success.accessToken,
                          [weak, signUpMethod](bool ok, const std::optional<KOZErrorData>&) {
                              if (auto self = weak.lock()) self->stopIndicator();
                              if (ok) KOZStatistics2::Event::make.login(loginScreenName(), signUpMethod).post();
                          });
}

std::shared_ptr<UIButton> loginButton(const CGRect& frame, std::string_view identifier, const char* title,
                                      std::optional<UIColor> background, UIColor titleColor,
                                      std::weak_ptr<KOZLoginViewController> weak,
                                      void (KOZLoginViewController::*action)()) {
    auto button = std::make_shared<UIButton>(frame);
    button->setAccessibilityIdentifier(std::string(identifier));
    button->setTitle(std::string(title), UIControlState::normal);
    button->setTitleColor(titleColor, UIControlState::normal);
    button->setBackgroundColor(std::move(background));
    button->addTarget(
        [weak, action](UIControl&) {
            if (auto self = weak.lock()) ((*self).*action)();
        },
        UIControlEvents::touchUpInside);
    return button;
}

}  // namespace

KOZLoginViewController::~KOZLoginViewController() { NotificationCenter::defaultCenter().removeObserver(loginObserver_); }

void KOZLoginViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, SCREEN_HEIGHT()}));
    view()->setBackgroundColor(ColorName::white.color());
    std::weak_ptr<KOZLoginViewController> weak = std::static_pointer_cast<KOZLoginViewController>(sharedController());

    auto facebook = loginButton(CGRect{20, 32, width - 40, 48}, fbSigninButtonIdentifier, "페이스북으로 로그인",
                                UIColor::fromHex(0x3B5998), ColorName::white.color(), weak,
                                &KOZLoginViewController::loginFacebookButtonAction);
    auto naver = loginButton(CGRect{20, 96, width - 40, 48}, naverSigninButtonIdentifier, "네이버로 로그인",
                             UIColor::fromHex(0x1EC800), ColorName::white.color(), weak,
                             &KOZLoginViewController::loginNaverButtonAction);
    auto email = loginButton(CGRect{20, 160, width - 40, 48}, emailSigninButtonIdentifier, "이메일로 로그인",
                             std::nullopt, ColorName::gray800.color(), weak,
                             &KOZLoginViewController::loginEmailButtonAction);
    auto signup = loginButton(CGRect{20, 224, width - 40, 48}, signupButtonIdentifier, "회원가입", std::nullopt,
                              ColorName::gray800.color(), weak, &KOZLoginViewController::signupButtonAction);
    for (const auto& button : {facebook, naver, email, signup}) view()->addSubview(button);
    fbSigninButton = facebook;
    naverSigninButton = naver;
    emailSigninButton = email;
    signupButton = signup;
}

void KOZLoginViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("로그인"));
    updateNavigationBar(std::string(Constants::StringValue::cancel));
    if (auto navigation = navigationController()) {
        if (auto bar = navigation->navigationBar()) {
            ext::makeOpaque(*bar);
            bar->setTintColor(ColorName::white.color());
        }
    }
    std::weak_ptr<KOZLoginViewController> weak = std::static_pointer_cast<KOZLoginViewController>(sharedController());
    NotificationCenter::defaultCenter().removeObserver(loginObserver_);
    loginObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successLogin, [weak](const Notification& notification) {
            if (auto self = weak.lock()) self->loginSuccess(notification);
        });
}

void KOZLoginViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->setNavigationBarHidden(false, true);
    if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
}

void KOZLoginViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.login().post();
    ext::setCurrentScreenName(*this, std::string(loginScreenName()));
}

void KOZLoginViewController::loginFacebookButtonAction() {
    startIndicator(0);
    std::weak_ptr<KOZLoginViewController> weak = std::static_pointer_cast<KOZLoginViewController>(sharedController());
    KOZSNSAuthorizeFacebook::sharedInstance()->login(true, [weak](const KOZSNSLoginResult& result) {
        if (const auto* success = std::get_if<KOZSNSLoginSuccess>(&result)) {
            loginToMarketplace(weak, SNSProvider::facebook, StatPropertyValue::facebook, *success);
            return;
        }
        if (auto self = weak.lock()) self->stopIndicator();
        KOZLog("loginFacebookButtonAction failure");
    });
}

void KOZLoginViewController::loginNaverButtonAction() {
    startIndicator(0);
    std::weak_ptr<KOZLoginViewController> weak = std::static_pointer_cast<KOZLoginViewController>(sharedController());
    KOZSNSAuthorizeNaver::sharedInstance()->login([weak](const KOZSNSLoginResult& result) {
        if (const auto* success = std::get_if<KOZSNSLoginSuccess>(&result)) {
            loginToMarketplace(weak, SNSProvider::naver, StatPropertyValue::naver, *success);
            return;
        }
        if (auto self = weak.lock()) self->stopIndicator();
        KOZLog("loginNaverButtonAction failure");
    });
}

void KOZLoginViewController::loginEmailButtonAction() {
    KOZStatistics2::Event::make.try_login(loginScreenName(), StatPropertyValue::email).post();
    const auto& make = KOZAuthScreens::shared().makeLoginEmail;
    if (make) pushFromLoginPrompt(*this, make(std::nullopt));
}

void KOZLoginViewController::signupButtonAction() {
    KOZStatistics2::Event::make.click_signup(loginScreenName()).post();
    const auto& make = KOZAuthScreens::shared().makeSignUp;
    if (make) pushFromLoginPrompt(*this, make(SignUpType::email, std::nullopt, std::nullopt, std::string()));
}

void KOZLoginViewController::loginSuccess(const Notification&) {
    // Held for the call: closing may release the prompt's last owner.
    auto self = sharedController();
    // One login closes the prompt once: a further notice, while the closing
    // prompt is still held, calls the handler no more.
    NotificationCenter::defaultCenter().removeObserver(loginObserver_);
    (void)resignFirstResponder();
    back();
    if (auto navigation = navigationController()) navigation->dismiss(true, [] {});
    if (auto handler = completeHandler) handler(true);
}
