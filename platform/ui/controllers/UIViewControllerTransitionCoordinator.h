#pragma once

#include <functional>

// What a controller gets with a size change: blocks to run alongside the
// change and after it. There is no animation here, so both run at once, in
// that order, inside the call.
class UIViewControllerTransitionCoordinator {
public:
    bool animate(const std::function<void()>& alongside, const std::function<void()>& completion = nullptr) {
        if (alongside) alongside();
        if (completion) completion();
        return true;
    }
};
