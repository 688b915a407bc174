// The interface of the verification screen, as its interface file lays it
// out: a scroll view over the header, the two tabs with their marker lines,
// the phone part (number entry, code entry) and the e-mail part (ready,
// waiting), each step's views stacked in the same place. Constraints place
// the scroll view, the content's header, tabs and parts and the retry
// lines, frames the rest; the three constraints the screen moves are
// recorded beside them.

#include "traveler/features/account/KOZVerifyMultiViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/controls/InsetControls.h"

namespace {

// The same inset feeds the frames and the subtitle's and retry lines' constraints, so both layouts
// stay in step when it changes. On a view 375 wide it leaves 335 for the controls.
constexpr CGFloat kVerifyMultiMargin = 20;

// A null text builds the label empty, for lines whose words are not known when the interface is
// built. Zero lines means no limit, which lets the constrained labels grow in height instead of
// cutting their text.
std::shared_ptr<UILabel> verifyMultiLabel(const CGRect& frame, std::optional<std::string> text, CGFloat size,
                                          const ColorName& color) {
    auto label = std::make_shared<UILabel>(frame);
    label->setText(std::move(text));
    label->setFont(ext::font::regular(size));
    label->setTextColor(color.color());
    label->setTextAlignment(NSTextAlignment::center);
    label->setNumberOfLines(0);
    return label;
}

// The background is chosen once from `isEnabled` and is not tied to a control state. Code that
// enables or disables the button later has to set the colour as well, or the look and the
// behaviour part ways.
std::shared_ptr<UIButton> verifyMultiButton(const CGRect& frame, const std::string& title, const std::string& name,
                                            bool isEnabled) {
    auto button = std::make_shared<UIButton>(frame);
    button->setTitle(title, UIControlState::normal);
    button->setTitleColor(ColorName::white.color(), UIControlState::normal);
    if (auto label = button->titleLabel()) label->setFont(ext::font::medium(16));
    button->setBackgroundColor((isEnabled ? ColorName::blue400 : ColorName::gray200).color());
    button->setEnabled(isEnabled);
    button->setAccessibilityIdentifier(name);
    return button;
}

// Both fields take digits alone, hence the number pad. That keyboard has no return key, so the
// step has to be submitted through its button.
std::shared_ptr<TextField> verifyMultiField(const CGRect& frame, const std::string& placeholder,
                                            const std::string& name) {
    auto field = std::make_shared<TextField>(frame);
    field->setPlaceholder(placeholder);
    field->keyboardType = UIKeyboardType::numberPad;
    field->clearButtonMode = UITextFieldViewMode::whileEditing;
    field->font = ext::font::regular(15);
    field->setAccessibilityIdentifier(name);
    field->layer().borderWidth = 1;
    field->layer().borderColor = ColorName::gray200.color();
    return field;
}

// The tab markers and the separator are plain views filled with a colour; their thickness is the
// height of the frame, or of the constraint that replaces it.
std::shared_ptr<UIView> verifyMultiLine(const CGRect& frame, const ColorName& color) {
    auto line = std::make_shared<UIView>(frame);
    line->setBackgroundColor(color.color());
    return line;
}

}  // namespace

