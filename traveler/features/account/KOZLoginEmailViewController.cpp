/*
 * Runs the e-mail login screen: loadView builds the form in code, viewDidLoad styles it and
 * subscribes to the login notification, and each appearance resets both fields. Text field
 * callbacks turn what is typed into a ValidatationState, which settingSubview turns into a notice
 * and a border. The two fields share one delegate and are told apart by tag. login() sends the
 * typed values on unless one is empty. On success both the notification and the completion can
 * close the screen, so successProcess first checks whether it is still on top.
 */
#include "traveler/features/account/KOZLoginEmailViewController.h"

#include "platform/foundation/system/Device.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/text/NSParagraphStyle.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/account/KOZLoginSearchPasswordViewController.h"
#include "traveler/features/account/internal/KOZAccountFormFields.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"
#include "traveler/ui/kit/controls/InsetControls.h"

namespace {

using LoginEmailField = KOZLoginEmailViewController::TextFieldType;
using LoginEmailState = KOZLoginEmailViewController::ValidatationState;

// Made without text: a notice line takes up its space from the start, so the form does not move
// when a message appears.
std::shared_ptr<UILabel> loginEmailNoticeLabel(const CGRect& frame) {
    auto label = std::make_shared<UILabel>(frame);
    label->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    label->setFont(ext::font::regular(12));
    label->setTextColor(ColorName::red300.color());
    return label;
}

// The notice line a state puts under its field; none clears it.
std::optional<std::string> loginEmailNotice(LoginEmailState::Kind kind, bool email) {
    switch (kind) {
        case LoginEmailState::Kind::invalid:
            // The password wording, at least 6 characters, has to agree with the limit in
            // isValidPassword.
            return std::string(email ? "올바른 메일 형식이 아닙니다." : "비밀번호는 6글자 이상입니다.");
        case LoginEmailState::Kind::empty:
            return std::string(email ? "이메일 주소를 입력해주세요." : "비밀번호를 입력해주세요.");
        // Both kinds are listed instead of a default, so a compiler can warn when a new kind is
        // left out of this switch.
        case LoginEmailState::Kind::initialize:
        case LoginEmailState::Kind::valid:
            break;
    }
    return std::nullopt;
}

}  // namespace

KOZLoginEmailViewController::KOZLoginEmailViewController()
    : KOZViewController(std::string("KOZLoginEmailViewController")) {}

KOZLoginEmailViewController::~KOZLoginEmailViewController() {
    // The center keeps the observer until it is removed. Its closure holds the screen weakly, so
    // the subscription does not stop this destructor from being reached.
    NotificationCenter::defaultCenter().removeObserver(loginObserver_);
}

// Ties scene names to factories. findPasswordButtonAction looks its screen up by the same file and
// scene name, so the strings must stay equal, and until this has run that button opens nothing.
void KOZLoginEmailViewController::registerStoryboard() {
    const std::string profile(Storyboard::profile.filename());
    UIStoryboard::registerScene(profile, "KOZLoginEmailViewController",
                                [] { return std::make_shared<KOZLoginEmailViewController>(); });
    UIStoryboard::registerScene(profile, "KOZLoginSearchPasswordViewController",
                                [] { return std::make_shared<KOZLoginSearchPasswordViewController>(); });
}

void KOZLoginEmailViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, SCREEN_HEIGHT()}));
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    std::weak_ptr<KOZLoginEmailViewController> weak =
        std::static_pointer_cast<KOZLoginEmailViewController>(sharedController());
    const auto delegate = std::static_pointer_cast<UITextFieldDelegate>(
        std::static_pointer_cast<KOZLoginEmailViewController>(sharedController()));

    // The form stands in the safe area: below a translucent bar it is
    // shown under as below an opaque one it is laid out beside.
    auto holder = ext::safeAreaHolder(*root);
    // The form scrolls in the room the keyboard leaves: at 320 points its
    // last line would lie behind a keyboard 260 points high.
    auto scroll = std::make_shared<UIScrollView>(holder->bounds());
    scroll->setTranslatesAutoresizingMaskIntoConstraints(false);
    scroll->setAccessibilityIdentifier("loginEmail.form");
    // The holder keeps it clear of the bars already.
    scroll->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    holder->addSubview(scroll);
    // Written from the holder to the scroll view, so a positive constant lifts the form's lower
    // edge: 260 puts it 260 points above the holder's bottom.
    auto scrollBottom = holder->bottomAnchor().constraintEqualTo(scroll->bottomAnchor());
    NSLayoutConstraint::activate({
        scroll->topAnchor().constraintEqualTo(holder->topAnchor()),
        scroll->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
        scroll->trailingAnchor().constraintEqualTo(holder->trailingAnchor()),
        scrollBottom,
    });
    formScrollView = scroll;
    // The follower gets the bottom constraint to work on, so the constraint is kept in a variable
    // of its own instead of being made inside the activation list.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(holder, scrollBottom);
    auto content = std::static_pointer_cast<UIView>(scroll);
    // Leaves a margin of 20 points on each side: 280 points of field on a 320-point screen.
    const CGFloat fieldWidth = width - 40;
    // The height is two fields with a notice line under each: 44 + 17 + 44 + 17 = 122. The
    // password field therefore starts at 61.
    loginEmailView = std::make_shared<UIView>(CGRect{20, 30, fieldWidth, 122});
    loginEmailView->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    content->addSubview(loginEmailView);

    // Captures by reference, which holds because it is called only inside loadView. loginEmailView
    // must be set before the first call, as the field is added to it.
    auto makeField = [&](CGFloat y, int tag, std::string_view identifier, std::string placeholder) {
        auto field = std::make_shared<TextField>(CGRect{0, y, fieldWidth, 44});
        field->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
        // The delegate methods go by this tag to know which field they were called for.
        field->setTag(tag);
        field->setAccessibilityIdentifier(std::string(identifier));
        field->setPlaceholder(std::move(placeholder));
        field->clearButtonMode = UITextFieldViewMode::whileEditing;
        // Addresses and passwords must arrive exactly as typed, so the keyboard may neither
        // capitalise nor correct them.
        field->autocapitalizationType = UITextAutocapitalizationType::none;
        field->autocorrectionType = UITextAutocorrectionType::no;
        field->setDelegate(delegate);
        loginEmailView->addSubview(field);
        return field;
    };
    emailTextField = makeField(0, TEXTFIELD_TAG_EMAIL, emailFieldIdentifier, "example@email.com");
    emailTextField->keyboardType = UIKeyboardType::emailAddress;
    // The return key's label matches what textFieldShouldReturn does: next moves on to the
    // password, and go, set on the password field, logs in.
    emailTextField->returnKeyType = UIReturnKeyType::next;
    auto emailNotice = loginEmailNoticeLabel(CGRect{0, 44, fieldWidth, 17});
    loginEmailView->addSubview(emailNotice);
    noticeEmailLabel = emailNotice;

    passwordTextField = makeField(61, TEXTFIELD_TAG_PASSWORD, passwordFieldIdentifier, "비밀번호");
    passwordTextField->isSecureTextEntry = true;
    passwordTextField->returnKeyType = UIReturnKeyType::go;
    auto passwordNotice = loginEmailNoticeLabel(CGRect{0, 105, fieldWidth, 17});
    loginEmailView->addSubview(passwordNotice);
    noticePasswordLabel = passwordNotice;

    // Starts 20 points below the fields: 30 + 122 + 20 = 172.
    auto loginBtn = std::make_shared<UIButton>(CGRect{20, 172, fieldWidth, 48});
    loginBtn->setAccessibilityIdentifier(std::string(loginButtonIdentifier));
    loginBtn->setTitle(std::string("로그인"), UIControlState::normal);
    loginBtn->setBackgroundColor(ColorName::blue500.color());
    loginBtn->addTarget(
        [weak](UIControl&) {
            // The screen owns the button through its view, so the closure holds the screen weakly
            // to avoid a cycle.
            if (auto self = weak.lock()) self->loginButtonAction();
        },
        UIControlEvents::touchUpInside);
    loginBtn->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    content->addSubview(loginBtn);
    loginButton = loginBtn;

    // Starts 16 points below the login button: 172 + 48 + 16 = 236. Its title is set in
    // viewDidLoad, because it needs an underline.
    forgotPasswordButton = std::make_shared<UIButton>(CGRect{20, 236, fieldWidth, 30});
    forgotPasswordButton->setAccessibilityIdentifier(std::string(findPasswordButtonIdentifier));
    forgotPasswordButton->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
    forgotPasswordButton->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->findPasswordButtonAction();
        },
        UIControlEvents::touchUpInside);
    forgotPasswordButton->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    content->addSubview(forgotPasswordButton);
    // The content is 236 + 30 + 20 = 286 points high, so the form can scroll once the keyboard
    // leaves less room than that.
    scroll->setContentSize(CGSize{width, forgotPasswordButton->frame().maxY() + 20});
}

void KOZLoginEmailViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("이메일로 로그인"));
    for (const auto& field : {emailTextField, passwordTextField}) {
        if (field) koz_account::styleFormField(*field);
    }
    if (loginEmailView) {
        loginEmailView->layer().cornerRadius = 1;
        loginEmailView->layer().masksToBounds = true;
    }
    if (forgotPasswordButton) {
        NSAttributes underline{{std::string(NSAttributedStringKey::underlineStyle),
                                std::int64_t(NSUnderlineStyle::single)}};
        forgotPasswordButton->setAttributedTitle(NSAttributedString("비밀번호를 잊어버리셨나요?", underline),
                                                 UIControlState::normal);
    }
    // The address is filled in without being judged; viewWillAppear then leaves both fields
    // without a notice.
    if (emailTextField) emailTextField->setText(emailString);

    std::weak_ptr<KOZLoginEmailViewController> weak =
        std::static_pointer_cast<KOZLoginEmailViewController>(sharedController());
    // Drops an earlier subscription first, so that loading the view again does not make one login
    // call didSuccessLogin twice.
    NotificationCenter::defaultCenter().removeObserver(loginObserver_);
    loginObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successLogin, [weak](const Notification& notification) {
            if (auto self = weak.lock()) self->didSuccessLogin(notification);
        });
}

void KOZLoginEmailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        // The screen shown before may have hidden the bar, and this one needs it for its title and
        // the way back.
        navigation->setNavigationBarHidden(false, true);
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    }
    // Runs at each appearance, so notices left from an earlier attempt are gone when the user
    // comes back to this screen.
    settingSubview(ValidatationState::initialize(TextFieldType::both));
}

void KOZLoginEmailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Focus is taken once the screen is on show, which brings the keyboard up on the address
    // field.
    if (emailTextField) (void)emailTextField->becomeFirstResponder();
    KOZStatistics2::Screen::make.login_email().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::login_email.identifier()));
}

// Reacts to any successful login announced while the screen exists, not just one started here. It
// closes what is presented and leaves the screen, which may happen before the completion in
// login() runs.
void KOZLoginEmailViewController::didSuccessLogin(const Notification&) {
    dismiss(false);
    back();
}

void KOZLoginEmailViewController::loginButtonAction() { login(); }

void KOZLoginEmailViewController::findPasswordButtonAction() {
    // Posted before the lookup, so the tap is counted even when no scene is found and nothing
    // opens.
    KOZStatistics2::Event::make.click_findpassword(KOZStatistics2::Screen::login_email.identifier()).post();
    const std::string profile(Storyboard::profile.filename());
    const std::string scene("KOZLoginSearchPasswordViewController");
    if (!UIStoryboard::hasScene(profile, scene)) return;
    // The factory returns a general controller; the cast makes sure it is the expected screen
    // before it is wrapped and presented.
    auto reset = std::dynamic_pointer_cast<KOZLoginSearchPasswordViewController>(
        UIStoryboard(profile).instantiateViewController(scene));
    if (!reset) return;
    KOZPresenter::present(std::make_shared<KOZNavigationController>(reset), sharedController());
}

