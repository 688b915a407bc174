/*
 * Prints the message to standard error, flushes it and aborts, so nothing after a call ever runs.
 */
#include "traveler/ui/paging_menu/PagingProgrammingError.h"

#include <cstdio>
#include <cstdlib>

namespace paging_menu {

void programmingError(std::string_view message) {
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace paging_menu
