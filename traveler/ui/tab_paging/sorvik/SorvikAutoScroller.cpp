/*
 * Drives a repeating timer and turns each firing into a delegate announcement and a scroll
 * request. Enabling and disabling create and destroy the timer together with the on flag; cancel
 * and restart go through them and add a memory of having been on. A firing stays pending until an
 * end of scrolling is reported.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikAutoScroller.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <utility>

SorvikAutoScroller::~SorvikAutoScroller() { destroyTimer(); }

void SorvikAutoScroller::enable(std::optional<IntermissionDuration> withIntermissionDuration) {
    if (isEnabled_) return;
    if (withIntermissionDuration) intermissionDuration = *withIntermissionDuration;
    isEnabled_ = true;
    createTimer(intermissionDuration.rawValue());
}

void SorvikAutoScroller::disable() {
    if (!isEnabled_) return;
    destroyTimer();
    isEnabled_ = false;
}

void SorvikAutoScroller::cancel() {
    if (!isEnabled_) return;
    wasEnabled_ = true;
    disable();
}

void SorvikAutoScroller::restart() {
    if (wasEnabled_ != true || isEnabled_) return;
    wasEnabled_.reset();
    enable();
}

void SorvikAutoScroller::didFinishScrollIfEnabled() {
    if (isScrolling_ != true) return;
    // Cleared before the call, so a second report made from within the delegate is ignored.
    isScrolling_.reset();
    if (auto follower = delegate) follower->autoScrollerDidFinishScroll(*this);
}

void SorvikAutoScroller::createTimer(double duration) {
    if (timer_) return;
    std::weak_ptr<SorvikAutoScroller> weak = weak_from_this();
    timer_ = Timer::scheduledTimer(duration, true, [weak](Timer& timer) {
        if (auto scroller = weak.lock()) {
            scroller->timerDidElapse();
        } else {
            timer.invalidate();
        }
    });
}

void SorvikAutoScroller::destroyTimer() {
    if (auto timer = std::exchange(timer_, nullptr)) timer->invalidate();
}

void SorvikAutoScroller::timerDidElapse() {
    // Marked before anyone is told: a handler already on the wanted page can report the end inside
    // its own call, and that report must find the firing pending.
    isScrolling_ = true;
    if (auto follower = delegate) follower->autoScrollerWillBeginScroll(*this);
    if (auto performer = handler.lock()) performer->autoScrollerDidRequestAutoScroll(*this, animateScroll);
}
