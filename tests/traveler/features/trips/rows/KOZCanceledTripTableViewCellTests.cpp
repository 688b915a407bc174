#include "traveler/features/trips/rows/KOZCanceledTripTableViewCell.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_canceled_trip_table_view_cell_tests {

namespace {

using namespace past_trips_test;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : " / ") + lines[i];
    return out;
}

struct ContentsCase {
    const char* name;
    const char* json;
    const char* userName;
    const char* titles;
    const char* values;
};

const ContentsCase kContents[] = {
    {"tour", R"({"type": "TourReservation", "begin_at": "2026-12-24", "number_of_people": 3,
                 "status": "cancel", "payment": {"price": {"present": "₩ 270,000"}}})",
     "김여행", "여행일 / 여행자 / 결제금액", "2026-12-24 / 김여행 포함 3명 / ₩ 270,000"},
    {"lodgingWithoutEnd", R"({"type": "LodgingReservation", "begin_at": "2027-01-05", "number_of_people": 2})",
     "김여행", "체크인 / 체크아웃 / 여행자 / 결제금액", "2027-01-05 / 2027-01-05 / 김여행 / ₩ 0"},
    {"ticketSignedOut", R"({"type": "DeliveryTicketReservation", "begin_at": "2027-02-01", "number_of_people": 1})",
     "", "여행희망일 / 여행자 / 결제금액", "2027-02-01 /  포함 1명 / ₩ 0"},
    {"hotDealWaitingInWon", R"({"type": "HotdealReservation", "status": "wait_payment",
                               "total_price": {"present": "¥ 42,000", "present_to_krw": "₩ 390,000"}})",
     "김여행", "여행희망일 / 여행자 / 여행금액", " / 김여행 포함 0명 / ₩ 390,000"},
    {"eTicketWaitingInItsCurrency", R"({"type": "ETicketReservation", "status": "WAIT_PAYMENT",
                                       "total_price": {"present": "¥ 42,000"}})",
     "김여행", "여행희망일 / 여행자 / 여행금액", " / 김여행 포함 0명 / ¥ 42,000"},
    {"waitingWithoutAnyAmount", R"({"type": "TourReservation", "status": "wait_payment"})", "김여행",
     "여행일 / 여행자 / 여행금액", " / 김여행 포함 0명 / ₩ 0"},
    {"unknownKindAndStatus", R"({"type": "Cruise", "status": "refunded", "begin_at": "2027-03-01"})", "김여행",
     "여행일 / 여행자 / 결제금액", "2027-03-01 / 김여행 포함 0명 / ₩ 0"},
};

class CanceledTripContentsTest : public CaseTest<ContentsCase> {};

CASE_TEST(CanceledTripContentsTest, RowsFollowTheKindAndTheStatus) {
    auto trip = reservation(GetParam().json);
    ASSERT_TRUE(trip);
    const auto rows = KOZCanceledTripTableViewCell::contents(*trip, GetParam().userName);
    EXPECT_EQ(joined(rows.titles), GetParam().titles);
    EXPECT_EQ(joined(rows.values), GetParam().values);
}

INSTANTIATE_CASES(Kinds, CanceledTripContentsTest, kContents,
                  [](const auto& info) { return std::string(info.param.name); });

class CanceledTripCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        cell = std::make_shared<KOZCanceledTripTableViewCell>();
        cell->buildInterface();
        cell->awakeFromNib();
    }
    void TearDown() override { resetApplicationStateForTesting(); }

    std::shared_ptr<KOZCanceledTripTableViewCell> cell;
};

TEST_F(CanceledTripCardTest, FillsEveryTextAndKeepsThemForNoReservation) {
    auto json = JSON::parse(R"({"username": "김여행"})");
    setLoginUser(makeModel<KOZUser>(*json));
    cell->setReservation(reservation(R"({"id": 1, "type": "TourReservation", "begin_at": "2026-12-24",
        "number_of_people": 3, "offer": {"title": "삿포로 투어"},
        "traveler_status_helper": {"status_name": "취소 완료", "status_message": "여행자 요청으로 취소"}})"));
    EXPECT_EQ(labelText(cell->statusLabel), "취소 완료");
    EXPECT_EQ(labelText(cell->offerTitleLabel), "삿포로 투어");
    EXPECT_EQ(labelText(cell->contentsTitleLabel), "여행일\n여행자\n결제금액");
    EXPECT_EQ(labelText(cell->contentsLabel), "2026-12-24\n김여행 포함 3명\n₩ 0");
    EXPECT_EQ(labelText(cell->cancelReasonLabel), "여행자 요청으로 취소");

    cell->setReservation(nullptr);
    EXPECT_EQ(labelText(cell->statusLabel), "취소 완료");

    cell->setReservation(reservation(R"({"id": 2, "traveler_status_helper": {"status_name": ""}})"));
    EXPECT_EQ(labelText(cell->statusLabel), "예약 취소");
    EXPECT_EQ(labelText(cell->offerTitleLabel), "");
    EXPECT_EQ(labelText(cell->cancelReasonLabel), "");
}

}  // namespace

}  // namespace koz_canceled_trip_table_view_cell_tests
