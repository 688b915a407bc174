/*
 * Registers how the cancel flow's screens are created, so that they can be opened by name. One
 * screen becomes a storyboard scene, two are reached by segues from a given source screen, and one
 * table cell is registered beside them.
 */
#include "traveler/features/trips/cancel/KOZReservationCancelScenes.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/features/trips/cancel/KOZReservationCancelEtcTableViewCell.h"
#include "traveler/features/trips/cancel/KOZReservationCancelFinishViewController.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestBanksViewController.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"
#include "traveler/features/trips/cancel/KOZReservationCancelViewController.h"

// Names are taken from the types, the same way KOZReservationCancelRequestViewController names its
// segues. A segue has to be registered before it is performed.
void registerReservationCancelScenes() {
    const std::string storyboard(Storyboard::reservation.filename());
    const auto banks = ext::typeName<KOZReservationCancelRequestBanksViewController>();
    const auto finish = ext::typeName<KOZReservationCancelFinishViewController>();
    // The factories make a new screen on each call, so no state carries over between openings.
    const UIStoryboardSegue::Factory makeBanks = [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZReservationCancelRequestBanksViewController>());
    };
    const UIStoryboardSegue::Factory makeFinish = [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZReservationCancelFinishViewController>());
    };
    UIStoryboard::registerScene(storyboard, ext::typeName<KOZReservationCancelViewController>(), [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZReservationCancelViewController>());
    });
    // Segues are registered per source screen. The finished screen can be reached from two, so it
    // is registered twice with the same factory.
    UIStoryboardSegue::registerSegue<KOZReservationCancelRequestViewController>(banks, makeBanks);
    UIStoryboardSegue::registerSegue<KOZReservationCancelRequestViewController>(finish, makeFinish);
    UIStoryboardSegue::registerSegue<KOZReservationCancelViewController>(finish, makeFinish);
    registerCellNib<KOZReservationCancelEtcTableViewCell>();
}
