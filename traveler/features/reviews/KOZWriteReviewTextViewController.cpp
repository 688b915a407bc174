/*
 * Lets the traveller edit one text, a review or a secret message as `type` says, and hands it back
 * when the screen closes. loadView builds the views, viewDidLoad fills them from `content` or the
 * placeholder, and the text view's delegate calls then swap placeholder and text and update the
 * counter. The placeholder is ordinary text in the text view, told from the traveller's own by its
 * light grey colour, so code that sets the text must set the colour with it. Saving reads the text
 * view, and the delegate hears of it after the dismissal.
 */
#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

namespace {

// Used both for the first layout and by the keyboard follower, so the two gaps stay equal.
constexpr CGFloat kEditorKeyboardGap = 20;

}  // namespace

KOZWriteReviewTextViewController::KOZWriteReviewTextViewController() = default;

KOZWriteReviewTextViewController::~KOZWriteReviewTextViewController() = default;

// Counts characters as a reader sees them, not bytes: "한글" is 2, though it takes 6 bytes in UTF-8.
std::string KOZWriteReviewTextViewController::counterText(const std::string& text) {
    return counterText(text::graphemeCount(text));
}

// Whatever its name says, the constant is printed as a minimum: "자 이상" means that many characters
// or more.
std::string KOZWriteReviewTextViewController::counterText(std::size_t characters) {
    return std::to_string(characters) + " (" + std::to_string(MAX_REVIEW_LENGTH) + " 자 이상)";
}

void KOZWriteReviewTextViewController::registerStoryboard() {
    UIStoryboard::registerScene(std::string(Storyboard::reservation.filename()), "KOZWriteReviewTextViewController",
                                [] {
                                    return std::static_pointer_cast<UIViewController>(
                                        std::make_shared<KOZWriteReviewTextViewController>());
                                });
}

void KOZWriteReviewTextViewController::loadView() {
    // What the interface file held: the text area over the two labels in
    // the editing area, which ends on the labels' bottom, 20 points above
    // the screen's (or the keyboard's) edge.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    root->setBackgroundColor(ColorName::white.color());
    auto area = std::make_shared<UIView>(root->bounds());
    area->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(area);
    auto input = std::make_shared<UITextView>(CGRect{});
    input->font = ext::font::regular(15);
    input->setAccessibilityIdentifier("reviewEditor.text");
    input->setTranslatesAutoresizingMaskIntoConstraints(false);
    area->addSubview(input);
    auto limit = std::make_shared<UILabel>(CGRect{});
    limit->setFont(ext::font::regular(12));
    limit->setTextColor(ColorName::gray500.color());
    limit->setText(std::string("최소 50자 이상 작성해주세요."));
    limit->setTranslatesAutoresizingMaskIntoConstraints(false);
    area->addSubview(limit);
    auto count = std::make_shared<UILabel>(CGRect{});
    count->setFont(ext::font::regular(12));
    count->setTextColor(ColorName::gray500.color());
    count->setTextAlignment(NSTextAlignment::right);
    count->setText(counterText(""));
    count->setTranslatesAutoresizingMaskIntoConstraints(false);
    area->addSubview(count);
    // Kept in a variable because the keyboard follower adjusts it later. It reads root bottom =
    // area bottom + 20, so a larger constant lifts the area.
    auto bottom = root->bottomAnchor().constraintEqualTo(area->bottomAnchor(), kEditorKeyboardGap);
    // The text area has no height of its own and takes what is left. On a root 800 points high the
    // area ends at 780, the 16 point labels start at 764 and the text area runs from 20 to 756.
    NSLayoutConstraint::activate({
        area->topAnchor().constraintEqualTo(root->topAnchor()),
        area->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        area->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        bottom,
        input->topAnchor().constraintEqualTo(area->topAnchor(), 20),
        input->leadingAnchor().constraintEqualTo(area->leadingAnchor(), 20),
        area->trailingAnchor().constraintEqualTo(input->trailingAnchor(), 20),
        limit->topAnchor().constraintEqualTo(input->bottomAnchor(), 8),
        limit->leadingAnchor().constraintEqualTo(area->leadingAnchor(), 20),
        limit->trailingAnchor().constraintEqualTo(area->centerXAnchor()),
        limit->heightAnchor().constraintEqualToConstant(16),
        count->topAnchor().constraintEqualTo(limit->topAnchor()),
        count->leadingAnchor().constraintEqualTo(area->centerXAnchor()),
        area->trailingAnchor().constraintEqualTo(count->trailingAnchor(), 20),
        count->heightAnchor().constraintEqualToConstant(16),
        area->bottomAnchor().constraintEqualTo(count->bottomAnchor()),
    });
    setView(root);
    // The text view and labels are held weakly by the screen, so they live through the view tree
    // set just above.
    textView = input;
    textLimitLabel = limit;
    countLabel = count;
    viewBottomSpaceConstraint = bottom;
}

void KOZWriteReviewTextViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    const bool isReview = type == WriteViewControllerType::review;
    updateNavigation(std::optional<std::string>(isReview ? "상품평과 팁" : "비밀 메시지"));
    updateNavigationBar(std::string(Constants::StringValue::cancel), nullptr, std::string("저장"));
    if (auto limit = textLimitLabel.lock()) limit->setHidden(!isReview);
    auto input = textView.lock();
    if (!input) return;
    input->setDelegate(std::static_pointer_cast<KOZWriteReviewTextViewController>(sharedController()));
    input->textColor = UIColor::lightGray();
    // Content that is set but empty still counts as content: the editor opens blank with dark text
    // and a count of 0, without the placeholder.
    if (content) {
        input->setText(*content);
        isPlaceHolder_ = false;
        input->textColor = ColorName::gray800.color();
        if (auto count = countLabel.lock()) count->setText(counterText(*content));
    } else {
        showPlaceholder();
    }
    // The editing area ends 20 points above the keyboard as it shows and 20
    // above the screen's edge as it hides.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillHideNotification},
        KOZKeyboardFollower::constant(view(), viewBottomSpaceConstraint, kEditorKeyboardGap));
    // As on the phone, a text area not yet on screen cannot take the
    // keyboard: the editor opens showing its placeholder, and editing (which
    // clears it) begins with the traveller's first touch.
    if (input->window()) input->becomeFirstResponder();
}

void KOZWriteReviewTextViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto stack = navigationController()) ext::makeOpaque(*stack->navigationBar());
}

// The colour decides, not `isPlaceHolder_`, which the begin and end editing calls leave as it was.
// Real text must therefore never be light grey.
bool KOZWriteReviewTextViewController::isPlaceholderShown() const {
    auto input = textView.lock();
    return input && input->textColor == UIColor::lightGray();
}

void KOZWriteReviewTextViewController::showPlaceholder() {
    isPlaceHolder_ = true;
    auto input = textView.lock();
    if (!input) return;
    input->setText(std::string(type.placeholder()));
    input->textColor = UIColor::lightGray();
    input->setSelectedRange(NSRange{0, 0});
}

void KOZWriteReviewTextViewController::textViewDidBeginEditing(UITextView& changed) {
    if (!isPlaceholderShown()) return;
    changed.setText(std::string());
    changed.textColor = ColorName::gray800.color();
}

bool KOZWriteReviewTextViewController::shouldChangeTextIn(UITextView& changed, NSRange range,
                                                          const std::string& replacement) {
    const auto length = changed.lengthAfterReplacing(range, replacement);
    // A range outside the text changes nothing.
    if (!length) return false;
    // Returning false keeps the text view from applying the edit itself. Deleting the only
    // character of "a" leaves length 0, so the placeholder goes in and the edit is refused, as it
    // would otherwise cut into the placeholder.
    if (*length == 0) {
        showPlaceholder();
        return false;
    }
    // Typing over the placeholder clears it first, and returning true then lets the text view
    // insert only what was typed.
    if (isPlaceholderShown() && !replacement.empty()) {
        changed.setText(std::string());
        changed.textColor = ColorName::gray800.color();
    }
    isPlaceHolder_ = false;
    return true;
}

void KOZWriteReviewTextViewController::textViewDidChange(UITextView& changed) {
    if (auto count = countLabel.lock()) count->setText(counterText(changed.characterCount()));
}

void KOZWriteReviewTextViewController::textViewDidEndEditing(UITextView& changed) {
    // A placeholder still showing counts as text, so this acts only on an editor left blank.
    if (changed.hasText()) return;
    changed.setText(std::string(type.placeholder()));
    changed.textColor = UIColor::lightGray();
}

void KOZWriteReviewTextViewController::rightButtonAction() {
    // Ending editing puts the placeholder back into a blank editor, so the text is read only
    // afterwards and the colour check turns the hint into an empty string.
    if (auto root = view()) root->endEditing(true);
    // Taken now: the editor may be gone by the time the dismissal ends.
    auto input = textView.lock();
    const std::string finished = input && !isPlaceholderShown() ? input->text() : std::string();
    const WriteViewControllerType kind = type;
    // The closure keeps copies and a weak listener, so it does not need the editor; a listener
    // that is gone is skipped.
    std::weak_ptr<KOZWriteReviewTextViewControllerDelegate> listener = delegate;
    dismiss(true, [listener, finished, kind] {
        if (auto target = listener.lock()) target->didFinishInput(finished, kind);
    });
}
