/*
 * Translates between the cases of KOZKeys and their stored texts with one constant table. rawValue
 * goes from case to text by position, fromRawValue from text to case by search, and a compile-time
 * check ties the order of the table to the numbering of the enum that the lookup by position
 * depends on.
 */
#include "traveler/config/settings/KOZKeys.h"

#include <array>
#include <utility>

namespace {

// In declaration order, indexed by case.
constexpr std::array<std::pair<KOZKeys::Case, std::string_view>, 37> kRawValues{{
    {KOZKeys::Case::token, "Token"},
    {KOZKeys::Case::facebookToken, "FacebookToken"},
    {KOZKeys::Case::suggestReview_Show, "SuggestReview_Show"},
    {KOZKeys::Case::lastTripDate, "LastTripDate"},
    {KOZKeys::Case::userInfo, "UserInfo"},
    {KOZKeys::Case::userProfileImageUrl, "UserProfileImageUrl"},
    {KOZKeys::Case::pushToken, "PushToken"},
    {KOZKeys::Case::recentlySearch, "RecentlySearch"},
    {KOZKeys::Case::recentlySearchWords, "RecentlySearchWords"},
    {KOZKeys::Case::recentlySearches, "recentlySearches"},
    {KOZKeys::Case::haveUnReadMessage, "HaveUnReadMessage"},
    {KOZKeys::Case::haveEverBeenWish, "HaveEverBeenWish"},
    {KOZKeys::Case::shouldShowToastViewForWishList, "ShouldShowToastViewForWishList"},
    {KOZKeys::Case::shouldShowToastViewForFilter, "ShouldShowToastViewForFilter"},
    {KOZKeys::Case::showedEventAllowMessage, "ShowedEventAllowMessage"},
    {KOZKeys::Case::showedTutorial, "ShowedTutorial"},
    {KOZKeys::Case::authJSON, "AuthJSON"},
    {KOZKeys::Case::showedEventAlert, "ShowedEventAlert"},
    {KOZKeys::Case::launchCount, "LaunchCount"},
    {KOZKeys::Case::showedAccessPermision, "showedAccessPermision"},
    {KOZKeys::Case::showedFirstVerifyPhoneNumber, "ShowedFirstVerifyPhoneNumber"},
    {KOZKeys::Case::showedOfferListInstantBookingTutorial, "showedOfferListInstantBookingTutorial"},
    {KOZKeys::Case::isNewNotification, "isNewNotification"},
    {KOZKeys::Case::inviteFriendCode, "inviteFriendCode"},
    {KOZKeys::Case::wishlistOrderType, "wishlistOrderType"},
    {KOZKeys::Case::lastestShownAccommodationTab, "lastestShownAccommodationTab"},
    {KOZKeys::Case::lastestWritedReviewDate, "lastestWritedReviewDate"},
    {KOZKeys::Case::debugHost, "debugHost"},
    {KOZKeys::Case::debugWebHost, "debugWebHost"},
    {KOZKeys::Case::debugFlightHost, "debugFlightHost"},
    {KOZKeys::Case::recentlyHotelSearchQueries, "recentlyHotelSearchQueries"},
    {KOZKeys::Case::lastestHotelSearchQuery, "lastestHotelSearchQuery"},
    {KOZKeys::Case::lastestHotelSearchConditions, "lastestHotelSearchConditions"},
    {KOZKeys::Case::hasLoginRecord, "hasLoginRecord"},
    {KOZKeys::Case::lastCloseMainPopupBannerDate, "lastCloseMainPopupBannerDate"},
    {KOZKeys::Case::splashImageData, "splashImageData"},
    {KOZKeys::Case::currentSplashImageURL, "currentSplashImageURL"},
}};

// Stops the build when an entry stands at a position other than its case's number. Swapping two
// entries would otherwise make rawValue return another key's text, and values would be read and
// written under the wrong name. A row left out fails as well, since the unfilled last slot holds
// case 0.
static_assert([] {
    for (std::size_t i = 0; i < kRawValues.size(); ++i) {
        if (static_cast<std::size_t>(kRawValues[i].first) != i) return false;
    }
    return true;
}(), "the raw-value table follows the declaration order of the cases");

}  // namespace

// Uses the case's number as the index: recentlySearch is 7, and entry 7 holds "RecentlySearch".
std::string_view KOZKeys::rawValue() const {
    return kRawValues[static_cast<std::size_t>(case_)].second;
}

// Compares whole texts exactly, in table order. "RecentlySearch" does not match
// "RecentlySearchWords", and "" finds nothing because no entry has an empty text.
std::optional<KOZKeys> KOZKeys::fromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kRawValues) {
        if (raw == text) return KOZKeys(value);
    }
    return std::nullopt;
}
