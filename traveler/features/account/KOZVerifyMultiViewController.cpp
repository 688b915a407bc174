/*
 * Offers verification by phone number or by e-mail on one screen, either with a tab for each or
 * with the phone form alone. The view model holds the mode and the step of each way; its handlers
 * call back here, and the screen answers by showing and hiding containers that already exist.
 * Loading builds the views, wires fields and buttons, creates the view model and then applies its
 * first state by hand. Without `viewParam` there is no view model, so the code that reads it
 * checks for that first.
 */
#include "traveler/features/account/KOZVerifyMultiViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/controls/InsetControls.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

namespace {

// The styles made here are centred, and an underline takes the colour of its text. Without a line
// spacing the style's own field is left unset.
TextStyle verifyMultiStyle(UIFont font, const ColorName& color, std::optional<CGFloat> lineSpacing = std::nullopt,
                           bool isUnderline = false) {
    TextStyle style;
    style.font = font;
    style.color = color.color();
    style.alignment = NSTextAlignment::center;
    style.lineSpacing = lineSpacing;
    if (isUnderline) style.underlineColor = color.color();
    return style;
}

// Both tabs go through here on each change between them, one as selected and one not, so exactly
// one looks chosen. A button without a title label still gets its colours; only the font is
// skipped.
void verifyMultiStyleTab(UIButton& button, bool selected) {
    button.setBackgroundColor(selected ? UIColor::white() : ColorName::gray50.color());
    if (auto label = button.titleLabel()) label->setFont(selected ? ext::font::medium(15) : ext::font::regular(15));
    button.setTitleColor((selected ? ColorName::gray800 : ColorName::gray400).color(), UIControlState::normal);
}

// An outlet that is not bound is passed over, so the mode and step methods can name their views
// without checking each one.
void verifyMultiSetHidden(const std::weak_ptr<UIView>& view, bool hidden) {
    if (auto shown = view.lock()) shown->setHidden(hidden);
}

// Sets the state and the colour together, so a blue button can be tapped and a gray one cannot.
void verifyMultiEnable(const std::weak_ptr<UIButton>& confirm, bool isEnabled) {
    if (auto button = confirm.lock()) {
        button->setEnabled(isEnabled);
        button->setBackgroundColor((isEnabled ? ColorName::blue400 : ColorName::gray200).color());
    }
}

}  // namespace

// The text styles are ready before the view loads because initialize() and showSubtitle() use them
// for the labels. In the last style nullopt only fills the line spacing's place to reach the
// underline flag.
KOZVerifyMultiViewController::KOZVerifyMultiViewController()
    : KOZViewController(std::string("KOZVerifyMultiViewController")),
      headerViewSubtitleStyle(verifyMultiStyle(ext::font::regular(13), ColorName::gray500, 7)),
      headerViewSubtitleBlueStyle(verifyMultiStyle(ext::font::semiBold(13), ColorName::blue500, 7)),
      retryStyle(verifyMultiStyle(ext::font::regular(12), ColorName::gray500)),
      retryUnderlineStyle(verifyMultiStyle(ext::font::regular(12), ColorName::gray500, std::nullopt, true)),
      pickerView(std::make_shared<UIPickerView>(CGRect{0, 0, 250, 180})) {}

KOZVerifyMultiViewController::~KOZVerifyMultiViewController() {
    stopObserving();
    // The view model is held by a shared pointer and could outlast this screen, so the password is
    // dropped from it here and does not wait for the model's own end.
    if (viewModel_) viewModel_->password.reset();
}

std::shared_ptr<KOZVerifyMultiViewController> KOZVerifyMultiViewController::shared() {
    return std::dynamic_pointer_cast<KOZVerifyMultiViewController>(sharedController());
}

void KOZVerifyMultiViewController::stopObserving() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
    // Emptying the list makes a second call harmless: no token is removed twice.
    observers_.clear();
    keyboardFollower_.reset();
}

// --- loading

