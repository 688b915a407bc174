#pragma once

// Trip documents written as short lines, and reservations with every value
// a document shows, for the documents' tests.

#include "tests/traveler/features/trips/detail/ReservationDetailTestSupport.h"

#include "traveler/features/trips/documents/KOZTripConfirmationFormReceiptTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailBasicTableViewCell.h"
#include "traveler/models/trips/KOZReservationDocuments.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZDefaultTableView2Cell.h"

#include <string>
#include <vector>

namespace trip_document_test {

// Guide contact, meeting facts, prices, coupon, 1500 points and a card
// payment at the epoch.
inline const std::string kEverything =
    R"(, "offer": {"id": 9001, "title": "서울 야경 투어"},
    "guide_contact": {"email": "g@koz.kr", "kakao_id": "guidek", "contact_infos": [
        {"city_name": "서울", "phone_icc": 82, "phone_number": "10-1234"}, {"phone_number": "555"},
        {"city_name": "부산", "phone_number": "777"}]},
    "meeting_time": "09:00", "duration": "3시간", "meeting_point": "광화문", "course_description": "궁궐 코스",
    "attention": "우산 지참", "total_price": {"present": "₩ 50,000", "present_to_krw": "50,000원", "present_unit": "5만원"},
    "coupon_code": {"coupon": {"price": {"present": "₩ 5,000"}}}, "user_point": {"point": 1500},
    "payment": {"paid_at": 0, "price": {"present": "₩ 43,500"}, "payment_method_name": "신용카드"},
    "including_service": "가이드", "excluding_service": "")";

inline std::string colour(const UIColor& value) {
    if (value == ColorName::red400.color()) return "red400";
    return reservation_detail_test::colourName(value);
}

// "<kind> [icon] title = detail {title colour/detail colour}": B basic, S
// closed and S+ open sub-title, P plain row; colours only when not gray800.
inline std::string row(const TableViewCellModel& item) {
    std::string kind = "?";
    if (auto* sub = dynamic_cast<const KOZTripConfirmationFormSubTitleTableViewCellModel*>(&item))
        kind = sub->open() ? "S+" : "S";
    else if (dynamic_cast<const KOZReservationDetailBasicTableViewCellModel*>(&item))
        kind = "B";
    else if (dynamic_cast<const KOZDefaultTableView2CellModel*>(&item))
        kind = "P";
    else if (dynamic_cast<const KOZTripConfirmationFormReceiptTableViewCellModel*>(&item))
        return "receipt";
    auto* form = dynamic_cast<const KOZReservationDetailItemModelProtocol*>(&item);
    if (!form) return kind;
    const auto data = form->cellFormData();
    std::string line = kind;
    if (data.image) line += " [" + data.image->name() + "]";
    line += " " + data.title;
    if (data.detail) line += " = " + *data.detail;
    if (data.disclosureIndicator) line += " >";
    const auto gray800 = ColorName::gray800.color();
    if (data.titleTextColor != gray800 || data.detailTextColor != gray800)
        line += " {" + colour(data.titleTextColor) + "/" + colour(data.detailTextColor) + "}";
    return line;
}

// One line per section ("#<order> <header> (footer)"), then its rows.
inline std::vector<std::string> lines(const KOZReservationDocumentSections& sections) {
    std::vector<std::string> out;
    for (const auto& section : sections) {
        out.push_back("#" + std::to_string(section->sortOrder) + " " + section->headerTitle.value_or("-") +
                      (section->footerTitle ? " (footer)" : ""));
        for (const auto& item : section->items) out.push_back(item ? row(*item) : "(null)");
    }
    return out;
}

}  // namespace trip_document_test
