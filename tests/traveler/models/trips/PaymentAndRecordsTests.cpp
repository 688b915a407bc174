// The small records around a reservation: its payment and virtual account,
// extra required items, the traveller status texts, and the buyer, delivery
// and date/time/airport/flight records.
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"
#include "traveler/models/trips/KOZReservationSubRecords.h"
#include "traveler/models/trips/KOZTravelerStatusHelper.h"
#include "traveler/models/common/KOZPrice.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace payment_and_records_tests {

using namespace modeltest;

namespace {

// bank_name occurs twice with different values, at the top level and inside vbank_info, so a
// getter that reads the wrong level is caught. In the third text the numbers written as texts,
// "31" and "1714521600", are still read as numbers, while a number under a text key, such as tid
// 1234, reads as none.
const Fixtures kPayment = {
    R"({"id": 31, "tid": "imp_1", "order_name": "Seoul night tour", "reservation_id": 7,
        "payment_method": "virtual_account", "status": "paid", "vendor": "inicis", "paid_at": 1714521600,
        "result_message": "OK", "payment_method_name": "가상계좌", "card_name": "KB", "bank_name": "우리은행",
        "vbank_info": {"account_number": "1002-3", "holder_name": "코주나", "sender_name": "김여행",
                       "due_date": "2024-05-02 23:59", "bank_name": "신한은행"},
        "price": {"amount": 120000}})",
    R"({"unrelated": 1})",
    R"({"id": "31", "tid": 1234, "order_name": null, "reservation_id": "x", "payment_method": true,
        "status": {}, "vendor": [], "paid_at": "1714521600", "result_message": 0, "payment_method_name": null,
        "card_name": 5, "bank_name": false, "vbank_info": {}, "price": []})",
};

// The same five fields as in the payment's vbank_info, here as a record of its own. None of the
// wrong kinds is converted: account number 10023 reads as none, not as "10023".
const Fixtures kBankInfo = {
    R"({"account_number": "1002-3", "holder_name": "코주나", "sender_name": "김여행",
        "due_date": "2024-05-02 23:59", "bank_name": "신한은행"})",
    R"({"unrelated": 1})",
    R"({"account_number": 10023, "holder_name": null, "sender_name": [], "due_date": 1714694340,
        "bank_name": {}})",
};

// Both getters have a default here, so the number 3 reads as "3" and null reads as the empty text.
const Fixtures kExtraInfo = {
    R"({"subject": "여권 영문 이름", "content": "HONG GILDONG"})",
    R"({"unrelated": 1})",
    R"({"subject": 3, "content": null})",
};

// status_message is present but empty in the full text, which makes it the one key that tells an
// empty text from an absent one.
const Fixtures kStatusHelper = {
    R"({"status_name": "입금 대기", "status_title": "입금을 기다리고 있어요", "status_message": "",
        "status_warning": "기한 내 입금해 주세요"})",
    R"({"unrelated": 1})",
    R"({"status_name": 1, "status_title": null, "status_message": [], "status_warning": true})",
};

// Two rules meet in the third text. last_name 3 reads as "3", because that getter gives a plain
// text, while passport 1234 reads as none, because a passport may be absent.
const Fixtures kBuyer = {
    R"({"first_name": "GILDONG", "last_name": "HONG", "korean_name": "홍길동", "gender": "1",
        "date_of_birth": "1990-01-02", "passport": "M1234"})",
    R"({"unrelated": 1})",
    R"({"first_name": null, "last_name": 3, "korean_name": [], "gender": 1, "date_of_birth": 19900102,
        "passport": 1234})",
};

// The keys mix two spellings, phoneICC and addressDetail beside phone_number, and must be matched
// exactly. The zipcode starts with a zero, which survives as a text. Sent as the number 4524 it
// reads as "4524", with no zero put back.
const Fixtures kDelivery = {
    R"({"type": "hotel", "name": "홍길동", "phoneICC": "82", "phone_number": "010-1234", "zipcode": "04524",
        "address": "서울 중구", "addressDetail": "101호"})",
    R"({"unrelated": 1, "phone_icc": "82", "address_detail": "101호"})",
    R"({"type": 1, "name": null, "phoneICC": 82, "phone_number": {}, "zipcode": 4524, "address": [],
        "addressDetail": 101})",
};

