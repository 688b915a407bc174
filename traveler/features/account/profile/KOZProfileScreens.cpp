/*
 * Registers the profile tab's cells, its scene and its segues, and makes scenes by name for those
 * who open them. The makers ask whether a scene is registered before instantiating it and answer
 * null if it is not, so callers must test the result. A segue's factory looks its destination up
 * when it runs, so the destination may be registered after the segue.
 */
#include "traveler/features/account/profile/KOZProfileScreens.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/account/profile/KOZProfileCustomTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileKOZSNSTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileOpenGuideAppTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileSectionHeaderTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileUnLoginTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <string>

// The one instance is created on first use and returned by mutable reference, so what is filled in
// through one call is seen by every later caller.
KOZProfileScreens& KOZProfileScreens::shared() {
    static KOZProfileScreens screens;
    return screens;
}

std::shared_ptr<UIViewController> makeProfileScene(std::string_view identifier) {
    const std::string storyboard(Storyboard::profile.filename());
    const std::string name(identifier);
    if (!UIStoryboard::hasScene(storyboard, name)) return nullptr;
    return UIStoryboard(storyboard).instantiateViewController(name);
}

std::shared_ptr<UINavigationController> makeVerifyNavigation() {
    const std::string storyboard(Storyboard::common.filename());
    const std::string name = "KOZVerifyNavigationController";
    if (!UIStoryboard::hasScene(storyboard, name)) return nullptr;
    // The cast is checked: a scene registered under this name that is not a navigation controller
    // also gives null.
    return std::dynamic_pointer_cast<UINavigationController>(UIStoryboard(storyboard).instantiateViewController(name));
}

void registerProfileScenes() {
    // These are the row types whose models or tables ask for a cell by its reuse name.
    registerCellNib<KOZProfileInfoTableViewCell>();
    registerCellNib<KOZProfileUnLoginTableViewCell>();
    registerCellNib<KOZProfileOpenGuideAppTableViewCell>();
    registerCellNib<KOZProfileSectionHeaderTableViewCell>();
    registerCellNib<KOZProfileCustomTableViewCell>();
    registerCellNib<KOZProfileKOZSNSTableViewCell>();
    // The factory makes a new controller each time it runs, so no state passes from one instance
    // of the scene to the next.
    UIStoryboard::registerScene(std::string(Storyboard::profile.filename()), std::string(kKOZProfileViewController), [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZProfileViewController>());
    });
    // The segues the screen performs, each to the "Profile" scene of the same
    // name; the screen performs one only once that scene is registered.
    for (auto identifier : {kKOZProfileSettingViewController, kKOZProfilePointViewController,
                            kKOZProfileCouponViewController, kKOZProfileCSViewController}) {
        const std::string name(identifier);
        // The factory outlives the loop, so it captures its own copy of the name and not a
        // reference to the loop's variable.
        UIStoryboardSegue::registerSegue<KOZProfileViewController>(name, [name] { return makeProfileScene(name); });
    }
}
