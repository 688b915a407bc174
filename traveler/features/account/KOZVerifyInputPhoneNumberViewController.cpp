/*
 * Takes a calling code and a phone number, asks the server to text a verification code, and on
 * success moves to the code entry by segue. Loading builds the views first, then settles the
 * purpose in `type`, reads the calling codes and wires the picker, because the later steps work
 * through outlets the first one binds. A tap on send passes the checks and the statistics and ends
 * in sendNumber(). Its outcome, whether it comes at once or is settled later, goes through
 * processSendCodeResult(), and prepare() hands the entered values to the next screen.
 */
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/KeyboardNotification.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/features/account/KOZVerifyCodeViewController.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"
#include "traveler/models/common/KOZPhone.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/controls/InsetControls.h"

namespace {

// Goes out with the requestVerifyPhone event whatever the purpose of the screen; `type` is not
// consulted for it.
constexpr const char* kPhoneEntryChannel = "Profile";

// The two verifying purposes share one title. prepare() passes the same title on, so the number
// step and the code step are headed alike.
std::string phoneEntryTitle(KOZVerifyInputPhoneNumberViewType type) {
    return type == KOZVerifyInputPhoneNumberViewType::modifyContact ? "연락처 변경하기" : "휴대폰 인증하기";
}

}  // namespace

// Keeps the size and the vertical place the base class worked out and replaces only x. The frame's
// width counts here, not contentRect: a 12 point wide image in a 335 point wide button starts at
// 335 - 12 - 14 = 309.
CGRect ICCButton::imageRect(const CGRect& contentRect) const {
    CGRect rect = UIButton::imageRect(contentRect);
    rect.origin.x = frame().size.width - rect.size.width - 14;
    return rect;
}

// The title is moved only while the button has an image; without one it stays where the base class
// puts it.
CGRect ICCButton::titleRect(const CGRect& contentRect) const {
    CGRect rect = UIButton::titleRect(contentRect);
    if (currentImage()) rect.origin.x = 14;
    return rect;
}

// The picker is a const member, so it has to exist from construction on; setupPickerView() later
// puts this same object into the alert.
KOZVerifyInputPhoneNumberViewController::KOZVerifyInputPhoneNumberViewController()
    : KOZViewController(std::string("KOZVerifyInputPhoneNumberViewController")),
      pickerView(std::make_shared<UIPickerView>(CGRect{0, 0, 250, 180})) {}

KOZVerifyInputPhoneNumberViewController::~KOZVerifyInputPhoneNumberViewController() {
    verify_screen::stopObserving(observers_);
}

// The cast gives null, not a wrongly typed pointer, if the base class's controller is not of this
// class. Closures turn the result into a weak pointer before they capture it.
std::shared_ptr<KOZVerifyInputPhoneNumberViewController> KOZVerifyInputPhoneNumberViewController::shared() {
    return std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(sharedController());
}

void KOZVerifyInputPhoneNumberViewController::registerStoryboard() {
    // This scene comes wrapped in its own navigation controller, ready to be presented as a stack
    // of its own. The factory makes a new controller each time it runs.
    UIStoryboard::registerScene(verify_screen::commonStoryboard, navigationIdentifier, [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(std::make_shared<KOZVerifyInputPhoneNumberViewController>()));
    });
    // The bare controller under its own name, with no navigation controller around it.
    UIStoryboard::registerScene(verify_screen::commonStoryboard, "KOZVerifyInputPhoneNumberViewController", [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZVerifyInputPhoneNumberViewController>());
    });
    // processSendCodeResult() looks this segue up by the same identifier, so registration has to
    // come before the first successful send for the code entry to open.
    UIStoryboardSegue::registerSegue<KOZVerifyInputPhoneNumberViewController>(
        KOZVerifyCodeViewController::identifier,
        [] { return std::static_pointer_cast<UIViewController>(std::make_shared<KOZVerifyCodeViewController>()); });
}

// --- loading

