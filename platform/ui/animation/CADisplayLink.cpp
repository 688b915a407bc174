#include "platform/ui/animation/CADisplayLink.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CAAnimation.h"

#include <utility>

namespace {
int runningDisplayLinks = 0;
}

CADisplayLink::CADisplayLink(Action action) : action_(std::move(action)) {}

CADisplayLink::~CADisplayLink() {
    if (timer_) timer_->invalidate();
    if (counted_) --runningDisplayLinks;
}

int CADisplayLink::runningCount() { return runningDisplayLinks; }

void CADisplayLink::setPaused(bool paused) {
    paused_ = paused;
    updateRunning();
}

void CADisplayLink::updateRunning() {
    const bool running = timer_ && action_ && !paused_;
    if (running != counted_) runningDisplayLinks += running ? 1 : -1;
    counted_ = running;
}

double CADisplayLink::duration() const {
    return 1.0 / (preferredFramesPerSecond > 0 ? preferredFramesPerSecond : 60);
}

void CADisplayLink::add(RunLoop& runLoop, std::string_view mode) {
    if (!action_) return;
    if (!timer_) {
        std::weak_ptr<CADisplayLink> weak = std::static_pointer_cast<CADisplayLink>(shared_from_this());
        timer_ = std::make_shared<Timer>(duration(), true, [weak](Timer& timer) {
            if (auto link = weak.lock()) {
                link->frame();
            } else {
                timer.invalidate();
            }
        });
    }
    runLoop.add(timer_, mode);
    updateRunning();
}

void CADisplayLink::invalidate() {
    action_ = nullptr;
    if (auto timer = std::exchange(timer_, nullptr)) timer->invalidate();
    updateRunning();
}

void CADisplayLink::frame() {
    if (paused_ || !action_) return;
    timestamp_ = CACurrentMediaTime();
    ++frames_;
    // A copy, so an action that invalidates the link still finishes.
    auto action = action_;
    action(*this);
}
