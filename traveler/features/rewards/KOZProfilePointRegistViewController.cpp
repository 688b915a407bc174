/*
 * Runs the coupon registration screen, from typed or pasted text to a confirmed registration.
 * Typed text, pasted text and a code handed in by an opener all pass through the same refine and
 * group steps, so the field holds one display form whatever its source. request() strips the
 * hyphens, checks the length and sends; processRequest() sorts the answer into success, plain
 * failure or unknown outcome. Two flags, one for a request in flight and one for an outcome still
 * unknown, keep a second registration from starting. An answered success and a later settled one
 * both end in finishRegistered(). buildInterface() has to run before the rest, because the other
 * methods reach the views through weak pointers it fills in.
 */
#include "traveler/features/rewards/KOZProfilePointRegistViewController.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/controls/UITextFieldExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/models/rewards/KOZCouponCodes.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include <algorithm>

namespace {

constexpr const char* kCodeFormatTitle = "안내";
constexpr const char* kCodeFormatMessage = "코드 형식이 정확하지 않습니다.\n다시 확인해 주세요.";
constexpr const char* kRegisteredMessage = "쿠폰이 등록되었습니다.";
// 16 code characters plus the 3 hyphens between four groups make 19.
constexpr std::size_t kDisplayMaxCount = KOZProfilePointRegistViewController::CODE_MAX_COUNT + 3;
constexpr CGFloat kSuggestionHeight = 52;

}  // namespace

// Characters outside the ASCII letters and digits are dropped, not rejected, so " ab-12 " becomes
// "AB12" and a missing text becomes "". Refining a refined code changes nothing, which lets
// callers pass text that may already be in display form.
std::string KOZProfilePointRegistViewController::refineCodeString(const std::optional<std::string>& text) {
    if (!text || text->empty()) return "";
    std::string refined = *text;
    ext::removingRegexMatches(refined, "[^a-zA-Z0-9]");
    ext::removingRegexMatches(refined, "-");
    for (auto& c : refined)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ext::trimWhiteSpaceAndNewLine(refined);
}

// Refines first, so hyphens already in the text are removed and placed anew; that makes it fit to
// run on the field's own text after each edit.
std::string KOZProfilePointRegistViewController::addHyphenCode(const std::optional<std::string>& text) {
    std::string grouped = refineCodeString(text);
    const std::size_t count = grouped.size();
    int hyphens = 0;
    // A hyphen appears only once a character follows its group: four characters stay "ABCD", five
    // become "ABCD-E". Were it added at four, deleting that hyphen would bring it straight back
    // and the traveller could not erase past it.
    if (count >= 5) hyphens = 1;
    if (count >= 9) hyphens = 2;
    if (count >= 13) hyphens = 3;
    // The positions 4, 9 and 14 count the hyphens already inserted, so the loop must run upwards.
    // "ABCDE1234" has 9 characters and gets two: "ABCD-E1234", then "ABCD-E123-4".
    for (int i = 0; i < hyphens; ++i) ext::insert(grouped, "-", 5 * i + 4);
    // Cuts after grouping: 20 code characters with 3 hyphens are 23 long and shrink to 19, which
    // leaves the first 16 code characters. Everything is ASCII by now, so cutting by bytes splits
    // no character.
    if (grouped.size() > kDisplayMaxCount) grouped.resize(kDisplayMaxCount);
    return grouped;
}

