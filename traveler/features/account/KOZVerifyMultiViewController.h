#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UIPickerView.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/config/KOZCountryCode.h"
#include "traveler/features/account/KOZVerifyMultiViewModel.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZAuthProtocol;
class NSLayoutConstraint;
class TextField;
class UIAlertController;
class UIButton;
class UILabel;
class UIScrollView;
class UIView;

// The screen on which a traveller proves a phone number (a code sent by text
// message) or an e-mail address (a link in a mail), after a sign-up or when a
// login or sign-up is refused until the account is verified.
//
// Openers make it with the plain constructor, set `viewParam` before its view
// loads, and present it as the root of a new navigation controller; the
// screen never reads `viewParam` again. Its view model holds the mode and the
// two steps: every assignment there redraws the screen through the handlers
// installed while the view loads, which hold the screen weakly.
//
// Requests go through KOZAuthManager; each result stops the loading
// indicator and is dropped when the screen is gone, except the e-mail
// re-login, which keeps the screen until it has answered. A code check that
// succeeds stores the login (KOZAuthManager::updateLocalAuth), posts
// "SuccessPutUsers" then "SuccessLogin" and closes the screen. A code send or
// check whose answers were all lost is said not known yet and keeps what was
// typed; the outbox settles it, and while this screen is shown and no other
// phone request went meanwhile, its outcome is handled as an answer. While the
// e-mail step waits for the link, every return to the foreground logs in
// again with the address and password the opener gave; the password lives in
// the view model only and is dropped when the screen closes.
//
// The calling codes come from the bundled list (KOZCountryCodes), read once
// while the view loads: the third entry is the default, the last of a
// shorter list; an empty list shows no code and sends no number.
//
// Main thread only.
class KOZVerifyMultiViewController : public KOZViewController,
                                     public UITextFieldDelegate,
                                     public UIPickerViewDataSource,
                                     public UIPickerViewDelegate {
public:
    using Mode = KOZVerifyMultiViewModel::Mode;
    using PhoneStep = KOZVerifyMultiViewModel::PhoneStep;
    using EmailStep = KOZVerifyMultiViewModel::EmailStep;
    using AuthResult = KOZRequestResult<KOZAuthProtocol>;

    KOZVerifyMultiViewController();
    ~KOZVerifyMultiViewController() override;

    std::optional<KOZVerifyMultiViewParam> viewParam;
    // Made from `viewParam` while the view loads; none without one.
    const std::shared_ptr<KOZVerifyMultiViewModel>& viewModel() const { return viewModel_; }

    // --- outlets, bound when the view loads
    std::weak_ptr<UIView> headerView;
    std::weak_ptr<UILabel> headerViewSubtitleLabel;
    std::weak_ptr<UIView> tabView;
    std::weak_ptr<UIButton> tabViewPhoneVerifyButton;
    std::weak_ptr<UIButton> tabViewEmailVerifyButton;
    std::weak_ptr<UIView> singlePageSeparatorLine;
    std::weak_ptr<UIView> phoneContainerView;
    std::weak_ptr<UIView> phoneContainerInputView;
    std::weak_ptr<UIButton> phoneContainerInputViewIccButton;
    std::weak_ptr<TextField> phoneContainerInputViewNumberTextField;
    std::weak_ptr<UIButton> phoneContainerInputViewConfirmButton;
    std::weak_ptr<UIView> phoneContainerVerifyView;
    std::weak_ptr<TextField> phoneContainerVerifyViewVerifyNumberTextField;
    std::weak_ptr<UIButton> phoneContainerVerifyViewConfirmButton;
    std::weak_ptr<UILabel> phoneContainerVerifyViewRetryLabel;
    std::weak_ptr<UIView> emialContainerView;
    std::weak_ptr<UIView> emialContainerReadyView;
    std::weak_ptr<UILabel> emialContainerReadyViewEmailLabel;
    std::weak_ptr<UILabel> emialContainerReadyViewSubtextLabel;
    std::weak_ptr<UIButton> emialContainerReadyViewConfirmButton;
    std::weak_ptr<UIView> emialContainerVerifyView;
    std::weak_ptr<UILabel> emialContainerVerifyViewEmailLabel;
    std::weak_ptr<UILabel> emialContainerVerifyViewSubtextLabel;
    std::weak_ptr<UILabel> emialContainerVerifyViewRetryLabel;
    std::weak_ptr<UIView> phoneContainerLineView;
    std::weak_ptr<UIView> emailContainerLineView;
    std::weak_ptr<NSLayoutConstraint> phoneContainerViewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> scrollContainerViewConstraintHeight;
    std::weak_ptr<UIScrollView> scrollView;
    std::weak_ptr<NSLayoutConstraint> scrollViewConstraintBottom;

    // --- text styles
    const TextStyle headerViewSubtitleStyle;
    const TextStyle headerViewSubtitleBlueStyle;
    const TextStyle retryStyle;
    const TextStyle retryUnderlineStyle;

    // --- calling codes
    const std::shared_ptr<UIPickerView> pickerView;
    // The picker's alert, made by setupPickerView().
    std::shared_ptr<UIAlertController> alertController;
    // The list the screen read while its view loaded.
    const std::vector<KOZCountryCode>& countryCodes() const { return countryCodes_; }
    // The calling code sent with a number, without "+"; "" when the list is
    // empty.
    std::string countryCode = "82";

    // --- set-up and display
    virtual void initialize();
    virtual void initializeViewModel();
    virtual void loadCountryCode();
    virtual void setupPickerView();
    virtual void changeModeToPhoneMulti();
    virtual void changeModeToEmailMulti();
    virtual void changeModeToPhoneSingle();
    virtual void changePhoneStep();
    virtual void changeEmailStep();
    // A text change of one of the two number fields.
    virtual void textDidChange(UITextField& textField);
    void updatePhoneContainerInputViewConfirmButton(bool isEnabled);
    void updatePhoneContainerVerifyViewConfirmButton(bool isEnabled);

    // --- actions
    virtual void phoneContainerInputViewIccAction();
    virtual void tabViewPhoneVerifyAction();
    virtual void tabViewEmailVerifyAction();
    virtual void phoneContainerInputViewConfirmAction();
    virtual void phoneContainerVerifyViewRetryTapped();
    virtual void phoneContainerVerifyViewConfirmAction();
    virtual void emailContainerReadyViewConfirmAction();
    virtual void emialContainerVerifyViewRetryTapped();
    void leftButtonAction() override;
    // Drops the password before the screen leaves.
    void back() override;
    virtual void receiveApplicationWillEnterForeground();

    // --- results
    virtual void processSendCodeResult(const AuthResult& result, const std::string& phoneNumber, bool isRetry);
    virtual void processVerifyResult(const AuthResult& result);
    virtual void checkAuth();
    virtual void processInviteFriendEvent();

    // --- life cycle
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // --- UITextFieldDelegate
    bool shouldChangeCharactersIn(UITextField& textField, NSRange range, const std::string& replacement) override;
    bool textFieldShouldClear(UITextField& textField) override;

    // --- picker
    int numberOfComponents(UIPickerView& pickerView) override;
    int numberOfRowsInComponent(UIPickerView& pickerView, int component) override;
    std::optional<std::string> titleForRow(UIPickerView& pickerView, int row, int component) override;

private:
    void buildInterface();
    std::shared_ptr<KOZVerifyMultiViewController> shared();
    void applyMode(Mode mode);
    // The button of the current phone step: the send button while the number
    // is entered, the code's button after.
    void updateCurrentStepConfirmButton(bool isEnabled);
    void showSubtitle(bool phoneOnly);
    void selectCountryCode(std::size_t index);
    void sendCode(bool isRetry);
    void askSendCode(const std::string& number, bool isRetry);
    void askVerify(const std::string& code);
    void sendEmail(bool isRetry);
    void showLeaveAlert(bool invitation);
    void stopObserving();
    void followKeyboard(std::optional<CGFloat> height, double duration);
    // The screen name the phone events carry; none without a sign-up kind.
    std::optional<std::string> phoneScreenName() const;

    std::shared_ptr<KOZVerifyMultiViewModel> viewModel_;
    std::vector<KOZCountryCode> countryCodes_;
    std::vector<NotificationToken> observers_;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
    bool isSendingEmail_ = false;
    // Counts the phone requests (sends and checks): one not known yet is
    // told by this screen only while no later one was sent.
    int phoneAttempt_ = 0;
    bool isCheckingAuth_ = false;
};
