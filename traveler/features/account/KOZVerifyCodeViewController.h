#pragma once

#include "platform/ui/controls/UITextField.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZAuthProtocol;
class KOZKeyboardFollower;
class NSLayoutConstraint;
class TextField;
class UIButton;
class UILabel;

// The second step of a phone verification: the code sent by text message.
// Reached only by the segue of the phone number entry, which fills the
// title, the purpose, the number and its calling code before the view loads.
//
// A checked code makes the returned record the login
// (KOZAuthManager::updateLocalAuth: client, user, guide, archive), posts
// "SuccessPutUsers", redeems a stored invitation code, dismisses the whole
// verification stack and says so. A refused code shows its reason under the
// field (and in a toast unless the request layer alerted already). A check
// whose answers were all lost says "요청 결과를 확인하고 있습니다." with no
// warning, keeps the code and the confirm button usable; the outbox settles
// it, and while this screen is shown and has checked nothing since, its
// outcome is handled as an answer (done with the record answered; refused
// with the server's words; not done as "서버요청에 실패하였습니다."). An empty field sends nothing. The resend toasts once at the tap and once more when
// the server took it; one whose answer was lost says so and, settled while
// the screen is shown, says in its own words that the code went (or the
// refusal), else the application says a code was sent, never a change of
// the account. No timer: the server decides whether a code is still
// good. Answers for a screen already gone are dropped. Main thread only.
class KOZVerifyCodeViewController : public KOZViewController, public UITextFieldDelegate {
public:
    using ViewType = KOZVerifyInputPhoneNumberViewType;
    using AuthResult = KOZRequestResult<KOZAuthProtocol>;

    static constexpr const char* identifier = "KOZVerifyCodeViewController";

    // The look of the form: button enabled and colour, warning text.
    struct ValidateCodeState {
        enum class Kind { initialize, valid, empty, invalid } kind = Kind::initialize;
        std::string message;
        static ValidateCodeState invalid(std::string message) { return {Kind::invalid, std::move(message)}; }
    };

    KOZVerifyCodeViewController();
    ~KOZVerifyCodeViewController() override;

    // --- outlets, bound when the view loads
    std::weak_ptr<TextField> codeTextField;
    std::weak_ptr<UIButton> verifyButton;
    std::weak_ptr<NSLayoutConstraint> verifyButtonBottomConstraint;
    std::weak_ptr<UILabel> warningLabel;
    std::weak_ptr<UIButton> resendButton;

    std::optional<std::string> navigationTitle;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> countryCode;
    ViewType type = ViewType::modifyContact;
    bool isEnteredFromProfileSetting = false;

    virtual void settingSubview(const ValidateCodeState& state);
    virtual void tappedInView();
    virtual void verifyButtonAction();
    virtual void processVerifyResult(const AuthResult& result);
    virtual void processInviteFriendEvent();
    virtual void retryRequestCode();
    virtual void processSendCodeResult(const AuthResult& result);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) override;
    bool textFieldShouldClear(UITextField& textField) override;

    // The screens `verify_phone` and `click_reverifycode` are reported under.
    std::string verifyEventScreenName() const;
    std::string resendEventScreenName() const;

private:
    void buildInterface();
    std::shared_ptr<KOZVerifyCodeViewController> shared();
    void sendCheck(const std::string& code);
    void checkNotKnownYet(int attempt, const KOZErrorData& unconfirmed);

    // Counts the checks sent: a check not known yet is told by this screen
    // only while no later one was sent.
    int checkAttempt_ = 0;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
};
