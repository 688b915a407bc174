// The reservation record: how it is built (bare or wrapped), what each tier
// reads, and how the kind, state and payment method come out of raw texts.
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"
#include "traveler/models/trips/KOZTravelerStatusHelper.h"
#include "traveler/models/common/KOZContact.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <gtest/gtest.h>

#include <unordered_set>

// A namespace of its own: the program compiles its sources in unity batches.
namespace reservation_tests {

using namespace modeltest;

namespace {

// MARK: - Building

struct BuildCase {
    const char* name;
    const char* json;  // nullptr: no value at all
    std::int64_t id;   // -1: no record
};

const BuildCase kBuildCases[] = {
    {"wrapped", R"({"reservation": {"id": 7, "code": "R7"}, "id": 99})", 7},
    {"bare", R"({"id": 7, "code": "R7"})", 7},
    {"emptyInnerObjectFallsBackToOuter", R"({"reservation": {}, "id": 7})", 7},
    {"emptyInnerArrayFallsBackToOuter", R"({"reservation": [], "id": 7})", 7},
    {"nullInnerFallsBackToOuter", R"({"reservation": null, "id": 7})", 7},
    {"onlyAnEmptyInnerStillBuildsOverOuter", R"({"reservation": {}})", 0},
    {"emptyObject", "{}", -1},
    {"emptyArray", "[]", -1},
    {"null", "null", -1},
    {"noValue", nullptr, -1},
};

class ReservationBuild : public CaseTest<BuildCase> {};

CASE_TEST(ReservationBuild, PicksTheRecordOrRefuses) {
    const BuildCase& c = GetParam();
    std::optional<JSON> value;
    if (c.json) value = parse(c.json);
    std::shared_ptr<KOZReservationProtocol> record = makeModel<KOZReservation>(value);
    if (c.id < 0) {
        EXPECT_FALSE(record);
        return;
    }
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ID(), c.id);
}

INSTANTIATE_CASES(Cases, ReservationBuild, kBuildCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ReservationBuild, WrappedAndBareAnswerAlike) {
    const char* record = R"({"id": 7, "type": "eticketreservation", "status": "confirm", "offer_id": 3,
        "payment": {"payment_method": "own_account"}, "orders": [{"id": 1}]})";
    auto bare = makeModel<KOZReservation>(parse(record));
    auto wrapped = makeModel<KOZReservation>(parse(std::string(R"({"reservation": )") + record + "}"));
    ASSERT_TRUE(bare && wrapped);
    EXPECT_EQ(bare->json(), wrapped->json());
    EXPECT_EQ(wrapped->type(), ReservationType::eTicket);
    EXPECT_EQ(wrapped->paymentType(), ReservationPaymentMethod::ownAccount);
}

// MARK: - Kind, state and payment method

struct KindCase {
    const char* name;
    const char* json;
    const char* typeString;
    ReservationType type;
    const char* statusString;
    ReservationStatus status;
    ReservationPaymentMethod paymentType;
};

