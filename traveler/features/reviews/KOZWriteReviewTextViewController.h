#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UITextView.h"
#include "traveler/features/reviews/WriteViewControllerType.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UILabel;

// Receives the text an editor finished, with its kind.
class KOZWriteReviewTextViewControllerDelegate {
public:
    virtual ~KOZWriteReviewTextViewControllerDelegate() = default;
    virtual void didFinishInput(const std::string& text, WriteViewControllerType type) = 0;
};

// A full-screen editor for one free text of a review. The opener makes it
// from the "Reservation" storyboard's scene "KOZWriteReviewTextViewController",
// sets `type`, `delegate` and `content` before the view loads, and presents
// it at the root of its own navigation stack.
//
// Without `content` the text view shows the kind's placeholder sentence in
// light grey, the caret before it; the light grey colour is what marks that
// state. Typing replaces the sentence; a change that would empty the text is
// refused and brings the sentence back. The counter reads the number of
// user-perceived characters and " (50 자 이상)" after every accepted change;
// nothing limits the length. "저장" ends editing, dismisses the editor and
// then hands the delegate the text (the empty text while the sentence
// shows, never the sentence itself); "취소" dismisses with nothing handed
// back. The editing area stays 20 points above the keyboard. The delegate
// is weak: it is the form that presented the editor. Main thread only.
class KOZWriteReviewTextViewController : public KOZViewController, public UITextViewDelegate {
public:
    KOZWriteReviewTextViewController();
    ~KOZWriteReviewTextViewController() override;

    std::weak_ptr<UITextView> textView;
    // The editing area's bottom from the screen's: the keyboard's height
    // plus 20 points while it shows, 20 points without it.
    std::weak_ptr<NSLayoutConstraint> viewBottomSpaceConstraint;
    std::weak_ptr<UILabel> countLabel;
    std::weak_ptr<UILabel> textLimitLabel;
    std::weak_ptr<KOZWriteReviewTextViewControllerDelegate> delegate;
    WriteViewControllerType type = WriteViewControllerType::review;
    std::optional<std::string> content;

    bool isPlaceHolder() const { return isPlaceHolder_; }
    // "<characters> (50 자 이상)".
    static std::string counterText(const std::string& text);
    // The same for a count already known: the editor keeps its text's count
    // as it is typed.
    static std::string counterText(std::size_t characters);
    // Registers the editor's scene in the "Reservation" storyboard.
    static void registerStoryboard();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightButtonAction() override;

    void textViewDidBeginEditing(UITextView& textView) override;
    bool shouldChangeTextIn(UITextView& textView, NSRange range, const std::string& replacement) override;
    void textViewDidChange(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;

private:
    bool isPlaceholderShown() const;
    void showPlaceholder();

    bool isPlaceHolder_ = true;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
};
