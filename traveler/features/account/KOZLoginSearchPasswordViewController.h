#pragma once

#include "platform/ui/controls/UITextField.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string_view>

// "비밀번호 찾기": asks the account service for a password-reset mail to the
// address typed into its one field, sent as typed (the server judges it).
// "취소" closes the screen without a request; "전송" (or the return key)
// sends. One request at a time: a send while the answer is awaited does
// nothing. A sent mail closes the screen and shows "전송되었습니다."; a
// refused one leaves the screen and its text as they are under the request
// layer's error alert. The completion holds the screen weakly, so a screen
// closed meanwhile is not kept, and the success toast still shows.
//
// Presented as the root of a navigation controller by the e-mail login
// screen, with nothing handed over. Main thread only.
class KOZLoginSearchPasswordViewController : public KOZViewController, public UITextFieldDelegate {
public:
    static constexpr std::string_view emailFieldIdentifier = "searchPassword.email";

    KOZLoginSearchPasswordViewController();

    std::shared_ptr<UITextField> emailTextField;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    virtual void setupNavigationBar();
    virtual void cancel();
    virtual void send();

    // Whether a reset request is awaiting its answer.
    bool isSending() const { return sending_; }

    // UITextFieldDelegate
    bool textFieldShouldReturn(UITextField& textField) override;

private:
    bool sending_ = false;
};