const KindCase kKindCases[] = {
    {"everythingMissing", R"({"id": 1})", "", ReservationType::tour, "temp", ReservationStatus::temp,
     ReservationPaymentMethod::default_},
    {"nullsReadAsMissing", R"({"type": null, "status": null, "payment": null})", "", ReservationType::tour, "temp",
     ReservationStatus::temp, ReservationPaymentMethod::default_},
    {"exactRawValues",
     R"({"type": "lodgingreservation", "status": "wait_invoice", "payment": {"payment_method": "own_account"}})",
     "lodgingreservation", ReservationType::lodging, "wait_invoice", ReservationStatus::waitInvoice,
     ReservationPaymentMethod::ownAccount},
    {"capitalsStillMatchButTextsKeepThem",
     R"({"type": "ETICKETRESERVATION", "status": "WAIT_PAYMENT", "payment": {"payment_method": "VIRTUAL_ACCOUNT"}})",
     "ETICKETRESERVATION", ReservationType::eTicket, "WAIT_PAYMENT", ReservationStatus::waitPayment,
     ReservationPaymentMethod::virtualAccount},
    {"unknownTextsFallBack", R"({"type": "cruise", "status": "archived", "payment": {"payment_method": "card"}})",
     "cruise", ReservationType::tour, "archived", ReservationStatus::temp, ReservationPaymentMethod::default_},
    {"paymentWithoutMethod", R"({"type": "hotdealreservation", "status": "cancel", "payment": {"id": 3}})",
     "hotdealreservation", ReservationType::hotDeal, "cancel", ReservationStatus::cancel,
     ReservationPaymentMethod::default_},
    {"emptyPaymentIsNoPayment",
     R"({"type": "deliveryticketreservation", "status": "finish", "payment": {}})", "deliveryticketreservation",
     ReservationType::ticket, "finish", ReservationStatus::finish, ReservationPaymentMethod::default_},
    // Raw values match whole: no trimming, no prefixes.
    {"paddedTextsDoNotMatch", R"({"type": " tourreservation", "status": "confirm ", "payment": {"payment_method":
     "own_account_x"}})", " tourreservation", ReservationType::tour, "confirm ", ReservationStatus::temp,
     ReservationPaymentMethod::default_},
    {"spelledOutDefault", R"({"status": "Wait_Confirm", "payment": {"payment_method": "Default"}})", "",
     ReservationType::tour, "Wait_Confirm", ReservationStatus::waitConfirm, ReservationPaymentMethod::default_},
    {"wrongKindsFallBack", R"({"type": 5, "status": 3, "payment": {"payment_method": 1}})", "5",
     ReservationType::tour, "temp", ReservationStatus::temp, ReservationPaymentMethod::default_},
};

class ReservationKinds : public CaseTest<KindCase> {};

CASE_TEST(ReservationKinds, ComeFromTheRawTexts) {
    const KindCase& c = GetParam();
    JSON value = parse(c.json);
    auto detail = makeModel<KOZReservation>(value);
    auto least = makeModel<KOZReservationLeast>(value);
    ASSERT_TRUE(detail && least);
    for (const KOZReservationLeastProtocol* record :
         {static_cast<const KOZReservationLeastProtocol*>(detail.get()),
          static_cast<const KOZReservationLeastProtocol*>(least.get())}) {
        EXPECT_EQ(record->typeString(), c.typeString);
        EXPECT_EQ(record->type(), c.type) << record->type().rawValue();
        EXPECT_EQ(record->statusString(), c.statusString);
        EXPECT_EQ(record->status(), c.status) << record->status().rawValue();
        EXPECT_EQ(record->paymentType(), c.paymentType) << record->paymentType().rawValue();
    }
}

INSTANTIATE_CASES(Cases, ReservationKinds, kKindCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ReservationEnumerations, RawValuesRoundTripAndHashByCase) {
    const std::pair<ReservationType, const char*> types[] = {
        {ReservationType::tour, "tourreservation"},
        {ReservationType::ticket, "deliveryticketreservation"},
        {ReservationType::eTicket, "eticketreservation"},
        {ReservationType::hotDeal, "hotdealreservation"},
        {ReservationType::lodging, "lodgingreservation"},
    };
    std::unordered_set<ReservationType> seenTypes;
    for (auto [value, raw] : types) {
        EXPECT_EQ(value.rawValue(), raw);
        EXPECT_EQ(ReservationType::fromRawValue(raw), value);
        seenTypes.insert(value);
    }
    EXPECT_EQ(seenTypes.size(), 5u);
    EXPECT_FALSE(ReservationType::fromRawValue("TOURRESERVATION"));

    const std::pair<ReservationStatus, const char*> states[] = {
        {ReservationStatus::temp, "temp"},
        {ReservationStatus::waitConfirm, "wait_confirm"},
        {ReservationStatus::waitInvoice, "wait_invoice"},
        {ReservationStatus::waitPayment, "wait_payment"},
        {ReservationStatus::confirm, "confirm"},
        {ReservationStatus::finish, "finish"},
        {ReservationStatus::cancel, "cancel"},
    };
    std::unordered_set<ReservationStatus> seenStates;
    for (auto [value, raw] : states) {
        EXPECT_EQ(value.rawValue(), raw);
        EXPECT_EQ(ReservationStatus::fromRawValue(raw), value);
        seenStates.insert(value);
    }
    EXPECT_EQ(seenStates.size(), 7u);
    EXPECT_FALSE(ReservationStatus::fromRawValue(""));

    const std::pair<ReservationPaymentMethod, const char*> methods[] = {
        {ReservationPaymentMethod::virtualAccount, "virtual_account"},
        {ReservationPaymentMethod::ownAccount, "own_account"},
        {ReservationPaymentMethod::default_, "default"},
    };
    std::unordered_set<ReservationPaymentMethod> seenMethods;
    for (auto [value, raw] : methods) {
        EXPECT_EQ(value.rawValue(), raw);
        EXPECT_EQ(ReservationPaymentMethod::fromRawValue(raw), value);
        seenMethods.insert(value);
    }
    EXPECT_EQ(seenMethods.size(), 3u);
}

