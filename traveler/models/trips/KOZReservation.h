#pragma once

#include "traveler/models/trips/KOZReservationDocuments.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/trips/ReservationPaymentMethod.h"
#include "traveler/models/trips/ReservationStatus.h"
#include "traveler/models/trips/ReservationType.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZContactProtocol;
class KOZCouponCodeProtocol;
class KOZOrderProtocol;
class KOZPaymentProtocol;
class KOZPriceGroupedOrderProtocol;
class KOZPriceProtocol;
class KOZReservationExtraInfoProtocol;
class KOZTravelerStatusHelperProtocol;

// One reservation as the trip answers send it, read in two tiers: the list
// tier (KOZReservationLeastProtocol, what a trip card shows) and the detail
// tier (KOZReservationProtocol). Getters re-read `json` on every call and
// build new nested records each time; missing or null keys give the empty
// text, 0, false or none; nested records are none for a missing or empty
// object; lists are none when the key holds no array and leave out the
// elements that build nothing. Nothing here fails or reports. Main thread only.

// The kind of the reservation, from its "type" text.
class KOZReservationTypeProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string typeString() const = 0;
    // typeString lowercased and matched against the raw values; tour for
    // anything else, the empty text included.
    virtual ReservationType type() const;
};

// The state of the reservation, from its "status" text.
class KOZReservationStatusProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string statusString() const = 0;
    // statusString lowercased and matched against the raw values; temp for
    // anything else.
    virtual ReservationStatus status() const;
};

// How the reservation is paid, from its payment record.
class KOZReservationPaymentProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::shared_ptr<KOZPaymentProtocol> payment() const = 0;
    // The payment's "payment_method" lowercased and matched against the raw
    // values; default_ without a payment, without a method or for any other
    // text.
    virtual ReservationPaymentMethod paymentType() const;
};

// The list tier.
class KOZReservationLeastProtocol : public virtual KOZReservationPaymentProtocol,
                                   public virtual KOZReservationStatusProtocol,
                                   public virtual KOZReservationTypeProtocol,
                                   public virtual UseID,
                                   public virtual UseOffer {
public:
    virtual std::int64_t offerID() const;  // "offer_id" (0)
    virtual std::int64_t userID() const;   // "user_id" (0)
    virtual std::string code() const;      // "code": the reservation code
    // "begin_at" and "end_at" as sent (the trip screens read "yyyy-MM-dd").
    virtual std::optional<std::string> beginAt() const;
    virtual std::optional<std::string> endAt() const;
    virtual std::int64_t numberOfPeople() const;  // "number_of_people" (0)
    virtual bool custom() const;                  // "custom" (false)
    // "traveler_status_helper", a KOZTravelerStatusHelper.
    virtual std::shared_ptr<KOZTravelerStatusHelperProtocol> travelerStatusHelper() const;
    virtual std::shared_ptr<KOZPriceProtocol> totalPrice() const;       // "total_price", a KOZPrice
    virtual std::shared_ptr<KOZPriceProtocol> discountedPrice() const;  // "discounted_price"
    virtual std::shared_ptr<KOZPriceProtocol> guidePrice() const;       // "guide_price"
    virtual std::shared_ptr<KOZPriceProtocol> commissionPrice() const;  // "commission_price"

    // "payment", a KOZPayment.
    std::shared_ptr<KOZPaymentProtocol> payment() const override;
    // "type", text (empty).
    std::string typeString() const override;
    // "status" as the server wrote it, capitals kept; "temp" when missing or null.
    std::string statusString() const override;
};

// The cancellation facts of a reservation ("cancel_info").
class KOZReservationCancelInformationProtocol : public virtual KOZResponseProtocol {
public:
    virtual bool canceled() const;                    // "canceled"
    virtual bool cancelRequested() const;             // "cancel_requested" of this object
    virtual bool allowTravelerCancel() const;         // "allow_traveler_cancel"
    virtual bool allowTravelerCancelRequest() const;  // "allow_traveler_cancel_request"
    // "traveler_cancel_request_limit_at", integer as sent (0).
    virtual std::int64_t travelerCancelRequestLimitAt() const;
};

