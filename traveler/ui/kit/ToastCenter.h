#pragma once

#include "platform/foundation/NotificationCenter.h"

#include <memory>

class OperationQueue;
class Toast;

// The one process-wide queue of toasts: serial, so one toast runs at a time
// in the order shown. Made on first use (the first show() or currentToast()
// read) and kept for the life of the process; from then on a turn of the
// device asks the first queued toast's bubble to lay itself out again.
// Main thread only.
class ToastCenter {
public:
    // `default` is a C++ keyword, hence the trailing underscore.
    static ToastCenter& default_();

    // The first queued toast that is neither cancelled nor finished; a toast
    // fading out is already finished and is not current.
    std::shared_ptr<Toast> currentToast() const;
    void add(const std::shared_ptr<Toast>& toast);
    // Cancels every queued toast: a showing one leaves the screen at once,
    // waiting ones never show.
    void cancelAll();

    OperationQueue& queue() { return *queue_; }

    ToastCenter();
    ~ToastCenter();
    ToastCenter(const ToastCenter&) = delete;
    ToastCenter& operator=(const ToastCenter&) = delete;

    void deviceOrientationDidChange();

private:
    std::unique_ptr<OperationQueue> queue_;
    NotificationToken orientationToken_;
};
