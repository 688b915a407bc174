#include "traveler/ui/cells/support/CellOutlets.h"

#include <cstdio>
#include <cstdlib>

namespace koz_cells {

void missingOutlet(std::string_view cell, std::string_view outlet) {
    std::fprintf(stderr, "Fatal error: %.*s.%.*s is not connected\n", static_cast<int>(cell.size()), cell.data(),
                 static_cast<int>(outlet.size()), outlet.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace koz_cells
