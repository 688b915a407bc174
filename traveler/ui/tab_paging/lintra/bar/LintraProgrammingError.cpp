/*
 * Prints the message by its explicit length, since a string_view need not end in a null, then
 * aborts.
 */
#include "traveler/ui/tab_paging/lintra/bar/LintraProgrammingError.h"

#include <cstdio>
#include <cstdlib>

namespace lintra {

void programmingError(std::string_view message) {
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace lintra
