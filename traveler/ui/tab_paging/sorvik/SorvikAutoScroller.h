#pragma once

#include <memory>
#include <optional>

class SorvikAutoScroller;
class Timer;

// Performs the scroll an automatic firing asks for (the page container).
class SorvikAutoScrollerHandler {
public:
    virtual ~SorvikAutoScrollerHandler() = default;
    virtual void autoScrollerDidRequestAutoScroll(SorvikAutoScroller& autoScroller, bool animated) = 0;
};

// Follows each automatic scroll: announced at a firing, finished when the
// container reports the end of a programmatic scroll.
class SorvikAutoScrollerDelegate {
public:
    virtual ~SorvikAutoScrollerDelegate() = default;
    virtual void autoScrollerWillBeginScroll(SorvikAutoScroller& autoScroller) = 0;
    virtual void autoScrollerDidFinishScroll(SorvikAutoScroller& autoScroller) = 0;
};

// Advances a page container to its next page at a fixed interval while
// enabled. It owns only the timing and the on/off state; its handler scrolls.
//
// States: off (new; disable), on (enable, or restart after a cancel: a
// repeating timer in the run loop's default mode, so it never fires while a
// finger tracks a scroll view), cancelled (a user drag while on: off, but
// remembered, so restart turns it back on). Calls that do not fit the state
// do nothing. The first firing comes one full interval after enabling.
//
// A firing marks a scroll as pending, tells the delegate, then asks the
// handler; the container reports the end of every programmatic scroll with
// didFinishScrollIfEnabled, which tells the delegate only while a firing is
// pending. A refused request leaves it pending. The handler is weak; the
// delegate is held, since a small value object may serve as one. The timer
// holds the scroller weakly, so a scroller let go stops. Made with
// std::make_shared. Main thread only.
class SorvikAutoScroller : public std::enable_shared_from_this<SorvikAutoScroller> {
public:
    // Seconds between firings.
    struct IntermissionDuration {
        double seconds = 5.0;
        static IntermissionDuration shortDuration() { return {5.0}; }
        static IntermissionDuration longDuration() { return {10.0}; }
        static IntermissionDuration custom(double duration) { return {duration}; }
        double rawValue() const { return seconds; }
        friend bool operator==(const IntermissionDuration&, const IntermissionDuration&) = default;
    };

    SorvikAutoScroller() = default;
    virtual ~SorvikAutoScroller();

    bool isEnabled() const { return isEnabled_; }
    const std::optional<bool>& wasEnabled() const { return wasEnabled_; }
    const std::optional<bool>& isScrolling() const { return isScrolling_; }
    // Whether a timer is scheduled; for tests.
    bool hasTimer() const { return timer_ != nullptr; }

    std::weak_ptr<SorvikAutoScrollerHandler> handler;
    // Takes effect when the timer is next made.
    IntermissionDuration intermissionDuration = IntermissionDuration::shortDuration();
    bool cancelsOnScroll = true;
    bool restartsOnScrollEnd = false;
    bool animateScroll = true;
    std::shared_ptr<SorvikAutoScrollerDelegate> delegate;

    // Turns it on, with a new interval when one is given; nothing when on.
    virtual void enable(std::optional<IntermissionDuration> withIntermissionDuration = std::nullopt);
    virtual void disable();
    // A user drag: turns an enabled scroller off and remembers it was on.
    virtual void cancel();
    // A scroll ended: turns a cancelled scroller back on.
    virtual void restart();

    // The container's report that a programmatic scroll ended.
    void didFinishScrollIfEnabled();

private:
    void createTimer(double duration);
    void destroyTimer();
    void timerDidElapse();

    std::shared_ptr<Timer> timer_;
    bool isEnabled_ = false;
    std::optional<bool> wasEnabled_;
    std::optional<bool> isScrolling_;
};
