#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "platform/foundation/values/NSRange.h"

#include "traveler/auth/KOZWriteSettlement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class KOZErrorData;
class NSLayoutConstraint;
class UITextView;
class UIView;
class UIViewController;
struct Notification;

namespace cancel_flow {

// The cancel screens' notice: no title, one "확인" that only closes it, over
// the top-most screen.
void showNotice(const std::string& message);

// A cancellation that failed: the request layer's alert where it gives one,
// else "서버요청에 실패하였습니다.", so a failure never passes unnoticed.
void reportFailure(const KOZErrorData& error);

// A reason's text view that holds its placeholder as its own text in
// `placeholderColor`, and typed text in `typedColor`.
struct ReasonPlaceholder {
    std::string_view text;
    UIColor placeholderColor;
    UIColor typedColor;

    void show(UITextView& view) const;
    // The answer to an edit about to happen: an edit that would leave the
    // text empty brings the placeholder back (caret at its start) and is
    // refused; else a shown placeholder gives way to what is typed. Sets
    // `isPlaceHolder` accordingly.
    bool shouldChange(UITextView& view, NSRange range, const std::string& replacement, bool& isPlaceHolder) const;
};

// A cancellation whose answer was lost: the outbox asks it again by itself
// and settles it. Once settled, `screen` (held weakly) hears the outcome if
// it is still in a window: done runs `done` on it, as the direct answer
// would; a refusal shows the server's words, anything else the failure, and
// the user is told by it (KOZWriteSettlement::markTold). A screen gone by
// then leaves the telling to the application. `ended` runs at every
// settling, shown or not, so the screen stops waiting.
void awaitCancellation(const KOZErrorData& unconfirmed, const std::shared_ptr<UIViewController>& screen,
                       std::function<void(UIViewController&)> done, std::function<void()> ended);

// A form's cancellation whose answer was lost: said as the failure it is for
// now, then awaited as above, `awaiting` (a member of `form`) true until it
// settles; `done` runs on the form as the direct answer would.
void awaitLostCancellation(const KOZErrorData& unconfirmed, const std::shared_ptr<UIViewController>& form,
                           bool& awaiting, std::function<void(UIViewController&)> done);

// Whether a write of that reservation is in the outbox, not settled yet: a
// form opened meanwhile sends no other.
bool isReservationWritePending(std::int64_t reservationID);

// Whether `screen`'s view is in a window with nothing of its own over it but
// an alert: what it says is seen.
bool isShown(UIViewController& screen);

// "적용" (the right bar button) answers taps only while nothing is under way.
void setApplyEnabled(UIViewController& screen, bool enabled);

// The text shown when the server did not confirm the cancellation.
inline constexpr const char* kFailureText = "서버요청에 실패하였습니다.";

}  // namespace cancel_flow