void KOZVerifyInputPhoneNumberViewController::viewDidLoad() {
    // The outlets are weak and empty until this has run. Moved further down, the steps that lock
    // them would find nothing and skip their work without an error.
    buildInterface();
    KOZViewController::viewDidLoad();
    const auto invitation = KOZUserDefault::string(KOZKeys::inviteFriendCode);
    // Only a plain `verify` is switched; a change of contact keeps its purpose even while an
    // invitation code is stored. This has to come before initializeSubviews(), which chooses the
    // texts by `type`.
    if (invitation && !invitation->empty() && type == ViewType::verify) type = ViewType::verifyInviteFriend;
    // Set as soon as the screen loads, whatever its purpose and whether or not a number is ever
    // verified.
    KOZUserDefault::setValue(KOZKeys::showedFirstVerifyPhoneNumber, true);
    // Read before the picker is wired, since the picker's rows and titles come from this list.
    loadCountryCode();
    setupPickerView();
    initializeSubviews();

    // Needs the bottom constraint bound by buildInterface(); the follower works on that constraint
    // to keep the send button's line above the keyboard.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(view(), lineViewBottomConstraint);
    if (auto field = phoneNumberTextField.lock()) field->becomeFirstResponder();
}

// Fills the form for the purpose in `type`, so `type` must be final by now. A later change of it
// would leave the old description, title and spacing on screen.
void KOZVerifyInputPhoneNumberViewController::initializeSubviews() {
    setSendButtonEnabled(false);
    std::optional<std::string> description;
    // The distance above the description. It stays 24 where there is a text to show and drops to 8
    // for `verify`.
    CGFloat top = 24;
    switch (type) {
        case ViewType::verify:
            description = "";
            top = 8;
            break;
        case ViewType::verifyInviteFriend:
            description = "인증을 완료해보세요! 인증 완료 시 3000원 쿠폰과 함께 나를 초대해준 친구에겐 2000 포인트가 "
                          "지급됩니다.";
            break;
        case ViewType::modifyContact: description = "새 휴대폰 번호를 입력하고 인증해주세요."; break;
    }
    if (auto label = descriptionLabel.lock()) label->setText(description);
    updateNavigation(std::optional<std::string>(phoneEntryTitle(type)));
    // A change of contact starts from the number already on the account instead of an empty field.
    if (type == ViewType::modifyContact) {
        std::optional<std::string> number;
        // With nobody logged in, or a user without a phone, `number` stays unset: the field gets
        // no text and the send button is gray.
        if (const auto& user = loginUser()) {
            if (auto phone = user->phone()) number = phone->number();
        }
        if (auto field = phoneNumberTextField.lock()) {
            field->setText(number);
            // The prefilled number is semibold; the first edit that leaves text behind turns it to
            // medium in shouldChangeCharactersIn().
            field->font = ext::font::semiBold(16);
            field->becomeFirstResponder();
        }
        // Text set from code is judged here directly, by the same rule as typed text: something in
        // the field means blue, nothing means gray.
        setSendButtonEnabled(number && !number->empty());
    }
    if (auto constraint = topLabelConstraint.lock()) constraint->setConstant(top);
}

void KOZVerifyInputPhoneNumberViewController::loadCountryCode() {
    countryCodes_ = KOZCountryCodes::load();
    // The default index is optional and is passed on as it is, so the helper also deals with a
    // list that offers no default. The button and `countryCode` go in together to keep the shown
    // code and the sent code the same.
    verify_screen::selectCallingCode(countryCodes_, KOZCountryCodes::defaultIndex(countryCodes_), iccButton, countryCode);
}

// The index is unsigned, so the caller has to rule out a negative row before converting it.
void KOZVerifyInputPhoneNumberViewController::selectCountryCode(std::size_t index) {
    verify_screen::selectCallingCode(countryCodes_, index, iccButton, countryCode);
}

void KOZVerifyInputPhoneNumberViewController::setupPickerView() {
    std::weak_ptr<KOZVerifyInputPhoneNumberViewController> weak = shared();
    // The alert is built once and kept; each tap on the calling-code button presents this same
    // alert. The controller itself serves as data source and delegate of the picker inside.
    alertController = verify_screen::callingCodeAlert(
        pickerView, std::static_pointer_cast<UIPickerViewDataSource>(shared()),
        std::static_pointer_cast<UIPickerViewDelegate>(shared()), [weak] {
            // The controller owns the alert, and the alert holds this closure. A strong capture
            // would close the circle and keep both alive.
            auto self = weak.lock();
            if (!self) return;
            const int row = self->pickerView->selectedRow(0);
            // A negative row means nothing is selected, and the code chosen before stays.
            // Converted without this check, -1 would become a huge index.
            if (row >= 0) self->selectCountryCode(static_cast<std::size_t>(row));
            if (auto field = self->phoneNumberTextField.lock()) field->becomeFirstResponder();
        });
}

// --- appearing

void KOZVerifyInputPhoneNumberViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        // Done on each appearance and not once at loading, because the bar belongs to the
        // navigation controller and other screens of the stack can change it in between.
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    }
}

void KOZVerifyInputPhoneNumberViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatisticsData record = KOZStatistics2::Screen::make.verifyphone();
    // The purpose is asked before the origin: a change of contact opened from the profile settings
    // is reported as profile_setting_changephone, not as profile_setting_verifyphone.
    if (type == ViewType::modifyContact) {
        record = KOZStatistics2::Screen::make.profile_setting_changephone();
    } else if (isEnteredFromProfileSetting) {
        record = KOZStatistics2::Screen::make.profile_setting_verifyphone();
    }
    record.post();
    ext::setCurrentScreenName(*this, screenName());
}

std::string KOZVerifyInputPhoneNumberViewController::screenName() const {
    return verify_screen::phoneScreenName(type, isEnteredFromProfileSetting);
}

// The send tap is reported under a name of its own, chosen from the same two values as the
// appearance.
std::string KOZVerifyInputPhoneNumberViewController::sendEventScreenName() const {
    return verify_screen::phoneRequestScreenName(type, isEnteredFromProfileSetting);
}

// --- keyboard

// --- editing

void KOZVerifyInputPhoneNumberViewController::setSendButtonEnabled(bool enabled) {
    // Only the flag and the colour change. A tap on the gray button still reaches
    // sendVerifyButtonAction(), which therefore checks the number itself.
    sendButtonEnabled_ = enabled;
    if (auto button = sendVerifyCodeButton.lock()) {
        button->setBackgroundColor((enabled ? ColorName::blue400 : ColorName::gray200).color());
    }
}

// Runs before the field takes the edit, so text() is still the old text and the new length has to
// be calculated. No edit is refused; the answer is true on every path.
bool KOZVerifyInputPhoneNumberViewController::shouldChangeCharactersIn(UITextField& textField, NSRange range,
                                                                       const std::string& replacement) {
    settingSubview(ValidatePhoneNumberState::valid);
    if (textField.text().empty()) return true;
    // A range that does not fit the text counts as no text after the change.
    if (textField.lengthAfterReplacing(range, replacement).value_or(0) > 0) {
        // With "010" in the field, deleting one character leaves 2, so the button is blue;
        // deleting all three leaves 0, so it turns gray.
        textField.font = ext::font::medium(16);
        setSendButtonEnabled(true);
    } else {
        setSendButtonEnabled(false);
    }
    return true;
}

bool KOZVerifyInputPhoneNumberViewController::textFieldShouldClear(UITextField& textField) {
    // The old text is still in the field at this point. The button is grayed ahead of the clearing
    // that the answer true permits.
    setSendButtonEnabled(false);
    settingSubview(ValidatePhoneNumberState::initialize);
    textField.font = ext::font::regular(12);
    return true;
}

void KOZVerifyInputPhoneNumberViewController::settingSubview(ValidatePhoneNumberState) {}

void KOZVerifyInputPhoneNumberViewController::tappedInView() { view()->endEditing(true); }

// --- calling codes

void KOZVerifyInputPhoneNumberViewController::iccButtonAction() {
    const auto index = KOZCountryCodes::defaultIndex(countryCodes_);
    // While the Korean code is chosen, the wheel is brought to the default entry before the alert
    // opens. With another code it stays where it was last left.
    if (index && countryCode == "82") pickerView->selectRow(static_cast<int>(*index), 0, true);
    // There is no alert until setupPickerView() has run; a tap before that does nothing.
    if (alertController) KOZPresenter::present(alertController, sharedController());
}

int KOZVerifyInputPhoneNumberViewController::numberOfComponents(UIPickerView&) { return 1; }

int KOZVerifyInputPhoneNumberViewController::numberOfRowsInComponent(UIPickerView&, int) {
    return static_cast<int>(countryCodes_.size());
}

// A row outside the list gives no title instead of reading past the end: with three codes, rows 0
// to 2 have titles, -1 and 3 have none.
std::optional<std::string> KOZVerifyInputPhoneNumberViewController::titleForRow(UIPickerView&, int row, int) {
    if (row < 0 || static_cast<std::size_t>(row) >= countryCodes_.size()) return std::nullopt;
    return countryCodes_[static_cast<std::size_t>(row)].rowTitle();
}

// --- sending

