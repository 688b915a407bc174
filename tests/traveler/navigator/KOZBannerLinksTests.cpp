// Banner links come from answers: only the application's own links and web
// addresses reach the navigator.

#include "traveler/navigator/KOZBannerLinks.h"

#include "tests/support/CaseTable.h"
#include "traveler/navigator/Navigator.h"

#include <gtest/gtest.h>

namespace {

struct BannerLinkCase {
    const char* name;
    const char* link;
    bool opens;
};

class BannerLinks : public CaseTest<BannerLinkCase> {
protected:
    // Runs once for the whole suite, because the routes go into the shared navigator and must not
    // be registered again for each case. The javascript and file patterns get handlers too, so a
    // refusal of those links comes from the banner check and not from a missing route.
    static void SetUpTestSuite() {
        // Patterns no other test uses, so every accepted link has somewhere to go.
        for (const char* pattern : {"koz://bannerlinktest", "http://bannerlinktest.example", "https://bannerlinktest.example",
                                    "javascript://bannerlinktest", "file://bannerlinktest"}) {
            navigator().handle(pattern, [](const URLConvertible&, const URLMatchValues&, const std::any&) {
                ++opened;
                return true;
            });
        }
    }
    // Static, because the handlers outlive the fixture object of a single case.
    static inline int opened = 0;
};

CASE_TEST(BannerLinks, OpenOnlyOwnAndWebAddresses) {
    const auto& c = GetParam();
    EXPECT_EQ(openableBannerLink(c.link).has_value(), c.opens);
    // The counter keeps growing from case to case, so the difference is what counts: 1 run for an
    // accepted link, 0 for a refused one. Without it, a handler that ran behind a false answer
    // would go unnoticed.
    const int before = opened;
    EXPECT_EQ(openBannerLink(c.link), c.opens);
    EXPECT_EQ(opened - before, c.opens ? 1 : 0);
}

INSTANTIATE_CASES(Links, BannerLinks,
                  {BannerLinkCase{"Own", "koz://bannerlinktest", true},
                   BannerLinkCase{"Http", "http://bannerlinktest.example", true},
                   BannerLinkCase{"Https", "https://bannerlinktest.example", true},
                   BannerLinkCase{"Script", "javascript://bannerlinktest", false},
                   BannerLinkCase{"File", "file://bannerlinktest", false},
                   BannerLinkCase{"Empty", "", false},
                   BannerLinkCase{"Relative", "bannerlinktest", false},
                   BannerLinkCase{"Unparsable", "ht tp://bannerlinktest", false}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
