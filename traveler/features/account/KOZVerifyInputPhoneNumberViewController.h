#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UIPickerView.h"
#include "traveler/config/KOZCountryCode.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZAuthProtocol;
class KOZKeyboardFollower;
class NSLayoutConstraint;
class TextField;
class UIAlertController;
class UILabel;

// The calling-code button: its title 14 points in from the left, its image
// (the chooser's arrow) 14 points in from the right edge of its frame.
class ICCButton : public UIButton {
public:
    using UIButton::UIButton;
    CGRect imageRect(const CGRect& contentRect) const override;
    CGRect titleRect(const CGRect& contentRect) const override;
};

// The first step of a phone verification: a calling code from the bundled
// list and a number, for which the server sends a code by text message; on
// its answer the code entry (KOZVerifyCodeViewController) follows by the
// segue named after it, with the title, the purpose, the number and the code.
//
// The storyboard "Common" holds it as the root of the navigation controller
// "KOZVerifyNavigationController" (registerStoryboard()); openers set `type`,
// `completionHandler` and `isEnteredFromProfileSetting` before the view
// loads and present that stack modally. `completionHandler` runs only when
// the traveller leaves by the left bar button (back()); a verified number
// closes the whole stack from the code entry without it.
//
// A `verify` screen turns into `verifyInviteFriend` while a friend-invitation
// code is stored. The calling codes come from KOZCountryCodes, read anew on
// every load; a short or empty list gives its last entry or no code, and a
// number without a code is not sent. A send whose answers were all lost is
// said not known yet (the number kept, the send usable); the outbox settles
// it, and while this screen is shown and has sent nothing since, its outcome
// is handled as an answer. Main thread only.
class KOZVerifyInputPhoneNumberViewController : public KOZViewController,
                                                public UITextFieldDelegate,
                                                public UIPickerViewDataSource,
                                                public UIPickerViewDelegate {
public:
    using ViewType = KOZVerifyInputPhoneNumberViewType;
    using AuthResult = KOZRequestResult<KOZAuthProtocol>;

    // The look of the form the screen reports; it changes nothing on screen.
    enum class ValidatePhoneNumberState { invalid, initialize, valid, empty };

    KOZVerifyInputPhoneNumberViewController();
    ~KOZVerifyInputPhoneNumberViewController() override;

    // The scene "KOZVerifyNavigationController" of the storyboard "Common"
    // and the segue to the code entry.
    static void registerStoryboard();
    static constexpr const char* navigationIdentifier = "KOZVerifyNavigationController";

    std::function<void()> completionHandler;

    // --- outlets, bound when the view loads
    std::weak_ptr<UIButton> iccButton;
    std::weak_ptr<TextField> phoneNumberTextField;
    std::weak_ptr<UILabel> descriptionLabel;
    std::weak_ptr<UIButton> sendVerifyCodeButton;
    std::weak_ptr<NSLayoutConstraint> lineViewBottomConstraint;
    std::weak_ptr<NSLayoutConstraint> topLabelConstraint;

    ViewType type = ViewType::modifyContact;
    const std::shared_ptr<UIPickerView> pickerView;
    std::shared_ptr<UIAlertController> alertController;
    const std::vector<KOZCountryCode>& countryCodes() const { return countryCodes_; }
    // The calling code sent with the number, without "+"; "" when the list
    // is empty.
    std::string countryCode = "82";
    bool sendButtonEnabled() const { return sendButtonEnabled_; }
    // Colours the send button (blue400 or gray200); it stays tappable.
    void setSendButtonEnabled(bool enabled);
    bool isEnteredFromProfileSetting = false;

    virtual void setupPickerView();
    virtual void initializeSubviews();
    virtual void loadCountryCode();
    virtual void iccButtonAction();
    virtual void sendVerifyButtonAction();
    virtual void processSendCodeResult(const AuthResult& result, const std::string& phoneNumber);
    virtual void tappedInView();
    virtual void settingSubview(ValidatePhoneNumberState state);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;
    void back() override;

    bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) override;
    bool textFieldShouldClear(UITextField& textField) override;

    int numberOfComponents(UIPickerView& pickerView) override;
    int numberOfRowsInComponent(UIPickerView& pickerView, int component) override;
    std::optional<std::string> titleForRow(UIPickerView& pickerView, int row, int component) override;

    // The screen the appearance and the send tap are reported under.
    std::string screenName() const;
    std::string sendEventScreenName() const;

private:
    void buildInterface();
    void selectCountryCode(std::size_t index);
    std::shared_ptr<KOZVerifyInputPhoneNumberViewController> shared();
    void sendNumber(const std::string& number);

    std::vector<KOZCountryCode> countryCodes_;
    // Counts the sends: one not known yet is told by this screen only while
    // no later one was sent.
    int sendAttempt_ = 0;
    std::vector<NotificationToken> observers_;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
    bool sendButtonEnabled_ = false;
};
