#pragma once
// The controllers of traveler/ that no user reaches, each with why, and the
// places of the application that make it all the same, each with the one
// thing that keeps a user from it. The text-fit walk skips them; the check
// scripts/check-unwalked reads this list against every place of traveler/
// that makes, pushes, presents or instantiates a controller (the routes'
// table among them), and fails on a place it does not name or whose reason
// no longer holds, so a screen a user reaches cannot hide here.
//
// A place is {file, reason}; the reason is one of:
//   - "#ifdef MACRO": the place is inside a block only that build option
//     compiles;
//   - another class of this list: the file is that class's own, so only a
//     screen no user reaches makes it;
//   - "replaced: TEXT": the place makes a stand-in, and another file of
//     traveler/ holds TEXT, which installs the application's own screen;
//   - a name or text (a function, a route's case): nothing in traveler/
//     names it but the place's file and its header, once each (its
//     definition and declaration), so nothing asks for it.
// This file is read by that script as well as compiled: keep each entry's
// texts as string literals.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace koz_text_fit_walk_tests {

struct UnwalkedScreen {
    std::string why;
    std::vector<std::pair<std::string, std::string>> madeAt;
};

inline const std::map<std::string, UnwalkedScreen>& unreachable() {
    static const std::map<std::string, UnwalkedScreen> classes = {
        {"KOZViewController",
         {"a base of the screens above, never shown itself: the tab bar's blank stand-in makes one only until the "
          "application installs its tabs",
          {{"traveler/ui/base/KOZTabBarController.cpp", "replaced: KOZTabBarController::screens()."}}}},
        {"KOZCoverViewController", {"a base of the screens above, never made itself", {}}},
        {"KOZModalViewController", {"a base of the screens above, never made itself", {}}},
        {"KOZFilterBarListViewController", {"a base of the screens above, never made itself", {}}},
        {"KOZProfileCouponListViewController", {"a base of the screens above, never made itself", {}}},
        {"SorvikViewController", {"a base of the screens above, never made itself", {}}},
        {"LintraViewController", {"a base of the screens above, never made itself", {}}},
        {"KOZDebugChangeHostViewController",
         {"the developer menu's screen for the API host, which no build for users holds",
          {{"traveler/app/KOZFeatureScreensWiring.cpp", "#ifdef KOZ_DEVELOPER_MENU"}}}},
        {"KOZSorvikDummyViewController", {"the pager's blank stand-in page, never shown: a pager turns past it", {}}},
        {"KOZSplashViewController",
         {"the splash the launch no longer shows: nothing calls for it",
          {{"traveler/app/AppDelegate.cpp", "showSplashView"}}}},
        {"KOZCountryTopViewController",
         {"the featured country's page, whose route no link or screen asks for",
          {{"traveler/app/routes/KOZNavigator.cpp", "KOZNavigator::featuredCountry"}}}},
        {"KOZCountryListForRegionViewController",
         {"the featured country page's chooser, which only that page opens",
          {{"traveler/features/places/KOZCountryTopViewController.cpp", "KOZCountryTopViewController"}}}},
        {"KOZWishlistCitiesViewController",
         {"the wish list's cities, whose route no link or screen asks for",
          {{"traveler/app/routes/KOZNavigator.cpp", "KOZNavigator::wishList"}}}},
        {"FixedPagingViewController", {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZNoticeAccessPermissionViewController",
         {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZPickerViewController", {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZProfileSettingEmailViewController",
         {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZProfileSettingPhoneNumberViewController",
         {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZTravelerViewController", {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZWishlist2ViewController", {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZYoutubePlayViewController",
         {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"Lumora", {"made by no link, route or screen of the application, only by its own tests", {}}},
        {"KOZWriteReviewTextViewController",
         {"the review form's text page, which nothing opens: the form takes its texts in place",
          {{"traveler/features/reviews/KOZRegistReviewViewController.cpp", "openTextInputView"}}}},
        {"KOZReservationCancelViewController",
         {"the older free-text cancel screen, a scene nothing asks for: a trip is cancelled through its cancel form",
          {}}},
    };
    return classes;
}

}  // namespace koz_text_fit_walk_tests