class KOZReservationCancelInformation final : public KOZResponse,
                                              public virtual KOZReservationCancelInformationProtocol {};

// The points spent on a reservation ("user_point").
class KOZUserPointProtocol : public virtual UseID, public virtual UseTitle {
public:
    virtual std::int64_t userID() const;         // "user_id"
    virtual std::int64_t reservationID() const;  // "reservation_id"
    virtual std::int64_t point() const;          // "point"
    virtual std::int64_t createdAt() const;      // "created_at", integer as sent
};

class KOZUserPoint final : public KOZResponse,
                           public virtual KOZUserPointProtocol,
                           public virtual UseID,
                           public virtual UseTitle {};

// The detail tier; the trip documents come from the two document protocols.
class KOZReservationProtocol : public virtual KOZReservationLeastProtocol,
                               public virtual UseReview,
                               public virtual KOZReservationFormProtocol,
                               public virtual KOZReservationReceiptionProtocol {
public:
    virtual std::optional<std::string> message() const;            // "message"
    virtual std::optional<std::string> includingService() const;   // "including_service"
    virtual std::optional<std::string> excludingService() const;   // "excluding_service"
    virtual std::optional<std::string> attention() const;          // "attention"
    virtual std::optional<std::string> courseDescription() const;  // "course_description"
    virtual std::optional<std::string> meetingPoint() const;       // "meeting_point"
    virtual std::optional<std::string> meetingTime() const;        // "meeting_time"
    virtual std::optional<std::string> meetingExtraTime() const;   // "meeting_time_extra"
    virtual std::optional<std::string> duration() const;           // "duration"
    virtual std::optional<std::string> purpose() const;            // "purpose"
    virtual std::optional<std::string> age() const;                // "age"
    virtual std::shared_ptr<KOZContactProtocol> guideContact() const;     // "guide_contact", a KOZContact
    virtual std::shared_ptr<KOZContactProtocol> travelerContact() const;  // "traveler_contact"
    // "orders", list of KOZOrder.
    virtual std::optional<std::vector<std::shared_ptr<KOZOrderProtocol>>> orders() const;
    // "price_grouped_orders", list of KOZPriceGroupedOrder.
    virtual std::optional<std::vector<std::shared_ptr<KOZPriceGroupedOrderProtocol>>> priceGroupedOrders() const;
    virtual std::shared_ptr<KOZCouponCodeProtocol> couponCode() const;  // "coupon_code", a KOZCouponCode
    // "cancel_requested" of the reservation itself (cancelInfo has its own).
    virtual bool cancelRequested() const;
    // "cancel_info", a KOZReservationCancelInformation.
    virtual std::shared_ptr<KOZReservationCancelInformationProtocol> cancelInfo() const;
    virtual std::shared_ptr<KOZUserPointProtocol> userPoint() const;  // "user_point", a KOZUserPoint
    virtual std::optional<std::string> invoiceUrl() const;            // "invoice_url"
    // "invoice_urls": every element as text (numbers as digits, null as
    // empty), none dropped; none when no array.
    virtual std::optional<std::vector<std::string>> invoiceUrls() const;
    virtual std::optional<std::string> receiptUrl() const;  // "receipt_url"
    // "extra_reservation_infos", list of KOZReservationExtraInfo.
    virtual std::optional<std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>> extraInfos() const;

    // The trip documents, from the builders installed for every reservation
    // (KOZReservationDocumentBuilders); none while none is installed.
    KOZReservationDocumentSections receiptData() const override;
    KOZReservationDocumentSections formData() const override;
    KOZReservationDocumentSections receiptionData() const override;
};

// The record every answer and list builds. It picks the reservation out of
// {"reservation": {...}} when that member is not empty, else takes the whole
// value; an empty choice builds none.
class KOZReservation final : public KOZResponse,
                             public virtual KOZReservationProtocol,
                             public virtual UseID,
                             public virtual UseOffer,
                             public virtual UseReview {
public:
    bool init(const JSON& value) override;
};

// The list tier alone over the whole value (no unwrapping). No answer is
// read this way; the lists hold full records.
class KOZReservationLeast final : public KOZResponse,
                                  public virtual KOZReservationLeastProtocol,
                                  public virtual UseID,
                                  public virtual UseOffer {};
