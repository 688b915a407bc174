/*
 * Checks that the lookup of a host name ignores letter case but needs the whole name, while
 * conversion from a raw value takes the upper-case spelling that rawValue gives back.
 */
#include "traveler/navigator/Host.h"

#include <gtest/gtest.h>

namespace {

TEST(HostTest, KnowsItsHostsInAnyCase) {
    EXPECT_TRUE(Host::contain("offers"));
    EXPECT_TRUE(Host::contain("Offers"));
    EXPECT_FALSE(Host::contain("offer"));
    EXPECT_FALSE(Host::contain(""));
    EXPECT_EQ(Host::fromRawValue("offers"), std::nullopt);
    EXPECT_EQ(Host::fromRawValue("OFFERS"), Host(Host::Case::offers));
    EXPECT_EQ(Host(Host::Case::externalWeb).rawValue(), "EXTERNALWEB");
    EXPECT_EQ(Host(Host::Case::flights).rawValue(), "FLIGHTS");
}

}  // namespace
