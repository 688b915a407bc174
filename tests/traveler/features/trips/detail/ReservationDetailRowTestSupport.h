#pragma once

// A table fed by the kit's data source with the reservation detail's rows
// registered, a window to present on, and analytics and the router
// journaled (see OfferDetailRowTest).

#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "traveler/features/trips/detail/KOZReservationDetailRowNibs.h"

#include <string>

class ReservationDetailRowTest : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        registerReservationDetailRows(*table);
    }
    void registerNibs() override { registerReservationDetailNibs(); }
};

namespace reservation_detail_test {

// One reservation as the detail answer sends it; `more` adds members
// (",\"custom\": true").
inline std::string progressReservationJSON(const std::string& type, const std::string& status,
                                           const std::string& more = "") {
    return R"({"id": 501, "type": ")" + type + R"(", "status": ")" + status + R"(")" + more + "}";
}

}  // namespace reservation_detail_test
