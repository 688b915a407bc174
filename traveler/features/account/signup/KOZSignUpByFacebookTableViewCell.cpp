#include "traveler/features/account/signup/KOZSignUpByFacebookTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/account/internal/KOZAccountFormFields.h"
#include "traveler/features/account/internal/KOZOlderSignUpForm.h"

namespace {

void styleFacebookAgreementBox(UIView& box) {
    auto& layer = box.layer();
    layer.cornerRadius = 1;
    layer.borderWidth = 1;
    layer.borderColor = ColorName::blue500.color();
    layer.masksToBounds = true;
}

void styleFacebookTermsText(UITextView& text) {
    text.scrollsToTop = false;
    auto& layer = text.layer();
    layer.cornerRadius = 1;
    layer.borderWidth = 1;
    layer.borderColor = ColorName::gray200.color();
    text.setTextContainerInset(UIEdgeInsets{15, 15, 15, 15});
}

}  // namespace

void KOZSignUpByFacebookTableViewCell::buildInterface() { koz_account::buildOlderSignUpRow(*this, false); }

void KOZSignUpByFacebookTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    inputTextFields = {inputNameTextField, inputEmailTextField};
    initSubviews();
}

void KOZSignUpByFacebookTableViewCell::initSubviews() {
    for (const auto& field : inputTextFields)
        if (field) koz_account::styleFormField(*field);
    if (agreeSignUpView) styleFacebookAgreementBox(*agreeSignUpView);
    if (signUpTermsTextView) styleFacebookTermsText(*signUpTermsTextView);
    if (agreePrivacyView) styleFacebookAgreementBox(*agreePrivacyView);
    if (usePrivacyTextView) styleFacebookTermsText(*usePrivacyTextView);
    if (agreeSubscribeView) styleFacebookAgreementBox(*agreeSubscribeView);
    if (signUpButton) {
        signUpButton->layer().cornerRadius = 1;
        signUpButton->layer().masksToBounds = true;
    }
}

void KOZSignUpByFacebookTableViewCell::setName(std::optional<std::string> name) {
    if (name && inputNameTextField) inputNameTextField->setText(*name);
    name_ = std::move(name);
}

void KOZSignUpByFacebookTableViewCell::setEmail(std::optional<std::string> email) {
    if (email && inputEmailTextField) inputEmailTextField->setText(*email);
    email_ = std::move(email);
}

bool KOZSignUpByFacebookTableViewCell::isValidEmail(const std::string& text) {
    return KOZWishManager::isEmailFormat(text);
}

bool KOZSignUpByFacebookTableViewCell::validateData() {
    auto text = [](const std::shared_ptr<UITextField>& field) { return field ? field->text() : std::string(); };
    const auto message = koz_account::olderSignUpComplaint(
        text(inputNameTextField), isValidEmail(text(inputEmailTextField)), std::nullopt,
        agreeSignUpButton && agreeSignUpButton->isSelected(), agreePrivacyButton && agreePrivacyButton->isSelected());
    if (!message) return true;
    if (auto owner = delegate.lock()) owner->didFailValidation(*message);
    return false;
}

void KOZSignUpByFacebookTableViewCell::signUpButtonAction() {
    if (!validateData()) return;
    auto owner = delegate.lock();
    if (!owner) return;
    owner->didRequestSignUp(inputNameTextField->text(), inputEmailTextField->text(),
                            agreeSubscribeButton && agreeSubscribeButton->isSelected());
}

void KOZSignUpByFacebookTableViewCell::agreeButtonAction(UIButton& sender) {
    koz_account::toggleOlderAgreement(sender, agreeSignUpView.get(), agreePrivacyView.get(), agreeSubscribeView.get());
}

bool KOZSignUpByFacebookTableViewCell::textFieldShouldReturn(UITextField& textField) {
    if (textField.tag() == 10 && inputTextFields.size() > 1 && inputTextFields[1]) {
        (void)inputTextFields[1]->becomeFirstResponder();
    } else {
        (void)textField.resignFirstResponder();
    }
    return true;
}
