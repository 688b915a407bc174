#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The one price record of the API: every amount an answer carries (offer
// prices and price tables, search hits, reservations, coupons, payments,
// order lines) is a nested object read as a KOZPrice. Amounts and display
// texts are handed out exactly as the server sent them; nothing converts or
// formats. Built with the base rules (an empty value builds none).
class KOZPriceProtocol : public virtual UseDescription, public virtual UseID, public virtual UseTitle {
public:
    // "offer_id", integer (0).
    virtual std::int64_t offerID() const;
    // "type", text or none.
    virtual std::optional<std::string> type() const;
    // "min_travelers", integer (0).
    virtual std::int64_t minTravelers() const;
    // "max_travelers", integer (0).
    virtual std::int64_t maxTravelers() const;
    // "amount", integer or none: a sent 0 stays 0, only a missing amount is none.
    virtual std::optional<std::int64_t> amount() const;
    // "currency_code", text or none.
    virtual std::optional<std::string> currencyCode() const;
    // "currency_symbol", text or none.
    virtual std::optional<std::string> currencySymbol() const;
    // "present", text or none: the server's ready-made display text.
    virtual std::optional<std::string> present() const;
    // "present_unit", text or none.
    virtual std::optional<std::string> presentUnit() const;
    // "krw_amount", integer (0): the amount in Korean won.
    virtual std::int64_t krwAmount() const;
    // "present_to_krw", text or none.
    virtual std::optional<std::string> presentToKrw() const;
};

class KOZPrice final : public KOZResponse,
                       public virtual KOZPriceProtocol,
                       public virtual UseID,
                       public virtual UseTitle,
                       public virtual UseDescription {};

// One booked item of a reservation.
class KOZOrderProtocol : public virtual UseID, public virtual UseTitle {
public:
    // "reservation_id", integer (0).
    virtual std::int64_t reservationID() const;
    // "quantity", integer (0).
    virtual std::int64_t quantity() const;
    // "price", a KOZPrice: the unit price.
    virtual std::shared_ptr<KOZPriceProtocol> price() const;
    // "total_price", a KOZPrice.
    virtual std::shared_ptr<KOZPriceProtocol> totalPrice() const;
};

class KOZOrder final : public KOZResponse,
                       public virtual KOZOrderProtocol,
                       public virtual UseID,
                       public virtual UseTitle {};

// One price group of a reservation with its total.
class KOZPriceGroupedOrderProtocol : public virtual UseTitle {
public:
    // "quantity", integer (0).
    virtual std::int64_t quantity() const;
    // "price_group", text or none.
    virtual std::optional<std::string> priceGroup() const;
    // "total_price", a KOZPrice.
    virtual std::shared_ptr<KOZPriceProtocol> totalPrice() const;
};

class KOZPriceGroupedOrder final : public KOZResponse,
                                   public virtual KOZPriceGroupedOrderProtocol,
                                   public virtual UseTitle {};
