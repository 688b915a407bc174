/*
 * Prints both names by explicit length, as a string_view need not end in a null, then aborts.
 */
#include "traveler/ui/cells/support/RequiredOutlet.h"

#include <cstdio>
#include <cstdlib>

void missingOutlet(std::string_view cell, std::string_view outlet) {
    std::fprintf(stderr, "Fatal error: %.*s has no outlet %.*s\n", static_cast<int>(cell.size()), cell.data(),
                 static_cast<int>(outlet.size()), outlet.data());
    std::fflush(stderr);
    std::abort();
}
