/*
 * Builds a small phone form in code, fills it from the signed-in user and sends the edited number
 * through KOZAuthManager::updateAuth. loadView creates the button and field that viewDidLoad then
 * styles and fills, so the two must run in that order. countryCode is the state the steps share:
 * the user's record, the list's default and the row picked in the dialog write it, titleButton
 * shows it and confirm sends it. The screen is also the picker's data source and delegate, so the
 * dialog's rows are read straight from countryCodes.
 */
#include "traveler/features/account/settings/KOZProfileSettingPhoneNumberViewController.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/account/settings/KOZSettingsControls.h"
#include "traveler/models/common/KOZPhone.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/kit/KOZToast.h"

KOZProfileSettingPhoneNumberViewController::KOZProfileSettingPhoneNumberViewController()
    : KOZViewController(std::string(kKOZProfileSettingPhoneNumberViewController)) {}

// The shared pointer turns weak on return, so a handler that captures the result does not keep the
// screen alive. The static cast is unchecked and relies on sharedController() being this very
// object.
std::weak_ptr<KOZProfileSettingPhoneNumberViewController> KOZProfileSettingPhoneNumberViewController::weakSelf() {
    return std::static_pointer_cast<KOZProfileSettingPhoneNumberViewController>(sharedController());
}

void KOZProfileSettingPhoneNumberViewController::loadView() {
    KOZViewController::loadView();
    view()->setBackgroundColor(ColorName::white.color());
    const CGFloat width = view()->bounds().size.width;
    // The button ends at x 100 and the field starts 10 further on; width - 130 leaves 20 at the
    // right edge. At a width of 320 the field is 190 wide and ends at 300.
    countryNumberButton = std::make_shared<UIButton>(CGRect{20, 30, 80, 44});
    countryNumberButton->setAccessibilityIdentifier("settings.phone.code");
    phoneNumberTextField = std::make_shared<UITextField>(CGRect{110, 30, width - 130, 44});
    phoneNumberTextField->setAccessibilityIdentifier("settings.phone.number");
    phoneNumberTextField->keyboardType = UIKeyboardType::phonePad;
    const auto weak = weakSelf();
    (void)countryNumberButton->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->countryCodeButtonAction();
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(countryNumberButton);
    view()->addSubview(phoneNumberTextField);
    // The 50 taken off is two margins of 20 and a gap of 10. At a width of 320 each half is 135:
    // the left button spans 20 to 155, the right one 165 to 300.
    const CGFloat half = (width - 50) / 2;
    settings_controls::addButton(*view(), CGRect{20, 90, half, 44}, "취소", std::nullopt, [weak] {
        if (auto self = weak.lock()) self->cancelAction();
    });
    settings_controls::addButton(*view(), CGRect{30 + half, 90, half, 44}, "확인", "settings.phone.confirm", [weak] {
        if (auto self = weak.lock()) self->confirmAction();
    });
}

void KOZProfileSettingPhoneNumberViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    settings_controls::box(*countryNumberButton, ColorName::gray200);
    settings_controls::boxField(*phoneNumberTextField, ColorName::gray200, 10, 44);

    alertController = std::make_shared<UIAlertController>(std::string("국가 번호"), std::nullopt,
                                                          UIAlertControllerStyle::alert);
    // The list is still empty here; loadCountryCode fills it below and then reloads the picker.
    pickerView->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(weakSelf().lock()));
    pickerView->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(weakSelf().lock()));
    alertController->setAccessoryView(pickerView);
    alertController->addAction(std::make_shared<UIAlertAction>(std::string("취소"), UIAlertActionStyle::cancel));
    const auto weak = weakSelf();
    // The screen owns the dialog and the dialog owns this action, so a strong capture would close
    // a cycle and keep the screen alive.
    alertController->addAction(
        std::make_shared<UIAlertAction>(std::string("선택"), UIAlertActionStyle::default_, [weak](UIAlertAction&) {
            auto self = weak.lock();
            if (!self) return;
            const int row = self->pickerView->selectedRow(0);
            // An empty list has no row to take: the code stays.
            if (row >= 0 && static_cast<std::size_t>(row) < self->countryCodes.size())
                self->countryCode = self->countryCodes[static_cast<std::size_t>(row)].code;
            self->titleButton();
            (void)self->phoneNumberTextField->becomeFirstResponder();
        }));

    // Must come before loadCountryCode, which picks a default only while countryCode is empty. Run
    // afterwards, it would leave the default on the button with the user's own code stored, or
    // clear the default for a user without a phone.
    if (const auto& user = loginUser()) {
        auto phone = user->phone();
        phoneNumberTextField->setText(phone ? std::optional<std::string>(phone->number()) : std::nullopt);
        if (phone) countryCode = std::to_string(phone->icc());
        else countryCode.reset();
    }
    loadCountryCode();
    (void)phoneNumberTextField->becomeFirstResponder();
}

