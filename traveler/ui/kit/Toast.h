#pragma once

#include "platform/foundation/runtime/Operation.h"

#include <memory>
#include <optional>
#include <string>

class ToastView;

// The two standard display times, in seconds. (`short` and `long` are C++
// keywords, hence the trailing underscore.)
struct Delay {
    static constexpr double short_ = 2.0;
    static constexpr double long_ = 3.5;
};

// One toast message, run as an operation of ToastCenter's serial queue so
// that toasts show one at a time in the order they were shown.
//
// Life, from show(): queued; started by the queue (executing); its view is
// added to ToastWindow::shared() at alpha 0 and fades in over 0.5 s after
// `delay` seconds; stays for `duration` seconds; then finish() is called
// (the queue may start the next toast, whose fade-in overlaps this one's
// fade-out); fades out over 0.5 s and leaves the window. All steps run on the
// main run loop against the injectable clock: with the defaults a toast is on
// screen 3 s.
//
// cancel() takes the toast from any state to finished at once: finish() runs
// (unless the toast had already finished) and the view leaves the window
// without fading; the remaining animation steps then do nothing, so finish()
// is never called twice. A toast cancelled while queued never shows.
//
// The queue holds the toast until it finishes and the animation steps hold
// it until the last has run; the toast owns its view. Main thread only.
class Toast : public Operation {
public:
    explicit Toast(std::optional<std::string> text, double delay = 0, double duration = Delay::short_);
    ~Toast() override;

    static std::shared_ptr<Toast> makeText(std::string text);
    static std::shared_ptr<Toast> makeText(std::string text, double duration);
    static std::shared_ptr<Toast> makeText(std::optional<std::string> text, double delay, double duration);

    // The text lives in the view's label.
    std::optional<std::string> text() const;
    void setText(std::optional<std::string> text);
    double delay() const { return delay_; }
    void setDelay(double delay) { delay_ = delay; }
    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }
    const std::shared_ptr<ToastView>& view() const { return view_; }
    void setView(std::shared_ptr<ToastView> view);

    bool isExecuting() const override { return executing_; }
    bool isFinished() const override { return finished_; }

    // Hands the toast to ToastCenter::default_() and returns at once.
    void show();
    void start() override;
    void main() override;
    void cancel() override;
    // Not executing, then finished. Subclasses extend it; both the end of
    // the hold time and cancel() reach the override.
    virtual void finish();

protected:
    void setExecuting(bool executing);
    void setFinished(bool finished);

private:
    void present();
    void holdThenFinish();

    double delay_;
    double duration_;
    bool executing_ = false;
    bool finished_ = false;
    std::shared_ptr<ToastView> view_;
};
