/*
 * Turns a reservation's JSON into typed answers: init picks the object to keep, and the getters
 * then look up keys in it on demand. Kind, state and payment method are worked out from server
 * texts with a fallback, so callers get a usable value even for a text the enums don't know. Those
 * derivations call virtual getters that the list tier supplies. The trip documents take another
 * route: functions installed in one program-wide object build them from a shared pointer to the
 * reservation.
 */
#include "traveler/models/trips/KOZReservation.h"

#include "platform/text/UnicodeText.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"
#include "traveler/models/trips/KOZTravelerStatusHelper.h"
#include "traveler/models/common/KOZContact.h"
#include "traveler/models/common/KOZPrice.h"

bool KOZReservation::init(const JSON& value) {
    // Some answers wrap the record as {"reservation": {...}}, others send it bare.
    JSON inner = value["reservation"];
    // The choice rests on emptiness, not on a flag from the caller: {"reservation": {"id": 7}}
    // keeps {"id": 7}, while a bare {"id": 7} has no such member and is kept whole. Getters can
    // then read "id" the same way in both cases.
    return KOZResponse::init(inner.isEmpty() ? value : inner);
}

// MARK: - Derived kinds

ReservationType KOZReservationTypeProtocol::type() const {
    // The server has sent these in capitals before; case never decides the kind.
    return ReservationType::fromRawValue(text::lowercased(typeString())).value_or(ReservationType::tour);
}

// Two fallbacks meet here: statusString() supplies "temp" for a missing state, and value_or
// catches a text the enum doesn't know. A state newly added by the server therefore reads as temp
// until the enum gains it.
ReservationStatus KOZReservationStatusProtocol::status() const {
    return ReservationStatus::fromRawValue(text::lowercased(statusString())).value_or(ReservationStatus::temp);
}

ReservationPaymentMethod KOZReservationPaymentProtocol::paymentType() const {
    // Held in a local because payment() builds a new record on each call; the check and the later
    // read must use the same one.
    auto record = payment();
    if (!record) {
        return ReservationPaymentMethod::default_;
    }
    auto method = record->paymentMethod();
    if (!method) {
        return ReservationPaymentMethod::default_;
    }
    // A method sent as "CARD" is looked up as "card", so the enum's raw values have to be written
    // in lowercase to be found.
    return ReservationPaymentMethod::fromRawValue(text::lowercased(*method))
        .value_or(ReservationPaymentMethod::default_);
}

// MARK: - List tier

std::int64_t KOZReservationLeastProtocol::offerID() const { return json()["offer_id"].intValue(); }
std::int64_t KOZReservationLeastProtocol::userID() const { return json()["user_id"].intValue(); }
// Unlike the dates below, a missing code cannot be told from an empty one.
std::string KOZReservationLeastProtocol::code() const { return json()["code"].stringValue(); }
std::optional<std::string> KOZReservationLeastProtocol::beginAt() const { return json()["begin_at"].optString(); }
std::optional<std::string> KOZReservationLeastProtocol::endAt() const { return json()["end_at"].optString(); }
std::int64_t KOZReservationLeastProtocol::numberOfPeople() const { return json()["number_of_people"].intValue(); }
bool KOZReservationLeastProtocol::custom() const { return json()["custom"].boolValue(); }

std::shared_ptr<KOZTravelerStatusHelperProtocol> KOZReservationLeastProtocol::travelerStatusHelper() const {
    return makeModel<KOZTravelerStatusHelper>(json()["traveler_status_helper"]);
}

// The four prices are read independently; a missing one stays null and is not worked out from the
// others.
std::shared_ptr<KOZPriceProtocol> KOZReservationLeastProtocol::totalPrice() const {
    return makeModel<KOZPrice>(json()["total_price"]);
}

std::shared_ptr<KOZPriceProtocol> KOZReservationLeastProtocol::discountedPrice() const {
    return makeModel<KOZPrice>(json()["discounted_price"]);
}

