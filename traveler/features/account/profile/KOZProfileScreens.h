#pragma once

#include "traveler/config/KOZSceneNames.h"
#include "traveler/config/vocabulary/SignUpType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIViewController;
class UINavigationController;

// Scenes and segues the profile tab opens by name. Those of other areas
// ("Profile": the account settings, points, coupons, customer service and
// notification list; "Reservation": the two trip lists; "Common": the phone
// verification) open only once their area registered them; until then the
// tap opens nothing.
inline constexpr std::string_view kKOZProfileViewController = "KOZProfileViewController";
inline constexpr std::string_view kKOZProfileSettingViewController = "KOZProfileSettingViewController";
inline constexpr std::string_view kKOZProfilePointViewController = "KOZProfilePointViewController";
inline constexpr std::string_view kKOZProfileCouponViewController = "KOZProfileCouponViewController";
inline constexpr std::string_view kKOZProfileCSViewController = "KOZProfileCSViewController";
inline constexpr std::string_view kKOZInviteFriendViewController = "KOZInviteFriendViewController";
// The makers' guide application, and its store page when it is not installed.
inline constexpr std::string_view kKOZGuideAppURL = "kozg://rooms";
inline constexpr std::string_view kKOZGuideAppStoreURL = "https://apps.apple.com/kr/app/kozuna-guide";

// What the account screens (the profile tab, the sign-up) open of other
// features or of the application's routes, filled by the application at
// start. One left empty opens nothing. Main thread only.
struct KOZProfileScreens {
    // The invite-a-friend screen.
    std::function<std::shared_ptr<UIViewController>()> makeInviteFriend;
    // Opens a new sign-up screen for an outside account that has just been
    // authorised (the router's presentation).
    std::function<void(SignUpType signupType, std::optional<std::string> name, std::optional<std::string> email,
                       std::string token)>
        presentSignupSNS;

    static KOZProfileScreens& shared();
};

// The scene of "Profile" under `identifier`, or null while none is registered.
std::shared_ptr<UIViewController> makeProfileScene(std::string_view identifier);
// The phone verification's navigation ("Common", "KOZVerifyNavigationController"),
// or null while none is registered.
std::shared_ptr<UINavigationController> makeVerifyNavigation();

// The profile tab's rows and scene ("Profile", "KOZProfileViewController"),
// and the segues it performs to the scenes of "Profile" named after their
// classes.
void registerProfileScenes();
