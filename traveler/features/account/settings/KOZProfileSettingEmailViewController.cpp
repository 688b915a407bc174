/*
 * Lays out the field and two buttons, and keeps the address apart from the field so that it can be
 * given before or after the view exists. The setter writes to both when the field is there;
 * otherwise viewDidLoad copies the stored address in.
 */
#include "traveler/features/account/settings/KOZProfileSettingEmailViewController.h"

#include "platform/ui/controls/UITextField.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/account/settings/KOZSettingsControls.h"

KOZProfileSettingEmailViewController::KOZProfileSettingEmailViewController()
    : KOZModalViewController(std::string("KOZProfileSettingEmailViewController")) {}

void KOZProfileSettingEmailViewController::setEmailAddress(std::optional<std::string> address) {
    // Runs before the move below, which would leave `address` without its text.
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
    // The view owns the buttons and their closures, so a strong capture here would keep the
    // controller alive through its own view.
    std::weak_ptr<KOZProfileSettingEmailViewController> weak =
        std::static_pointer_cast<KOZProfileSettingEmailViewController>(sharedController());
    // Margins of 20 and a gap of 10 make the 50: at width 375 each button is 162.5 wide, the
    // second from 192.5 to 355.
    const CGFloat half = (width - 50) / 2;
    settings_controls::addButton(*view(), CGRect{20, 100, half, 44}, "취소", std::nullopt, [weak] {
        if (auto self = weak.lock()) self->cancelAction();
    });
    settings_controls::addButton(*view(), CGRect{30 + half, 100, half, 44}, "확인", std::nullopt, [weak] {
        if (auto self = weak.lock()) self->confirmAction();
    });
}

void KOZProfileSettingEmailViewController::viewDidLoad() {
    KOZModalViewController::viewDidLoad();
    settings_controls::boxField(*emailTextField, ColorName::gray200, 10, 44);
    // Typing is not copied back, so emailAddress() keeps returning the address last set.
    if (emailAddress_) emailTextField->setText(*emailAddress_);
}

void KOZProfileSettingEmailViewController::cancelAction() { cancel(); }

void KOZProfileSettingEmailViewController::confirmAction() { confirm(); }
