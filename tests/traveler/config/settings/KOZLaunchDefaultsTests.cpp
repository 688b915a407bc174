#include "traveler/config/settings/KOZLaunchDefaults.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/system/UserDefaults.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct DefaultCase {
    const char* key;
    Variant expected;
};

// What a fresh installation holds after its first launch.
const DefaultCase kFreshDefaults[] = {
    {"HaveUnReadMessage", false},
    {"HaveEverBeenWish", false},
    {"ShouldShowToastViewForWishList", true},
    {"ShouldShowToastViewForFilter", true},
    {"ShowedEventAllowMessage", false},
    {"ShowedEventAlert", false},
    {"ShowedTutorial", false},
    {"showedOfferListInstantBookingTutorial", false},
    {"showedAccessPermision", false},
    {"ShowedFirstVerifyPhoneNumber", false},
    {"debugHost", ""},
    {"debugWebHost", ""},
    {"debugFlightHost", ""},
    {"inviteFriendCode", ""},
    {"wishlistOrderType", "cities"},
    {"lastestShownAccommodationTab", ""},
    {"hasLoginRecord", false},
    {"LaunchCount", 0},
};

class LaunchDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
    ScopedTempHome home_;
    const Date launch_{1'552'000'000.0};  // 2019-03-07
};

TEST_F(LaunchDefaultsTest, FreshInstallationGetsEveryDefault) {
    writeKOZLaunchDefaults(launch_);
    for (const auto& c : kFreshDefaults) {
        EXPECT_EQ(UserDefaults::standard().object(c.key), c.expected) << c.key;
    }
    auto closed = UserDefaults::standard().date("lastCloseMainPopupBannerDate");
    ASSERT_TRUE(closed);
    EXPECT_DOUBLE_EQ(launch_.timeIntervalSince(*closed), 14 * 24 * 3600.0);
    // Nothing is written under keys without a launch default.
    EXPECT_FALSE(UserDefaults::standard().hasKey("Token"));
    EXPECT_FALSE(UserDefaults::standard().hasKey("recentlySearches"));
}

TEST_F(LaunchDefaultsTest, StoredValuesAreNeverOverwrittenButWrongTypesAre) {
    auto& store = UserDefaults::standard();
    EXPECT_TRUE(store.set("ShowedTutorial", true));
    EXPECT_TRUE(store.set("wishlistOrderType", "offers"));
    EXPECT_TRUE(store.setInteger("LaunchCount", 7));
    const Date closed(1'500'000'000.0);
    EXPECT_TRUE(store.set("lastCloseMainPopupBannerDate", closed));
    // A value that does not read as the key's type counts as missing.
    EXPECT_TRUE(store.set("debugHost", 12));
    EXPECT_TRUE(store.set("ShouldShowToastViewForFilter", "yes"));

    writeKOZLaunchDefaults(launch_);

    EXPECT_EQ(store.object("ShowedTutorial"), Variant(true));
    EXPECT_EQ(store.object("wishlistOrderType"), Variant("offers"));
    EXPECT_EQ(store.object("LaunchCount"), Variant(7));
    EXPECT_EQ(store.date("lastCloseMainPopupBannerDate"), closed);
    EXPECT_EQ(store.object("debugHost"), Variant(""));
    EXPECT_EQ(store.object("ShouldShowToastViewForFilter"), Variant(true));
}

}  // namespace
