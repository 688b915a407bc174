#pragma once

#include <string_view>

namespace lintra {

// Stops the program with `message` on standard error. Only for misuse of the
// kit by the programmer (a view added straight onto a bar, a second bar
// attached to a pager): nothing a server answer or the user can reach ends
// here. Tests check these stops as death tests.
[[noreturn]] void programmingError(std::string_view message);

}  // namespace lintra
