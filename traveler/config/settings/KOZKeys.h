/*
 * Defines the typed names under which the application's stored settings are kept. KOZKeysCases
 * holds the enum and the table of texts, and KOZKeys builds on it through RawValueEnum to give a
 * value that can be passed around as a key and turned into its text. Within this header a key
 * appears four times: as a case, as a table row, as a static declaration and as the definition
 * after the class. A new key needs all four.
 */
#pragma once

#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The name of every value the application keeps on the device, and the text
// it is stored under. These texts are the format of the stored settings: a
// value one version wrote under a text must be found by the next, so a text
// never changes, misspellings included ("showedAccessPermision",
// "lastestWritedReviewDate"). Texts are case-sensitive: the client token is
// stored under "Token", and "token" names nothing.
//
// Read and written only through KOZUserDefault, which keeps the two
// credentials (token, authJSON, deviceToken) in the keychain. A plain value; compares and
// hashes by case. fromRawValue() gives nothing for any unknown text.
struct KOZKeysCases {
    // Cases are numbered from 0 in the order written, token being 0 and deviceToken 37. A case
    // inserted in the middle shifts the number of each one after it, so tables that follow this
    // order have to gain their row at the same place.
    enum class Case : std::uint8_t {
        token,
        facebookToken,
        suggestReview_Show,
        lastTripDate,
        userInfo,
        userProfileImageUrl,
        pushToken,
        // This case and the two after it are separate keys with similar names. Their texts differ
        // in capitals as well: "RecentlySearch" and "RecentlySearchWords", but "recentlySearches".
        recentlySearch,
        recentlySearchWords,
        recentlySearches,
        haveUnReadMessage,
        haveEverBeenWish,
        shouldShowToastViewForWishList,
        shouldShowToastViewForFilter,
        showedEventAllowMessage,
        showedTutorial,
        authJSON,
        showedEventAlert,
        launchCount,
        showedAccessPermision,
        showedFirstVerifyPhoneNumber,
        showedOfferListInstantBookingTutorial,
        isNewNotification,
        inviteFriendCode,
        wishlistOrderType,
        lastestShownAccommodationTab,
        lastestWritedReviewDate,
        // The three debug hosts are separate settings, so the API can be pointed elsewhere while
        // the web and flights sites stay on their built-in hosts.
        debugHost,
        debugWebHost,
        debugFlightHost,
        recentlyHotelSearchQueries,
        lastestHotelSearchQuery,
        lastestHotelSearchConditions,
        hasLoginRecord,
        lastCloseMainPopupBannerDate,
        splashImageData,
        currentSplashImageURL,
        // Stands last, so the numbers of the cases before it do not depend on it.
        deviceToken,
    };
    // Spells out each text because it cannot be derived from the case name: token is stored as
    // "Token" but debugHost as "debugHost". The size has to grow with the enum. Too many rows for
    // it do not compile, while too few leave pairs at the end that hold case 0 and an empty text.
    static constexpr std::array<std::pair<Case, std::string_view>, 38> rawValues{{
        {Case::token, "Token"},
        {Case::facebookToken, "FacebookToken"},
        {Case::suggestReview_Show, "SuggestReview_Show"},
        {Case::lastTripDate, "LastTripDate"},
        {Case::userInfo, "UserInfo"},
        {Case::userProfileImageUrl, "UserProfileImageUrl"},
        {Case::pushToken, "PushToken"},
        {Case::recentlySearch, "RecentlySearch"},
        {Case::recentlySearchWords, "RecentlySearchWords"},
        {Case::recentlySearches, "recentlySearches"},
        {Case::haveUnReadMessage, "HaveUnReadMessage"},
        {Case::haveEverBeenWish, "HaveEverBeenWish"},
        {Case::shouldShowToastViewForWishList, "ShouldShowToastViewForWishList"},
        {Case::shouldShowToastViewForFilter, "ShouldShowToastViewForFilter"},
        {Case::showedEventAllowMessage, "ShowedEventAllowMessage"},
        {Case::showedTutorial, "ShowedTutorial"},
        {Case::authJSON, "AuthJSON"},
        {Case::showedEventAlert, "ShowedEventAlert"},
        {Case::launchCount, "LaunchCount"},
        {Case::showedAccessPermision, "showedAccessPermision"},
        {Case::showedFirstVerifyPhoneNumber, "ShowedFirstVerifyPhoneNumber"},
        {Case::showedOfferListInstantBookingTutorial, "showedOfferListInstantBookingTutorial"},
        {Case::isNewNotification, "isNewNotification"},
        {Case::inviteFriendCode, "inviteFriendCode"},
        {Case::wishlistOrderType, "wishlistOrderType"},
        {Case::lastestShownAccommodationTab, "lastestShownAccommodationTab"},
        {Case::lastestWritedReviewDate, "lastestWritedReviewDate"},
        {Case::debugHost, "debugHost"},
        {Case::debugWebHost, "debugWebHost"},
        {Case::debugFlightHost, "debugFlightHost"},
        {Case::recentlyHotelSearchQueries, "recentlyHotelSearchQueries"},
        {Case::lastestHotelSearchQuery, "lastestHotelSearchQuery"},
        {Case::lastestHotelSearchConditions, "lastestHotelSearchConditions"},
        {Case::hasLoginRecord, "hasLoginRecord"},
        {Case::lastCloseMainPopupBannerDate, "lastCloseMainPopupBannerDate"},
        {Case::splashImageData, "splashImageData"},
        {Case::currentSplashImageURL, "currentSplashImageURL"},
        {Case::deviceToken, "DeviceToken"},
    }};
};