void KOZVerifyMultiViewController::viewDidLoad() {
    // Has to run first, because initialize() reaches the labels, fields and buttons through
    // outlets that are bound while the interface is built.
    buildInterface();
    KOZViewController::viewDidLoad();
    initialize();

    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    auto& center = NotificationCenter::defaultCenter();
    // The token is kept so that stopObserving() can take the observer out again; the closure
    // itself holds the screen only weakly.
    observers_.push_back(center.addObserver(UIApplicationWillEnterForegroundNotification, [weak](const Notification&) {
        if (auto self = weak.lock()) self->receiveApplicationWillEnterForeground();
    }));
    view()->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->view()->endEditing(true);
    }));
    // Makes the form fill what the bars leave free. With a view 812 high, a bar of 44 and a status
    // bar of 44, the container becomes 812 - 88 = 724 high.
    if (auto height = scrollContainerViewConstraintHeight.lock()) {
        CGFloat bar = 0;
        // Without a navigation controller the bar counts as 0 and only the status bar is taken
        // off.
        if (auto navigation = navigationController()) bar = navigation->navigationBar()->intrinsicContentSize().height;
        height->setConstant(view()->frame().size.height - (bar + UIApplication::shared().statusBarFrame().size.height));
    }
    // This screen passes a closure of its own instead of a view and a constraint, because it also
    // has to scroll the focused field and not only move the bottom edge.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillHideNotification,
                                      UIKeyboardWillChangeFrameNotification},
        [weak](std::optional<CGFloat> height, double duration) {
            if (auto self = weak.lock()) self->followKeyboard(height, duration);
        });
}

void KOZVerifyMultiViewController::followKeyboard(std::optional<CGFloat> height, double duration) {
    // The scroll view ends on the keyboard's top, the field in focus scrolled
    // to the top of the scroll view by its place; with the keyboard gone the
    // form is back at its start. The platform's one rule then scrolls the
    // field into sight wherever that place leaves it.
    std::weak_ptr<NSLayoutConstraint> bottom = scrollViewConstraintBottom;
    // No height means the keyboard is gone and counts as 0: a keyboard of 300 sets the constant to
    // 300, its disappearance sets it back to 0. The constraint is captured weakly, so an animation
    // does not keep it alive.
    UIView::animate(duration, [bottom, value = height.value_or(0)] {
        if (auto constraint = bottom.lock()) constraint->setConstant(value);
    });
    if (auto scroll = scrollView.lock()) {
        if (!height) {
            // Tells a missing height from a height of zero: only the former returns the form to
            // its start.
            scroll->setContentOffset(CGPoint{0, 0});
        } else if (auto field = std::dynamic_pointer_cast<UITextField>(ext::firstResponder(*view()))) {
            // Reached only when the first responder is a text field; with anything else in focus
            // the scroll position is left alone here.
            scroll->setContentOffset(CGPoint{0, field->frame().origin.y});
        }
    }
    // Carries out the pending layout now, so the moved bottom edge is not left for a later pass.
    view()->layoutIfNeeded();
}

// Wires the finished views once per load. The order matters: the view model must exist before the
// e-mail labels are filled, and the general subtitle must be set before a mode can replace it.
void KOZVerifyMultiViewController::initialize() {
    updateNavigation(std::optional<std::string>("인증하기"));

    // Only the two number fields steer the confirm buttons: a field of
    // another screen (a sign-up form still on the stack) must not.
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    for (const auto& field : {phoneContainerInputViewNumberTextField.lock(),
                              phoneContainerVerifyViewVerifyNumberTextField.lock()}) {
        if (!field) continue;
        field->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(shared()));
        // This event comes after the edit, so textDidChange() sees the new text, unlike
        // shouldChangeCharactersIn(), which is asked beforehand.
        field->addTarget(
            [weak](UIControl& sender) {
                auto self = weak.lock();
                auto* textField = dynamic_cast<UITextField*>(&sender);
                if (self && textField) self->textDidChange(*textField);
            },
            UIControlEvents::editingChanged);
    }

    // The wording for both ways is the starting point. If the view model turns out to be in the
    // phone-only mode, initializeViewModel() replaces it below; set afterwards, this call would
    // overwrite that text.
    showSubtitle(false);

    if (auto label = phoneContainerVerifyViewRetryLabel.lock()) {
        label->setAttributedText(TextStyle::join({{"인증번호를 받지 못하셨나요? ", retryStyle},
                                                  {"인증번호 다시 보내기", retryUnderlineStyle}}));
        // The recognizer belongs to the whole label, so a tap on the plain question counts as well
        // as one on the underlined words.
        label->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->phoneContainerVerifyViewRetryTapped();
        }));
    }
    if (auto label = emialContainerVerifyViewRetryLabel.lock()) {
        label->setAttributedText(TextStyle::join({{"인증 이메일을 받지 못하셨나요? ", retryStyle},
                                                  {"인증 이메일 다시 보내기", retryUnderlineStyle}}));
        label->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->emialContainerVerifyViewRetryTapped();
        }));
    }

    initializeViewModel();

    // Without a view model both e-mail labels get an empty text.
    const std::string email = viewModel_ ? viewModel_->email : std::string();
    if (auto label = emialContainerReadyViewEmailLabel.lock()) label->setText(email);
    if (auto label = emialContainerVerifyViewEmailLabel.lock()) label->setText(email);

    loadCountryCode();
    setupPickerView();

    // Turns a member function into a button action: the outer closure takes the member, the one it
    // returns locks the screen and calls it. A tap that arrives after the screen has gone does
    // nothing.
    auto action = [weak](void (KOZVerifyMultiViewController::*member)()) {
        return [weak, member](UIControl&) {
            if (auto self = weak.lock()) ((*self).*member)();
        };
    };
    // Pairs each button with its action. A new button needs just a new row here, and an outlet
    // that is not bound is skipped in the loop below.
    const std::pair<std::weak_ptr<UIButton>, void (KOZVerifyMultiViewController::*)()> buttons[] = {
        {phoneContainerInputViewIccButton, &KOZVerifyMultiViewController::phoneContainerInputViewIccAction},
        {tabViewPhoneVerifyButton, &KOZVerifyMultiViewController::tabViewPhoneVerifyAction},
        {tabViewEmailVerifyButton, &KOZVerifyMultiViewController::tabViewEmailVerifyAction},
        {phoneContainerInputViewConfirmButton, &KOZVerifyMultiViewController::phoneContainerInputViewConfirmAction},
        {phoneContainerVerifyViewConfirmButton, &KOZVerifyMultiViewController::phoneContainerVerifyViewConfirmAction},
        {emialContainerReadyViewConfirmButton, &KOZVerifyMultiViewController::emailContainerReadyViewConfirmAction},
    };
    for (const auto& [button, member] : buttons) {
        if (auto target = button.lock()) target->addTarget(action(member), UIControlEvents::touchUpInside);
    }
}