bool KOZProfilePointRegistViewController::isAllowedCharacter(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void KOZProfilePointRegistViewController::buildInterface() {
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    const auto bounds = root->bounds();
    descriptionLabel = std::make_shared<UILabel>(CGRect{20, 24, bounds.size.width - 40, 40});
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setFont(ext::font::regular(13));
    descriptionLabel->setTextColor(ColorName::gray600.color());
    descriptionLabel->setText(std::string("쿠폰 코드 16자리를 입력해 주세요."));
    root->addSubview(descriptionLabel);

    auto field = std::make_shared<UITextField>(CGRect{20, 76, bounds.size.width - 40, 48});
    // textFieldShouldReturn() recognises the code field by this tag.
    field->setTag(inputTag);
    field->setAccessibilityIdentifier(fieldIdentifier);
    field->setPlaceholder(std::string("XXXX-XXXX-XXXX-XXXX"));
    field->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(rewards::shared(*this)));
    root->addSubview(field);
    inputTextfield = field;

    auto bar = std::make_shared<UIView>(CGRect{0, bounds.size.height - kSuggestionHeight, bounds.size.width, kSuggestionHeight});
    bar->setBackgroundColor(ColorName::gray60.color());
    bar->setHidden(true);
    auto label = std::make_shared<UILabel>(CGRect{20, 0, bounds.size.width - 120, kSuggestionHeight});
    label->setFont(ext::font::medium(14));
    label->setTextColor(ColorName::gray800.color());
    bar->addSubview(label);
    auto paste = std::make_shared<UIButton>(CGRect{bounds.size.width - 90, 8, 70, 36});
    paste->setTitle(std::string("붙여넣기"), UIControlState::normal);
    paste->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    paste->setAccessibilityIdentifier(suggestionIdentifier);
    bar->addSubview(paste);
    root->addSubview(bar);
    // With root as the first item, a positive constant lifts the bar: at 300 the bar's bottom sits
    // 300 points above root's. The keyboard follower set up in viewDidLoad() is given this
    // constraint to move.
    auto bottom = std::make_shared<NSLayoutConstraint>(root, NSLayoutAttribute::bottom, NSLayoutRelation::equal, bar,
                                                       NSLayoutAttribute::bottom, 1, 0);
    bottom->setActive(true);
    // These members are weak; the view tree holds the views, so they must be added to it before
    // the local pointers go out of scope.
    pasteboardView = bar;
    pasteboardCodeLabel = label;
    pasteboardViewConstraintBottom = bottom;
    pasteboardButton = paste;
    std::weak_ptr<KOZProfilePointRegistViewController> weak = rewards::shared(*this);
    // Pastes what the label shows and not the pasteboard's present content, so the traveller gets
    // the code they saw. The weak capture keeps the button's action from holding the controller
    // alive.
    paste->addTarget(
        [weak](UIControl&) {
            auto self = weak.lock();
            auto shown = self ? self->pasteboardCodeLabel.lock() : nullptr;
            if (shown) self->pasteCode(shown->text());
        },
        UIControlEvents::touchUpInside);
}

void KOZProfilePointRegistViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // Must come before the rest: the field, the bar and its constraint are looked up below through
    // members that buildInterface() sets.
    buildInterface();
    auto field = inputTextfield.lock();
    if (field) {
        field->layer().borderColor = ColorName::gray200.color();
        field->layer().borderWidth = 1;
        ext::setPaddingPoints(*field, 12);
    }
    std::weak_ptr<KOZProfilePointRegistViewController> weak = rewards::shared(*this);
    // The suggestion bar rides on the keyboard at each of its frames and
    // comes back to the bottom edge as it hides.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillChangeFrameNotification, UIKeyboardWillHideNotification},
        KOZKeyboardFollower::constant(view(), pasteboardViewConstraintBottom));
    // The first notification covers copies made while the app is in front; the second covers a
    // copy made in another app, found on return.
    for (auto name : {UIPasteboardChangedNotification, UIApplicationWillEnterForegroundNotification}) {
        observers_.add(name, [weak](const Notification&) {
            if (auto self = weak.lock()) self->clipboardChanged();
        });
    }
    if (field) {
        // Regroups the text after each edit the traveller makes, when the field already holds the
        // new character.
        field->addTarget(
            [weak](UIControl& control) {
                auto self = weak.lock();
                if (auto* textField = dynamic_cast<UITextField*>(&control); self && textField)
                    self->textFieldDidChange(*textField);
            },
            UIControlEvents::editingChanged);
    }
    // pasteCode() also focuses the field, so the keyboard comes up on either branch when there is
    // a code to fill in or none was given.
    if (code) {
        pasteCode(code);
    } else if (field) {
        field->becomeFirstResponder();
    }
    // Looks at the pasteboard once by hand, since a code copied before the screen opened sends no
    // notification to it.
    updatePasteboardView();
}

void KOZProfilePointRegistViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    updateNavigation(std::optional<std::string>("쿠폰 등록"));
    updateNavigationBar(std::string(Constants::StringValue::cancel), nullptr, std::string("등록"));
    if (!ext::showOpaqueNavigationBar(*this, animated,
                                      {.hidesBottomLine = false,
                                       .background = ColorName::white.color(),
                                       .barTint = ColorName::white.color()}))
        return;
    // Reached only when the helper above returned true; the unchecked use of
    // navigationController() relies on that.
    navigationController()->view()->setBackgroundColor(ColorName::white.color());
}

void KOZProfilePointRegistViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.register_coupon().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::register_coupon.identifier()));
}

// Replaces the field's whole content and leaves the caret at its end. An empty or missing text
// leaves the field alone, but one without letters or digits, such as "---", refines to nothing and
// clears it.
void KOZProfilePointRegistViewController::pasteCode(const std::optional<std::string>& text) {
    if (!text || text->empty()) return;
    auto field = inputTextfield.lock();
    if (!field) return;
    field->setText(addHyphenCode(refineCodeString(text)));
    field->becomeFirstResponder();
    // NSRange counts UTF-16 units, hence this length and not the byte count. A full code gives 19,
    // an empty selection behind the last character. The selection is set last so that neither the
    // new text nor the focus change decides where the caret ends up.
    const auto end = static_cast<std::int64_t>(text::utf16Length(field->text()));
    field->setSelectedRange(NSRange{end, 0});
}

void KOZProfilePointRegistViewController::clipboardChanged() { updatePasteboardView(); }

// Brings the bar in line with the pasteboard as it is now, so it can be called at any time after
// the interface is built. The count must match exactly: "Code ABCD-EFGH-JKLM-NPQR" refines to 20
// characters and is not offered.
void KOZProfilePointRegistViewController::updatePasteboardView() {
    auto bar = pasteboardView.lock();
    if (!bar) return;
    const auto& copied = UIPasteboard::general().string();
    // Only a whole code is offered: anything else copied stays off screen.
    const bool isCode = copied && refineCodeString(copied).size() == static_cast<std::size_t>(CODE_MAX_COUNT);
    if (isCode) {
        if (auto label = pasteboardCodeLabel.lock()) label->setText(addHyphenCode(copied));
    } else if (auto label = pasteboardCodeLabel.lock()) {
        // Clears the old code along with hiding the bar; pasteCode() ignores an empty text, so the
        // button has nothing left to paste.
        label->setText(std::nullopt);
    }
    bar->setHidden(!isCode);
}

// In UIKit, setting the text from code sends no editingChanged, so this does not call itself
// again.
void KOZProfilePointRegistViewController::textFieldDidChange(UITextField& textField) {
    textField.setText(addHyphenCode(textField.text()));
}

bool KOZProfilePointRegistViewController::shouldChangeCharactersIn(UITextField&, NSRange,
                                                                   const std::string& replacement) {
    // The delegate is not told that a change is a paste, so it is recognised by the inserted text
    // matching the pasteboard. This has to precede the character check, which would refuse a
    // copied "ABCD-EFGH-JKLM-NPQR" for its hyphens. A deletion arrives as an empty replacement and
    // is never taken for a paste.
    if (!replacement.empty() && ext::equalsIgnoreCase(replacement, UIPasteboard::general().string())) {
        // A paste replaces the whole field, whatever was selected.
        pasteCode(replacement);
        // pasteCode() has already written the field; returning true would insert the text a second
        // time.
        return false;
    }
    // Hyphens typed by hand are refused here, as addHyphenCode() places them. A deletion's empty
    // replacement passes.
    return isAllowedCharacter(replacement);
}

// Return on the code field sends the code just as "등록" does, but without the click event that
// rightButtonAction() posts.
bool KOZProfilePointRegistViewController::textFieldShouldReturn(UITextField& textField) {
    if (textField.tag() == inputTag) {
        KOZLog("done!!!");
        request();
        return true;
    }
    textField.resignFirstResponder();
    if (auto next = view()->viewWithTag(textField.tag() + 1)) next->becomeFirstResponder();
    return true;
}

// The click is counted before request() decides, so taps that end in the format alert or are
// ignored during a request count too.
void KOZProfilePointRegistViewController::rightButtonAction() {
    KOZStatistics2::Event::make.click_register(KOZStatistics2::Screen::register_coupon.identifier()).post();
    request();
}

