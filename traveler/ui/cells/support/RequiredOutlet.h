#pragma once

#include <memory>
#include <string_view>

// Stops the process, naming the cell class and the outlet on standard
// error. A cell whose interface file lacks an outlet its code relies on is
// a programming error, never something data can cause: it must not reach a
// user as a row that silently shows nothing.
[[noreturn]] void missingOutlet(std::string_view cell, std::string_view outlet);

// The view behind a required weak outlet; stops the process when the
// interface file never connected it (or its view is gone).
template <class T>
std::shared_ptr<T> requiredOutlet(const std::weak_ptr<T>& outlet, std::string_view cell, std::string_view name) {
    auto view = outlet.lock();
    if (!view) missingOutlet(cell, name);
    return view;
}