// Works in three passes: build the view tree with frames, replace some of those frames with
// constraints, then store the views in the members. It expects the root view to exist with its
// real bounds, because every width is taken from them. A second call would add a second tree over
// the first and repoint the members to it.
void KOZVerifyMultiViewController::buildInterface() {
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    // Read once. Views that stay on frames keep the sizes computed from this width, while the
    // constrained ones follow the content. For 375, `inner` is 335 and each tab is 187.5 wide.
    const CGFloat width = root->bounds().size.width;
    const CGFloat inner = width - 2 * kVerifyMultiMargin;

    auto scroll = std::make_shared<UIScrollView>(root->bounds());
    root->addSubview(scroll);
    auto content = std::make_shared<UIView>(CGRect{0, 0, width, root->bounds().size.height});
    scroll->addSubview(content);

    // The 96 is the subtitle's 48 plus 24 above and 24 below, the same sums the constraints make
    // later. Change the two places together.
    auto header = std::make_shared<UIView>(CGRect{0, 0, width, 96});
    auto subtitle = verifyMultiLabel(CGRect{kVerifyMultiMargin, 24, inner, 48}, std::nullopt, 13, ColorName::gray500);
    header->addSubview(subtitle);
    content->addSubview(header);

    auto tabs = std::make_shared<UIView>(CGRect{0, 96, width, 48});
    // The tab buttons stop at 46 so that the 2-point marker lines fit under them inside the
    // 48-point bar.
    auto phoneTab = std::make_shared<UIButton>(CGRect{0, 0, width / 2, 46});
    phoneTab->setTitle(std::string("휴대폰 인증"), UIControlState::normal);
    phoneTab->setAccessibilityIdentifier("verify.phoneTab");
    auto emailTab = std::make_shared<UIButton>(CGRect{width / 2, 0, width / 2, 46});
    emailTab->setTitle(std::string("이메일 인증"), UIControlState::normal);
    emailTab->setAccessibilityIdentifier("verify.emailTab");
    // Both markers start out visible and in the same colour; showing only the selected tab's
    // marker is left to the code that draws the mode.
    auto phoneLine = verifyMultiLine(CGRect{0, 46, width / 2, 2}, ColorName::gray800);
    auto emailLine = verifyMultiLine(CGRect{width / 2, 46, width / 2, 2}, ColorName::gray800);
    // The element type is spelled out because buttons and plain views have different pointer
    // types, from which a bare braced list could not deduce a common one. The order is also the
    // stacking order.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{phoneTab, emailTab, phoneLine, emailLine}) {
        tabs->addSubview(part);
    }
    content->addSubview(tabs);
    // Lies on the top edge of the tabs and is added after them, so it draws above them when shown.
    // It starts hidden.
    auto separator = verifyMultiLine(CGRect{0, 96, width, 1}, ColorName::gray200);
    separator->setHidden(true);
    content->addSubview(separator);

    // The 148 is header 96, tabs 48 and a gap of 4. The height of 260 is reused by the constraints
    // of both parts.
    const CGRect partFrame{0, 148, width, 260};
    // In the coordinates of its part, hence the zero origin. Both steps of a part fill the same
    // rectangle, so one of them has to be hidden for the other to be usable; nothing in this
    // method does that.
    const CGRect stepFrame{0, 0, width, 260};

    auto phone = std::make_shared<UIView>(partFrame);
    auto input = std::make_shared<UIView>(stepFrame);
    // Built without a title: the calling code is filled in from outside this method.
    auto icc = std::make_shared<UIButton>(CGRect{kVerifyMultiMargin, 20, inner, 44});
    icc->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    icc->setAccessibilityIdentifier("verify.callingCode");
    icc->layer().borderWidth = 1;
    icc->layer().borderColor = ColorName::gray200.color();
    auto number = verifyMultiField(CGRect{kVerifyMultiMargin, 72, inner, 44}, "휴대폰 번호 ('-' 없이 입력)", "verify.phone");
    // Starts disabled and gray, as the number field is still empty.
    auto send = verifyMultiButton(CGRect{kVerifyMultiMargin, 132, inner, 48}, "인증번호 받기", "verify.sendCode", false);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{icc, number, send}) input->addSubview(part);
    auto verifying = std::make_shared<UIView>(stepFrame);
    auto code = verifyMultiField(CGRect{kVerifyMultiMargin, 20, inner, 44}, "인증번호 입력", "verify.code");
    auto confirm = verifyMultiButton(CGRect{kVerifyMultiMargin, 80, inner, 48}, "확인", "verify.confirm", false);
    // The 144 is the button's bottom at 128 plus 16. The constraint on this label's top repeats
    // the number, measured from the same step view.
    auto phoneRetry = verifyMultiLabel(CGRect{kVerifyMultiMargin, 144, inner, 20}, std::nullopt, 12, ColorName::gray500);
    // A UILabel ignores touches by default; without this a gesture recognizer on the retry line
    // would never fire.
    phoneRetry->setUserInteractionEnabled(true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{code, confirm, phoneRetry}) verifying->addSubview(part);
    phone->addSubview(input);
    phone->addSubview(verifying);
    content->addSubview(phone);

    // Takes the same place as the phone part and is added after it, so it covers that part while
    // both are visible.
    auto mail = std::make_shared<UIView>(partFrame);
    auto ready = std::make_shared<UIView>(stepFrame);
    auto readyEmail = verifyMultiLabel(CGRect{kVerifyMultiMargin, 20, inner, 24}, std::nullopt, 16, ColorName::gray800);
    auto readyText = verifyMultiLabel(CGRect{kVerifyMultiMargin, 52, inner, 40},
                                      std::string("위 이메일 주소로 인증 메일을 보내드립니다."), 13, ColorName::gray500);
    // Enabled from the start, unlike the phone part's buttons, because this step has no field to
    // fill in first.
    auto sendMail = verifyMultiButton(CGRect{kVerifyMultiMargin, 108, inner, 48}, "인증 메일 보내기", "verify.sendMail", true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{readyEmail, readyText, sendMail}) ready->addSubview(part);
    auto waiting = std::make_shared<UIView>(stepFrame);
    auto waitingEmail = verifyMultiLabel(CGRect{kVerifyMultiMargin, 20, inner, 24}, std::nullopt, 16, ColorName::gray800);
    auto waitingText = verifyMultiLabel(CGRect{kVerifyMultiMargin, 52, inner, 40},
                                        std::string("메일함에서 인증 링크를 눌러 인증을 완료한 뒤 앱으로 돌아와주세요."), 13,
                                        ColorName::gray500);
    // Sits at the height where the ready step has its button, 16 below the text that ends at 92.
    auto mailRetry = verifyMultiLabel(CGRect{kVerifyMultiMargin, 108, inner, 20}, std::nullopt, 12, ColorName::gray500);
    mailRetry->setUserInteractionEnabled(true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{waitingEmail, waitingText, mailRetry}) {
        waiting->addSubview(part);
    }
    mail->addSubview(ready);
    mail->addSubview(waiting);
    content->addSubview(mail);

    // Down the content: the header as tall as its subtitle's lines (two at
    // least) and its margins, the tabs and the separator below it, each part
    // below the tabs (the phone part closer once they hide), so a subtitle
    // that wraps to more lines on a narrow screen moves the rest down. Each
    // retry line is as tall as its text, one line or two.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{header, subtitle, tabs, separator, phone, mail,
                                                                 phoneRetry, mailRetry})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Kept in a variable of its own because the screen moves it later. With the header at its
    // smallest it gives 96 + 48 + 4 = 148, the frame's origin. The mail part's top is tied to the
    // phone part's, so moving this one constraint moves both.
    auto top = phone->topAnchor().constraintEqualTo(tabs->bottomAnchor(), 4);
    // The trailing constraints name the outer view first, which keeps the margin positive: header
    // trailing = subtitle trailing + 20. If the subtitle grows to 60, the header becomes 24 + 60 +
    // 24 = 108, the tabs start at 108 and the parts at 108 + 48 + 4 = 160.
    std::vector<std::shared_ptr<NSLayoutConstraint>> stack = {
        header->topAnchor().constraintEqualTo(content->topAnchor()),
        subtitle->topAnchor().constraintEqualTo(header->topAnchor(), 24),
        header->bottomAnchor().constraintEqualTo(subtitle->bottomAnchor(), 24),
        subtitle->heightAnchor().constraintGreaterThanOrEqualToConstant(48),
        subtitle->leadingAnchor().constraintEqualTo(header->leadingAnchor(), kVerifyMultiMargin),
        header->trailingAnchor().constraintEqualTo(subtitle->trailingAnchor(), kVerifyMultiMargin),
        tabs->topAnchor().constraintEqualTo(header->bottomAnchor()),
        tabs->heightAnchor().constraintEqualToConstant(48),
        separator->topAnchor().constraintEqualTo(header->bottomAnchor()),
        separator->heightAnchor().constraintEqualToConstant(1),
        top,
        mail->topAnchor().constraintEqualTo(phone->topAnchor()),
        phone->heightAnchor().constraintEqualToConstant(partFrame.size.height),
        mail->heightAnchor().constraintEqualToConstant(partFrame.size.height),
        phoneRetry->topAnchor().constraintEqualTo(verifying->topAnchor(), 144),
        mailRetry->topAnchor().constraintEqualTo(waiting->topAnchor(), 108),
        phoneRetry->heightAnchor().constraintGreaterThanOrEqualToConstant(20),
        mailRetry->heightAnchor().constraintGreaterThanOrEqualToConstant(20),
    };
    // These five span the content from edge to edge. The subtitle is absent because it is inset
    // within the header.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{header, tabs, separator, phone, mail}) {
        stack.push_back(view->leadingAnchor().constraintEqualTo(content->leadingAnchor()));
        stack.push_back(view->trailingAnchor().constraintEqualTo(content->trailingAnchor()));
    }
    // Pinning both sides fixes the width, and it is that width which makes the text wrap and so
    // decides the height above the minimum of 20.
    for (const auto& [retry, step] : {std::pair{phoneRetry, verifying}, std::pair{mailRetry, waiting}}) {
        stack.push_back(retry->leadingAnchor().constraintEqualTo(step->leadingAnchor(), kVerifyMultiMargin));
        stack.push_back(step->trailingAnchor().constraintEqualTo(retry->trailingAnchor(), kVerifyMultiMargin));
    }
    // Activation needs both views of a constraint to share an ancestor, so it has to come after
    // all the `addSubview` calls.
    NSLayoutConstraint::activate(stack);
    // A constant height with no second view, hence the null item and `notAnAttribute`. It starts
    // at the root's height and is recorded below so that the screen can change how far the content
    // scrolls.
    auto height = std::make_shared<NSLayoutConstraint>(content, NSLayoutAttribute::height, NSLayoutRelation::equal,
                                                       nullptr, NSLayoutAttribute::notAnAttribute, 1,
                                                       root->bounds().size.height);
    content->addConstraint(height);
    // The scroll view fills the screen's view below the bars over it, down
    // to its bottom edge or the keyboard's top, wherever the view stands.
    scroll->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Written as root bottom = scroll bottom + constant, so a positive constant lifts the scroll
    // view. In a root 800 tall, a constant of 300 for a keyboard ends the scroll view at 500.
    auto bottom = root->bottomAnchor().constraintEqualTo(scroll->bottomAnchor());
    NSLayoutConstraint::activate({
        scroll->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
        scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        bottom,
    });

    // The members are assigned last; code added above this point has to use the locals.
    headerView = header;
    headerViewSubtitleLabel = subtitle;
    tabView = tabs;
    tabViewPhoneVerifyButton = phoneTab;
    tabViewEmailVerifyButton = emailTab;
    singlePageSeparatorLine = separator;
    phoneContainerView = phone;
    phoneContainerInputView = input;
    phoneContainerInputViewIccButton = icc;
    phoneContainerInputViewNumberTextField = number;
    phoneContainerInputViewConfirmButton = send;
    phoneContainerVerifyView = verifying;
    phoneContainerVerifyViewVerifyNumberTextField = code;
    phoneContainerVerifyViewConfirmButton = confirm;
    phoneContainerVerifyViewRetryLabel = phoneRetry;
    emialContainerView = mail;
    emialContainerReadyView = ready;
    emialContainerReadyViewEmailLabel = readyEmail;
    emialContainerReadyViewSubtextLabel = readyText;
    emialContainerReadyViewConfirmButton = sendMail;
    emialContainerVerifyView = waiting;
    emialContainerVerifyViewEmailLabel = waitingEmail;
    emialContainerVerifyViewSubtextLabel = waitingText;
    emialContainerVerifyViewRetryLabel = mailRetry;
    phoneContainerLineView = phoneLine;
    emailContainerLineView = emailLine;
    // These are the activated constraints themselves, not copies, so changing their constants
    // moves the live layout.
    phoneContainerViewConstraintTop = top;
    scrollContainerViewConstraintHeight = height;
    scrollView = scroll;
    scrollViewConstraintBottom = bottom;
}