// Passes itself to RawValueEnum along with KOZKeysCases, and gets Case, rawValue() and the
// constructors from its bases; the inherited constructors are what let a key be made from a case,
// as in the definitions below. StringRepresentable adds the virtual stringValue(), through which
// code can ask for a key's text without knowing the enum.
class KOZKeys final : public RawValueEnum<KOZKeys, KOZKeysCases>, public StringRepresentable {
public:
    using RawValueEnum::RawValueEnum;


    // The constants are only declared here, because KOZKeys is still an incomplete type inside its
    // own body and cannot be constructed yet. Their values follow after the class. They let
    // callers write KOZKeys::token where a key is wanted, without naming Case.
    static const KOZKeys token;
    static const KOZKeys facebookToken;
    static const KOZKeys suggestReview_Show;
    static const KOZKeys lastTripDate;
    static const KOZKeys userInfo;
    static const KOZKeys userProfileImageUrl;
    static const KOZKeys pushToken;
    static const KOZKeys recentlySearch;
    static const KOZKeys recentlySearchWords;
    static const KOZKeys recentlySearches;
    static const KOZKeys haveUnReadMessage;
    static const KOZKeys haveEverBeenWish;
    static const KOZKeys shouldShowToastViewForWishList;
    static const KOZKeys shouldShowToastViewForFilter;
    static const KOZKeys showedEventAllowMessage;
    static const KOZKeys showedTutorial;
    static const KOZKeys authJSON;
    static const KOZKeys showedEventAlert;
    static const KOZKeys launchCount;
    static const KOZKeys showedAccessPermision;
    static const KOZKeys showedFirstVerifyPhoneNumber;
    static const KOZKeys showedOfferListInstantBookingTutorial;
    static const KOZKeys isNewNotification;
    // isStatusInviteFriend() reads this key and treats an empty stored code like a missing one, so
    // storing "" is enough to end the invitation state.
    static const KOZKeys inviteFriendCode;
    static const KOZKeys wishlistOrderType;
    static const KOZKeys lastestShownAccommodationTab;
    static const KOZKeys lastestWritedReviewDate;
    static const KOZKeys debugHost;
    static const KOZKeys debugWebHost;
    static const KOZKeys debugFlightHost;
    static const KOZKeys recentlyHotelSearchQueries;
    static const KOZKeys lastestHotelSearchQuery;
    static const KOZKeys lastestHotelSearchConditions;
    static const KOZKeys hasLoginRecord;
    static const KOZKeys lastCloseMainPopupBannerDate;
    static const KOZKeys splashImageData;
    static const KOZKeys currentSplashImageURL;
    // The device's own token (its registration's), kept while a member is
    // signed in so the device's writes still go with it.
    static const KOZKeys deviceToken;

    // Makes an owned copy of the text on each call. hostInEffect uses it to name the key in its
    // log line.
    std::string stringValue() const override { return std::string(rawValue()); }
};

