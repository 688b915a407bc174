#include "traveler/features/account/settings/KOZProfileSettingEmailViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/ui/ColorName.h"

KOZProfileSettingEmailViewController::KOZProfileSettingEmailViewController()
    : KOZModalViewController(std::string("KOZProfileSettingEmailViewController")) {}

void KOZProfileSettingEmailViewController::setEmailAddress(std::optional<std::string> address) {
    if (address && emailTextField) emailTextField->setText(*address);
    emailAddress_ = std::move(address);
}

void KOZProfileSettingEmailViewController::loadView() {
    KOZModalViewController::loadView();
    view()->setBackgroundColor(ColorName::white.color());
    const CGFloat width = view()->bounds().size.width;
    emailTextField = std::make_shared<UITextField>(CGRect{20, 40, width - 40, 44});
    emailTextField->setAccessibilityIdentifier("settings.email.field");
    view()->addSubview(emailTextField);
    std::weak_ptr<KOZProfileSettingEmailViewController> weak =
        std::static_pointer_cast<KOZProfileSettingEmailViewController>(sharedController());
    auto button = [&](CGFloat x, const char* title, bool confirms) {
        auto control = std::make_shared<UIButton>(CGRect{x, 100, (width - 50) / 2, 44});
        control->setTitle(std::string(title), UIControlState::normal);
        (void)control->addTarget(
            [weak, confirms](UIControl&) {
                auto self = weak.lock();
                if (!self) return;
                if (confirms) self->confirmAction();
                else self->cancelAction();
            },
            UIControlEvents::touchUpInside);
        view()->addSubview(control);
    };
    button(20, "취소", false);
    button(30 + (width - 50) / 2, "확인", true);
}

void KOZProfileSettingEmailViewController::viewDidLoad() {
    KOZModalViewController::viewDidLoad();
    auto& layer = emailTextField->layer();
    layer.borderColor = ColorName::gray200.color();
    layer.borderWidth = 1;
    layer.cornerRadius = 1;
    layer.masksToBounds = true;
    emailTextField->setLeftView(std::make_shared<UIView>(CGRect{0, 0, 10, 44}));
    emailTextField->leftViewMode = UITextFieldViewMode::always;
    if (emailAddress_) emailTextField->setText(*emailAddress_);
}

void KOZProfileSettingEmailViewController::cancelAction() { cancel(); }

void KOZProfileSettingEmailViewController::confirmAction() { confirm(); }
