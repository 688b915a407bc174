#pragma once

#include "platform/foundation/values/Object.h"

#include <functional>
#include <memory>
#include <string_view>

class RunLoop;
class Timer;

// A frame clock: once added to a run loop in a mode it calls its action at
// every display frame (60 a second on the injectable clock, or
// preferredFramesPerSecond when set before adding) while the loop runs in
// that mode and the link is not paused. The run loop holds the link's timer,
// not the link: the owner keeps the link, and a link released without
// invalidate() simply stops. The action is kept until invalidate(), so one
// that must not keep its owner alive captures a weak reference. Made with
// std::make_shared. Main thread only.
class CADisplayLink : public Object {
public:
    using Action = std::function<void(CADisplayLink&)>;

    explicit CADisplayLink(Action action);
    ~CADisplayLink() override;

    // Adds the link in one more mode; a link ticks at most once a frame.
    void add(RunLoop& runLoop, std::string_view mode);
    // Stops the link for good and drops its action.
    void invalidate();
    bool isValid() const { return action_ != nullptr; }

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    int preferredFramesPerSecond = 0;
    // Media time of the last frame delivered, and the time between frames.
    double timestamp() const { return timestamp_; }
    double duration() const;
    // Frames delivered so far; for tests.
    int frameCount() const { return frames_; }
    // Links added to a run loop, valid and not paused: something on screen
    // is still moving frame by frame (what a driver waits out before it
    // reads the screen).
    static int runningCount();

private:
    void frame();
    void updateRunning();

    Action action_;
    bool paused_ = false;
    double timestamp_ = 0;
    int frames_ = 0;
    std::shared_ptr<Timer> timer_;
    bool counted_ = false;
};
