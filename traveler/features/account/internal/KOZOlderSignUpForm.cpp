/*
 * Builds the older sign-up form from fixed frames, wires its controls, and judges and toggles its
 * input. A screen calls `buildOlderSignUpForm` first and passes the returned parts to
 * `connectOlderSignUpForm`. Taps on an agreement can then go to `toggleOlderAgreement`, and the
 * collected values to `olderSignUpComplaint`. Button tags 100 to 102 link the building and the
 * toggling, so they must change in both.
 */
#include "traveler/features/account/internal/KOZOlderSignUpForm.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/controls/InsetControls.h"

#include <utility>

namespace koz_account {

namespace {

// All three boxes use this tag for their mark. The lookup starts from one box, so they do not
// clash.
constexpr int kOlderCheckMarkTag = 99;
// The layout does not follow the parent's width: with 20 on each side the controls are 295 wide.
constexpr CGFloat kOlderFormWidth = 335;

// `y` is in the coordinates of `parent`, which is either the content or the password container.
std::shared_ptr<UITextField> olderFormField(UIView& parent, CGFloat y, int tag, std::string placeholder, bool secure) {
    auto field = std::make_shared<TextField>(CGRect{20, y, kOlderFormWidth - 40, 44});
    field->setTag(tag);
    field->setPlaceholder(std::move(placeholder));
    field->isSecureTextEntry = secure;
    field->autocapitalizationType = UITextAutocapitalizationType::none;
    field->autocorrectionType = UITextAutocorrectionType::no;
    parent.addSubview(field);
    return field;
}

// One agreement: a box with its check mark, the button over it and its title.
std::pair<std::shared_ptr<UIView>, std::shared_ptr<UIButton>> olderAgreement(UIView& parent, CGFloat y, int tag,
                                                                             std::string title) {
    auto box = std::make_shared<UIView>(CGRect{20, y, 22, 22});
    auto mark = std::make_shared<UIImageView>(CGRect{0, 0, 22, 22});
    mark->setTag(kOlderCheckMarkTag);
    // The two images are the off and on states, so toggling only has to flip the highlighted flag.
    mark->setImage(UIImage::named("ic_check_off"));
    mark->setHighlightedImage(UIImage::named("ic_check_on"));
    box->addSubview(mark);
    parent.addSubview(box);
    // Starts at the box's own origin and is added after it, so a tap on the check mark also lands
    // on the button.
    auto button = std::make_shared<UIButton>(CGRect{20, y, kOlderFormWidth - 40, 22});
    button->setTag(tag);
    button->setTitle(std::move(title), UIControlState::normal);
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    parent.addSubview(button);
    return {box, button};
}

// Not editable, but a text view still scrolls, so long terms fit in 80 points.
std::shared_ptr<UITextView> olderTermsText(UIView& parent, CGFloat y, std::string text) {
    auto view = std::make_shared<UITextView>(CGRect{20, y, kOlderFormWidth - 40, 80});
    view->isEditable = false;
    view->setText(std::move(text));
    view->font = ext::font::regular(12);
    view->textColor = ColorName::gray600.color();
    parent.addSubview(view);
    return view;
}

}  // namespace

// `y` runs down the form and each block adds its height plus a gap. The agreements start at 20 +
// 54 + 54 = 128, or at 294 with passwords, and the sign-up button stands at 408 or 574. Without
// passwords the container, its constraint, its captions and both password fields stay null in the
// result.
OlderSignUpFormParts buildOlderSignUpForm(UIView& contentView, bool withPasswords) {
    OlderSignUpFormParts parts;
    CGFloat y = 20;
    parts.name = olderFormField(contentView, y, 10, "이름", false);
    y += 54;
    parts.email = olderFormField(contentView, y, 11, "example@email.com", false);
    parts.email->keyboardType = UIKeyboardType::emailAddress;
    y += 54;
    if (withPasswords) {
        // The last field ends at 98 + 44 = 142 inside the 156; the 166 added to `y` afterwards is
        // this height and a gap of 10.
        parts.passwordContainerView = std::make_shared<UIView>(CGRect{0, y, kOlderFormWidth, 156});
        parts.passwordContainerViewHightConstraint = parts.passwordContainerView->heightAnchor().constraintEqualToConstant(156);
        parts.passwordContainerViewHightConstraint->setActive(true);
        contentView.addSubview(parts.passwordContainerView);
        // Captures by reference, which holds because it is called only within this block.
        auto caption = [&](CGFloat top, std::string text) {
            auto label = std::make_shared<UILabel>(CGRect{20, top, kOlderFormWidth - 40, 20});
            label->setFont(ext::font::regular(13));
            label->setTextColor(ColorName::gray600.color());
            label->setText(std::move(text));
            parts.passwordContainerView->addSubview(label);
            return label;
        };
        parts.passwordTitleLabel = caption(0, "비밀번호");
        // Placed relative to the container, so 22 puts it just under the 20-point caption.
        parts.password = olderFormField(*parts.passwordContainerView, 22, 12, "6자 이상", true);
        parts.passwordConfirmTitleLabel = caption(76, "비밀번호 확인");
        parts.passwordConfirm = olderFormField(*parts.passwordContainerView, 98, 13, "비밀번호 확인", true);
        y += 166;
    }
    // The pair comes back as box, then button; the tie must keep that order.
    std::tie(parts.agreeSignUpView, parts.agreeSignUpButton) = olderAgreement(contentView, y, 100, "서비스 이용약관 동의 (필수)");
    y += 30;
    parts.signUpTermsTextView = olderTermsText(contentView, y, "코주나 서비스 이용약관");
    y += 90;
    std::tie(parts.agreePrivacyView, parts.agreePrivacyButton) =
        olderAgreement(contentView, y, 101, "개인정보 수집 및 이용 동의 (필수)");
    y += 30;
    parts.usePrivacyTextView = olderTermsText(contentView, y, "개인정보 수집 및 이용 안내");
    y += 90;
    std::tie(parts.agreeSubscribeView, parts.agreeSubscribeButton) =
        olderAgreement(contentView, y, 102, "이벤트·혜택 정보 수신 동의 (선택)");
    y += 40;
    parts.signUpButton = std::make_shared<UIButton>(CGRect{20, y, kOlderFormWidth - 40, 48});
    parts.signUpButton->setTitle(std::string("회원가입"), UIControlState::normal);
    parts.signUpButton->setBackgroundColor(ColorName::blue500.color());
    contentView.addSubview(parts.signUpButton);
    return parts;
}

// Both actions must be set, as calling an empty `std::function` throws.
void connectOlderSignUpForm(const OlderSignUpFormParts& parts, const std::shared_ptr<UITextFieldDelegate>& delegate,
                            std::function<void(UIButton&)> agreementAction, std::function<void()> signUpAction) {
    // The password fields are null in a form built without them.
    for (const auto& field : {parts.name, parts.email, parts.password, parts.passwordConfirm})
        if (field) field->setDelegate(delegate);
    for (const auto& button : {parts.agreeSignUpButton, parts.agreePrivacyButton, parts.agreeSubscribeButton}) {
        // Each button's target holds its own copy of the action. The cast holds because the target
        // is added to buttons only.
        button->addTarget([agreementAction](UIControl& sender) { agreementAction(static_cast<UIButton&>(sender)); },
                          UIControlEvents::touchUpInside);
    }
    parts.signUpButton->addTarget([signUpAction = std::move(signUpAction)](UIControl&) { signUpAction(); },
                                  UIControlEvents::touchUpInside);
}

// Each check overwrites the message of the one before, so the last failure wins and null means
// nothing to complain about. A short name with an invalid e-mail reports the e-mail; a missing
// agreement outranks everything. The optional subscription is not asked for.
std::optional<std::string> olderSignUpComplaint(const std::string& name, bool emailValid,
                                                const std::optional<std::pair<std::string, std::string>>& passwords,
                                                bool termsAgreed, bool privacyAgreed) {
    std::optional<std::string> message;
    // Counts visible characters, not bytes: a name of three Hangul syllables counts 3 and passes,
    // though it takes nine bytes in UTF-8.
    if (text::graphemeCount(name) <= 2) message = std::string(Constants::StringValue::inputName);
    if (!emailValid) message = std::string(Constants::StringValue::inputEmail);
    // Null passwords skip the comparison, for the form without them.
    if (passwords && passwords->first != passwords->second)
        message = std::string(Constants::StringValue::inputPassword);
    if (!termsAgreed || !privacyAgreed) message = std::string("약관에 동의해 주세요.");
    return message;
}

// The button's selected state is the truth and the mark copies it. The flip comes first, so it
// happens even when the tag is unknown or the box is null.
void toggleOlderAgreement(UIButton& button, UIView* signUpBox, UIView* privacyBox, UIView* subscribeBox) {
    button.setSelected(!button.isSelected());
    UIView* box = nullptr;
    switch (button.tag()) {
        case 100: box = signUpBox; break;
        case 101: box = privacyBox; break;
        case 102: box = subscribeBox; break;
        default: return;
    }
    if (!box) return;
    if (auto mark = std::dynamic_pointer_cast<UIImageView>(box->viewWithTag(kOlderCheckMarkTag)))
        mark->setHighlighted(button.isSelected());
}

}  // namespace koz_account