// The invitation is asked first, so an invited traveller sees the invitation text even in the
// phone-only mode, and `phoneOnly` then makes no difference.
void KOZVerifyMultiViewController::showSubtitle(bool phoneOnly) {
    auto label = headerViewSubtitleLabel.lock();
    if (!label) return;
    const TextStyle& plain = headerViewSubtitleStyle;
    const TextStyle& blue = headerViewSubtitleBlueStyle;
    if (isStatusInviteFriend()) {
        label->setAttributedText(TextStyle::join({{"휴대폰 인증하면 ", plain},
                                                  {"3,000원 쿠폰 발급", blue},
                                                  {", 나를 초대한 친구에겐 ", plain},
                                                  {"2,000 포인트", blue},
                                                  {"가 지급됩니다! (해외번호 제외)", plain}}));
    } else if (phoneOnly) {
        label->setAttributedText(TextStyle::join({{"휴대폰 인증을 완료해주세요.\n인증을 완료하시면 ", plain},
                                                  {"2,000원 할인쿠폰", blue},
                                                  {"을 드립니다.", plain}}));
    } else {
        label->setAttributedText(
            TextStyle::join({{"휴대폰 인증 또는 이메일 인증을 완료해주세요.\n인증을 완료하시면 ", plain},
                             {"2,000원 할인쿠폰", blue},
                             {"을 드립니다.", plain}}));
    }
}

void KOZVerifyMultiViewController::initializeViewModel() {
    // Nothing is applied without parameters: the containers keep the visibility they were built
    // with.
    if (!viewParam) return;
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    viewModel_ = std::make_shared<KOZVerifyMultiViewModel>(
        *viewParam,
        [weak](Mode mode) {
            auto self = weak.lock();
            if (!self) return;
            KOZLog("updateModeHandler");
            // The mode is handed on as received, while the two step handlers drop their argument
            // and read the step from the view model. The model must therefore have stored a new
            // step before it calls them.
            self->applyMode(mode);
        },
        [weak](PhoneStep) {
            if (auto self = weak.lock()) self->changePhoneStep();
        },
        [weak](EmailStep) {
            if (auto self = weak.lock()) self->changeEmailStep();
        });
    // The first state is applied by hand, because viewModel_ is assigned only once the constructor
    // has returned. A step handler called from inside the constructor would find no model and
    // change nothing.
    applyMode(viewModel_->mode());
    changePhoneStep();
    changeEmailStep();
}

void KOZVerifyMultiViewController::applyMode(Mode mode) {
    switch (mode.caseValue()) {
        case Mode::Case::phoneNumberMulti: changeModeToPhoneMulti(); break;
        case Mode::Case::emailMulti: changeModeToEmailMulti(); break;
        case Mode::Case::phoneNumberSingle: changeModeToPhoneSingle(); break;
    }
}

// --- modes and steps

