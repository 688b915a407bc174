#pragma once

#include <string_view>

namespace paging_menu {

// Stops the program with `message` on standard error. Only for misuse by the
// programmer (a call that needs a collaborator that was never given, an
// abstract member a subclass forgot to override): nothing that server data
// or the user can reach ends here.
[[noreturn]] void programmingError(std::string_view message);

}  // namespace paging_menu
