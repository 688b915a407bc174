#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

// Every test program's main: GoogleTest's own, with the tables of cases
// registered once every static of the program has been made, on the pinned
// clock (installPinnedTestClock).
int main(int argc, char** argv) {
    installPinnedTestClock();
    ::testing::InitGoogleTest(&argc, argv);
    case_table::registerTables();
    return RUN_ALL_TESTS();
}
