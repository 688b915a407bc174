#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KeyboardNotification.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace {

constexpr CGFloat kEditorKeyboardGap = 20;

}  // namespace

KOZWriteReviewTextViewController::KOZWriteReviewTextViewController() = default;

KOZWriteReviewTextViewController::~KOZWriteReviewTextViewController() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

std::string KOZWriteReviewTextViewController::counterText(const std::string& text) {
    return counterText(text::graphemeCount(text));
}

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
    // What the interface file held: the text area over the two labels, its
    // bottom 20 points above the screen's (or the keyboard's) edge.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    root->setBackgroundColor(ColorName::white.color());
    const CGFloat width = root->bounds().size.width;
    const CGFloat height = root->bounds().size.height;
    auto input = std::make_shared<UITextView>(CGRect{20, 20, width - 40, height - 84});
    input->font = ext::font::regular(15);
    input->setAccessibilityIdentifier("reviewEditor.text");
    root->addSubview(input);
    auto limit = std::make_shared<UILabel>(CGRect{20, height - 56, width / 2 - 20, 16});
    limit->setFont(ext::font::regular(12));
    limit->setTextColor(ColorName::gray500.color());
    limit->setText(std::string("최소 50자 이상 작성해주세요."));
    root->addSubview(limit);
    auto count = std::make_shared<UILabel>(CGRect{width / 2, height - 56, width / 2 - 20, 16});
    count->setFont(ext::font::regular(12));
    count->setTextColor(ColorName::gray500.color());
    count->setTextAlignment(NSTextAlignment::right);
    count->setText(counterText(""));
    root->addSubview(count);
    auto bottom = std::make_shared<NSLayoutConstraint>(root, NSLayoutAttribute::bottom, NSLayoutRelation::equal, count,
                                                       NSLayoutAttribute::bottom, 1, kEditorKeyboardGap);
    NSLayoutConstraint::activate({bottom});
    setView(root);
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
    if (content) {
        input->setText(*content);
        isPlaceHolder_ = false;
        input->textColor = ColorName::gray800.color();
        if (auto count = countLabel.lock()) count->setText(counterText(*content));
    } else {
        showPlaceholder();
    }
    registNotification();
    // As on the phone, a text area not yet on screen cannot take the
    // keyboard: the editor opens showing its placeholder, and editing (which
    // clears it) begins with the traveller's first touch.
    if (input->window()) input->becomeFirstResponder();
}

void KOZWriteReviewTextViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto stack = navigationController()) ext::makeOpaque(*stack->navigationBar());
}

void KOZWriteReviewTextViewController::registNotification() {
    std::weak_ptr<KOZWriteReviewTextViewController> weak =
        std::static_pointer_cast<KOZWriteReviewTextViewController>(sharedController());
    auto& center = NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(UIKeyboardWillShowNotification, [weak](const Notification& notification) {
        if (auto self = weak.lock()) self->keyboardWillShow(notification);
    }));
    observers_.push_back(center.addObserver(UIKeyboardWillHideNotification, [weak](const Notification& notification) {
        if (auto self = weak.lock()) self->keyboardWillHide(notification);
    }));
}

void KOZWriteReviewTextViewController::keyboardWillShow(const Notification& notification) {
    moveEditingArea(notification, true);
}

void KOZWriteReviewTextViewController::keyboardWillHide(const Notification& notification) {
    moveEditingArea(notification, false);
}

void KOZWriteReviewTextViewController::moveEditingArea(const Notification& notification, bool keyboardShows) {
    const auto duration = ext::keyboardAnimationDuration(notification);
    if (!duration) return;
    CGFloat spacing = kEditorKeyboardGap;
    if (keyboardShows) {
        const auto end = ext::keyboardEndFrame(notification);
        if (!end) return;
        spacing += end->size.height;
    }
    std::weak_ptr<NSLayoutConstraint> bottom = viewBottomSpaceConstraint;
    std::weak_ptr<UIView> root = view();
    UIView::animate(*duration, [bottom, root, spacing] {
        if (auto constraint = bottom.lock()) constraint->setConstant(spacing);
        if (auto shown = root.lock()) shown->layoutIfNeeded();
    });
}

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
    if (*length == 0) {
        showPlaceholder();
        return false;
    }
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
    if (changed.hasText()) return;
    changed.setText(std::string(type.placeholder()));
    changed.textColor = UIColor::lightGray();
}

void KOZWriteReviewTextViewController::rightButtonAction() {
    if (auto root = view()) root->endEditing(true);
    // Taken now: the editor may be gone by the time the dismissal ends.
    auto input = textView.lock();
    const std::string finished = input && !isPlaceholderShown() ? input->text() : std::string();
    const WriteViewControllerType kind = type;
    std::weak_ptr<KOZWriteReviewTextViewControllerDelegate> listener = delegate;
    dismiss(true, [listener, finished, kind] {
        if (auto target = listener.lock()) target->didFinishInput(finished, kind);
    });
}
