#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UIViewController;

// Small steps the rewards screens share. Main thread only.
namespace rewards {

// The controller as its own class, shared; null before it is owned.
template <class T>
std::shared_ptr<T> shared(T& screen) {
    return std::dynamic_pointer_cast<T>(screen.sharedController());
}

// Observations a screen owns; all end with it.
class Observers {
public:
    Observers() = default;
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;
    ~Observers();
    void add(std::string_view name, std::function<void(const Notification&)> block);

private:
    std::vector<NotificationToken> tokens_;
};

}  // namespace rewards