// MARK: - Getters of both tiers

const Fixtures kReservation = {
    R"({"id": 7, "offer_id": 3, "user_id": 12, "code": "KOZ-7", "begin_at": "2024-05-01", "end_at": "2024-05-03",
        "number_of_people": 2, "custom": true,
        "traveler_status_helper": {"status_title": "예약 확정"},
        "total_price": {"amount": 100}, "discounted_price": {"amount": 90}, "guide_price": {"amount": 80},
        "commission_price": {"amount": 10}, "payment": {"tid": "T1"}, "offer": {"id": 3},
        "review": {"id": 4, "score": 5},
        "message": "m", "including_service": "in", "excluding_service": "ex", "attention": "at",
        "course_description": "cd", "meeting_point": "mp", "meeting_time": "09:00", "meeting_time_extra": "8:50",
        "duration": "3h", "purpose": "pu", "age": "20s",
        "guide_contact": {"email": "g@x"}, "traveler_contact": {"email": "t@x"},
        "orders": [{"id": 1}, {}, {"id": 2}], "price_grouped_orders": [{"quantity": 2}, null],
        "coupon_code": {"id": 5}, "cancel_requested": true,
        "cancel_info": {"canceled": true, "cancel_requested": false, "allow_traveler_cancel": true,
                        "allow_traveler_cancel_request": true, "traveler_cancel_request_limit_at": 1700000000},
        "user_point": {"id": 6, "user_id": 12, "reservation_id": 7, "point": 500, "created_at": 1690000000,
                       "title": "적립금 사용"},
        "invoice_url": "https://i/1", "invoice_urls": ["https://i/1", 2, null], "receipt_url": "https://r/1",
        "extra_reservation_infos": [{"subject": "s", "content": "c"}, {}]})",
    R"({"unrelated": 1})",
    R"({"id": "7", "offer_id": "x", "user_id": true, "code": 42, "begin_at": 20240501, "end_at": {},
        "number_of_people": "2", "custom": "yes", "traveler_status_helper": {}, "total_price": [],
        "discounted_price": "90", "guide_price": null, "commission_price": {}, "payment": [], "offer": {},
        "review": [], "message": 1, "including_service": {}, "excluding_service": [], "attention": true,
        "course_description": null, "meeting_point": 3, "meeting_time": 900, "meeting_time_extra": false,
        "duration": 3, "purpose": [], "age": 20, "guide_contact": {}, "traveler_contact": "t",
        "orders": {"id": 1}, "price_grouped_orders": [], "coupon_code": [], "cancel_requested": "1",
        "cancel_info": {}, "user_point": {}, "invoice_url": 1, "invoice_urls": "https://i/1",
        "receipt_url": null, "extra_reservation_infos": []})",
};

#define DETAIL(getter) reading<KOZReservation>([](const KOZReservationProtocol& m) { return show(m.getter()); })