// Date parts are texts and are passed on as sent. "05" keeps its zero, the number 5 reads as "5"
// without padding, and the hour 9.5 reads as "9.5" without rounding.
const Fixtures kFlight = {
    R"({"year": "2024", "month": "05", "day": "01", "hour": "09", "minute": "30", "airport": "ICN",
        "flightNo": "KE123"})",
    R"({"unrelated": 1, "flight_no": "KE123"})",
    R"({"year": 2024, "month": 5, "day": null, "hour": 9.5, "minute": [], "airport": {}, "flightNo": 123})",
};

// The model is built as KOZPayment but read through its protocol type, so a row compiles only if
// the getter is part of that interface. The macros below do the same for the other records.
#define PAY(getter) reading<KOZPayment>([](const KOZPaymentProtocol& m) { return show(m.getter()); })
#define BANK(getter) reading<KOZBankInfo>([](const KOZBankInfoProtocol& m) { return show(m.getter()); })
#define EXTRA(getter) \
    reading<KOZReservationExtraInfo>([](const KOZReservationExtraInfoProtocol& m) { return show(m.getter()); })
#define HELPER(getter) \
    reading<KOZTravelerStatusHelper>([](const KOZTravelerStatusHelperProtocol& m) { return show(m.getter()); })
#define BUYER(getter) \
    reading<KOZReservationBuyerInfo>([](const KOZReservationBuyerInfoProtocol& m) { return show(m.getter()); })
#define DELIVERY(getter)                                                                 \
    reading<KOZReservationDeliveryInfo>([](const KOZReservationDeliveryInfoProtocol& m) { \
        return show(m.getter());                                                         \
    })
// The getters for date, time, airport and flight number are all reached through this one combined
// protocol.
#define FLIGHT(getter)                                                                                        \
    reading<KOZReservationDateTimeAirportFlightInfo>(                                                         \
        [](const KOZReservationDateTimeAirportFlightInfoProtocol& m) { return show(m.getter()); })