void KOZVerifyMultiViewController::changeModeToPhoneMulti() {
    // This and changeModeToEmailMulti() set the same views to opposite values, so moving between
    // the tabs leaves nothing of the other one behind. A view added to one has to be added to the
    // other.
    verifyMultiSetHidden(phoneContainerView, false);
    verifyMultiSetHidden(emialContainerView, true);
    verifyMultiSetHidden(phoneContainerLineView, false);
    verifyMultiSetHidden(emailContainerLineView, true);
    verifyMultiSetHidden(tabView, false);
    // Both tabbed modes use 4, the place below the visible tab row; the phone-only mode uses -40.
    if (auto top = phoneContainerViewConstraintTop.lock()) top->setConstant(4);
    if (auto tab = tabViewPhoneVerifyButton.lock()) verifyMultiStyleTab(*tab, true);
    if (auto tab = tabViewEmailVerifyButton.lock()) verifyMultiStyleTab(*tab, false);
}

void KOZVerifyMultiViewController::changeModeToEmailMulti() {
    verifyMultiSetHidden(phoneContainerView, true);
    verifyMultiSetHidden(emialContainerView, false);
    verifyMultiSetHidden(phoneContainerLineView, true);
    verifyMultiSetHidden(emailContainerLineView, false);
    verifyMultiSetHidden(tabView, false);
    // Restated although the phone container is hidden here, so the result does not depend on which
    // mode came before.
    if (auto top = phoneContainerViewConstraintTop.lock()) top->setConstant(4);
    if (auto tab = tabViewPhoneVerifyButton.lock()) verifyMultiStyleTab(*tab, false);
    if (auto tab = tabViewEmailVerifyButton.lock()) verifyMultiStyleTab(*tab, true);
}

void KOZVerifyMultiViewController::changeModeToPhoneSingle() {
    verifyMultiSetHidden(emialContainerView, true);
    verifyMultiSetHidden(emailContainerLineView, true);
    verifyMultiSetHidden(tabView, true);
    verifyMultiSetHidden(singlePageSeparatorLine, false);
    // With the tab row hidden, the phone form moves up into its room: -40 is 44 points higher than
    // the 4 of the tabbed modes.
    if (auto top = phoneContainerViewConstraintTop.lock()) top->setConstant(-40);
    // Replaces the wording that offers e-mail, since this mode has no way to choose it.
    showSubtitle(true);
}

void KOZVerifyMultiViewController::changePhoneStep() {
    if (!viewModel_) return;
    // Of the two phone containers exactly one is visible: the number entry in the step `input`,
    // the code entry in any other.
    const bool input = viewModel_->phoneStep() == PhoneStep::input;
    verifyMultiSetHidden(phoneContainerInputView, !input);
    verifyMultiSetHidden(phoneContainerVerifyView, input);
    auto image = UIImage::named("ic_navbar_close_md_gray_800");
    // The image keeps its own colours instead of taking the bar's tint. If it cannot be found,
    // null is passed and the step still changes.
    updateNavigationBar(std::nullopt, image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal) : nullptr);
}

void KOZVerifyMultiViewController::changeEmailStep() {
    if (!viewModel_) return;
    // Works like the phone step, with the address container shown until the step leaves `ready`.
    // The e-mail step changes apart from the phone step, so each tab keeps its place.
    const bool ready = viewModel_->emailStep() == EmailStep::ready;
    verifyMultiSetHidden(emialContainerReadyView, !ready);
    verifyMultiSetHidden(emialContainerVerifyView, ready);
}

// --- number entry

void KOZVerifyMultiViewController::updatePhoneContainerInputViewConfirmButton(bool isEnabled) {
    // No calling code to send with (the list could not be read): no code
    // can be asked for, and the calling-code button says so.
    verifyMultiEnable(phoneContainerInputViewConfirmButton, isEnabled && !countryCode.empty());
}

void KOZVerifyMultiViewController::updatePhoneContainerVerifyViewConfirmButton(bool isEnabled) {
    // The calling code is not asked about here, unlike for the number entry's button, because this
    // step checks a code already requested.
    verifyMultiEnable(phoneContainerVerifyViewConfirmButton, isEnabled);
}

void KOZVerifyMultiViewController::updateCurrentStepConfirmButton(bool isEnabled) {
    // The step decides which button changes, not the field the text came from. Without a view
    // model the number entry is assumed.
    if (!viewModel_ || viewModel_->phoneStep() == PhoneStep::input) {
        updatePhoneContainerInputViewConfirmButton(isEnabled);
    } else {
        updatePhoneContainerVerifyViewConfirmButton(isEnabled);
    }
}

void KOZVerifyMultiViewController::textDidChange(UITextField& textField) {
    // Any text at all enables the button; neither its length nor its form is judged here.
    updateCurrentStepConfirmButton(!textField.text().empty());
}

