#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZKeyboardFollower;
class UIButton;
class UILabel;
class UIScrollView;
class UIView;

// "이메일로 로그인": logs a traveller in with an e-mail address and a
// password. Both fields are judged while the user types (a notice line under
// each, a green or red border); the login itself only refuses empty fields and
// sends whatever else was typed, as typed, through the account service, whose
// failure handling tells the user what went wrong. The screen leaves on the
// login notification (which the service posts before it completes), and from
// the completion only while it is still on top of its stack, so a login
// never pops a second screen. From here the password-reset screen is
// presented.
//
// Opened with nothing set, or with `emailString` to prefill the e-mail field.
// The password stays in its field: never logged, never kept elsewhere. Main
// thread only; the request's completion arrives on the main queue.
class KOZLoginEmailViewController : public KOZViewController, public UITextFieldDelegate {
public:
    // Console names of the controls.
    static constexpr std::string_view emailFieldIdentifier = "loginEmail.email";
    static constexpr std::string_view passwordFieldIdentifier = "loginEmail.password";
    static constexpr std::string_view loginButtonIdentifier = "loginEmail.login";
    static constexpr std::string_view findPasswordButtonIdentifier = "loginEmail.findPassword";

    enum class TextFieldType { email, password, both };

    // What the notice lines and borders of the named fields show.
    struct ValidatationState {
        enum class Kind { initialize, valid, invalid, empty };
        Kind kind;
        TextFieldType field;

        static ValidatationState initialize(TextFieldType field) { return {Kind::initialize, field}; }
        static ValidatationState valid(TextFieldType field) { return {Kind::valid, field}; }
        static ValidatationState invalid(TextFieldType field) { return {Kind::invalid, field}; }
        static ValidatationState empty(TextFieldType field) { return {Kind::empty, field}; }
    };

    KOZLoginEmailViewController();
    ~KOZLoginEmailViewController() override;

    // Registers this screen and the password reset screen as scenes of the
    // "Profile" storyboard under their class names; the application calls it
    // once at start.
    static void registerStoryboard();

    std::shared_ptr<UITextField> emailTextField;
    std::shared_ptr<UITextField> passwordTextField;
    std::shared_ptr<UIButton> forgotPasswordButton;
    std::shared_ptr<UIView> loginEmailView;
    // What holds the form: it ends above the keyboard, so every part of the
    // form, the last line included, can be scrolled into sight over it.
    std::weak_ptr<UIScrollView> formScrollView;
    std::weak_ptr<UILabel> noticeEmailLabel;
    std::weak_ptr<UILabel> noticePasswordLabel;
    std::weak_ptr<UIButton> loginButton;

    std::optional<std::string> emailString;
    // Runs last after a successful login.
    std::function<void()> didLoginHandler;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    virtual void didSuccessLogin(const Notification& notification);
    virtual void login();
    void loginButtonAction();
    void findPasswordButtonAction();

    void settingSubview(ValidatationState state);
    void isValidEmailAddress(const std::string& string);
    void isValidPassword(std::string_view string);
    void settingTextFieldBorder(UITextField& textField, bool valid);
    void resetTextFieldBorder(UITextField& textField);

    // UITextFieldDelegate
    void textFieldDidBeginEditing(UITextField& textField) override;
    bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(UITextField& textField) override;
    bool textFieldShouldClear(UITextField& textField) override;
    bool textFieldShouldReturn(UITextField& textField) override;

private:
    static constexpr int TEXTFIELD_TAG_EMAIL = 100;
    static constexpr int TEXTFIELD_TAG_PASSWORD = 101;

    void successProcess();
    void setNotice(TextFieldType field, std::optional<std::string> text);

    NotificationToken loginObserver_;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
};