// The last three columns are the texts expected from the full, the missing and the wrong-kind
// fixture. The vbankInfo row is printed as JSON with its keys in alphabetical order, not in the
// order of the fixture, and its two adjacent literals join into one text. Optional getters show
// none where the others show "" or 0, so a change of return type breaks the row.
const FieldCase kCases[] = {
    {"Payment_ID", &kPayment, PAY(ID), "31", "0", "31"},
    {"Payment_tID", &kPayment, PAY(tID), R"("imp_1")", "none", "none"},
    {"Payment_orderName", &kPayment, PAY(orderName), R"("Seoul night tour")", "none", "none"},
    {"Payment_reservationID", &kPayment, PAY(reservationID), "7", "0", "0"},
    {"Payment_paymentMethod", &kPayment, PAY(paymentMethod), R"("virtual_account")", "none", "none"},
    {"Payment_status", &kPayment, PAY(status), R"("paid")", "none", "none"},
    {"Payment_vendor", &kPayment, PAY(vendor), R"("inicis")", "none", "none"},
    // A missing time is the epoch, never none.
    {"Payment_paidAt", &kPayment, PAY(paidAt), "1714521600", "0", "1714521600"},
    {"Payment_resultMessage", &kPayment, PAY(resultMessage), R"("OK")", "none", "none"},
    {"Payment_paymentMethodName", &kPayment, PAY(paymentMethodName), R"("가상계좌")", "none", "none"},
    {"Payment_cardName", &kPayment, PAY(cardName), R"("KB")", "none", "none"},
    // The payment's own bank, not the virtual account's.
    {"Payment_bankName", &kPayment, PAY(bankName), R"("우리은행")", "none", "none"},
    {"Payment_vbankInfo", &kPayment, PAY(vbankInfo),
     R"({"account_number":"1002-3","bank_name":"신한은행","due_date":"2024-05-02 23:59",)"
     R"("holder_name":"코주나","sender_name":"김여행"})", "none", "none"},
    {"Payment_price", &kPayment, PAY(price), R"({"amount":120000})", "none", "none"},

    {"BankInfo_accountNumber", &kBankInfo, BANK(accountNumber), R"("1002-3")", "none", "none"},
    {"BankInfo_holderName", &kBankInfo, BANK(holderName), R"("코주나")", "none", "none"},
    {"BankInfo_senderName", &kBankInfo, BANK(senderName), R"("김여행")", "none", "none"},
    {"BankInfo_dueDate", &kBankInfo, BANK(dueDate), R"("2024-05-02 23:59")", "none", "none"},
    {"BankInfo_bankName", &kBankInfo, BANK(bankName), R"("신한은행")", "none", "none"},

    {"ExtraInfo_subject", &kExtraInfo, EXTRA(subject), R"("여권 영문 이름")", R"("")", R"("3")"},
    {"ExtraInfo_content", &kExtraInfo, EXTRA(content), R"("HONG GILDONG")", R"("")", R"("")"},

    // An empty text stays an empty text, not none.
    {"StatusHelper_statusName", &kStatusHelper, HELPER(statusName), R"("입금 대기")", "none", "none"},
    {"StatusHelper_statusTitle", &kStatusHelper, HELPER(statusTitle), R"("입금을 기다리고 있어요")", "none",
     "none"},
    {"StatusHelper_statusMessage", &kStatusHelper, HELPER(statusMessage), R"("")", "none", "none"},
    {"StatusHelper_statusWarning", &kStatusHelper, HELPER(statusWarning), R"("기한 내 입금해 주세요")", "none",
     "none"},

    {"Buyer_firstName", &kBuyer, BUYER(firstName), R"("GILDONG")", R"("")", R"("")"},
    {"Buyer_lastName", &kBuyer, BUYER(lastName), R"("HONG")", R"("")", R"("3")"},
    {"Buyer_koreanName", &kBuyer, BUYER(koreanName), R"("홍길동")", R"("")", R"("")"},
    // A numeric code reads as its digits, so 1 is male as "1" is.
    {"Buyer_gender", &kBuyer, BUYER(gender), R"("남자")", R"("여자")", R"("남자")"},
    {"Buyer_dateOfBirth", &kBuyer, BUYER(dateOfBirth), R"("1990-01-02")", R"("")", R"("19900102")"},
    {"Buyer_passport", &kBuyer, BUYER(passport), R"("M1234")", "none", "none"},

    // The snake-case spellings in the "missing" fixture are not read.
    {"Delivery_type", &kDelivery, DELIVERY(type), R"("hotel")", R"("")", R"("1")"},
    {"Delivery_name", &kDelivery, DELIVERY(name), R"("홍길동")", R"("")", R"("")"},
    {"Delivery_phoneICC", &kDelivery, DELIVERY(phoneICC), R"("82")", R"("")", R"("82")"},
    {"Delivery_phoneNumber", &kDelivery, DELIVERY(phoneNumber), R"("010-1234")", R"("")", R"("")"},
    {"Delivery_zipcode", &kDelivery, DELIVERY(zipcode), R"("04524")", R"("")", R"("4524")"},
    {"Delivery_address", &kDelivery, DELIVERY(address), R"("서울 중구")", R"("")", R"("")"},
    {"Delivery_addressDetail", &kDelivery, DELIVERY(addressDetail), R"("101호")", "none", "none"},

    {"Flight_year", &kFlight, FLIGHT(year), R"("2024")", R"("")", R"("2024")"},
    {"Flight_month", &kFlight, FLIGHT(month), R"("05")", R"("")", R"("5")"},
    {"Flight_day", &kFlight, FLIGHT(day), R"("01")", R"("")", R"("")"},
    {"Flight_hour", &kFlight, FLIGHT(hour), R"("09")", R"("")", R"("9.5")"},
    {"Flight_minute", &kFlight, FLIGHT(minute), R"("30")", R"("")", R"("")"},
    {"Flight_airport", &kFlight, FLIGHT(airport), R"("ICN")", R"("")", R"("")"},
    {"Flight_flightNo", &kFlight, FLIGHT(flightNo), R"("KE123")", R"("")", R"("123")"},
};

#undef PAY
#undef BANK
#undef EXTRA
#undef HELPER
#undef BUYER
#undef DELIVERY
#undef FLIGHT

class TripRecordFields : public CaseTest<FieldCase> {};

CASE_TEST(TripRecordFields, ReadTheKeyOrItsDefault) { checkField(GetParam()); }

