#pragma once

#include "traveler/ui/base/KOZModalViewController.h"

#include <memory>
#include <string_view>

class KOZErrorData;
class UITextField;

inline constexpr std::string_view kKOZProfileSettingPasswordViewController = "KOZProfileSettingPasswordViewController";

// "비밀번호 변경": the new password twice ("settings.password.new",
// "settings.password.confirm"), "취소" and "확인" ("settings.password.cancel",
// "settings.password.submit"). Confirm ends editing, then refuses a first
// password under 6 characters and two that differ, each with its toast;
// otherwise it sends the first as typed through the account service (the
// server asks no old password). One request at a time: a confirm while one
// awaits its answer does nothing. A change done posts "change_password" and
// shows the success alert, whose "확인" closes the sheet; a failure shows
// "비밀번호 변경에 실패했습니다." and leaves the sheet as typed; a change
// whose answer was lost on every try says "요청 결과를 확인하고 있습니다."
// instead, and once the outbox settles it (from memory: the password is
// never kept in a file) the sheet goes on as on an answer, while shown:
// done, the success alert (shown once, however many confirms); refused, the
// server's words; not done, the failure. Presented
// by the account settings through the segue of its class name. Main thread
// only.
class KOZProfileSettingPasswordViewController : public KOZModalViewController {
public:
    KOZProfileSettingPasswordViewController();

    std::shared_ptr<UITextField> passwordTextField;
    std::shared_ptr<UITextField> rePasswordTextField;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void confirm() override;
    virtual void cancelAction();
    virtual void confirmAction();
    virtual void completeChangePassword();

    bool isSending() const { return sending_; }

private:
    static void awaitChangeSettled(std::weak_ptr<KOZProfileSettingPasswordViewController> weak,
                                   const KOZErrorData& unconfirmed);
    bool sending_ = false;
    bool changed_ = false;
};
