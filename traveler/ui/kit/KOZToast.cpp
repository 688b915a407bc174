#include "traveler/ui/kit/KOZToast.h"

#include "traveler/ui/kit/ToastView.h"

#include <algorithm>
#include <utility>

namespace {

constexpr CGFloat kToastGap = 30;

CGFloat automaticBottomOffset() {
    const auto& height = KOZToast::keyboardHeight();
    const auto keyboard = height ? height() : std::nullopt;
    if (!keyboard) return kToastGap + 3;
    return kToastGap + std::max<CGFloat>(0, *keyboard);
}

// The offset has to be on the appearance before the base class makes the
// view; a helper run in the base initialiser's argument list does that.
std::optional<std::string> prepare(std::optional<std::string> text, CGFloat bottomOffsetPortrait, bool debug) {
    ToastView::appearance().bottomOffsetPortrait =
        bottomOffsetPortrait != -1 ? bottomOffsetPortrait : automaticBottomOffset();
    if (debug && text) return KOZToast::debugMarker + *text;
    return text;
}

}  // namespace

KOZToast::KOZToast(std::optional<std::string> text, double delay, CGFloat bottomOffsetPortrait, double duration,
                   bool debug, std::function<void()> completionHandler)
    : Toast(prepare(std::move(text), bottomOffsetPortrait, debug), delay, duration),
      completionHandler_(std::move(completionHandler)),
      isDebug_(debug) {}

std::function<std::optional<CGFloat>()>& KOZToast::keyboardHeight() {
    static std::function<std::optional<CGFloat>()> height;
    return height;
}

void KOZToast::finish() {
    Toast::finish();
    // Taken out before the call: the handler runs once even if finish() is
    // reached again, and may safely drop the last reference to this toast.
    if (auto handler = std::exchange(completionHandler_, nullptr)) handler();
}