// The row names are used as they are, so they must stay unique and free of spaces. The prefix does
// that for getters that share a name, such as Payment_bankName and BankInfo_bankName.
INSTANTIATE_CASES(Getters, TripRecordFields, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct GenderCase {
    const char* name;
    const char* json;
    // The word that gender() returns, which is text for display and not the code from the JSON.
    const char* word;
};

// The code is compared as an exact text. " 1" is not trimmed and "1.0" is not turned into a
// number, so both give the same word as "2", and so do an empty and a missing code. The missing
// case carries a first_name because an empty object would build no record to ask.
const GenderCase kGenderCases[] = {
    {"one", R"({"gender": "1"})", "남자"},
    {"two", R"({"gender": "2"})", "여자"},
    {"empty", R"({"gender": ""})", "여자"},
    {"missing", R"({"first_name": "A"})", "여자"},
    {"paddedOne", R"({"gender": " 1"})", "여자"},
    {"one_point_zero", R"({"gender": "1.0"})", "여자"},
};

class BuyerGender : public CaseTest<GenderCase> {};

// gender() has two answers and no third for an unknown code, so a caller cannot tell a missing
// code from "2".
CASE_TEST(BuyerGender, OnlyTheCodeOneIsMale) {
    auto buyer = makeModel<KOZReservationBuyerInfo>(parse(GetParam().json));
    ASSERT_TRUE(buyer);
    EXPECT_EQ(buyer->gender(), GetParam().word);
}

INSTANTIATE_CASES(Cases, BuyerGender, kGenderCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The combinations read every field group from one flat object.
TEST(ReservationSubRecords, CombinationsShareOneFlatObject) {
    // Three record types are built from the same value. Each picks out its own keys and ignores
    // the rest, such as flightNo, which none of the three is asked for.
    JSON value = parse(kFlight.full);
    auto airport = makeModel<KOZReservationDateTimeAirportInfo>(value);
    auto date = makeModel<KOZReservationDateInfo>(value);
    auto time = makeModel<KOZReservationTimeInfo>(value);
    ASSERT_TRUE(airport && date && time);
    // The parts are texts, so + joins them: "2024", "05", "01", "09" and "30" give "202405010930".
    // A lost zero or a swapped part would change the result.
    EXPECT_EQ(airport->year() + airport->month() + airport->day() + airport->hour() + airport->minute(),
              "202405010930");
    EXPECT_EQ(airport->airport(), "ICN");
    // The smaller records must read the same keys as the combined one, here the day and, below,
    // the minute.
    EXPECT_EQ(date->day(), "01");
    EXPECT_EQ(time->minute(), "30");
}

TEST(TripRecords, EmptyValuesBuildNoRecord) {
    // Null, an empty object and an empty array count alike as nothing. The loop adds the text to
    // each failure message, because the line alone would not tell which of the three was being
    // tried.
    for (const char* text : {"null", "{}", "[]"}) {
        JSON value = parse(text);
        EXPECT_FALSE(makeModel<KOZPayment>(value)) << text;
        EXPECT_FALSE(makeModel<KOZBankInfo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationExtraInfo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZTravelerStatusHelper>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationBuyerInfo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationDeliveryInfo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationDateInfo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationTimeInfo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationDateTimeAirportInfo>(value)) << text;
        EXPECT_FALSE(makeModel<KOZReservationDateTimeAirportFlightInfo>(value)) << text;
    }
}

TEST(Payment, VirtualAccountWithMissingKeysReadsNone) {
    // The virtual account has a single key, which is enough for the record to be built. Its other
    // fields are then none one by one, and the account as a whole is not missing.
    auto payment = makeModel<KOZPayment>(parse(R"({"vbank_info": {"bank_name": "신한은행"}})"));
    ASSERT_TRUE(payment);
    auto bank = payment->vbankInfo();
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->bankName(), "신한은행");
    EXPECT_EQ(bank->accountNumber(), std::nullopt);
    EXPECT_EQ(bank->dueDate(), std::nullopt);
    // The payment has no bank_name of its own, and the one inside vbank_info must not be used in
    // its place.
    EXPECT_EQ(payment->bankName(), std::nullopt);
}

TEST(Payment, NestedRecordsAreNewAtEachRead) {
    auto payment = makeModel<KOZPayment>(parse(kPayment.full));
    ASSERT_TRUE(payment);
    auto firstBank = payment->vbankInfo();
    auto secondBank = payment->vbankInfo();
    auto firstPrice = payment->price();
    auto secondPrice = payment->price();
    // All four are checked before the lines below dereference them.
    ASSERT_TRUE(firstBank && secondBank && firstPrice && secondPrice);
    // Both records are still held, so different addresses prove that two objects were made. What a
    // caller does to one of them cannot show in the other through a shared object.
    EXPECT_NE(firstBank.get(), secondBank.get());
    EXPECT_NE(firstPrice.get(), secondPrice.get());
    // New objects, but the same content, as both are read from the payment's unchanged JSON.
    EXPECT_EQ(firstBank->json(), secondBank->json());
    EXPECT_EQ(firstPrice->amount(), 120000);
}

}  // namespace

}  // namespace payment_and_records_tests