const FieldCase kReservationCases[] = {
    {"ID", &kReservation, DETAIL(ID), "7", "0", "7"},
    {"offerID", &kReservation, DETAIL(offerID), "3", "0", "0"},
    {"userID", &kReservation, DETAIL(userID), "12", "0", "1"},
    {"code", &kReservation, DETAIL(code), R"("KOZ-7")", R"("")", R"("42")"},
    {"beginAt", &kReservation, DETAIL(beginAt), R"("2024-05-01")", "none", "none"},
    {"endAt", &kReservation, DETAIL(endAt), R"("2024-05-03")", "none", "none"},
    {"numberOfPeople", &kReservation, DETAIL(numberOfPeople), "2", "0", "2"},
    {"custom", &kReservation, DETAIL(custom), "true", "false", "true"},
    {"travelerStatusHelper", &kReservation, DETAIL(travelerStatusHelper), R"({"status_title":"예약 확정"})", "none",
     "none"},
    {"totalPrice", &kReservation, DETAIL(totalPrice), R"({"amount":100})", "none", "none"},
    {"discountedPrice", &kReservation, DETAIL(discountedPrice), R"({"amount":90})", "none", R"("90")"},
    {"guidePrice", &kReservation, DETAIL(guidePrice), R"({"amount":80})", "none", "none"},
    {"commissionPrice", &kReservation, DETAIL(commissionPrice), R"({"amount":10})", "none", "none"},
    {"payment", &kReservation, DETAIL(payment), R"({"tid":"T1"})", "none", "none"},
    {"offer", &kReservation, DETAIL(offer), R"({"id":3})", "none", "none"},
    {"review", &kReservation, DETAIL(review), R"({"id":4,"score":5})", "none", "none"},
    {"message", &kReservation, DETAIL(message), R"("m")", "none", "none"},
    {"includingService", &kReservation, DETAIL(includingService), R"("in")", "none", "none"},
    {"excludingService", &kReservation, DETAIL(excludingService), R"("ex")", "none", "none"},
    {"attention", &kReservation, DETAIL(attention), R"("at")", "none", "none"},
    {"courseDescription", &kReservation, DETAIL(courseDescription), R"("cd")", "none", "none"},
    {"meetingPoint", &kReservation, DETAIL(meetingPoint), R"("mp")", "none", "none"},
    {"meetingTime", &kReservation, DETAIL(meetingTime), R"("09:00")", "none", "none"},
    {"meetingExtraTime", &kReservation, DETAIL(meetingExtraTime), R"("8:50")", "none", "none"},
    {"duration", &kReservation, DETAIL(duration), R"("3h")", "none", "none"},
    {"purpose", &kReservation, DETAIL(purpose), R"("pu")", "none", "none"},
    {"age", &kReservation, DETAIL(age), R"("20s")", "none", "none"},
    {"guideContact", &kReservation, DETAIL(guideContact), R"({"email":"g@x"})", "none", "none"},
    {"travelerContact", &kReservation, DETAIL(travelerContact), R"({"email":"t@x"})", "none", R"("t")"},
    {"orders", &kReservation, DETAIL(orders), R"([{"id":1},{"id":2}])", "none", "none"},
    {"priceGroupedOrders", &kReservation, DETAIL(priceGroupedOrders), R"([{"quantity":2}])", "none", "[]"},
    {"couponCode", &kReservation, DETAIL(couponCode), R"({"id":5})", "none", "none"},
    {"cancelRequested", &kReservation, DETAIL(cancelRequested), "true", "false", "true"},
    {"cancelInfo", &kReservation, DETAIL(cancelInfo), R"({"allow_traveler_cancel":true,)"
     R"("allow_traveler_cancel_request":true,"cancel_requested":false,"canceled":true,)"
     R"("traveler_cancel_request_limit_at":1700000000})", "none", "none"},
    {"userPoint", &kReservation, DETAIL(userPoint), R"({"created_at":1690000000,"id":6,"point":500,)"
     R"("reservation_id":7,"title":"적립금 사용","user_id":12})", "none", "none"},
    {"invoiceUrl", &kReservation, DETAIL(invoiceUrl), R"("https://i/1")", "none", "none"},
    {"invoiceUrls", &kReservation, DETAIL(invoiceUrls), R"(["https://i/1","2",""])", "none", "none"},
    {"receiptUrl", &kReservation, DETAIL(receiptUrl), R"("https://r/1")", "none", "none"},
    {"extraInfos", &kReservation, DETAIL(extraInfos), R"([{"content":"c","subject":"s"}])", "none", "[]"},
};
#undef DETAIL

class ReservationFields : public CaseTest<FieldCase> {};

CASE_TEST(ReservationFields, ReadTheKeyOrItsDefault) { checkField(GetParam()); }

INSTANTIATE_CASES(Getters, ReservationFields, kReservationCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A list record reads every list-tier getter as a detail record over the same
// object does.
TEST(ReservationLeast, AnswersLikeTheDetailTier) {
    JSON value = parse(kReservation.full);
    auto least = makeModel<KOZReservationLeast>(value);
    auto detail = makeModel<KOZReservation>(value);
    ASSERT_TRUE(least && detail);
    const KOZReservationLeastProtocol& a = *least;
    const KOZReservationLeastProtocol& b = *detail;
    EXPECT_EQ(a.ID(), b.ID());
    EXPECT_EQ(a.offerID(), b.offerID());
    EXPECT_EQ(a.userID(), b.userID());
    EXPECT_EQ(a.code(), b.code());
    EXPECT_EQ(a.beginAt(), b.beginAt());
    EXPECT_EQ(a.endAt(), b.endAt());
    EXPECT_EQ(a.numberOfPeople(), b.numberOfPeople());
    EXPECT_EQ(a.custom(), b.custom());
    EXPECT_EQ(show(a.travelerStatusHelper()), show(b.travelerStatusHelper()));
    EXPECT_EQ(show(a.totalPrice()), show(b.totalPrice()));
    EXPECT_EQ(show(a.discountedPrice()), show(b.discountedPrice()));
    EXPECT_EQ(show(a.guidePrice()), show(b.guidePrice()));
    EXPECT_EQ(show(a.commissionPrice()), show(b.commissionPrice()));
    EXPECT_EQ(show(a.payment()), show(b.payment()));
    EXPECT_EQ(show(a.offer()), show(b.offer()));
    EXPECT_EQ(a.typeString(), b.typeString());
    EXPECT_EQ(a.statusString(), b.statusString());
    // The list record never unwraps: over a wrapper it reads the outer object.
    auto wrappedLeast = makeModel<KOZReservationLeast>(parse(R"({"reservation": {"id": 7}, "id": 1})"));
    ASSERT_TRUE(wrappedLeast);
    EXPECT_EQ(wrappedLeast->ID(), 1);
}

TEST(ReservationFields, TwoCancelRequestedFlagsAreReadApart) {
    auto record = makeModel<KOZReservation>(parse(R"({"cancel_requested": false, "cancel_info": {"cancel_requested":
        true}})"));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->cancelRequested());
    ASSERT_TRUE(record->cancelInfo());
    EXPECT_TRUE(record->cancelInfo()->cancelRequested());
}

TEST(ReservationFields, CancelInfoWithOneFlagDefaultsTheRest) {
    auto record = makeModel<KOZReservation>(parse(R"({"id": 1, "cancel_info": {"canceled": true}})"));
    ASSERT_TRUE(record);
    auto info = record->cancelInfo();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->canceled());
    EXPECT_FALSE(info->cancelRequested());
    EXPECT_FALSE(info->allowTravelerCancel());
    EXPECT_FALSE(info->allowTravelerCancelRequest());
    EXPECT_EQ(info->travelerCancelRequestLimitAt(), 0);
}

TEST(ReservationFields, NestedRecordsAreNewAtEachReadAndSeeLaterWrites) {
    auto record = makeModel<KOZReservation>(parse(R"({"id": 1, "payment": {"payment_method": "own_account"}})"));
    ASSERT_TRUE(record);
    auto first = record->payment();
    auto second = record->payment();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // Nothing is cached: a changed JSON is seen by the next read.
    JSON payment = JSON::object();
    payment.set("payment_method", "virtual_account");
    record->mutableJson().set("payment", payment);
    EXPECT_EQ(record->paymentType(), ReservationPaymentMethod::virtualAccount);
    EXPECT_EQ(first->paymentMethod(), "own_account");
}

TEST(ReservationDocuments, GiveNoSectionsUntilTheDocumentCodeFillsThem) {
    auto record = makeModel<KOZReservation>(parse(kReservation.full));
    ASSERT_TRUE(record);
    const KOZReservationProtocol& reservation = *record;
    EXPECT_TRUE(reservation.formData().empty());
    EXPECT_TRUE(reservation.receiptData().empty());
    EXPECT_TRUE(reservation.receiptionData().empty());
}

}  // namespace

}  // namespace reservation_tests
