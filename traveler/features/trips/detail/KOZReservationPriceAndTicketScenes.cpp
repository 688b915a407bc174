#include "traveler/features/trips/detail/KOZReservationPriceAndTicketScenes.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/features/trips/detail/KOZReservationDetailETicketListViewController.h"
#include "traveler/features/trips/detail/KOZReservationPriceDetailViewController.h"

namespace {

template <class Screen>
void registerReservationSubScene(const std::string& storyboard) {
    const auto identifier = ext::typeName<Screen>();
    UIStoryboard::Factory make = [] { return std::static_pointer_cast<UIViewController>(std::make_shared<Screen>()); };
    UIStoryboard::registerScene(storyboard, identifier, make);
    UIStoryboardSegue::registerStoryboardSegue(storyboard, identifier, [storyboard, identifier] {
        return UIStoryboard(storyboard).instantiateViewController(identifier);
    });
}

}  // namespace

void registerReservationPriceAndTicketScenes() {
    const std::string storyboard(Storyboard::reservation.filename());
    registerReservationSubScene<KOZReservationPriceDetailViewController>(storyboard);
    registerReservationSubScene<KOZReservationDetailETicketListViewController>(storyboard);
}
