#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

class KOZOfferLeastProtocol;

// The offer detail screen. Least form: it keeps what it is to show.
class KOZNewOfferDetailViewController : public KOZViewController {
public:
    // A list-card offer shown at once, or an offer id to load.
    struct Offer {
        std::shared_ptr<KOZOfferLeastProtocol> offer;
    };
    struct OfferWithID {
        std::int64_t ID = 0;
    };
    using OfferInformationType = std::variant<Offer, OfferWithID>;

    KOZNewOfferDetailViewController() = default;
    // Set before the screen is shown; no other effect.
    std::optional<OfferInformationType> offerInformation;
};