// inline lets the header be included in many source files while the program keeps one object per
// key. constexpr fixes the values at compile time, so a key is ready even for code that runs
// during static initialisation, whatever the order of the source files. Each definition has to
// name the case of its own constant: a mismatch would still compile and would quietly send one
// setting to another's text.
inline constexpr KOZKeys KOZKeys::token{KOZKeys::Case::token};
inline constexpr KOZKeys KOZKeys::facebookToken{KOZKeys::Case::facebookToken};
inline constexpr KOZKeys KOZKeys::suggestReview_Show{KOZKeys::Case::suggestReview_Show};
inline constexpr KOZKeys KOZKeys::lastTripDate{KOZKeys::Case::lastTripDate};
inline constexpr KOZKeys KOZKeys::userInfo{KOZKeys::Case::userInfo};
inline constexpr KOZKeys KOZKeys::userProfileImageUrl{KOZKeys::Case::userProfileImageUrl};
inline constexpr KOZKeys KOZKeys::pushToken{KOZKeys::Case::pushToken};
inline constexpr KOZKeys KOZKeys::recentlySearch{KOZKeys::Case::recentlySearch};
inline constexpr KOZKeys KOZKeys::recentlySearchWords{KOZKeys::Case::recentlySearchWords};
inline constexpr KOZKeys KOZKeys::recentlySearches{KOZKeys::Case::recentlySearches};
inline constexpr KOZKeys KOZKeys::haveUnReadMessage{KOZKeys::Case::haveUnReadMessage};
inline constexpr KOZKeys KOZKeys::haveEverBeenWish{KOZKeys::Case::haveEverBeenWish};
inline constexpr KOZKeys KOZKeys::shouldShowToastViewForWishList{KOZKeys::Case::shouldShowToastViewForWishList};
inline constexpr KOZKeys KOZKeys::shouldShowToastViewForFilter{KOZKeys::Case::shouldShowToastViewForFilter};
inline constexpr KOZKeys KOZKeys::showedEventAllowMessage{KOZKeys::Case::showedEventAllowMessage};
inline constexpr KOZKeys KOZKeys::showedTutorial{KOZKeys::Case::showedTutorial};
inline constexpr KOZKeys KOZKeys::authJSON{KOZKeys::Case::authJSON};
inline constexpr KOZKeys KOZKeys::showedEventAlert{KOZKeys::Case::showedEventAlert};
inline constexpr KOZKeys KOZKeys::launchCount{KOZKeys::Case::launchCount};
inline constexpr KOZKeys KOZKeys::showedAccessPermision{KOZKeys::Case::showedAccessPermision};
inline constexpr KOZKeys KOZKeys::showedFirstVerifyPhoneNumber{KOZKeys::Case::showedFirstVerifyPhoneNumber};
inline constexpr KOZKeys KOZKeys::showedOfferListInstantBookingTutorial{KOZKeys::Case::showedOfferListInstantBookingTutorial};
inline constexpr KOZKeys KOZKeys::isNewNotification{KOZKeys::Case::isNewNotification};
inline constexpr KOZKeys KOZKeys::inviteFriendCode{KOZKeys::Case::inviteFriendCode};
inline constexpr KOZKeys KOZKeys::wishlistOrderType{KOZKeys::Case::wishlistOrderType};
inline constexpr KOZKeys KOZKeys::lastestShownAccommodationTab{KOZKeys::Case::lastestShownAccommodationTab};
inline constexpr KOZKeys KOZKeys::lastestWritedReviewDate{KOZKeys::Case::lastestWritedReviewDate};
// debugHost, debugWebHost and debugFlightHost have the same type, so the compiler cannot tell them
// apart. Exchanging their cases would send API requests to the host meant for another site.
inline constexpr KOZKeys KOZKeys::debugHost{KOZKeys::Case::debugHost};
inline constexpr KOZKeys KOZKeys::debugWebHost{KOZKeys::Case::debugWebHost};
inline constexpr KOZKeys KOZKeys::debugFlightHost{KOZKeys::Case::debugFlightHost};
inline constexpr KOZKeys KOZKeys::recentlyHotelSearchQueries{KOZKeys::Case::recentlyHotelSearchQueries};
inline constexpr KOZKeys KOZKeys::lastestHotelSearchQuery{KOZKeys::Case::lastestHotelSearchQuery};
inline constexpr KOZKeys KOZKeys::lastestHotelSearchConditions{KOZKeys::Case::lastestHotelSearchConditions};
inline constexpr KOZKeys KOZKeys::hasLoginRecord{KOZKeys::Case::hasLoginRecord};
inline constexpr KOZKeys KOZKeys::lastCloseMainPopupBannerDate{KOZKeys::Case::lastCloseMainPopupBannerDate};
inline constexpr KOZKeys KOZKeys::splashImageData{KOZKeys::Case::splashImageData};
inline constexpr KOZKeys KOZKeys::currentSplashImageURL{KOZKeys::Case::currentSplashImageURL};
// Stored as "DeviceToken", apart from "Token" and "PushToken", so writing one of the three leaves
// the other two as they are.
inline constexpr KOZKeys KOZKeys::deviceToken{KOZKeys::Case::deviceToken};
