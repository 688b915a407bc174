/*
 * Checks the rows that a reservation turns into on its detail screen: information and price,
 * confirmation form or tickets, receipt, cancellation and progress. Tables drive the larger
 * groups: a case's type, status and extra JSON build a reservation, an ext function makes its
 * items, and describe writes the items as lines of text to compare with the expected list. The
 * rows also depend on global state, namely the signed-in user, the locale and the registered
 * images, so the fixture sets this up before a test and clears it afterwards. Tests of colours,
 * callbacks or identity look at the item models themselves.
 */
#include "traveler/features/trips/detail/KOZReservationDetailItems.h"

#include "tests/support/ApplicationState.h"
#include "tests/traveler/features/trips/detail/ReservationDetailTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailPurchaseListTableViewCell.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/trips/KOZReservation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_items_tests {

namespace {

using namespace reservation_detail_test;
using Lines = std::vector<std::string>;

class ReservationDetailItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before a test as well as after it, so that a user left signed in elsewhere
        // cannot put a name into the traveler row.
        resetApplicationStateForTesting();
        registerRowIcons();
        // Amounts are grouped as a Korean phone groups them.
        Locale::setCurrent(Locale("ko_KR"));
    }
    void TearDown() override {
        // An empty value drops the locale chosen in SetUp instead of choosing another, so later
        // tests do not inherit Korean grouping.
        Locale::setCurrent(std::nullopt);
        UIImage::removeAllAssets();
        resetApplicationStateForTesting();
    }
    // The name is pasted into JSON text without escaping, so it must hold no quotation mark or
    // backslash.
    static void signIn(const std::string& username) {
        setLoginUser(trips_test::model<KOZUser>(R"({"id": 7, "username": ")" + username + R"("})"));
    }
};

// --- information ------------------------------------------------------------

struct InformationCase {
    const char* name;
    const char* type;
    const char* status;
    // Further members of the reservation's JSON object, starting with a comma because they follow
    // the members the helper writes. A member the helper already has can be given again to replace
    // it: a begin_at of 2027-05-05 changes the date row, and a null code empties the number row.
    const char* more;
    std::optional<const char*> username;
    // Expected rows from top to bottom: row name, icon in brackets, title, the detail after an
    // equals sign, and ">" when the row opens something. A line ending in the equals sign has an
    // empty detail, whereas a line without the sign has none; the number and date rows of
    // lodgingWithoutGroupsOrDatesShowsTheHeaderAlone show the difference.
    Lines rows;
};

