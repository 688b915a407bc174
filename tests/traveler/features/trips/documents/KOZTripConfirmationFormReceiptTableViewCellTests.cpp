#include "traveler/features/trips/documents/KOZTripConfirmationFormReceiptTableViewCell.h"

#include "tests/support/ApplicationState.h"
#include "tests/traveler/features/trips/detail/ReservationDetailRowTestSupport.h"
#include "tests/traveler/features/trips/documents/TripDocumentTestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/documents/KOZReceiptTableViewCells.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_trip_confirmation_form_receipt_table_view_cell_tests {

namespace {

using namespace trip_document_test;
using Block = KOZTripConfirmationFormReceiptTableViewCell;
using Lines = std::vector<std::string>;

class ReceiptBlockTest : public ReservationDetailRowTest {
protected:
    void SetUp() override {
        ReservationDetailRowTest::SetUp();
        ext::register_<Block>(*table);
        TimeZone::setCurrent(TimeZone::fixed("UTC", 0, std::string("UTC")));
    }
    void TearDown() override {
        TimeZone::setCurrent(std::nullopt);
        resetApplicationStateForTesting();
        ReservationDetailRowTest::TearDown();
    }
    void registerNibs() override {
        ReservationDetailRowTest::registerNibs();
        registerReceiptRowNibs();
        registerCellNib<Block>();
    }
    std::shared_ptr<Block> show(const std::string& type, const std::string& more) {
        auto booked = trips_test::reservationModel(R"({"id": 501, "code": "R-501", "type": ")" + type +
                                                   R"(Reservation", "status": "confirm", "number_of_people": 3)" +
                                                   more + "}");
        return showRow<Block>(std::make_shared<KOZTripConfirmationFormReceiptTableViewCellModel>(booked));
    }
    // The inner table as shown: group headers and "title = value" rows,
    // multi-line rows marked "(wraps)".
    static Lines shown(Block& block) {
        auto inner = block.tableView.lock();
        Lines out;
        for (int group = 0; group < inner->numberOfSections(); ++group) {
            auto header = block.viewForHeaderInSection(*inner, group);
            auto title = header && !header->subviews().empty()
                             ? std::dynamic_pointer_cast<UILabel>(header->subviews().front())
                             : nullptr;
            out.push_back("# " + (title ? title->text().value_or("") : std::string("?")) + " " +
                          std::to_string(static_cast<int>(*block.heightForHeaderInSection(*inner, group))));
            for (int row = 0; row < inner->numberOfRows(group); ++row) {
                auto cell = block.cellForRowAt(*inner, IndexPath(row, group));
                if (auto basic = std::dynamic_pointer_cast<KOZReceiptBasicTableViewCell>(cell))
                    out.push_back(basic->titleLabel.lock()->text().value_or("") + " = " +
                                  basic->detailLabel.lock()->text().value_or(""));
                else if (auto detail = std::dynamic_pointer_cast<KOZReceiptDetailTableViewCell>(cell))
                    out.push_back(detail->titleLabel.lock()->text().value_or("") + " = " +
                                  detail->detailLabel.lock()->text().value_or("") + " (wraps)");
            }
        }
        return out;
    }
};