void KOZProfilePointRegistViewController::request() {
    // The bar's "등록" stays tappable under the indicator: a second tap
    // would register the same code again and show a second outcome.
    if (sending_) return;
    // The code sent may be registered: sending it again, or another, before
    // its outcome is known would tell two outcomes of one tap.
    if (awaiting_) {
        KOZNetManager::showErrorAlertIfNeeded(KOZErrorData::unconfirmed());
        return;
    }
    auto field = inputTextfield.lock();
    // A field that is gone yields an empty text, which then fails the length check and ends in the
    // format alert.
    std::string text = field ? field->text() : std::string();
    // The field shows "ABCD-EFGH-JKLM-NPQR", 19 characters; the count below and the server call
    // use the 16 without hyphens.
    ext::removingRegexMatches(text, "-");
    if (text::graphemeCount(text) != static_cast<std::size_t>(CODE_MAX_COUNT)) {
        showAlert(rewards::shared(*this), std::string(kCodeFormatTitle), std::string(kCodeFormatMessage),
                  UIAlertControllerStyle::alert,
                  {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                   UIAlertActionStyle::default_)});
        return;
    }
    // Set only after the format check, so a badly formed code leaves "등록" usable, and before the
    // call, so that even an immediate answer finds the flag set and clears it.
    sending_ = true;
    startIndicator(0);
    if (field) field->resignFirstResponder();
    std::weak_ptr<KOZProfilePointRegistViewController> weak = rewards::shared(*this);
    // The text is captured by value because the field can be edited before the answer comes; the
    // outcome belongs to the code that was sent.
    KOZRequest::traveler::coupon::register_(text, [weak, text](const KOZRequestResult<KOZCouponCodesProtocol>& result) {
        if (auto self = weak.lock()) self->processRequest(result, text);
    });
}

// A plain failure shows its error and leaves the traveller free to try again. An unconfirmed one
// blocks further sending until the teller reports how it ended, since the server may have taken
// the code.
void KOZProfilePointRegistViewController::processRequest(const KOZRequestResult<KOZCouponCodesProtocol>& result,
                                                         const std::string& sentCode) {
    // Cleared ahead of the branches, so no outcome leaves "등록" locked by this flag.
    sending_ = false;
    stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        if (!result.error().isUnconfirmed()) return;
        // Set before the teller is given its callbacks, so one that ran at once would not have its
        // reset overwritten.
        awaiting_ = true;
        KOZWriteTeller::Telling telling;
        // The cast relies on the teller passing back the same screen that is handed to tell()
        // below.
        telling.done = [sentCode](UIViewController& screen) {
            static_cast<KOZProfilePointRegistViewController&>(screen).finishRegistered(sentCode);
        };
        // This is the one place that clears awaiting_; done leaves it set. Until it runs,
        // request() answers each try with the unconfirmed error.
        telling.ended = [](UIViewController& screen) {
            static_cast<KOZProfilePointRegistViewController&>(screen).awaiting_ = false;
        };
        KOZWriteTeller::tell(result.error(), rewards::shared(*this), std::move(telling));
        return;
    }
    finishRegistered(sentCode);
}

// Takes the sent code as an argument because, when an outcome is settled late, the field may hold
// something else.
void KOZProfilePointRegistViewController::finishRegistered(const std::string& sentCode) {
    KOZStatistics2::Event::make.register_coupon(KOZStatistics2::Screen::register_coupon.identifier(), sentCode).post();
    NotificationCenter::defaultCenter().post(ext::NotificationName::profileUpdateCouponList);
    // The stored account counts the coupons every screen reads; it is asked
    // again here, not through a screen that may never have been opened, and
    // its answer tells the open ones (SuccessGetAuth).
    KOZAuthManager::getAuth(true);
    // Held strongly, unlike the weak captures above: the controller must still exist when the
    // confirmation is answered, so that dismiss() has a screen to close.
    auto self = rewards::shared(*this);
    showAlert(std::nullopt, std::string(kRegisteredMessage),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::default_,
                                               [self](UIAlertAction&) { self->dismiss(true); })});
}
