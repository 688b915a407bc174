#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/kit/Toast.h"

#include <functional>
#include <optional>
#include <string>

// The application's bottom toast: a Toast that keeps itself above the
// keyboard, can carry a debug marker, and reports when it is done.
//
// Creating one sets the portrait bottom offset of every toast view shown
// from then on (ToastView::appearance()): the given offset, or when it is -1
// 30 points above the keyboard height `keyboardHeight()` gives (30 with no
// keyboard, 33 while the slot is empty or gives none). The
// last toast created, or the last keyboard change, decides.
//
// The completion handler runs exactly once, on the main thread: when the
// toast's hold time ends (just before it fades out), or when the toast is
// cancelled, whichever comes first.
//
// Make one with std::make_shared<KOZToast>("text")->show(); the queue holds
// it until it is done. The plain Toast makers are not offered here.
class KOZToast : public Toast {
public:
    explicit KOZToast(std::optional<std::string> text, double delay = 0, CGFloat bottomOffsetPortrait = -1,
                      double duration = Delay::short_, bool debug = false,
                      std::function<void()> completionHandler = nullptr);

    // The height of the keyboard on screen as the application's delegate
    // keeps it, or none when no delegate keeps one. The application fills
    // it at start (the delegate sits above every UI kit); empty, toasts sit
    // 33 points up. Main thread only.
    static std::function<std::optional<CGFloat>()>& keyboardHeight();

    // The marker a debug toast's text starts with.
    static constexpr const char* debugMarker = "[DEBUG MESSAGE] ";

    const std::function<void()>& completionHandler() const { return completionHandler_; }
    void setCompletionHandler(std::function<void()> handler) { completionHandler_ = std::move(handler); }
    bool isDebug() const { return isDebug_; }

    void finish() override;

    template <class... A>
    static void makeText(A&&...) = delete;

private:
    std::function<void()> completionHandler_;
    bool isDebug_ = false;
};