TEST_F(ReceiptBlockTest, ShowsEveryValueOrItsFallbackInTwoGroups) {
    struct Case {
        const char* name;
        const char* type;
        std::string more;
        const char* username;
        Lines expected;
    } cases[] = {
        {"tour with everything", "Tour", kEverything + R"(, "begin_at": "2027-03-02")", "김코주",
         {"# 예약 정보 44", "예약번호 = R-501", "여행일 = 2027-03-02", "여행제목 = 서울 야경 투어 (wraps)",
          "여행자 = 김코주 여행자 포함 3명", "# 여행 비용 70", "여행금액 = ₩ 50,000", "적용된 쿠폰 = ₩ 5,000",
          "적용된 포인트 = 1500원", "결제금액 = ₩ 43,500", "결제일 = 1970년 01월 01일, 목요일", "결제 수단 = 신용카드",
          "포함 사항 = 가이드 (wraps)", "불포함 사항 = 없음 (wraps)"}},
        // Nobody signed in: the name reads empty rather than failing.
        {"lodging without anything", "Lodging", R"(, "user_point": {"point": 0}, "total_price": {"present_to_krw": "9원"})",
         nullptr,
         {"# 예약 정보 44", "예약번호 = R-501", "체크인/아웃 = -~-", "여행제목 = - (wraps)", "여행자 = ",
          "# 여행 비용 70", "여행금액 = 9원", "적용된 쿠폰 = - ₩ 0", "적용된 포인트 = 0원", "결제금액 = ₩ 0",
          "결제일 = -", "결제 수단 = -", "포함 사항 = 없음 (wraps)", "불포함 사항 = 없음 (wraps)"}},
        {"lodging with a begin only", "Lodging", R"(, "begin_at": "2027-03-02")", "김코주",
         {"# 예약 정보 44", "예약번호 = R-501", "체크인/아웃 = 2027-03-02~2027-03-02", "여행제목 = - (wraps)",
          "여행자 = 김코주", "# 여행 비용 70", "여행금액 = ₩ 0", "적용된 쿠폰 = - ₩ 0", "적용된 포인트 = - 0원",
          "결제금액 = ₩ 0", "결제일 = -", "결제 수단 = -", "포함 사항 = 없음 (wraps)", "불포함 사항 = 없음 (wraps)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLoginUser(c.username ? trips_test::model<KOZUser>(R"({"id": 7, "username": ")" + std::string(c.username) + R"("})")
                                : nullptr);
        auto block = show(c.type, c.more);
        ASSERT_TRUE(block);
        EXPECT_EQ(shown(*block), c.expected);
    }
}

TEST_F(ReceiptBlockTest, FixesTheInnerHeightToItsRowsAndMeasuresAgainForAnotherReservation) {
    auto block = show("Tour", "");
    ASSERT_TRUE(block);
    auto height = block->tableViewHeightConstraint.lock();
    ASSERT_TRUE(height);
    const CGFloat shortReceipt = height->constant();
    // Twelve rows of at least one line each on top of the fixed part.
    EXPECT_GT(shortReceipt, Block::fixedHeight + 12 * 12);
    auto longer = show("Lodging", R"(, "including_service": ")" + std::string(40, 'x') + std::string(" 긴 설명") +
                                      std::string(300, 'y') + R"(")");
    ASSERT_EQ(longer, block);  // the same cell, configured again
    EXPECT_GT(height->constant(), shortReceipt);
    EXPECT_EQ(block->titles[0][1], "체크인/아웃");
}

TEST_F(ReceiptBlockTest, OnlyTheWholeTitleOfTheAmountPaidIsRed) {
    auto row = std::make_shared<KOZReceiptBasicTableViewCell>();
    row->buildInterface();
    auto title = row->titleLabel.lock();
    auto detail = row->detailLabel.lock();
    row->updateCell("결제금액", "₩ 1");
    EXPECT_EQ(colour(title->textColor()), "red400");
    EXPECT_EQ(colour(detail->textColor()), "red400");
    EXPECT_EQ(detail->font(), ext::font::bold(12));
    for (const char* plain : {"여행금액", "결제금액 "}) {
        SCOPED_TRACE(plain);
        row->updateCell(plain, "₩ 2");
        EXPECT_EQ(colour(title->textColor()), "gray500");
        EXPECT_EQ(colour(detail->textColor()), "gray800");
        EXPECT_EQ(detail->font(), ext::font::regular(12));
    }
    KOZReceiptHeaderTableViewCell header;
    header.buildInterface();
    header.setTitle(std::string("예약 정보"));
    header.setTitle(std::nullopt);
    EXPECT_FALSE(header.titleLabel.lock()->text());
}

TEST_F(ReceiptBlockTest, AnInnerTableAskedBeforeAnyReceiptHasNoRows) {
    auto block = std::make_shared<Block>();
    block->buildInterface();
    auto inner = block->tableView.lock();
    EXPECT_EQ(block->numberOfRowsInSection(*inner, 0), 0);
    EXPECT_EQ(block->numberOfRowsInSection(*inner, 5), 0);
}

}  // namespace

}  // namespace koz_trip_confirmation_form_receipt_table_view_cell_tests