void KOZVerifyInputPhoneNumberViewController::sendVerifyButtonAction() {
    auto field = phoneNumberTextField.lock();
    // A field that is already gone is treated like an empty one and ends in the same toast.
    const std::string number = field ? field->text() : std::string();
    if (number.empty()) {
        settingSubview(ValidatePhoneNumberState::empty);
        verify_screen::toast(std::string("전화번호를 입력해주세요."));
        return;
    }
    // Without a calling code (an empty list) the server could only refuse.
    if (countryCode.empty()) {
        verify_screen::toast(std::string(verify_screen::noCallingCodes));
        return;
    }
    using Click = KOZStatistics::click;
    // The statistics follow both checks, so a tap that stops at a missing number or calling code
    // is not counted as a request.
    Click(Click::verification{Click::VerificationType(Click::VerificationType::Case::verifiedCodeSendingClick)})
        .post();
    KOZStatistics::event(KOZStatistics::event::requestVerifyPhone{kPhoneEntryChannel}).post();
    KOZStatistics2::Event::make.click_verifycode(sendEventScreenName()).post();
    sendNumber(number);
}

void KOZVerifyInputPhoneNumberViewController::sendNumber(const std::string& number) {
    startIndicator();
    // Numbers this send. If send 1 stays unconfirmed and the traveller sends again, the counter is
    // 2, and an outcome settled later for send 1 no longer matches and is not handled here.
    const int attempt = ++sendAttempt_;
    std::weak_ptr<KOZVerifyInputPhoneNumberViewController> weak = shared();
    // The closure takes its own copy of the number, because the parameter is a reference that need
    // not outlive this call.
    KOZAuthManager::sendCode(countryCode, number, std::nullopt, [weak, number, attempt](const AuthResult& result) {
        auto self = weak.lock();
        if (!self) return;
        // Runs for each answer, an unconfirmed one included: that is where the indicator stops and
        // the toast appears. Only after it is the unconfirmed case passed on.
        self->processSendCodeResult(result, number);
        if (result || !result.error().isUnconfirmed()) return;
        // Not known yet, said so by the toast above, the number kept and the
        // send usable. The outbox settles it from memory (a phone number is
        // never kept in a file); this screen, still shown and sent nothing
        // since, goes on as on an answer: done, the code entry; else the
        // failure in the server's words or the teller's.
        using Self = KOZVerifyInputPhoneNumberViewController;
        // The closures cast the screen they receive back to this class, so the controller given
        // here must be the one they are called with.
        KOZWriteTeller::tell(
            result.error(), self,
            verify_screen::settledTelling(
                [attempt](UIViewController& screen) { return static_cast<Self&>(screen).sendAttempt_ == attempt; },
                [number](UIViewController& screen) {
                    // A null pointer can stand for the answer because processSendCodeResult() only
                    // asks whether the result succeeded and never reads its value.
                    static_cast<Self&>(screen).processSendCodeResult(AuthResult(nullptr), number);
                },
                [number](UIViewController& screen, const KOZErrorData& failure) {
                    static_cast<Self&>(screen).processSendCodeResult(std::unexpected(failure), number);
                }));
    });
}

void KOZVerifyInputPhoneNumberViewController::processSendCodeResult(const AuthResult& result, const std::string&) {
    // Comes before the branch so that success and failure both end the indicator started in
    // sendNumber().
    stopIndicator();
    if (!result) {
        verify_screen::failureToast(result.error());
        // After a failure the field takes the focus again, so the number can be corrected or sent
        // once more straight away.
        if (auto field = phoneNumberTextField.lock()) field->becomeFirstResponder();
        return;
    }
    const std::string sent = "입력하신 번호로 인증코드가 발송되었습니다.\n3분 내에 입력해주세요.";
    // Where the toast goes depends on a text field having the focus. Without one it is placed at
    // half the screen's height, at 400 on a screen 800 points high.
    if (std::dynamic_pointer_cast<UITextField>(ext::firstResponder(*view()))) {
        verify_screen::toast(sent);
    } else {
        std::make_shared<KOZToast>(sent, 0, SCREEN_HEIGHT() / 2)->show();
    }
    // The code entry is registered with the storyboard; a process without it
    // stays on this screen instead of stopping.
    if (UIStoryboardSegue::hasSegue(*this, KOZVerifyCodeViewController::identifier)) {
        performSegue(KOZVerifyCodeViewController::identifier);
    }
}

