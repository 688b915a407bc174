#pragma once

#include <functional>
#include <utility>
#include <vector>

// What a controller gets with a size change, or asks of a presentation or
// dismissal in flight (UIViewController::transitionCoordinator): blocks to
// run alongside the change and after it. There is no animation here, so the
// block alongside runs at once, inside the call. A size change's completion
// runs at once too; a presentation's or dismissal's waits until the move has
// landed or been rolled back, and then runs on a later main-queue turn, in
// the order they were given.
class UIViewControllerTransitionCoordinator {
public:
    UIViewControllerTransitionCoordinator() = default;
    // A coordinator of a move in flight, whose completions wait for end().
    static UIViewControllerTransitionCoordinator inFlight() {
        UIViewControllerTransitionCoordinator coordinator;
        coordinator.waiting_ = true;
        return coordinator;
    }

    bool animate(const std::function<void()>& alongside, const std::function<void()>& completion = nullptr) {
        if (alongside) alongside();
        if (!completion) return true;
        if (waiting_)
            completions_.push_back(completion);
        else
            completion();
        return true;
    }

    // The move has ended: the completions given so far, taken for the
    // caller to run; any given later run at once.
    std::vector<std::function<void()>> end() {
        waiting_ = false;
        return std::exchange(completions_, {});
    }

private:
    bool waiting_ = false;
    std::vector<std::function<void()>> completions_;
};
