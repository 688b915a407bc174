#include "traveler/features/account/signup/KOZSignUpByEmailTableViewCell.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/features/account/internal/KOZAccountFormFields.h"
#include "traveler/features/account/internal/KOZOlderSignUpForm.h"
#include "traveler/features/account/signup/KOZSignUpByFacebookTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void KOZSignUpByEmailTableViewCell::buildInterface() { koz_account::buildOlderSignUpRow(*this, true); }

void KOZSignUpByEmailTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    inputTextFields = {inputNameTextField, inputEmailTextField, inputPasswordTextField, inputPasswordConfirmTextField};
    initSubviews();
    layoutSubviews();
}

void KOZSignUpByEmailTableViewCell::initSubviews() {
    for (const auto& field : inputTextFields)
        if (field) koz_account::styleFormField(*field);
}

void KOZSignUpByEmailTableViewCell::setName(std::optional<std::string> name) {
    if (name && inputNameTextField) inputNameTextField->setText(*name);
    name_ = std::move(name);
}

void KOZSignUpByEmailTableViewCell::setEmail(std::optional<std::string> email) {
    if (email && inputEmailTextField) inputEmailTextField->setText(*email);
    email_ = std::move(email);
}

bool KOZSignUpByEmailTableViewCell::isValidEmail(const std::string& text) { return KOZWishManager::isEmailFormat(text); }

bool KOZSignUpByEmailTableViewCell::validateData() {
    auto text = [](const std::shared_ptr<UITextField>& field) { return field ? field->text() : std::string(); };
    const auto message = koz_account::olderSignUpComplaint(
        text(inputNameTextField), isValidEmail(text(inputEmailTextField)),
        std::make_pair(text(inputPasswordTextField), text(inputPasswordConfirmTextField)),
        agreeSignUpButton && agreeSignUpButton->isSelected(), agreePrivacyButton && agreePrivacyButton->isSelected());
    if (!message) return true;
    if (auto owner = delegate.lock()) owner->didFailValidation(*message);
    return false;
}

void KOZSignUpByEmailTableViewCell::signUpButtonAction() {
    if (!validateData()) return;
    auto owner = delegate.lock();
    if (!owner) return;
    owner->didRequestSignUp(inputNameTextField->text(), inputEmailTextField->text(), inputPasswordTextField->text(),
                            agreeSubscribeButton && agreeSubscribeButton->isSelected());
}

void KOZSignUpByEmailTableViewCell::agreeButtonAction(UIButton& sender) {
    koz_account::toggleOlderAgreement(sender, agreeSignUpView.get(), agreePrivacyView.get(), agreeSubscribeView.get());
}

bool KOZSignUpByEmailTableViewCell::isValidName(const std::string& text) {
    const bool valid = text::hasMoreCharactersThan(text, 1);
    if (inputNameTextField) settingTextFieldBorder(*inputNameTextField, valid);
    return valid;
}

bool KOZSignUpByEmailTableViewCell::isValidEmailAddress(const std::string& text) {
    const bool valid = isValidEmail(text);
    if (inputEmailTextField) settingTextFieldBorder(*inputEmailTextField, valid);
    return valid;
}

bool KOZSignUpByEmailTableViewCell::isValidPassword(const std::string& text) {
    const bool valid = text::hasMoreCharactersThan(text, 5);
    if (inputPasswordTextField) settingTextFieldBorder(*inputPasswordTextField, valid);
    return valid;
}

bool KOZSignUpByEmailTableViewCell::isValidConfirmedPassword() {
    if (!inputPasswordTextField || !inputPasswordConfirmTextField) return false;
    const bool valid = inputPasswordTextField->text() == inputPasswordConfirmTextField->text();
    settingTextFieldBorder(*inputPasswordTextField, valid);
    settingTextFieldBorder(*inputPasswordConfirmTextField, valid);
    return valid;
}

void KOZSignUpByEmailTableViewCell::settingTextFieldBorder(UITextField& textField, bool valid) {
    koz_account::setFormFieldBorder(textField, valid);
}

void KOZSignUpByEmailTableViewCell::resetTextFieldBorder(UITextField& textField) {
    koz_account::resetFormFieldBorder(textField);
}

void KOZSignUpByEmailTableViewCell::judgeLeftField(UITextField& textField) {
    switch (textField.tag()) {
        case TEXTFIELD_TAG_NAME: (void)isValidName(textField.text()); break;
        case TEXTFIELD_TAG_EMAIL: (void)isValidEmailAddress(textField.text()); break;
        case TEXTFIELD_TAG_PASSWORD_CONFIRM: (void)isValidConfirmedPassword(); break;
        default: break;
    }
}

void KOZSignUpByEmailTableViewCell::textFieldDidBeginEditing(UITextField& textField) {
    resetTextFieldBorder(textField);
}

void KOZSignUpByEmailTableViewCell::textFieldDidEndEditing(UITextField& textField) { judgeLeftField(textField); }

bool KOZSignUpByEmailTableViewCell::textFieldShouldReturn(UITextField& textField) {
    judgeLeftField(textField);
    const auto index = textField.tag() - TEXTFIELD_TAG_NAME;
    // A field of another tag is none of the row's own: it moves nothing.
    if (index < 0 || index >= static_cast<std::int64_t>(inputTextFields.size())) return true;
    if (index < 3) {
        if (const auto& next = inputTextFields[static_cast<std::size_t>(index + 1)]) (void)next->becomeFirstResponder();
    } else {
        (void)textField.resignFirstResponder();
    }
    return true;
}

bool KOZSignUpByEmailTableViewCell::shouldChangeCharactersIn(UITextField& textField, NSRange range,
                                                             const std::string& replacement) {
    if (textField.tag() != TEXTFIELD_TAG_PASSWORD) return true;
    if (const auto candidate = textField.textAfterReplacing(range, replacement))
        (void)isValidPassword(*candidate);
    return true;
}

void registerOlderSignUpRowNibs() {
    registerCellNib<KOZSignUpByEmailTableViewCell>();
    registerCellNib<KOZSignUpByFacebookTableViewCell>();
}
