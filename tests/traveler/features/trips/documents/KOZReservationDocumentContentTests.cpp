#include "traveler/features/trips/documents/KOZReservationDocumentContent.h"

#include "tests/support/ApplicationState.h"
#include "tests/traveler/features/trips/documents/TripDocumentTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/trips/KOZReservation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_document_content_tests {

namespace {

using namespace trip_document_test;
using Lines = std::vector<std::string>;

// A reservation 501 with only what `more` adds to its type, status, code and
// three people.
std::shared_ptr<KOZReservationProtocol> reservation(const std::string& type, const std::string& status,
                                                    const std::string& more) {
    return trips_test::reservationModel(R"({"id": 501, "code": "R-501", "type": ")" + type +
                                        R"(Reservation", "status": ")" + status + R"(", "number_of_people": 3)" +
                                        more + "}");
}

// The lines of the section with that sort order, its heading first.
Lines section(const Lines& all, int order) {
    Lines out;
    const std::string heading = "#" + std::to_string(order) + " ";
    bool inside = false;
    for (const auto& line : all) {
        if (line.starts_with("#")) inside = line.starts_with(heading);
        if (inside) out.push_back(line);
    }
    return out;
}

class ReservationDocumentContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        reservation_detail_test::registerRowIcons();
        for (const char* name : {"ic_phone", "ic_email", "ic_kakaotalkID"}) UIImage::registerAsset(name, {24, 24});
        Locale::setCurrent(Locale("ko_KR"));
        TimeZone::setCurrent(TimeZone::fixed("UTC", 0, std::string("UTC")));
    }
    void TearDown() override {
        TimeZone::setCurrent(std::nullopt);
        Locale::setCurrent(std::nullopt);
        UIImage::removeAllAssets();
        resetApplicationStateForTesting();
    }
    static void signIn(const char* username) {
        if (username) setLoginUser(trips_test::model<KOZUser>(R"({"id": 7, "username": ")" + std::string(username) + R"("})"));
    }
};

const char* const kGray = " {gray800/gray500}";
const char* const kPaidAtEpoch = "B 결제일 = 1970년 01월 01일, 목요일 {gray800/gray500}";

struct FormCase {
    const char* name;
    const char* type;
    const char* status;
    std::string more;
    const char* username;  // null: nobody signed in
    int order;             // the section compared
    Lines expected;
};