void KOZLoginEmailViewController::login() {
    const std::string email = emailTextField ? emailTextField->text() : std::string();
    const std::string password = passwordTextField ? passwordTextField->text() : std::string();
    // Emptiness is all that holds a login back. The verdicts of isValidEmailAddress and
    // isValidPassword change only what is displayed, and the login call decides the rest.
    if (!email.empty() && !password.empty()) {
        KOZLog(UIDevice::current().modelName());
        // The address is the person's: the line shows only that one was typed.
        KOZLog("login to account[" + koz_log::masked(email) + "]!!");
        startIndicator();
        // Held strongly on purpose: the notification may close the screen before the answer
        // arrives, and successProcess must still run to call didLoginHandler.
        auto self = std::static_pointer_cast<KOZLoginEmailViewController>(sharedController());
        KOZAuthManager::login(email, password, false, true,
                              [self](bool success, const std::optional<KOZErrorData>&) {
                                  // Comes before the success check, so the indicator stops after a
                                  // failure too. A failed login leaves the screen open with the
                                  // typed text in place.
                                  self->stopIndicator();
                                  if (!success) return;
                                  KOZStatistics2::Event::make
                                      .login(KOZStatistics2::Screen::login_email.identifier(), StatPropertyValue::email)
                                      .post();
                                  self->successProcess();
                              });
        return;
    }
    // One state for both fields marks them in a single call.
    if (email.empty() && password.empty()) {
        settingSubview(ValidatationState::empty(TextFieldType::both));
        return;
    }
    // From here exactly one field is empty, so just one of the next two blocks runs. The notice of
    // the filled field is left as it is.
    if (email.empty()) {
        KOZLog("이메일 주소를 입력하지 않았습니다.");
        settingSubview(ValidatationState::empty(TextFieldType::email));
    }
    if (password.empty()) {
        KOZLog("비밀번호를 입력하지 않았습니다.");
        settingSubview(ValidatationState::empty(TextFieldType::password));
    }
}

void KOZLoginEmailViewController::successProcess() {
    // viewIfLoaded avoids building the view merely to put the keyboard away.
    if (auto root = viewIfLoaded()) root->endEditing(true);
    // The login notification has usually closed the screen already; popping
    // again would take away the screen below it.
    if (auto navigation = navigationController(); navigation && navigation->topViewController() == sharedController())
        navigation->popViewController(true);
    // Runs whether or not the pop above was needed, so the caller hears of the login either way.
    if (didLoginHandler) didLoginHandler();
}

// Takes a single field: anything other than email, including both, would go to the password label.
// An absent text clears the line.
void KOZLoginEmailViewController::setNotice(TextFieldType field, std::optional<std::string> text) {
    auto label = (field == TextFieldType::email ? noticeEmailLabel : noticePasswordLabel).lock();
    if (label) label->setText(std::move(text));
}

void KOZLoginEmailViewController::settingSubview(ValidatationState state) {
    // Goes through the two single fields and lets a state for both match each of them. With
    // empty(password), the first pass skips the address and the second writes the password notice
    // and marks its border as not valid.
    for (const auto field : {TextFieldType::email, TextFieldType::password}) {
        if (state.field != field && state.field != TextFieldType::both) continue;
        setNotice(field, loginEmailNotice(state.kind, field == TextFieldType::email));
        auto& textField = field == TextFieldType::email ? emailTextField : passwordTextField;
        if (!textField) continue;
        // An untouched field is neither right nor wrong, so its border returns to neutral instead
        // of taking the valid or invalid look.
        if (state.kind == ValidatationState::Kind::initialize) {
            resetTextFieldBorder(*textField);
        } else {
            settingTextFieldBorder(*textField, state.kind == ValidatationState::Kind::valid);
        }
    }
}

// Returns nothing, whatever the name suggests: the verdict goes straight to the field's notice and
// border. An empty string counts as invalid, not as the empty state, which login() alone sets.
void KOZLoginEmailViewController::isValidEmailAddress(const std::string& string) {
    const bool valid = !string.empty() && KOZWishManager::isEmailFormat(string);
    settingSubview(valid ? ValidatationState::valid(TextFieldType::email)
                         : ValidatationState::invalid(TextFieldType::email));
}

