#pragma once

// What the two older one-row sign-up forms (by e-mail, by Facebook) share:
// their controls as their interface files held them, their form check and
// their agreement toggle. Not for other areas.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UILabel;
class UITextField;
class UITextFieldDelegate;
class UITextView;
class UIView;

namespace koz_account {

// The controls of an older form. Fields carry the tags 10 (name), 11
// (e-mail), 12 and 13 (password and its confirmation, only with passwords);
// the agreement buttons 100 (service terms), 101 (personal information), 102
// (marketing), each beside a box holding a check mark image view of tag 99.
struct OlderSignUpFormParts {
    std::shared_ptr<UITextField> name, email, password, passwordConfirm;
    std::shared_ptr<UIView> agreeSignUpView, agreePrivacyView, agreeSubscribeView;
    std::shared_ptr<UITextView> signUpTermsTextView, usePrivacyTextView;
    std::shared_ptr<UIButton> agreeSignUpButton, agreePrivacyButton, agreeSubscribeButton, signUpButton;
    std::shared_ptr<UILabel> passwordTitleLabel, passwordConfirmTitleLabel;
    std::shared_ptr<UIView> passwordContainerView;
    std::shared_ptr<NSLayoutConstraint> passwordContainerViewHightConstraint;
};

// Builds the form into `contentView`; without passwords the password block
// and its fields are left out.
OlderSignUpFormParts buildOlderSignUpForm(UIView& contentView, bool withPasswords);

// Hands the built controls to a row's outlets (the password ones only to a
// row that has them).
template <class Row>
void takeOlderSignUpOutlets(Row& row, const OlderSignUpFormParts& parts) {
    row.inputNameTextField = parts.name;
    row.inputEmailTextField = parts.email;
    row.agreeSignUpView = parts.agreeSignUpView;
    row.agreePrivacyView = parts.agreePrivacyView;
    row.signUpTermsTextView = parts.signUpTermsTextView;
    row.usePrivacyTextView = parts.usePrivacyTextView;
    row.agreeSubscribeView = parts.agreeSubscribeView;
    row.agreeSignUpButton = parts.agreeSignUpButton;
    row.agreePrivacyButton = parts.agreePrivacyButton;
    row.agreeSubscribeButton = parts.agreeSubscribeButton;
    row.signUpButton = parts.signUpButton;
    if constexpr (requires { row.inputPasswordTextField; }) {
        row.inputPasswordTextField = parts.password;
        row.inputPasswordConfirmTextField = parts.passwordConfirm;
        row.passwordTitleLabel = parts.passwordTitleLabel;
        row.passwordConfirmTitleLabel = parts.passwordConfirmTitleLabel;
        row.passwordContainerView = parts.passwordContainerView;
        row.passwordContainerViewHightConstraint = parts.passwordContainerViewHightConstraint;
    }
}

// Makes `delegate` the delegate of the form's fields and hands the taps of
// the agreement buttons and of the sign-up button to the two actions (which
// must hold the row weakly).
void connectOlderSignUpForm(const OlderSignUpFormParts& parts, const std::shared_ptr<UITextFieldDelegate>& delegate,
                            std::function<void(UIButton&)> agreementAction, std::function<void()> signUpAction);

// Builds the form into `row`'s content view, hands its controls to the row's
// outlets and connects them to the row's own actions, held weakly.
template <class Row>
void buildOlderSignUpRow(Row& row, bool withPasswords) {
    auto parts = buildOlderSignUpForm(*row.contentView(), withPasswords);
    takeOlderSignUpOutlets(row, parts);
    auto self = std::static_pointer_cast<Row>(row.sharedView());
    std::weak_ptr<Row> weak = self;
    connectOlderSignUpForm(
        parts, self,
        [weak](UIButton& sender) {
            if (auto cell = weak.lock()) cell->agreeButtonAction(sender);
        },
        [weak] {
            if (auto cell = weak.lock()) cell->signUpButtonAction();
        });
}

// The older forms' own check, on the texts as typed (nothing trimmed,
// characters as the user sees them). Every failing rule replaces the message,
// so the last one wins: a name of two characters or fewer, an address the
// row's e-mail test refused, (with passwords) a confirmation that differs, and
// the two terms not both agreed. None when the form may be sent.
std::optional<std::string> olderSignUpComplaint(const std::string& name, bool emailValid,
                                                const std::optional<std::pair<std::string, std::string>>& passwords,
                                                bool termsAgreed, bool privacyAgreed);

// Flips `button` and gives the check mark in the box of its tag (100
// service terms, 101 personal information, 102 marketing) the new state;
// another tag only flips the button.
void toggleOlderAgreement(UIButton& button, UIView* signUpBox, UIView* privacyBox, UIView* subscribeBox);

}  // namespace koz_account
