#pragma once

// Reservations as GET /traveler/reservations/<id> sends them, and the rows
// of the detail table written as short lines, for the detail's tests.

#include "tests/traveler/features/trips/TripsTestSupport.h"

#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/support/CellFormData.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reservation_detail_test {

// One reservation 501 ("R-501", three people, 2027-03-02 to 2027-03-04);
// `type` is the server's type text without "Reservation" ("Tour",
// "DeliveryTicket", "ETicket", "HotDeal", "Lodging"); `more` adds members
// (", \"custom\": true").
inline std::string reservationJSON(const std::string& type, const std::string& status, const std::string& more = "",
                                   std::int64_t id = 501) {
    return R"({"id": )" + std::to_string(id) + R"(, "code": "R-)" + std::to_string(id) + R"(", "type": ")" + type +
           R"(Reservation", "status": ")" + status +
           R"(", "begin_at": "2027-03-02", "end_at": "2027-03-04", "number_of_people": 3)" + more + "}";
}

inline std::shared_ptr<KOZReservationProtocol> reservation(const std::string& type, const std::string& status,
                                                           const std::string& more = "", std::int64_t id = 501) {
    return trips_test::reservationModel(reservationJSON(type, status, more, id));
}

inline const char* rowName(KOZReservationDetailRow row) {
    using Row = KOZReservationDetailRow;
    switch (row) {
        case Row::progress: return "progress";
        case Row::confirmationForm: return "confirmationForm";
        case Row::eTicket: return "eTicket";
        case Row::number: return "number";
        case Row::date: return "date";
        case Row::traveler: return "traveler";
        case Row::concept_: return "concept";
        case Row::options: return "options";
        case Row::extraRequired: return "extraRequired";
        case Row::price: return "price";
        case Row::account: return "account";
        case Row::receipt: return "receipt";
        case Row::cancelPolicy: return "cancelPolicy";
        case Row::cancel: return "cancel";
        case Row::cancelRequest: return "cancelRequest";
        case Row::cancelComplete: return "cancelComplete";
        case Row::cancelDisable: return "cancelDisable";
        case Row::notUse: return "notUse";
    }
    return "?";
}

// The palette entries the rows use, by name; "other" for anything else.
inline std::string colourName(const UIColor& colour) {
    const std::pair<const char*, const ColorName*> named[] = {
        {"gray500", &ColorName::gray500}, {"gray600", &ColorName::gray600},
        {"gray800", &ColorName::gray800}, {"blue500", &ColorName::blue500}};
    for (const auto& [name, entry] : named)
        if (entry->color() == colour) return name;
    return "other";
}

// The asset names the rows' icons use, registered so that they resolve.
inline void registerRowIcons() {
    for (const char* name : {"ic_confirmationform_guide", "ic_reservation_number", "ic_date", "ic_person",
                             "ic_concept", "ic_options", "ic_price", "ic_accountnumber", "ic_receipt"})
        UIImage::registerAsset(name, {24, 24});
}

// "<row> [<icon>] <title> = <detail> >": the icon only when there is one,
// the detail only when present, ">" for a disclosure; a row without form
// data is its kind alone.
inline std::string describe(const TableViewCellModel& item) {
    auto* kind = dynamic_cast<const KOZReservationDetailRowModelProtocol*>(&item);
    std::string line = kind ? rowName(kind->row()) : "(no kind)";
    auto* form = dynamic_cast<const KOZReservationDetailItemModelProtocol*>(&item);
    if (!form) return line;
    const auto data = form->cellFormData();
    if (data.image) line += " [" + data.image->name() + "]";
    line += " " + data.title;
    if (data.detail) line += " = " + *data.detail;
    if (data.disclosureIndicator) line += " >";
    return line;
}

inline std::vector<std::string> describe(const std::vector<std::shared_ptr<TableViewCellModel>>& items) {
    std::vector<std::string> lines;
    for (const auto& item : items) lines.push_back(item ? describe(*item) : "(null)");
    return lines;
}

}  // namespace reservation_detail_test
