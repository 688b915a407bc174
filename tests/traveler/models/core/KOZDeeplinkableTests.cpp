/*
 * Checks that links matching no route do nothing, through the free functions and through the
 * navigator, and that navigator() hands out one shared instance.
 */
#include "traveler/models/core/KOZDeeplinkable.h"

#include "traveler/navigator/Navigator.h"

#include <gtest/gtest.h>

namespace {

using Link = KOZDeeplinkText;

TEST(KOZDeeplinkable, LinksMatchingNoRouteShowNothing) {
    const std::string links[] = {"", "koz://nowhere", "not a link"};
    for (const auto& text : links) {
        Link link(text);
        open(link);
        push(link);
        present(link);
        // Opening reports a flag, while push and present report null when nothing was shown.
        EXPECT_FALSE(navigator().open(link)) << text;
        EXPECT_EQ(navigator().push(link), nullptr) << text;
        EXPECT_EQ(navigator().present(link), nullptr) << text;
    }
}

TEST(KOZDeeplinkable, NavigatorIsOneInstance) { EXPECT_EQ(&navigator(), &navigator()); }

}  // namespace
