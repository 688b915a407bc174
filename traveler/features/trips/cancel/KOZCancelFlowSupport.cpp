/*
 * Shared steps of the cancel screens: telling of a failure, waiting for a cancellation whose
 * answer was lost, and swapping a reason's placeholder with typed text. A lost answer is first
 * reported as a failure, then handed to KOZWriteTeller with callbacks that finish the flow or end
 * the wait.
 */
#include "traveler/features/trips/cancel/KOZCancelFlowSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

namespace cancel_flow {

void showNotice(const std::string& message) {
    showAlert(std::nullopt, message,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_)});
}

// The notice appears only if no alert was shown and the error is not a common one, so one failure
// is not told twice.
void reportFailure(const KOZErrorData& error) {
    const bool told = KOZNetManager::showErrorAlertIfNeeded(&error);
    // The request layer already told the traveller of a common failure.
    if (!told && !error.isCommon) showNotice(kFailureText);
}

bool isReservationWritePending(std::int64_t reservationID) {
    // Reservation 42 is looked up as "reservation:42"; the key must match the one its write was
    // queued under.
    return !KOZOutbox::shared().pending("reservation:" + std::to_string(reservationID)).empty();
}

bool isShown(UIViewController& screen) { return KOZWriteTeller::isShown(screen); }

void awaitCancellation(const KOZErrorData& unconfirmed, const std::shared_ptr<UIViewController>& screen,
                       std::function<void(UIViewController&)> done, std::function<void()> ended) {
    KOZWriteTeller::Telling telling;
    telling.done = std::move(done);
    telling.say = [](UIViewController&, const std::string& words) { showNotice(words); };
    telling.failed = kFailureText;
    // The wrapper drops the screen argument and lets a caller pass an empty `ended`.
    telling.ended = [ended = std::move(ended)](UIViewController&) {
        if (ended) ended();
    };
    KOZWriteTeller::tell(unconfirmed, screen, std::move(telling));
}

void awaitLostCancellation(const KOZErrorData& unconfirmed, const std::shared_ptr<UIViewController>& form,
                           bool& awaiting, std::function<void(UIViewController&)> done) {
    reportFailure(unconfirmed);
    // Set before the wait begins, so a settling that came at once would still leave it false.
    awaiting = true;
    // `ended` runs only while the form lives, and `awaiting` with it.
    awaitCancellation(unconfirmed, form, std::move(done), [&awaiting] { awaiting = false; });
}

// Changes text and colour only; the caller keeps its own placeholder flag in step.
void ReasonPlaceholder::show(UITextView& view) const {
    view.setText(std::string(text));
    view.textColor = placeholderColor;
}

bool ReasonPlaceholder::shouldChange(UITextView& view, NSRange range, const std::string& replacement,
                                     bool& isPlaceHolder) const {
    // No resulting length means the edit is refused with nothing changed. Deleting the single
    // letter of "a" gives 0, which brings the placeholder back.
    const auto length = view.lengthAfterReplacing(range, replacement);
    if (!length) return false;
    if (*length == 0) {
        isPlaceHolder = true;
        show(view);
        view.setSelectedRange({0, 0});
        // The text has already been replaced here, so letting the edit run would apply its old
        // range to the placeholder.
        return false;
    }
    // The colour alone tells a placeholder from typed text, so the two colours must differ.
    if (view.textColor == placeholderColor && !replacement.empty()) {
        view.setText(std::nullopt);
        view.textColor = typedColor;
    }
    isPlaceHolder = false;
    return true;
}

void setApplyEnabled(UIViewController& screen, bool enabled) {
    auto item = screen.navigationItem()->rightBarButtonItem();
    if (auto button = item ? std::dynamic_pointer_cast<UIControl>(item->customView) : nullptr) button->setEnabled(enabled);
}

}  // namespace cancel_flow
