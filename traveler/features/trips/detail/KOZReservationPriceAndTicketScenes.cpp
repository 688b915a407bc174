#include "traveler/features/trips/detail/KOZReservationPriceAndTicketScenes.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/features/trips/detail/KOZReservationDetailETicketListViewController.h"
#include "traveler/features/trips/detail/KOZReservationPriceDetailViewController.h"

#include <optional>
#include <string>

namespace {

// The scene of `Screen` under its class name, and the segue of that name
// from the storyboard's scenes and, when given, from `sourceClass`; the
// segue makes its screen through the storyboard, as a scene is made.
template <class Screen>
void registerReservationSubScene(const std::string& storyboard, std::optional<std::type_index> sourceClass) {
    const auto identifier = ext::typeName<Screen>();
    UIStoryboard::registerScene(storyboard, identifier,
                                [] { return std::static_pointer_cast<UIViewController>(std::make_shared<Screen>()); });
    const UIStoryboardSegue::Factory segue = [storyboard, identifier] {
        return UIStoryboard(storyboard).instantiateViewController(identifier);
    };
    UIStoryboardSegue::registerStoryboardSegue(storyboard, identifier, segue);
    if (sourceClass) UIStoryboardSegue::registerSegue(*sourceClass, identifier, segue);
}

void registerReservationSubScenes(std::optional<std::type_index> sourceClass) {
    const std::string storyboard(Storyboard::reservation.filename());
    registerReservationSubScene<KOZReservationPriceDetailViewController>(storyboard, sourceClass);
    registerReservationSubScene<KOZReservationDetailETicketListViewController>(storyboard, sourceClass);
}

}  // namespace

void registerReservationPriceAndTicketScenes() { registerReservationSubScenes(std::nullopt); }

void registerReservationPriceAndTicketScenes(std::type_index sourceClass) { registerReservationSubScenes(sourceClass); }
