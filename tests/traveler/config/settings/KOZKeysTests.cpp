/*
 * Pins the text under which each listed settings key is stored, and checks that this text leads
 * back to the same key. One table drives both the test of single keys and the test that no two
 * rows share a text or a key. Changing a text would leave values already on a device under a name
 * the program no longer looks up, so a failure here calls for undoing the change, not for editing
 * the table.
 */
#include "traveler/config/settings/KOZKeys.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace {

// Only keys with a row are checked, so a new key needs a row of its own.
struct KeyCase {
    const char* name;
    KOZKeys key;
    // Cannot be worked out from the case name: token is stored as "Token", while debugHost keeps
    // its small first letter. Odd spellings such as "lastestHotelSearchQuery" belong to the format
    // as well.
    std::string_view stored;
};

// The stored texts are the on-device format: written out here, not derived.
const KeyCase kKeyCases[] = {
    {"token", KOZKeys::token, "Token"},
    {"facebookToken", KOZKeys::facebookToken, "FacebookToken"},
    {"suggestReview_Show", KOZKeys::suggestReview_Show, "SuggestReview_Show"},
    {"lastTripDate", KOZKeys::lastTripDate, "LastTripDate"},
    {"userInfo", KOZKeys::userInfo, "UserInfo"},
    {"userProfileImageUrl", KOZKeys::userProfileImageUrl, "UserProfileImageUrl"},
    {"pushToken", KOZKeys::pushToken, "PushToken"},
    {"recentlySearch", KOZKeys::recentlySearch, "RecentlySearch"},
    {"recentlySearchWords", KOZKeys::recentlySearchWords, "RecentlySearchWords"},
    {"recentlySearches", KOZKeys::recentlySearches, "recentlySearches"},
    {"haveUnReadMessage", KOZKeys::haveUnReadMessage, "HaveUnReadMessage"},
    {"haveEverBeenWish", KOZKeys::haveEverBeenWish, "HaveEverBeenWish"},
    {"shouldShowToastViewForWishList", KOZKeys::shouldShowToastViewForWishList, "ShouldShowToastViewForWishList"},
    {"shouldShowToastViewForFilter", KOZKeys::shouldShowToastViewForFilter, "ShouldShowToastViewForFilter"},
    {"showedEventAllowMessage", KOZKeys::showedEventAllowMessage, "ShowedEventAllowMessage"},
    {"showedTutorial", KOZKeys::showedTutorial, "ShowedTutorial"},
    {"authJSON", KOZKeys::authJSON, "AuthJSON"},
    {"showedEventAlert", KOZKeys::showedEventAlert, "ShowedEventAlert"},
    {"launchCount", KOZKeys::launchCount, "LaunchCount"},
    {"showedAccessPermision", KOZKeys::showedAccessPermision, "showedAccessPermision"},
    {"showedFirstVerifyPhoneNumber", KOZKeys::showedFirstVerifyPhoneNumber, "ShowedFirstVerifyPhoneNumber"},
    {"showedOfferListInstantBookingTutorial", KOZKeys::showedOfferListInstantBookingTutorial, "showedOfferListInstantBookingTutorial"},
    {"isNewNotification", KOZKeys::isNewNotification, "isNewNotification"},
    {"inviteFriendCode", KOZKeys::inviteFriendCode, "inviteFriendCode"},
    {"wishlistOrderType", KOZKeys::wishlistOrderType, "wishlistOrderType"},
    {"lastestShownAccommodationTab", KOZKeys::lastestShownAccommodationTab, "lastestShownAccommodationTab"},
    {"lastestWritedReviewDate", KOZKeys::lastestWritedReviewDate, "lastestWritedReviewDate"},
    {"debugHost", KOZKeys::debugHost, "debugHost"},
    {"debugWebHost", KOZKeys::debugWebHost, "debugWebHost"},
    {"debugFlightHost", KOZKeys::debugFlightHost, "debugFlightHost"},
    {"recentlyHotelSearchQueries", KOZKeys::recentlyHotelSearchQueries, "recentlyHotelSearchQueries"},
    {"lastestHotelSearchQuery", KOZKeys::lastestHotelSearchQuery, "lastestHotelSearchQuery"},
    {"lastestHotelSearchConditions", KOZKeys::lastestHotelSearchConditions, "lastestHotelSearchConditions"},
    {"hasLoginRecord", KOZKeys::hasLoginRecord, "hasLoginRecord"},
    {"lastCloseMainPopupBannerDate", KOZKeys::lastCloseMainPopupBannerDate, "lastCloseMainPopupBannerDate"},
    {"splashImageData", KOZKeys::splashImageData, "splashImageData"},
    {"currentSplashImageURL", KOZKeys::currentSplashImageURL, "currentSplashImageURL"},
};

class KOZKeysTextTest : public CaseTest<KeyCase> {};

// Checks both directions, because a text changed on one side only, in writing or in parsing, would
// leave a key that cannot be recovered from what it stored.
CASE_TEST(KOZKeysTextTest, StoresUnderItsTextAndParsesBack) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(c.key.rawValue(), c.stored);
    EXPECT_EQ(c.key.stringValue(), std::string(c.stored));
    auto parsed = KOZKeys::fromRawValue(c.stored);
    // An ASSERT, since the optional is dereferenced on the next line.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.key);
}

INSTANTIATE_CASES(AllKeys, KOZKeysTextTest, kKeyCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZKeysTest, EveryKeyIsDistinctInTextAndCase) {
    // Holds views and not copies, so the text behind rawValue() has to outlive the loop.
    std::set<std::string_view> texts;
    std::unordered_set<KOZKeys> keys;
    for (const KeyCase& c : kKeyCases) {
        texts.insert(c.key.rawValue());
        keys.insert(c.key);
    }
    // A set drops duplicates, so a shared text shows as a smaller size: with 37 rows and one text
    // used twice, the set would hold 36. Such a text could parse back to only one of its two keys.
    EXPECT_EQ(texts.size(), std::size(kKeyCases));
    // Relies on both the hash and the equality of KOZKeys, and catches a row that repeats a key
    // under another name.
    EXPECT_EQ(keys.size(), std::size(kKeyCases));
}

TEST(KOZKeysTest, ParsingIsExactAndCaseSensitive) {
    EXPECT_FALSE(KOZKeys::fromRawValue("token").has_value());  // the token lives under "Token"
    EXPECT_FALSE(KOZKeys::fromRawValue("Token ").has_value());
    EXPECT_FALSE(KOZKeys::fromRawValue("").has_value());
    // The capital matters here: "recentlySearches" is a key and "RecentlySearches" is not,
    // although its neighbour is stored as "RecentlySearch". Folding case or evening out the first
    // letters would break these lookups.
    EXPECT_FALSE(KOZKeys::fromRawValue("RecentlySearches").has_value());
    EXPECT_EQ(KOZKeys::fromRawValue("recentlySearches"), KOZKeys::recentlySearches);
    EXPECT_EQ(KOZKeys::fromRawValue("RecentlySearch"), KOZKeys::recentlySearch);
}

}  // namespace
