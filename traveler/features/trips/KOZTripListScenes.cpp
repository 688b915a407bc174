/*
 * Registers two factories under one storyboard name, so each scene can be made by its identifier.
 */
#include "traveler/features/trips/KOZTripListScenes.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/trips/KOZTravelerCanceledTripViewController.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewController.h"

#include <memory>
#include <string>

void registerTripListScenes() {
    const std::string reservation(Storyboard::reservation.filename());
    // The cast gives the factory the base pointer type as its result; each call makes a new
    // controller, so no list state is shared.
    UIStoryboard::registerScene(reservation, "KOZTravelerFinishedTripViewController", [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZTravelerFinishedTripViewController>());
    });
    UIStoryboard::registerScene(reservation, "KOZTravelerCanceledTripViewController", [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZTravelerCanceledTripViewController>());
    });
}