// The type decides what stands under the options header. A tour has neither header nor lines. A
// lodging lists price_grouped_orders with their totals, so two of 디럭스 read "X 2 = ₩ 240,000", or
// "(2인)" when the reservation is custom. A delivery ticket lists its orders as unit price and
// quantity: an order without a price reads "₩ -", one whose price lacks krw_amount reads "₩ 0",
// and a USD price adds its own text in parentheses after the won amount.
const InformationCase kInformationCases[] = {
    {"tourShowsNoOrderLinesWhateverItsOrders", "Tour", "confirm",
     R"(, "age": "30", "purpose": "휴양", "orders": [{"title": "A", "quantity": 1, "price": {"krw_amount": 1000}}],
        "payment": {"price": {"present": "₩ 55,000"}})",
     std::nullopt,
     {"number [ic_reservation_number] 예약번호 = R-501", "date [ic_date] 여행일 = 2027-03-02",
      // Nobody signed in: the text starts with the blank before 포함.
      "traveler [ic_person] 여행자 =  포함 3명", "concept [ic_concept] 여행 컨셉 = 30대, 휴양",
      "price [ic_price] 결제금액 = ₩ 55,000 >"}},
    {"lodgingListsItsPriceGroupsWithTheirTotals", "Lodging", "wait_confirm",
     R"(, "price_grouped_orders": [{"title": "디럭스", "quantity": 2, "total_price": {"present": "₩ 240,000"}},
                                   {"title": "조식", "quantity": 1}])",
     "민지",
     {"number [ic_reservation_number] 예약번호 = R-501", "date [ic_date] 체크인/아웃 = 2027-03-02~2027-03-04",
      "traveler [ic_person] 여행자 = 민지", "concept [ic_concept] 여행 컨셉", "options [ic_options] 주문 정보",
      "options 디럭스 X 2 = ₩ 240,000", "options 조식 X 1 = ₩ 0", "price [ic_price] 결제금액 = ₩ 0 >"}},
    {"customLodgingCountsPeopleAndShowsTheTotalInWon", "Lodging", "confirm",
     R"(, "custom": true, "end_at": null, "price_grouped_orders": [{"title": "디럭스", "quantity": 2}],
        "total_price": {"present": "$ 200", "present_to_krw": "₩ 260,000"}, "purpose": "가족여행")",
     std::nullopt,
     {"number [ic_reservation_number] 예약번호 = R-501", "date [ic_date] 체크인/아웃 = 2027-03-02~2027-03-02",
      "traveler [ic_person] 여행자 = ", "concept [ic_concept] 여행 컨셉 = 가족여행", "options [ic_options] 주문 정보",
      "options 디럭스 (2인) = ₩ 0", "price [ic_price] 여행금액 = ₩ 260,000 >"}},
    {"lodgingWithoutGroupsOrDatesShowsTheHeaderAlone", "Lodging", "temp", R"(, "begin_at": null, "code": null)",
     std::nullopt,
     {"number [ic_reservation_number] 예약번호 = ", "date [ic_date] 체크인/아웃", "traveler [ic_person] 여행자 = ",
      "concept [ic_concept] 여행 컨셉", "options [ic_options] 주문 정보", "price [ic_price] 결제금액 = ₩ 0"}},
    {"ticketListsEveryOrderWithItsUnitPriceAndQuantity", "DeliveryTicket", "wait_payment",
     R"(, "age": "20", "orders": [
          {"title": "입장권", "quantity": 2, "price": {"krw_amount": 55000, "present": "₩ 55,000", "currency_code": "KRW"}},
          {"title": "패스", "quantity": 1, "price": {"krw_amount": 40000, "present": "$ 30.00", "currency_code": "USD"}},
          {"title": "기념품", "quantity": 1},
          {"title": "무료", "quantity": 3, "price": {"present": "무료"}}])",
     "민지",
     {"number [ic_reservation_number] 예약번호 = R-501", "date [ic_date] 사용일 = 2027-03-02",
      "traveler [ic_person] 여행자 = 민지 포함 3명", "concept [ic_concept] 여행 컨셉 = 20대",
      "options [ic_options] 주문 정보", "options 입장권 = ₩ 55,000 X 2", "options 패스 = ₩ 40,000 ($ 30.00) X 1",
      "options 기념품 = ₩ - X 1", "options 무료 = ₩ 0 X 3", "price [ic_price] 결제금액 = ₩ 0"}},
    {"eTicketWithBuyerInformationAndADepositAccount", "ETicket", "temp",
     R"(, "extra_reservation_infos": [{"subject": "여권 이름", "content": "MINJI"}],
        "payment": {"payment_method": "card", "bank_name": "국민은행", "vbank_info": {"account_number": "123-45"},
                    "price": {"present": "₩ 10,000"}})",
     std::nullopt,
     {"number [ic_reservation_number] 예약번호 = R-501", "date [ic_date] 사용일 = 2027-03-02",
      "traveler [ic_person] 여행자 =  포함 3명", "concept [ic_concept] 여행 컨셉", "options [ic_options] 주문 정보",
      "extraRequired [ic_options] 구매자 정보 >", "price [ic_price] 결제금액 = ₩ 10,000",
      "account [ic_accountnumber] 입금계좌 = 국민은행 123-45"}},
    {"hotDealWithAnEmptyBuyerInformationList", "HotDeal", "cancel",
     R"(, "extra_reservation_infos": [], "begin_at": "2027-05-05", "payment": {"payment_method": "card"})",
     std::nullopt,
     {"number [ic_reservation_number] 예약번호 = R-501", "date [ic_date] 사용일 = 2027-05-05",
      "traveler [ic_person] 여행자 =  포함 3명", "concept [ic_concept] 여행 컨셉", "options [ic_options] 주문 정보",
      "price [ic_price] 결제금액 = ₩ 0 >"}},
    {"extremeAmountsAndQuantitiesAreWrittenWhole", "DeliveryTicket", "confirm",
     R"(, "orders": [
          {"title": "최대", "quantity": 9223372036854775807, "price": {"krw_amount": 9223372036854775807}},
          {"title": "최소", "quantity": -9223372036854775808, "price": {"krw_amount": -9223372036854775808}},
          {"title": "넘침", "quantity": 1, "price": {"krw_amount": 1e30}}])",
     std::nullopt,
     {"number [ic_reservation_number] 예약번호 = R-501", "date [ic_date] 사용일 = 2027-03-02",
      "traveler [ic_person] 여행자 =  포함 3명", "concept [ic_concept] 여행 컨셉", "options [ic_options] 주문 정보",
      "options 최대 = ₩ 9,223,372,036,854,775,807 X 9223372036854775807",
      "options 최소 = ₩ -9,223,372,036,854,775,808 X -9223372036854775808",
      // Beyond 64 bits the amount is not a whole number the row can show.
      "options 넘침 = ₩ 0 X 1", "price [ic_price] 결제금액 = ₩ 0 >"}},
};