void KOZVerifyInputPhoneNumberViewController::prepare(UIStoryboardSegue& segue, const std::any&) {
    auto code = std::dynamic_pointer_cast<KOZVerifyCodeViewController>(segue.destination());
    // Both the destination's type and the identifier must fit; any other segue from this screen
    // goes through untouched.
    if (!code || segue.identifier() != KOZVerifyCodeViewController::identifier) return;
    code->navigationTitle = phoneEntryTitle(type);
    // This is the purpose as viewDidLoad() left it, so a `verify` turned into `verifyInviteFriend`
    // reaches the code entry as the latter.
    code->type = type;
    auto field = phoneNumberTextField.lock();
    code->phoneNumber = field ? field->text() : std::string();
    code->countryCode = countryCode;
    code->isEnteredFromProfileSetting = isEnteredFromProfileSetting;
}

void KOZVerifyInputPhoneNumberViewController::back() {
    // The handler is optional and runs before the base class leaves the screen.
    if (completionHandler) completionHandler();
    KOZViewController::back();
}

// --- interface

void KOZVerifyInputPhoneNumberViewController::buildInterface() {
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    const CGFloat width = root->bounds().size.width;
    // Leaves 20 points on either side: a 375 point wide screen gives controls 335 wide.
    const CGFloat inner = width - 40;

    auto description = std::make_shared<UILabel>(CGRect{20, 24, inner, 40});
    description->setFont(ext::font::regular(13));
    description->setTextColor(ColorName::gray500.color());
    // Zero lifts the limit on lines, which lets the long invitation text wrap.
    description->setNumberOfLines(0);
    root->addSubview(description);

    // The starting frames already follow the spacing given to layoutForm() below: 24 + 40 + 8 puts
    // this button at 72, and 72 + 48 + 8 puts the number field at 128.
    auto icc = std::make_shared<ICCButton>(CGRect{20, 72, inner, 48});
    icc->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    icc->setAccessibilityIdentifier("phone.callingCode");
    verify_screen::outline(*icc);
    root->addSubview(icc);

    auto number = std::make_shared<TextField>(CGRect{20, 128, inner, 48});
    number->setAccessibilityIdentifier("phone.number");
    number->setPlaceholder(std::string("휴대폰 번호 ('-' 없이 입력)"));
    number->keyboardType = UIKeyboardType::numberPad;
    number->clearButtonMode = UITextFieldViewMode::whileEditing;
    verify_screen::prepareField(*number);
    // Sends the field's edits and its clear button to the two delegate methods that colour the
    // send button.
    number->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(shared()));
    root->addSubview(number);

    // The line at the bottom of the form, with the send button on it, rides
    // on the keyboard.
    auto line = std::make_shared<UIView>(CGRect{0, root->bounds().size.height - 56, width, 56});
    auto send = std::make_shared<UIButton>(CGRect{0, 0, width, 56});
    // Lets the button follow the width of the line it sits on when that changes.
    send->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    send->setTitle(std::string("인증번호 받기"), UIControlState::normal);
    send->setTitleColor(ColorName::white.color(), UIControlState::normal);
    send->setAccessibilityIdentifier("phone.send");
    line->addSubview(send);
    root->addSubview(line);

    // The form stacks down from the top of the safe area, below the bars
    // over the screen, the description as tall as its text; the line keeps
    // to the screen's bottom edge, or the keyboard's top.
    const auto form = verify_screen::layoutForm(*root, {{description, 24}, {icc, 8, 48}, {number, 8, 48}}, line, 56);
    // Both constraints stay adjustable after layout: initializeSubviews() sets the top one by
    // purpose, and the keyboard follower is given the bottom one.
    auto top = form.top;
    auto bottom = form.bottom;

    // The controls belong to this controller's view, so a strong capture in their actions would
    // keep the controller alive through its own buttons.
    std::weak_ptr<KOZVerifyInputPhoneNumberViewController> weak = shared();
    icc->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->iccButtonAction();
        },
        UIControlEvents::touchUpInside);
    send->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->sendVerifyButtonAction();
        },
        UIControlEvents::touchUpInside);
    root->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->tappedInView();
    }));

    // The outlets are weak and do not keep the controls alive; the root view does, since each was
    // added to it or to the line above.
    iccButton = icc;
    phoneNumberTextField = number;
    descriptionLabel = description;
    sendVerifyCodeButton = send;
    lineViewBottomConstraint = bottom;
    topLabelConstraint = top;
}