void KOZProfileSettingPhoneNumberViewController::loadCountryCode() {
    auto codes = KOZCountryCodes::load();
    // Appends to the list, so it is meant to run once per screen; a second run would show each row
    // twice.
    countryCodes.insert(countryCodes.end(), codes.begin(), codes.end());
    pickerView->reloadAllComponents();
    // The button shows the code confirm sends: the stored one, else the
    // list's default entry, which then becomes the stored one.
    if (!countryCode && !countryCodes.empty())
        countryCode = countryCodes[countryCodes.size() >= 3 ? 2 : 0].code;
    titleButton();
}

void KOZProfileSettingPhoneNumberViewController::titleButton() {
    // The code is kept without its plus sign: "82" is shown as "+82". With no code the title is a
    // bare "+".
    countryNumberButton->setTitle("+" + countryCode.value_or(""), UIControlState::normal);
}

void KOZProfileSettingPhoneNumberViewController::countryCodeButtonAction() {
    KOZPresenter::present(alertController, sharedController());
    // Index 2 exists only from three entries on; a list of one or two falls back to index 0, and
    // an empty one has no row to select.
    if (!countryCodes.empty()) pickerView->selectRow(countryCodes.size() >= 3 ? 2 : 0, 0, true);
}

void KOZProfileSettingPhoneNumberViewController::cancelAction() { back(); }

void KOZProfileSettingPhoneNumberViewController::confirmAction() { confirm(); }

void KOZProfileSettingPhoneNumberViewController::confirm() {
    const std::string number = phoneNumberTextField->text();
    if (number.empty()) {
        std::make_shared<KOZToast>(std::string("번호를 정확히 입력해주세요."))->show();
        return;
    }
    KOZAuthManager::Parameters parameters{{"phone_number", Variant(number)}};
    // The code can still be unset when the user has no phone and the list loaded empty; the key is
    // then left out instead of being sent blank.
    if (countryCode) parameters.emplace("phone_icc", Variant(*countryCode));
    startIndicator();
    // Held strongly, unlike in the button handlers, so the screen is still there to stop its
    // indicator when the answer comes.
    auto self = std::static_pointer_cast<KOZProfileSettingPhoneNumberViewController>(sharedController());
    KOZAuthManager::updateAuth(parameters, std::nullopt, [self](bool success, const std::optional<KOZErrorData>&) {
        self->stopIndicator();
        if (success) self->back();
        else std::make_shared<KOZToast>(std::string("전화번호 등록에 실패했습니다."))->show();
    });
}

int KOZProfileSettingPhoneNumberViewController::numberOfComponents(UIPickerView&) { return 1; }

int KOZProfileSettingPhoneNumberViewController::numberOfRowsInComponent(UIPickerView&, int) {
    return static_cast<int>(countryCodes.size());
}

std::optional<std::string> KOZProfileSettingPhoneNumberViewController::titleForRow(UIPickerView&, int row, int) {
    // With three codes, rows 0 to 2 have a title, while -1 and 3 get none instead of reading
    // outside the list.
    if (row < 0 || static_cast<std::size_t>(row) >= countryCodes.size()) return std::nullopt;
    return countryCodes[static_cast<std::size_t>(row)].rowTitle();
}