class InformationItemsTest : public ReservationDetailItemsTest,
                             public WithCase<InformationCase> {};

CASE_TEST(InformationItemsTest, ListsTheRowsInOrder) {
    const auto& c = GetParam();
    // Must come before the items are built, because the traveler row takes the name of whoever is
    // signed in at that moment.
    if (c.username) signIn(*c.username);
    // Qualified because the new variable already hides the helper of the same name within its own
    // initializer.
    auto reservation = reservation_detail_test::reservation(c.type, c.status, c.more);
    ASSERT_TRUE(reservation);
    EXPECT_EQ(describe(ext::reservationInformationItems(*reservation)), c.rows);
}

// The case name becomes part of the test name, so googletest needs it unique in the table and made
// of letters, digits and underscores.
INSTANTIATE_CASES(Reservations, InformationItemsTest, kInformationCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- the price row's text and disclosure, and the deposit account ------------

struct PriceCase {
    const char* name;
    const char* status;
    const char* more;
    const char* price;
    // Expected account row; without a value the list must end with the price.
    std::optional<const char*> account;
};

// The price opens its breakdown in wait_confirm, confirm and finish, and in cancel when there is a
// payment. A custom reservation takes its amount from total_price and not from payment, so a
// payment of "₩ 5" still reads "₩ 0". The account row needs an account number, a bank name in
// payment itself (one inside vbank_info does not count) and a fitting state: temp, which an
// unknown status falls back to, or wait_payment with a virtual or own account as the method, which
// may be written in capitals.
const PriceCase kPriceCases[] = {
    {"waitConfirmOpensTheBreakdown", "wait_confirm", "", "price [ic_price] 결제금액 = ₩ 0 >", std::nullopt},
    {"finishOpensTheBreakdown", "finish", "", "price [ic_price] 결제금액 = ₩ 0 >", std::nullopt},
    {"cancelWithAPaymentOpensTheBreakdown", "cancel", R"(, "payment": {"price": {"present": "₩ 9,000"}})",
     "price [ic_price] 결제금액 = ₩ 9,000 >", std::nullopt},
    {"cancelWithoutPaymentDoesNot", "cancel", "", "price [ic_price] 결제금액 = ₩ 0", std::nullopt},
    {"waitInvoiceDoesNot", "wait_invoice", "", "price [ic_price] 결제금액 = ₩ 0", std::nullopt},
    {"anUnknownStatusReadsAsTemp", "on_hold", R"(, "payment": {"bank_name": "우리", "vbank_info": {"account_number": "9"}})",
     "price [ic_price] 결제금액 = ₩ 0", "account [ic_accountnumber] 입금계좌 = 우리 9"},
    {"customShowsTheTotalInItsOwnCurrencyWithoutAWonText", "wait_invoice",
     R"(, "custom": true, "total_price": {"present": "$ 120"})", "price [ic_price] 여행금액 = $ 120", std::nullopt},
    {"customWithoutATotal", "confirm", R"(, "custom": true, "payment": {"price": {"present": "₩ 5"}})",
     "price [ic_price] 여행금액 = ₩ 0 >", std::nullopt},
    {"waitPaymentIntoAVirtualAccount", "wait_payment",
     R"(, "payment": {"payment_method": "VIRTUAL_ACCOUNT", "bank_name": "신한", "vbank_info": {"account_number": "110-1"}})",
     "price [ic_price] 결제금액 = ₩ 0", "account [ic_accountnumber] 입금계좌 = 신한 110-1"},
    {"waitPaymentIntoTheOwnAccount", "wait_payment",
     R"(, "payment": {"payment_method": "own_account", "bank_name": "신한", "vbank_info": {"account_number": "110-1"}})",
     "price [ic_price] 결제금액 = ₩ 0", "account [ic_accountnumber] 입금계좌 = 신한 110-1"},
    {"waitPaymentTheDefaultWayHasNoAccount", "wait_payment",
     R"(, "payment": {"bank_name": "신한", "vbank_info": {"account_number": "110-1"}})", "price [ic_price] 결제금액 = ₩ 0",
     std::nullopt},
    {"confirmedHasNoAccount", "confirm",
     R"(, "payment": {"payment_method": "virtual_account", "bank_name": "신한", "vbank_info": {"account_number": "1"}})",
     "price [ic_price] 결제금액 = ₩ 0 >", std::nullopt},
    {"anAccountNeedsItsNumber", "temp", R"(, "payment": {"bank_name": "신한", "vbank_info": {}})",
     "price [ic_price] 결제금액 = ₩ 0", std::nullopt},
    {"anAccountNeedsItsBank", "temp", R"(, "payment": {"vbank_info": {"account_number": "1", "bank_name": "신한"}})",
     "price [ic_price] 결제금액 = ₩ 0", std::nullopt},
};

class PriceItemsTest : public ReservationDetailItemsTest, public WithCase<PriceCase> {};

CASE_TEST(PriceItemsTest, ShowsThePriceAndTheAccountToPayInto) {
    const auto& c = GetParam();
    // Every case is a tour, which shows no order lines: the list is number, date, traveler,
    // concept and price, five rows, with the account as a possible sixth.
    auto reservation = reservation_detail_test::reservation("Tour", c.status, c.more);
    ASSERT_TRUE(reservation);
    const auto rows = describe(ext::reservationInformationItems(*reservation));
    ASSERT_GE(rows.size(), 5u);
    const bool hasAccount = rows.back().starts_with("account");
    // With an account row there are 6 rows and the price is at index 6 - 2 = 4; without it there
    // are 5 and the price is at 5 - 1 = 4.
    EXPECT_EQ(rows[rows.size() - (hasAccount ? 2 : 1)], c.price);
    EXPECT_EQ(hasAccount ? std::optional<std::string>(rows.back()) : std::nullopt,
              c.account ? std::optional<std::string>(*c.account) : std::nullopt);
}

INSTANTIATE_CASES(Reservations, PriceItemsTest, kPriceCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The text lines of describe carry neither the model class nor the colours, so this test reads
// both from the items.
TEST_F(ReservationDetailItemsTest, OrderLinesArePurchaseRowsInGrayAndEveryOtherRowABasicOneInTheDefaultColours) {
    auto reservation = reservation_detail_test::reservation(
        "DeliveryTicket", "confirm", R"(, "orders": [{"title": "입장권", "quantity": 1}])");
    const auto items = ext::reservationInformationItems(*reservation);
    std::vector<std::string> looks;
    for (const auto& item : items) {
        const bool purchase = std::dynamic_pointer_cast<KOZReservationDetailPurchaseListTableViewCellModel>(item) != nullptr;
        // A cast to a reference throws when the item does not offer form data, which fails the
        // test instead of passing over the row.
        const auto data = dynamic_cast<const KOZReservationDetailItemModelProtocol&>(*item).cellFormData();
        looks.push_back(std::string(purchase ? "purchase " : "basic ") + colourName(data.titleTextColor) + "/" +
                        colourName(data.detailTextColor));
    }
    EXPECT_EQ(looks, (Lines{"basic gray800/gray800", "basic gray800/gray800", "basic gray800/gray800",
                            "basic gray800/gray800", "basic gray800/gray800", "purchase gray800/gray500",
                            "basic gray800/gray800"}));
}

// --- confirmation form or e-tickets, and the receipt -------------------------

struct FormCase {
    const char* name;
    const char* type;
    const char* status;
    const char* more;
    Lines form;
    Lines receipt;
};

constexpr const char* kTwoUrls = R"(, "invoice_urls": ["https://t.example/1", "https://t.example/2"])";

// A confirmed or finished tour, lodging or custom reservation gets the confirmation form, even
// when ticket URLs exist. Otherwise a non-empty invoice_urls gives a ticket row with the number of
// its entries, blank ones included, so a list of one empty string counts as 1. That holds for a
// cancelled or unpaid tour too. The title is e-바우처 when the offer is a voucher, and e-티켓 when it
// is not or when there is no offer. The receipt follows the status alone: confirm and finish have
// one.
const FormCase kFormCases[] = {
    {"confirmedTourHasItsFormWhateverItsTickets", "Tour", "confirm", kTwoUrls,
     {"confirmationForm [ic_confirmationform_guide] 여행확인증 >"}, {"receipt [ic_receipt] 영수증 >"}},
    {"finishedLodgingHasItsForm", "Lodging", "finish", "",
     {"confirmationForm [ic_confirmationform_guide] 여행확인증 >"}, {"receipt [ic_receipt] 영수증 >"}},
    {"confirmedCustomTicketHasAForm", "DeliveryTicket", "confirm", R"(, "custom": true)",
     {"confirmationForm [ic_confirmationform_guide] 여행확인증 >"}, {"receipt [ic_receipt] 영수증 >"}},
    {"confirmedVoucherTicketCountsItsVouchers", "DeliveryTicket", "confirm",
     R"(, "invoice_urls": ["https://t.example/1", "https://t.example/2"], "offer": {"id": 9, "voucher": true})",
     {"eTicket [ic_confirmationform_guide] e-바우처 = 2개 >"}, {"receipt [ic_receipt] 영수증 >"}},
    {"ticketAwaitingConfirmationCountsItsTickets", "ETicket", "wait_confirm",
     R"(, "invoice_urls": ["a", "b", "c"], "offer": {"id": 9, "voucher": false})",
     {"eTicket [ic_confirmationform_guide] e-티켓 = 3개 >"}, {}},
    {"ticketsWithoutAnOfferAreETickets", "HotDeal", "finish", R"(, "invoice_urls": [""])",
     {"eTicket [ic_confirmationform_guide] e-티켓 = 1개 >"}, {"receipt [ic_receipt] 영수증 >"}},
    {"tourNotYetConfirmedShowsItsTickets", "Tour", "wait_payment", R"(, "invoice_urls": ["a"])",
     {"eTicket [ic_confirmationform_guide] e-티켓 = 1개 >"}, {}},
    {"ticketWithoutUrlsHasNeither", "DeliveryTicket", "wait_payment", "", {}, {}},
    {"anEmptyUrlListIsNoTicket", "DeliveryTicket", "confirm", R"(, "invoice_urls": [])", {},
     {"receipt [ic_receipt] 영수증 >"}},
    {"cancelledTourHasNoForm", "Tour", "cancel", kTwoUrls, {"eTicket [ic_confirmationform_guide] e-티켓 = 2개 >"}, {}},
    {"tempHasNothing", "Lodging", "temp", "", {}, {}},
};

class FormItemsTest : public ReservationDetailItemsTest, public WithCase<FormCase> {};

CASE_TEST(FormItemsTest, ShowsTheFormOrTheTicketsAndTheReceipt) {
    const auto& c = GetParam();
    auto reservation = reservation_detail_test::reservation(c.type, c.status, c.more);
    ASSERT_TRUE(reservation);
    EXPECT_EQ(describe(ext::confirmationFormItems(*reservation)), c.form);
    EXPECT_EQ(describe(ext::receiptionItems(*reservation)), c.receipt);
}

INSTANTIATE_CASES(Reservations, FormItemsTest, kFormCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationDetailItemsTest, TheTicketCountIsBlueBesideAGrayTitle) {
    // A confirmed ETicket that is not custom gets no confirmation form and falls through to the
    // ticket row, the one with a count.
    auto reservation = reservation_detail_test::reservation("ETicket", "confirm", kTwoUrls);
    const auto items = ext::confirmationFormItems(*reservation);
    ASSERT_EQ(items.size(), 1u);
    const auto data = dynamic_cast<const KOZReservationDetailItemModelProtocol&>(*items[0]).cellFormData();
    EXPECT_EQ(colourName(data.titleTextColor), "gray800");
    EXPECT_EQ(colourName(data.detailTextColor), "blue500");
}

// --- cancellation ------------------------------------------------------------

struct CancelCase {
    const char* name;
    const char* status;
    const char* cancelInfo;  // JSON object text, or nullptr for none
    Lines rows;
    const char* colours;  // of the second row: "title/detail"
};

// The first flag set in the order cancel_requested, allow_traveler_cancel,
// allow_traveler_cancel_request chooses the second row; with none of them set it says that
// cancelling is not possible. The policy row stands above whichever is chosen. The list is empty
// for finish and cancel whatever the flags, and for an absent or empty record. A record holding
// just a false canceled is not empty, so it gets the disabled row.
const CancelCase kCancelCases[] = {
    {"requestedAlreadyWinsOverCancelling", "confirm", R"({"cancel_requested": true, "allow_traveler_cancel": true})",
     {"cancelPolicy 취소 및 환불정책 >",
      "cancelComplete 취소요청 완료 = 취소 요청이 접수되었습니다. 상품별 취소 환불 약관에 따라 영업일 기준 3일 이내에 "
      "코주나에서 별도 안내드립니다."},
     "gray600/gray500"},
    {"cancellingWinsOverAskingToCancel", "wait_confirm",
     R"({"allow_traveler_cancel": true, "allow_traveler_cancel_request": true})",
     {"cancelPolicy 취소 및 환불정책 >",
      "cancel 취소하기 = 예약 취소 전 코주나 취소/환불 약관 및 상품 상세 페이지의 취소/환불 규정을 확인해주세요! >"},
     "gray800/gray800"},
    {"askingToCancel", "temp", R"({"allow_traveler_cancel_request": true})",
     {"cancelPolicy 취소 및 환불정책 >",
      "cancelRequest 취소 요청하기 = 예약을 취소하고 싶으신가요? 취소 환불 약관에 따라 영업일 기준 3일 이내에 코주나에서 "
      "별도 안내드립니다. 취소 및 환불정책을 반드시 확인해주세요! >"},
     "gray800/gray500"},
    {"noWayToCancel", "confirm", R"({"canceled": false})",
     {"cancelPolicy 취소 및 환불정책 >",
      "cancelDisable 취소 불가 = 본 상품은 현재 취소 요청이 불가능한 상품입니다. 자세한 내용은 상품페이지 > 취소 및 환불 "
      "규정을 참고해주세요."},
     "gray600/gray500"},
    {"finishedHasNone", "finish", R"({"allow_traveler_cancel": true})", {}, ""},
    {"cancelledHasNone", "cancel", R"({"allow_traveler_cancel": true})", {}, ""},
    {"noCancellationFactsNone", "confirm", nullptr, {}, ""},
    {"anEmptyCancellationRecordIsNone", "wait_payment", "{}", {}, ""},
};

class CancelItemsTest : public ReservationDetailItemsTest, public WithCase<CancelCase> {};

CASE_TEST(CancelItemsTest, ShowsThePolicyAndWhatTheTravellerMayDo) {
    const auto& c = GetParam();
    // A null cancelInfo leaves the member out altogether, which differs from the "{}" case, where
    // it is present and empty.
    const std::string more = c.cancelInfo ? std::string(R"(, "cancel_info": )") + c.cancelInfo : std::string();
    auto reservation = reservation_detail_test::reservation("Tour", c.status, more);
    ASSERT_TRUE(reservation);
    const auto items = ext::cancelPolicyItems(*reservation);
    EXPECT_EQ(describe(items), c.rows);
    // The cases without rows end here, having no second row to look at. Any wrong count has
    // already been reported by the comparison above.
    if (items.size() != 2) return;
    auto line = std::dynamic_pointer_cast<KOZTripConfirmationFormSubTitleTableViewCellModel>(items[1]);
    ASSERT_TRUE(line) << "the cancellation line is a sub-title row";
    EXPECT_TRUE(line->open()) << "its explanation is shown whole";
    const auto data = line->cellFormData();
    EXPECT_EQ(colourName(data.titleTextColor) + "/" + colourName(data.detailTextColor), c.colours);
}

INSTANTIATE_CASES(Reservations, CancelItemsTest, kCancelCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- progress ----------------------------------------------------------------

TEST_F(ReservationDetailItemsTest, TheProgressRowCarriesTheReservationAndHandsTheCallbacksOnUncalled) {
    auto reservation = reservation_detail_test::reservation("Tour", "confirm", R"(, "offer": {"id": 9})");
    std::vector<std::string> calls;
    const auto items = ext::progressItems(
        reservation, [&](const std::shared_ptr<KOZOfferProtocol>& offer) { calls.push_back(offer ? "offer" : "none"); },
        [&](const std::shared_ptr<KOZGuideProtocol>&) { calls.push_back("guide"); },
        [&] { calls.push_back("estimate"); }, [&] { calls.push_back("review"); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(describe(items), Lines{"progress"});
    EXPECT_TRUE(calls.empty());
    auto progress = std::dynamic_pointer_cast<KOZReservationDetailProgressTableViewCellModel>(items[0]);
    ASSERT_TRUE(progress);
    // Compares pointers: the row holds the very reservation it was given, not an equal copy.
    EXPECT_EQ(progress->reservation(), reservation);
    // Each handler leaves its own word, so two handlers swapped on their way into the model would
    // change the list.
    progress->offerTouchHandler(reservation->offer());
    progress->guideTouchHandler(nullptr);
    progress->presentEstimateSheetHandler();
    progress->writeReviewHandler();
    EXPECT_EQ(calls, (Lines{"offer", "guide", "estimate", "review"}));
}

TEST_F(ReservationDetailItemsTest, EveryReadBuildsNewEqualRows) {
    auto reservation = reservation_detail_test::reservation("Lodging", "confirm", R"(, "cancel_info": {})");
    const auto first = ext::reservationInformationItems(*reservation);
    const auto second = ext::reservationInformationItems(*reservation);
    ASSERT_EQ(first.size(), second.size());
    // Shared pointers compare by address, so this checks that the objects are new, while the
    // descriptions below check that their content is equal.
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(describe(first), describe(second));
    EXPECT_EQ(describe(ext::cancelPolicyItems(*reservation)), describe(ext::cancelPolicyItems(*reservation)));
}

}  // namespace

}  // namespace koz_reservation_detail_items_tests
