#pragma once

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIButton;
class UITextView;

inline constexpr const char* kKOZSignUpByFacebookTableViewCell = "KOZSignUpByFacebookTableViewCell";

// The owner of an older Facebook sign-up row hears its one complaint per
// tap, or the form that passed.
class KOZSignUpByFacebookTableViewCellDelegate {
public:
    virtual ~KOZSignUpByFacebookTableViewCellDelegate() = default;
    virtual void didFailValidation(const std::string& message) = 0;
    virtual void didRequestSignUp(const std::string& name, const std::string& email, bool agreeSubscribe) = 0;
};

// The older Facebook sign-up form in one table row: the older e-mail row's
// name and e-mail fields, agreements, terms and rules without any password,
// and without border feedback; the agreement boxes, terms and button get their
// look in code. The Facebook token and the request stay with the owner, which
// the row reaches only through its delegate, held weakly. No screen lists it;
// its nib is registered under kKOZSignUpByFacebookTableViewCell. Main thread
// only.
class KOZSignUpByFacebookTableViewCell : public UITableViewCell,
                                      public UITextFieldDelegate,
                                      public ReusableView,
                                      public NibLoadableView {
public:
    KOZSignUpByFacebookTableViewCell() = default;

    std::shared_ptr<UITextField> inputNameTextField;
    std::shared_ptr<UITextField> inputEmailTextField;
    std::shared_ptr<UIView> agreeSignUpView;
    std::shared_ptr<UIView> agreePrivacyView;
    std::shared_ptr<UITextView> signUpTermsTextView;
    std::shared_ptr<UITextView> usePrivacyTextView;
    std::shared_ptr<UIView> agreeSubscribeView;
    std::shared_ptr<UIButton> agreeSignUpButton;
    std::shared_ptr<UIButton> agreePrivacyButton;
    std::shared_ptr<UIButton> agreeSubscribeButton;

    // Prefill: a text is written into its field; none leaves the field as it is.
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name);
    const std::optional<std::string>& email() const { return email_; }
    void setEmail(std::optional<std::string> email);

    std::shared_ptr<UIButton> signUpButton;
    std::weak_ptr<KOZSignUpByFacebookTableViewCellDelegate> delegate;

    // What the interface file held, built in code; its nib runs it.
    void buildInterface();
    void awakeFromNib() override;

    virtual void initSubviews();
    virtual bool validateData();
    virtual bool isValidEmail(const std::string& text);

    void signUpButtonAction();
    void agreeButtonAction(UIButton& sender);

    // UITextFieldDelegate
    bool textFieldShouldReturn(UITextField& textField) override;

private:
    std::optional<std::string> name_;
    std::optional<std::string> email_;
    std::vector<std::shared_ptr<UITextField>> inputTextFields;
};
