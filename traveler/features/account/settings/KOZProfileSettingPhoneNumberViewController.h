#pragma once

#include "platform/ui/lists/UIPickerView.h"
#include "traveler/config/KOZCountryCode.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIAlertController;
class UIButton;
class UITextField;

inline constexpr std::string_view kKOZProfileSettingPhoneNumberViewController =
    "KOZProfileSettingPhoneNumberViewController";

// Stores a phone number with its calling code on the account: the calling
// code button ("+<code>") opens the "국가 번호" dialog with a picker of the
// bundled calling-code list; "선택" takes the picked code. The screen starts
// from the signed-in user's number and code, or from the list's third entry
// (the first of a shorter list) when the user has none, and the button
// always shows the code that will be sent. Confirm sends "phone_number" as
// typed and "phone_icc" through the account service under the indicator: a
// success closes the screen, a failure toasts "전화번호 등록에 실패했습니다."
// and keeps what was typed; an empty number toasts
// "번호를 정확히 입력해주세요." and sends nothing. No screen opens it.
// Main thread only.
class KOZProfileSettingPhoneNumberViewController : public KOZViewController,
                                                   public UIPickerViewDataSource,
                                                   public UIPickerViewDelegate {
public:
    KOZProfileSettingPhoneNumberViewController();

    std::shared_ptr<UIButton> countryNumberButton;
    std::shared_ptr<UITextField> phoneNumberTextField;
    std::vector<KOZCountryCode> countryCodes;
    const std::shared_ptr<UIPickerView> pickerView = std::make_shared<UIPickerView>(CGRect{0, 0, 270, 160});
    std::shared_ptr<UIAlertController> alertController;
    std::optional<std::string> countryCode;

    void loadView() override;
    void viewDidLoad() override;

    virtual void loadCountryCode();
    virtual void countryCodeButtonAction();
    virtual void cancelAction();
    virtual void confirmAction();
    virtual void confirm();

    int numberOfComponents(UIPickerView& pickerView) override;
    int numberOfRowsInComponent(UIPickerView& pickerView, int component) override;
    std::optional<std::string> titleForRow(UIPickerView& pickerView, int row, int component) override;

private:
    void titleButton();
    std::weak_ptr<KOZProfileSettingPhoneNumberViewController> weakSelf();
};