bool KOZVerifyMultiViewController::textFieldShouldClear(UITextField&) {
    // The field still holds its old text when this is asked, so the button is switched off
    // outright instead of by looking at the text.
    updateCurrentStepConfirmButton(false);
    return true;
}

bool KOZVerifyMultiViewController::shouldChangeCharactersIn(UITextField&, NSRange, const std::string& replacement) {
    // The filter below holds for the phone number only. In the code step any text passes, so a
    // code may be pasted whole.
    if (viewModel_ && viewModel_->phoneStep() == PhoneStep::verify) return true;
    // One typed digit at a time: a pasted run is refused, digits or not.
    return replacement.empty() || (replacement.size() == 1 && replacement[0] >= '0' && replacement[0] <= '9');
}

// --- calling codes

void KOZVerifyMultiViewController::loadCountryCode() {
    countryCodes_ = KOZCountryCodes::load();
    // The helper receives the button and `countryCode` together, so what is shown and what is sent
    // change in one step, here and in selectCountryCode().
    verify_screen::selectCallingCode(countryCodes_, KOZCountryCodes::defaultIndex(countryCodes_),
                                     phoneContainerInputViewIccButton, countryCode);
}

void KOZVerifyMultiViewController::selectCountryCode(std::size_t index) {
    verify_screen::selectCallingCode(countryCodes_, index, phoneContainerInputViewIccButton, countryCode);
}

void KOZVerifyMultiViewController::setupPickerView() {
    std::weak_ptr<KOZVerifyMultiViewController> weak = shared();
    // The picker asks this controller for its rows, so loadCountryCode() runs before this in
    // initialize().
    alertController = verify_screen::callingCodeAlert(
        pickerView, std::static_pointer_cast<UIPickerViewDataSource>(shared()),
        std::static_pointer_cast<UIPickerViewDelegate>(shared()), [weak] {
            auto self = weak.lock();
            if (!self) return;
            const int row = self->pickerView->selectedRow(0);
            // With no row selected the earlier code stays, and the closure ends before it would
            // move the focus to the number field.
            if (row < 0) return;
            self->selectCountryCode(static_cast<std::size_t>(row));
            if (auto field = self->phoneContainerInputViewNumberTextField.lock()) field->becomeFirstResponder();
        });
}

int KOZVerifyMultiViewController::numberOfComponents(UIPickerView&) { return 1; }

int KOZVerifyMultiViewController::numberOfRowsInComponent(UIPickerView&, int) {
    return static_cast<int>(countryCodes_.size());
}

std::optional<std::string> KOZVerifyMultiViewController::titleForRow(UIPickerView&, int row, int) {
    // Rows beyond the list get no title: with two codes, row 1 is the last one that has a title.
    if (row < 0 || static_cast<std::size_t>(row) >= countryCodes_.size()) return std::nullopt;
    return countryCodes_[static_cast<std::size_t>(row)].rowTitle();
}

// --- appearing

void KOZVerifyMultiViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
}

void KOZVerifyMultiViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Only a screen opened as part of a sign-up is reported; without a sign-up type neither the
    // record nor the screen name goes out.
    if (!viewModel_ || !viewModel_->signUpType) return;
    std::optional<KOZStatisticsData> record;
    // phoneScreenName() has the same three cases, and the two must agree: the record posted here
    // and the name set below describe one appearance. A new sign-up type needs an entry in both.
    switch (viewModel_->signUpType->caseValue()) {
        case SignUpType::Case::email: record = KOZStatistics2::Screen::make.authentication(); break;
        case SignUpType::Case::facebook: record = KOZStatistics2::Screen::make.signup_facebook_phone(); break;
        case SignUpType::Case::naver: record = KOZStatistics2::Screen::make.signup_naver_phone(); break;
    }
    record->post();
    // Set after the record is posted, and skipped when there is no name.
    if (auto name = phoneScreenName()) ext::setCurrentScreenName(*this, *name);
}

std::optional<std::string> KOZVerifyMultiViewController::phoneScreenName() const {
    if (!viewModel_ || !viewModel_->signUpType) return std::nullopt;
    switch (viewModel_->signUpType->caseValue()) {
        case SignUpType::Case::email: return std::string(KOZStatistics2::Screen::authentication.identifier());
        case SignUpType::Case::facebook:
            return std::string(KOZStatistics2::Screen::signup_facebook_phone.identifier());
        case SignUpType::Case::naver: return std::string(KOZStatistics2::Screen::signup_naver_phone.identifier());
    }
    // Reached only by a sign-up type without a case above; the caller then sets no screen name.
    return std::nullopt;
}
