/*
 * Makes the account settings screen available by name: it registers the nibs of the three cell
 * types its table uses, then a factory for the controller under the profile storyboard's file
 * name.
 */
#include "traveler/features/account/settings/KOZProfileSettingScenes.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/profile/KOZProfileSectionHeaderTableViewCell.h"
#include "traveler/features/account/settings/KOZProfileSettingViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/generic/KOZAlignCenterLabelTableViewCell.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"

#include <string>

void registerProfileSettingScenes() {
    registerCellNib<KOZDefaultTableViewCell>();
    registerCellNib<KOZAlignCenterLabelTableViewCell>();
    registerCellNib<KOZProfileSectionHeaderTableViewCell>();
    // The factory captures nothing and makes a new controller on each call, so no state carries
    // over from one opening of the settings to the next.
    UIStoryboard::registerScene(std::string(Storyboard::profile.filename()),
                                std::string(kKOZProfileSettingViewController), [] {
                                    return std::static_pointer_cast<UIViewController>(
                                        std::make_shared<KOZProfileSettingViewController>());
                                });
}
