#pragma once

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UIButton;
class UILabel;
class UITextView;

inline constexpr const char* kKOZSignUpByEmailTableViewCell = "KOZSignUpByEmailTableViewCell";

// The owner of an older e-mail sign-up row hears its one complaint per tap,
// or the form that passed.
class KOZSignUpByEmailTableViewCellDelegate {
public:
    virtual ~KOZSignUpByEmailTableViewCellDelegate() = default;
    virtual void didFailValidation(const std::string& message) = 0;
    virtual void didRequestSignUp(const std::string& name, const std::string& email, const std::string& password,
                                  bool agreeSubscribe) = 0;
};

// The older e-mail sign-up form in one table row: name, e-mail, password and
// its confirmation, the two required agreements beside their terms and the
// optional marketing one, and a sign-up button. It judges fields as they are
// left (the password while typed) by colouring their borders, checks the whole
// form on the button with rules of its own (the last failing rule's message
// wins; nothing trimmed) and hands the complaint or the request to its
// delegate, which it holds weakly. It sends nothing and keeps no model: a
// reused row keeps what was typed and ticked. No screen lists it; an owner
// registers its nib under kKOZSignUpByEmailTableViewCell (see
// registerOlderSignUpRowNibs()). Main thread only.
class KOZSignUpByEmailTableViewCell : public UITableViewCell,
                                      public UITextFieldDelegate,
                                      public ReusableView,
                                      public NibLoadableView {
public:
    static constexpr int TEXTFIELD_TAG_NAME = 10;
    static constexpr int TEXTFIELD_TAG_EMAIL = 11;
    static constexpr int TEXTFIELD_TAG_PASSWORD = 12;
    static constexpr int TEXTFIELD_TAG_PASSWORD_CONFIRM = 13;

    KOZSignUpByEmailTableViewCell() = default;

    std::shared_ptr<UITextField> inputNameTextField;
    std::shared_ptr<UITextField> inputEmailTextField;
    std::shared_ptr<UITextField> inputPasswordTextField;
    std::shared_ptr<UITextField> inputPasswordConfirmTextField;
    std::shared_ptr<UIView> agreeSignUpView;
    std::shared_ptr<UIView> agreePrivacyView;
    std::shared_ptr<UITextView> signUpTermsTextView;
    std::shared_ptr<UITextView> usePrivacyTextView;
    std::shared_ptr<UIView> agreeSubscribeView;
    std::shared_ptr<UIButton> agreeSignUpButton;
    std::shared_ptr<UIButton> agreePrivacyButton;
    std::shared_ptr<UIButton> agreeSubscribeButton;
    std::shared_ptr<UILabel> passwordTitleLabel;
    std::shared_ptr<UILabel> passwordConfirmTitleLabel;
    std::weak_ptr<UIView> passwordContainerView;
    std::weak_ptr<NSLayoutConstraint> passwordContainerViewHightConstraint;

    // Prefill: a text is written into its field; none leaves the field as it is.
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name);
    const std::optional<std::string>& email() const { return email_; }
    void setEmail(std::optional<std::string> email);

    std::shared_ptr<UIButton> signUpButton;
    std::weak_ptr<KOZSignUpByEmailTableViewCellDelegate> delegate;

    // What the interface file held, built in code; its nib runs it.
    void buildInterface();
    void awakeFromNib() override;

    virtual void initSubviews();
    virtual void updateCell() {}
    // The form check; reports the complaint to the delegate.
    virtual bool validateData();
    virtual bool isValidEmail(const std::string& text);

    void signUpButtonAction();
    void agreeButtonAction(UIButton& sender);

    bool isValidName(const std::string& text);
    bool isValidEmailAddress(const std::string& text);
    bool isValidPassword(const std::string& text);
    bool isValidConfirmedPassword();
    void settingTextFieldBorder(UITextField& textField, bool valid);
    void resetTextFieldBorder(UITextField& textField);

    // UITextFieldDelegate
    void textFieldDidBeginEditing(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;
    bool textFieldShouldReturn(UITextField& textField) override;
    bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) override;

private:
    // The end-of-editing judgement of the field of this tag.
    void judgeLeftField(UITextField& textField);

    std::optional<std::string> name_;
    std::optional<std::string> email_;
    std::vector<std::shared_ptr<UITextField>> inputTextFields;
};

// Registers the nibs of the two older sign-up rows (this one and
// KOZSignUpByFacebookTableViewCell) under their reuse identifiers; the
// application calls it once at start.
void registerOlderSignUpRowNibs();
