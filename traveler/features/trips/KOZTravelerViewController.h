#pragma once

#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZReservationProtocol;

// A trips screen holding three callbacks and nothing else: for an empty
// list's texts, a reservation's detail and a reservation's form. No screen
// makes it, derives from it or calls them.
class KOZTravelerViewController : public KOZViewController {
public:
    std::function<void(const std::string&, const std::optional<std::string>&)> emptyListHandler;
    std::function<void(const std::shared_ptr<KOZReservationProtocol>&)> pushDetailHandler;
    std::function<void(const std::shared_ptr<KOZReservationProtocol>&, KOZTripConfirmationFormViewModel::FormType)>
        presentFormHandler;
};