const FormCase kFormCases[] = {
    {"tourInformationWithTheSignedInTraveller", "Tour", "confirm", kEverything, "김코주", 0,
     {"#0 예약 정보", "B [ic_reservation_number] 예약번호 = R-501", "B [ic_date] 여행일",
      "B [ic_person] 여행자 = 김코주 여행자 포함 3명"}},
    {"lodgingWithoutEndShowsTheBeginTwiceAndNoTravellerWhenSignedOut", "Lodging", "confirm",
     R"(, "begin_at": "2027-03-02", "number_of_people": 0)", nullptr, 0,
     {"#0 예약 정보", "B [ic_reservation_number] 예약번호 = R-501", "B [ic_date] 체크인/아웃 = 2027-03-02~2027-03-02",
      "B [ic_person] 여행자"}},
    {"lodgingWithoutDatesShowsTheTildeAlone", "Lodging", "confirm", "", "김코주", 0,
     {"#0 예약 정보", "B [ic_reservation_number] 예약번호 = R-501", "B [ic_date] 체크인/아웃 = ~",
      "B [ic_person] 여행자 = 김코주"}},
    {"tourSignedOutStartsWithTheBlank", "Tour", "confirm", R"(, "begin_at": "2027-03-02")", nullptr, 0,
     {"#0 예약 정보", "B [ic_reservation_number] 예약번호 = R-501", "B [ic_date] 여행일 = 2027-03-02",
      "B [ic_person] 여행자 =  여행자 포함 3명"}},
    {"contactLinesShowOnlyWhatEachInfoHas", "Tour", "confirm", kEverything, "김코주", 1,
     {"#1 가이드 연락처", "P [ic_phone] 현지 연락처 = 서울 : +82-10-1234\n555\n부산 : 777",
      "B [ic_email] 이메일 = g@koz.kr", "B [ic_kakaotalkID] 카카오톡 ID = guidek"}},
    {"lodgingWithoutContactReadsDashes", "Lodging", "confirm", "", "김코주", 1,
     {"#1 숙박 연락처", "P [ic_phone] 현지 연락처 = -", "B [ic_email] 이메일 = -", "B [ic_kakaotalkID] 카카오톡 ID = -"}},
    {"tourDetailsCutTheLongTexts", "Tour", "confirm", kEverything, "김코주", 2,
     {"#2 예약정보 상세", "B 만나는 시간 = 09:00", "B 소요시간 = 3시간", std::string("S 만나는 장소 = 광화문") + kGray,
      std::string("S 코스 설명 = 궁궐 코스") + kGray, std::string("S 기타 안내 = 우산 지참") + kGray}},
    {"lodgingOptionsJoinTheOrderTitles", "Lodging", "confirm",
     R"(, "price_grouped_orders": [{"title": "디럭스"}, {"title": "조식"}])", "김코주", 2,
     {"#2 예약정보 상세", std::string("S 옵션 = 디럭스\n조식") + kGray, std::string("S 기타 안내") + kGray}},
    {"lodgingWithoutOrdersHasOnlyTheNote", "Lodging", "confirm", "", "김코주", 2,
     {"#2 예약정보 상세", std::string("S 기타 안내") + kGray}},
    {"confirmedTourCostsWithTheNotice", "Tour", "confirm", kEverything, "김코주", 3,
     {"#3 여행 비용 (footer)", "B 여행금액 = ₩ 50,000", "B 적용된 쿠폰 = ₩ 5,000", "B 적용된 포인트 = 1,500원",
      "B 결제금액 = ₩ 43,500 {red400/red400}", kPaidAtEpoch, "B 결제수단 = 신용카드 {gray800/gray500}",
      std::string("S 포함 사항 = 가이드") + kGray, std::string("S 불포함 사항 = 없음") + kGray}},
    {"tourWaitingForPaymentPrefersTheWonText", "Tour", "wait_payment", kEverything, "김코주", 3,
     {"#3 여행 비용", "B 결제금액 = 50,000원", std::string("S 포함 사항 = 가이드") + kGray,
      std::string("S 불포함 사항 = 없음") + kGray}},
    {"ticketNotCustomGetsOnlyTheServices", "DeliveryTicket", "confirm", kEverything, "김코주", 3,
     {"#3 여행 비용 (footer)", std::string("S 포함 사항 = 가이드") + kGray, std::string("S 불포함 사항 = 없음") + kGray}},
    {"customTicketWithoutPaymentShowsTheFallbacks", "DeliveryTicket", "finish", R"(, "custom": true)", "김코주", 3,
     {"#3 여행 비용 (footer)", "B 여행금액 = ₩ 0", "B 적용된 쿠폰 = - ₩ 0", "B 적용된 포인트 = - 0원",
      "B 결제금액 = ₩ 0 {red400/red400}", "B 결제일 = - {gray800/gray500}", "B 결제수단 = - {gray800/gray500}",
      std::string("S 포함 사항 = 없음") + kGray, std::string("S 불포함 사항 = 없음") + kGray}},
    {"cancelledTourHasNoPriceRowsNorFooter", "Tour", "cancel", kEverything, "김코주", 3,
     {"#3 여행 비용", std::string("S 포함 사항 = 가이드") + kGray, std::string("S 불포함 사항 = 없음") + kGray}},
};

class FormDataTest : public ReservationDocumentContentTest, public WithCase<FormCase> {};

CASE_TEST(FormDataTest, BuildsTheSection) {
    const auto& c = GetParam();
    signIn(c.username);
    auto booked = reservation(c.type, c.status, c.more);
    ASSERT_TRUE(booked);
    EXPECT_EQ(section(lines(ext::formData(*booked)), c.order), c.expected);
}

INSTANTIATE_CASES(Cases, FormDataTest, kFormCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationDocumentContentTest, TheNoticeNamesTheServiceNumberOnItsFourthLine) {
    auto sections = ext::formData(*reservation("Tour", "finish", ""));
    ASSERT_EQ(sections.size(), 4u);  // finished: no cancellation rows
    const auto footer = sections[3]->footerTitle.value_or("");
    EXPECT_EQ(std::count(footer.begin(), footer.end(), '\n'), 4);
    EXPECT_NE(footer.find("\n> 코주나 고객센터 연락처 : 02-0000-0000\n> 고객센터 운영시간"), std::string::npos) << footer;
    EXPECT_FALSE(footer.ends_with("\n"));
}