void KOZLoginEmailViewController::isValidPassword(std::string_view string) {
    // More than 5 means 6 or longer: abcde is invalid, abcdef is valid.
    settingSubview(text::hasMoreCharactersThan(string, 5) ? ValidatationState::valid(TextFieldType::password)
                                                   : ValidatationState::invalid(TextFieldType::password));
}

void KOZLoginEmailViewController::settingTextFieldBorder(UITextField& textField, bool valid) {
    koz_account::setFormFieldBorder(textField, valid);
}

void KOZLoginEmailViewController::resetTextFieldBorder(UITextField& textField) {
    koz_account::resetFormFieldBorder(textField);
}

// Entering a field takes away its notice and border, so the user starts typing without an old
// complaint. The other field keeps its own.
void KOZLoginEmailViewController::textFieldDidBeginEditing(UITextField& textField) {
    resetTextFieldBorder(textField);
    settingSubview(ValidatationState::initialize(textField.tag() == TEXTFIELD_TAG_EMAIL ? TextFieldType::email
                                                                                       : TextFieldType::password));
}

bool KOZLoginEmailViewController::shouldChangeCharactersIn(UITextField& textField, NSRange range,
                                                           const std::string& replacement) {
    // Asked at every key: the text the edit leaves is read in its parts,
    // found from the end of the field's text, and copied only when the
    // address must be matched whole.
    const auto parts = textField.textAroundReplacing(range, replacement);
    // The field still holds the old text at this point, so the verdict must be worked out from the
    // pending edit. When the range does not fit the text, the edit passes without one.
    if (!parts) return true;
    if (textField.tag() == TEXTFIELD_TAG_EMAIL) {
        // Searching the three pieces equals searching the whole text, because a single byte cannot
        // be split between two of them.
        const auto hasAt = [](std::string_view piece) { return piece.find('@') != std::string_view::npos; };
        // Without an "@" anywhere it is no address.
        if (!hasAt(parts->before) && !hasAt(parts->replacement) && !hasAt(parts->after)) {
            // The empty string stands for no address and gives the invalid verdict without
            // building the new text.
            isValidEmailAddress(std::string());
        } else {
            // The dereference relies on parts having been found for this same range and
            // replacement.
            isValidEmailAddress(*textField.textAfterReplacing(range, replacement));
        }
    } else if (textField.tag() == TEXTFIELD_TAG_PASSWORD) {
        // The characters before the edit stay characters whatever follows
        // them: when they are already enough, so is the whole.
        if (text::hasMoreCharactersThan(parts->before, 5)) {
            // With abcdef before the cursor, a seventh key is settled here without a copy. A sixth
            // key typed after abcde is not, since five are too few, so the whole text is built and
            // found valid.
            isValidPassword(parts->before);
        } else {
            isValidPassword(*textField.textAfterReplacing(range, replacement));
        }
    }
    // The edit goes through whatever the verdict; validation changes the display and does not
    // block typing.
    return true;
}

// Gives the address a final verdict when the field is left, which also covers text no key press
// has judged, such as a prefilled address. The password is not judged again here.
void KOZLoginEmailViewController::textFieldDidEndEditing(UITextField& textField) {
    if (textField.tag() == TEXTFIELD_TAG_EMAIL) isValidEmailAddress(textField.text());
}

bool KOZLoginEmailViewController::textFieldShouldClear(UITextField& textField) {
    // The field is about to become empty by the user's own choice, so it goes back to neutral
    // instead of showing a complaint.
    settingSubview(ValidatationState::initialize(textField.tag() == TEXTFIELD_TAG_EMAIL ? TextFieldType::email
                                                                                       : TextFieldType::password));
    return true;
}

bool KOZLoginEmailViewController::textFieldShouldReturn(UITextField& textField) {
    // Giving up focus first ends editing, so textFieldDidEndEditing judges the address before the
    // password field takes over.
    if (textField.tag() == TEXTFIELD_TAG_EMAIL) {
        (void)textField.resignFirstResponder();
        if (passwordTextField) (void)passwordTextField->becomeFirstResponder();
    } else if (textField.tag() == TEXTFIELD_TAG_PASSWORD) {
        // The same path as the login button. The keyboard stays up meanwhile, and successProcess
        // puts it away.
        login();
    }
    return true;
}