std::shared_ptr<KOZPriceProtocol> KOZReservationLeastProtocol::guidePrice() const {
    return makeModel<KOZPrice>(json()["guide_price"]);
}

std::shared_ptr<KOZPriceProtocol> KOZReservationLeastProtocol::commissionPrice() const {
    return makeModel<KOZPrice>(json()["commission_price"]);
}

// paymentType() gets its record through this override, so a change here also changes the derived
// method.
std::shared_ptr<KOZPaymentProtocol> KOZReservationLeastProtocol::payment() const {
    return makeModel<KOZPayment>(json()["payment"]);
}

std::string KOZReservationLeastProtocol::typeString() const { return json()["type"].stringValue(); }

std::string KOZReservationLeastProtocol::statusString() const {
    // A reservation without a state is one still being booked.
    return json()["status"].optString().value_or("temp");
}

// MARK: - Nested records

bool KOZReservationCancelInformationProtocol::canceled() const { return json()["canceled"].boolValue(); }
bool KOZReservationCancelInformationProtocol::cancelRequested() const {
    return json()["cancel_requested"].boolValue();
}
bool KOZReservationCancelInformationProtocol::allowTravelerCancel() const {
    return json()["allow_traveler_cancel"].boolValue();
}
bool KOZReservationCancelInformationProtocol::allowTravelerCancelRequest() const {
    return json()["allow_traveler_cancel_request"].boolValue();
}
std::int64_t KOZReservationCancelInformationProtocol::travelerCancelRequestLimitAt() const {
    // A missing limit and a sent 0 look the same to the caller.
    return json()["traveler_cancel_request_limit_at"].intValue();
}

std::int64_t KOZUserPointProtocol::userID() const { return json()["user_id"].intValue(); }
std::int64_t KOZUserPointProtocol::reservationID() const { return json()["reservation_id"].intValue(); }
std::int64_t KOZUserPointProtocol::point() const { return json()["point"].intValue(); }
std::int64_t KOZUserPointProtocol::createdAt() const { return json()["created_at"].intValue(); }

// MARK: - Detail tier

std::optional<std::string> KOZReservationProtocol::message() const { return json()["message"].optString(); }
std::optional<std::string> KOZReservationProtocol::includingService() const {
    return json()["including_service"].optString();
}
std::optional<std::string> KOZReservationProtocol::excludingService() const {
    return json()["excluding_service"].optString();
}
std::optional<std::string> KOZReservationProtocol::attention() const { return json()["attention"].optString(); }
std::optional<std::string> KOZReservationProtocol::courseDescription() const {
    return json()["course_description"].optString();
}
std::optional<std::string> KOZReservationProtocol::meetingPoint() const {
    return json()["meeting_point"].optString();
}
std::optional<std::string> KOZReservationProtocol::meetingTime() const { return json()["meeting_time"].optString(); }
std::optional<std::string> KOZReservationProtocol::meetingExtraTime() const {
    // The key's word order differs from the getter's name, so a search for one won't find the
    // other.
    return json()["meeting_time_extra"].optString();
}
std::optional<std::string> KOZReservationProtocol::duration() const { return json()["duration"].optString(); }
std::optional<std::string> KOZReservationProtocol::purpose() const { return json()["purpose"].optString(); }
std::optional<std::string> KOZReservationProtocol::age() const { return json()["age"].optString(); }

std::shared_ptr<KOZContactProtocol> KOZReservationProtocol::guideContact() const {
    return makeModel<KOZContact>(json()["guide_contact"]);
}

std::shared_ptr<KOZContactProtocol> KOZReservationProtocol::travelerContact() const {
    return makeModel<KOZContact>(json()["traveler_contact"]);
}

std::optional<std::vector<std::shared_ptr<KOZOrderProtocol>>> KOZReservationProtocol::orders() const {
    // Elements that build nothing are skipped, so positions in this list may not match those in
    // the JSON array.
    return makeOptionalModelList<KOZOrder, KOZOrderProtocol>(json()["orders"]);
}