TEST_F(ReservationDocumentContentTest, CancellationRowsOfTheDetailCloseTheDocument) {
    auto open = reservation("Tour", "confirm", R"(, "cancel_info": {"allow_traveler_cancel": true})");
    auto sections = ext::formData(*open);
    ASSERT_EQ(sections.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sections[static_cast<std::size_t>(i)]->sortOrder, i);
    EXPECT_FALSE(sections[4]->headerTitle);
    std::vector<std::string> kinds;
    for (const auto& item : sections[4]->items)
        kinds.push_back(reservation_detail_test::rowName(
            dynamic_cast<const KOZReservationDetailRowModelProtocol&>(*item).row()));
    EXPECT_EQ(kinds, (std::vector<std::string>{"cancelPolicy", "cancel"}));
}

TEST_F(ReservationDocumentContentTest, ReceiptionOpensTheTextsAndAlwaysListsEveryCost) {
    signIn("김코주");
    auto waiting = reservation("Tour", "wait_payment", kEverything);
    const auto all = lines(ext::receiptionData(*waiting));
    EXPECT_EQ(section(all, 2), (Lines{"#2 예약정보 상세", "B 만나는 시간 = 09:00", "B 소요시간 = 3시간",
                                      std::string("B 만나는 장소 = 광화문") + kGray,
                                      std::string("B 코스 설명 = 궁궐 코스") + kGray,
                                      std::string("S+ 기타 안내 = 우산 지참") + kGray}));
    // The travel amount is the unit text here; no notice even once confirmed.
    EXPECT_EQ(section(all, 3), (Lines{"#3 여행 비용", "B 여행금액 = 5만원", "B 적용된 쿠폰 = ₩ 5,000",
                                      "B 적용된 포인트 = 1,500원", "B 결제금액 = ₩ 43,500 {red400/red400}",
                                      kPaidAtEpoch, "B 결제수단 = 신용카드 {gray800/gray500}",
                                      std::string("S+ 포함 사항 = 가이드") + kGray,
                                      std::string("S+ 불포함 사항 = 없음") + kGray}));
    auto confirmedWithoutUnit = reservation("DeliveryTicket", "confirm", R"(, "total_price": {"present": "₩ 9"})");
    const auto other = section(lines(ext::receiptionData(*confirmedWithoutUnit)), 3);
    ASSERT_EQ(other.size(), 9u);
    EXPECT_EQ(other[0], "#3 여행 비용");
    EXPECT_EQ(other[1], "B 여행금액 = 0원");
}

TEST_F(ReservationDocumentContentTest, EveryReservationOffersItsDocumentsOnceTheBuildersAreInstalled) {
    auto booked = reservation("Lodging", "confirm", kEverything);
    EXPECT_TRUE(booked->formData().empty());
    registerReservationDocumentBuilders();
    EXPECT_EQ(lines(booked->formData()), lines(ext::formData(*booked)));
    EXPECT_EQ(lines(booked->receiptionData()), lines(ext::receiptionData(*booked)));
    const auto receipt = booked->receiptData();
    ASSERT_EQ(receipt.size(), 1u);
    EXPECT_EQ(lines(receipt), (Lines{"#0 -", "receipt"}));
    auto block = std::dynamic_pointer_cast<KOZTripConfirmationFormReceiptTableViewCellModel>(receipt[0]->items[0]);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->reservation, booked);  // the shared record, not a copy
    EXPECT_EQ(block->reuseIdentifier, "KOZTripConfirmationFormReceiptTableViewCell");
}

TEST_F(ReservationDocumentContentTest, PaymentDatesFollowTheDeviceTimeZone) {
    EXPECT_EQ(ext::paymentDateText(0), "1970년 01월 01일, 목요일");
    EXPECT_EQ(ext::paymentDateText(1797206400), "2026년 12월 14일, 월요일");
    TimeZone::setCurrent(TimeZone::fixed("West", -3600, std::nullopt));
    EXPECT_EQ(ext::paymentDateText(0), "1969년 12월 31일, 수요일");
}

}  // namespace

}  // namespace koz_reservation_document_content_tests
