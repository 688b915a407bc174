/*
 * Seeds launch settings through KOZUserDefault, reading each key before deciding what to write, so
 * a second run leaves what the first one stored as it was. Flags and texts go through two small
 * helpers, while the date and the launch count are handled in place.
 */
#include "traveler/config/settings/KOZLaunchDefaults.h"

#include "platform/foundation/dates/Calendar.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"

#include <string>

namespace {

// Tests whether a flag is present, not what it says: a stored false counts as present, so a toast
// turned off does not return to true at the next launch.
void defaultFlag(const KOZKeys& key, bool value) {
    if (!KOZUserDefault::boolean(key)) KOZUserDefault::setValue(key, value);
}

void defaultText(const KOZKeys& key, const char* value) {
    if (!KOZUserDefault::string(key)) KOZUserDefault::setValue(key, std::string(value));
}

}  // namespace

void writeKOZLaunchDefaults(Date launchTime) {
    // The order is the one the settings have always been written in.
    defaultFlag(KOZKeys::haveUnReadMessage, false);
    defaultFlag(KOZKeys::haveEverBeenWish, false);
    defaultFlag(KOZKeys::shouldShowToastViewForWishList, true);
    defaultFlag(KOZKeys::shouldShowToastViewForFilter, true);
    defaultFlag(KOZKeys::showedEventAllowMessage, false);
    defaultFlag(KOZKeys::showedEventAlert, false);
    defaultFlag(KOZKeys::showedTutorial, false);
    defaultFlag(KOZKeys::showedOfferListInstantBookingTutorial, false);
    defaultFlag(KOZKeys::showedAccessPermision, false);
    defaultFlag(KOZKeys::showedFirstVerifyPhoneNumber, false);

    defaultText(KOZKeys::debugHost, "");
    defaultText(KOZKeys::debugWebHost, "");
    defaultText(KOZKeys::debugFlightHost, "");
    defaultText(KOZKeys::inviteFriendCode, "");
    defaultText(KOZKeys::wishlistOrderType, "cities");
    defaultText(KOZKeys::lastestShownAccommodationTab, "");

    defaultFlag(KOZKeys::hasLoginRecord, false);
    if (!KOZUserDefault::date(KOZKeys::lastCloseMainPopupBannerDate)) {
        // If the calendar gives no date, 14 * 24 * 3600 = 1,209,600 seconds are taken off instead.
        const Date twoWeeksBack = Calendar::current()
                                      .dateByAdding(Calendar::Component::day, -14, launchTime)
                                      .value_or(launchTime.addingTimeInterval(-14 * 24 * 3600.0));
        KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate, twoWeeksBack);
    }
    // Written back without a presence test: a stored 5 stays 5, an absent or unreadable count
    // becomes 0. Nothing is counted up here.
    KOZUserDefault::setInteger(KOZKeys::launchCount, KOZUserDefault::integer(KOZKeys::launchCount).value_or(0));
}
