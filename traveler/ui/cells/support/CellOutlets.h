#pragma once

#include <memory>
#include <string_view>

namespace koz_cells {

// A cell built without one of the views its interface connects is a
// programming error, not bad data: it writes "Fatal error: <cell>.<outlet>
// is not connected" to standard error and stops the process.
[[noreturn]] void missingOutlet(std::string_view cell, std::string_view outlet);

// The connected view of a required outlet; stops the process when missing.
template <class View>
std::shared_ptr<View> outlet(const std::weak_ptr<View>& connection, std::string_view cell, std::string_view name) {
    auto view = connection.lock();
    if (!view) missingOutlet(cell, name);
    return view;
}

}  // namespace koz_cells
