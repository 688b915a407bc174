/*
 * Fills two lookup tables at start-up, row builders under nib names and screen builders under
 * storyboard scene names, so both can later be made by name. Nothing is built during registration;
 * each stored lambda creates a new object when it is called.
 */
#include "traveler/features/rewards/KOZRewardsScenes.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/features/rewards/KOZInviteFriendRows.h"
#include "traveler/features/rewards/KOZProfileCouponViewController.h"
#include "traveler/features/rewards/KOZProfilePointRegistViewController.h"
#include "traveler/features/rewards/KOZProfilePointTableViewCell.h"
#include "traveler/features/rewards/KOZProfilePointViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"

namespace {

// A row built in code, registered as its nib under `name`.
template <class Cell>
void registerPointRowNib(std::string_view name) {
    // The cell must offer buildInterface(), which runs before the cell is handed out, so callers
    // receive it with its subviews in place.
    UINib::registerNib(std::string(name), [](const AnyObject&) -> std::shared_ptr<UIView> {
        auto cell = std::make_shared<Cell>();
        cell->buildInterface();
        return cell;
    });
}

template <class Screen>
void registerProfileScene() {
    // The key comes from the class name, so renaming a Screen class also changes the name its
    // scene is found under.
    UIStoryboard::registerScene(std::string(Storyboard::profile.filename()), ext::typeName<Screen>(), [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<Screen>());
    });
}

}  // namespace

void registerRewardsScenes() {
    registerPointRowNib<KOZProfilePointTableViewCell>(kKOZProfilePointTableViewCell);
    registerPointRowNib<KOZProfilePointMoreTableViewCell>(kKOZProfilePointMoreTableViewCell);
    registerInviteFriendNibs();
    registerProfileScene<KOZProfilePointViewController>();
    registerProfileScene<KOZProfileCouponViewController>();
    registerProfileScene<KOZProfilePointRegistViewController>();
}