std::optional<std::vector<std::shared_ptr<KOZPriceGroupedOrderProtocol>>>
KOZReservationProtocol::priceGroupedOrders() const {
    return makeOptionalModelList<KOZPriceGroupedOrder, KOZPriceGroupedOrderProtocol>(
        json()["price_grouped_orders"]);
}

std::shared_ptr<KOZCouponCodeProtocol> KOZReservationProtocol::couponCode() const {
    return makeModel<KOZCouponCode>(json()["coupon_code"]);
}

// Nothing here reconciles this flag with the one inside cancelInfo(); the two may differ.
bool KOZReservationProtocol::cancelRequested() const { return json()["cancel_requested"].boolValue(); }

std::shared_ptr<KOZReservationCancelInformationProtocol> KOZReservationProtocol::cancelInfo() const {
    return makeModel<KOZReservationCancelInformation>(json()["cancel_info"]);
}

std::shared_ptr<KOZUserPointProtocol> KOZReservationProtocol::userPoint() const {
    return makeModel<KOZUserPoint>(json()["user_point"]);
}

std::optional<std::string> KOZReservationProtocol::invoiceUrl() const { return json()["invoice_url"].optString(); }

std::optional<std::vector<std::string>> KOZReservationProtocol::invoiceUrls() const {
    // Since no element is dropped, positions here do match the JSON array, unlike in the model
    // lists.
    return makeOptionalTextList(json()["invoice_urls"]);
}

std::optional<std::string> KOZReservationProtocol::receiptUrl() const { return json()["receipt_url"].optString(); }

std::optional<std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>>
KOZReservationProtocol::extraInfos() const {
    return makeOptionalModelList<KOZReservationExtraInfo, KOZReservationExtraInfoProtocol>(
        json()["extra_reservation_infos"]);
}

KOZReservationDocumentBuilders& KOZReservationDocumentBuilders::shared() {
    // Created on the first call and kept until the program ends. Callers get a reference to the
    // one object, so a builder installed through it is seen by the next document call of any
    // reservation, including those already built.
    static KOZReservationDocumentBuilders builders;
    return builders;
}

namespace {

// The reservation as the shared record the builders keep (a receipt row holds
// on to it); none for a record not owned by a shared pointer.
KOZReservationDocumentSections buildDocument(const KOZReservationDocumentBuilders::Builder& builder,
                                             const KOZReservationProtocol& reservation) {
    // Until a builder is installed this holds nothing to call, and the caller gets empty sections.
    if (!builder) return {};
    // Shared ownership is tracked by Object, which the protocol reference doesn't expose, so it is
    // found at run time. The pointer form of the cast gives null on a mismatch, where a reference
    // cast would throw.
    const auto* object = dynamic_cast<const Object*>(&reservation);
    if (!object) return {};
    // lock() gives null when no shared pointer owns the record, such as one on the stack;
    // shared_from_this() would throw there.
    std::shared_ptr<const Object> owner = object->weak_from_this().lock();
    // Both casts share the existing owner's count instead of starting a second one, so a builder
    // that keeps the pointer keeps this very reservation alive. Const is dropped only because the
    // result is a pointer to a non-const record.
    auto self = std::const_pointer_cast<KOZReservationProtocol>(
        std::dynamic_pointer_cast<const KOZReservationProtocol>(owner));
    return self ? builder(self) : KOZReservationDocumentSections{};
}

}  // namespace

KOZReservationDocumentSections KOZReservationProtocol::receiptData() const {
    // The three document getters differ only in the builder they pick. Each call runs it again and
    // keeps no result, so hold on to the sections if they are needed repeatedly.
    return buildDocument(KOZReservationDocumentBuilders::shared().receiptData, *this);
}

KOZReservationDocumentSections KOZReservationProtocol::formData() const {
    return buildDocument(KOZReservationDocumentBuilders::shared().formData, *this);
}

KOZReservationDocumentSections KOZReservationProtocol::receiptionData() const {
    return buildDocument(KOZReservationDocumentBuilders::shared().receiptionData, *this);
}
