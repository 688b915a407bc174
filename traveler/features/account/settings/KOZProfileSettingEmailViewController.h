#pragma once

#include "traveler/ui/base/KOZModalViewController.h"

#include <memory>
#include <optional>
#include <string>

class UITextField;

// A sheet that shows one e-mail address in a bordered field, with "취소"
// and "확인", both of which only close it; it sends and stores nothing. An
// address given before the view loads shows once it has; giving no address
// leaves the last one shown. No screen opens it. Main thread only.
class KOZProfileSettingEmailViewController : public KOZModalViewController {
public:
    KOZProfileSettingEmailViewController();

    std::shared_ptr<UITextField> emailTextField;
    const std::optional<std::string>& emailAddress() const { return emailAddress_; }
    void setEmailAddress(std::optional<std::string> address);

    void loadView() override;
    void viewDidLoad() override;

    virtual void cancelAction();
    virtual void confirmAction();

private:
    std::optional<std::string> emailAddress_;
};
