#pragma once

#include <functional>
#include <memory>

class UINavigationController;
class UIViewController;

namespace ext {

// Pushes `viewController` and runs `completion` (if any) once the push is
// over: an animated push hands it to the transition, which runs it on the
// main queue when it ends; otherwise it runs before this returns. A push
// the controller ignores (nothing given, or a screen already in a stack)
// has no transition, so the completion runs at once rather than never.
// Main thread only.
void pushViewController(UINavigationController& navigationController,
                        const std::shared_ptr<UIViewController>& viewController, bool animated,
                        std::function<void()> completion);

}  // namespace ext
