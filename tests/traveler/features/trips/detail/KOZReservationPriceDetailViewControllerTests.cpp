#include "traveler/features/trips/detail/KOZReservationPriceDetailViewController.h"

#include "tests/traveler/features/trips/detail/ReservationSubScreenTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/trips/KOZReservation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_price_detail_view_controller_tests {

namespace {

using namespace reservation_sub_test;

const std::string kPriceDetail = "KOZReservationPriceDetailViewController";

// A reservation's price members as the server writes them; "" leaves one out.
struct PriceCase {
    const char* name;
    std::string totalPrice;
    std::string couponCode;
    std::string userPoint;
    std::string paymentPrice;
    // The value texts of the five rows, "(none)" for a label without text.
    std::vector<std::string> values;
};

template <class Model>
std::shared_ptr<Model> priceModel(const std::string& text) {
    if (text.empty()) return nullptr;
    auto json = JSON::parse(text);
    return json ? makeModel<Model>(*json) : nullptr;
}

class PriceDetailTest : public ReservationSubScreenTest {
protected:
    std::shared_ptr<KOZReservationPriceDetailViewController> open(const PriceCase& prices) {
        return openBySegue<KOZReservationPriceDetailViewController>(
            kPriceDetail, [&](KOZReservationPriceDetailViewController& screen) {
                screen.totalPrice = priceModel<KOZPrice>(prices.totalPrice);
                screen.couponCode = priceModel<KOZCouponCode>(prices.couponCode);
                screen.paymentPrice = priceModel<KOZPrice>(prices.paymentPrice);
                screen.userPoint = priceModel<KOZUserPoint>(prices.userPoint);
            });
    }
    static std::vector<std::string> column(KOZReservationPriceDetailViewController& screen, bool titles) {
        std::vector<std::string> out;
        auto table = screen.tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto cell = table->cellForRow(IndexPath(row, 0));
            auto label = titles ? cell->textLabel() : cell->detailTextLabel();
            out.push_back(label && label->text() ? *label->text() : "(none)");
        }
        return out;
    }
};

class PriceDetailTextsTest : public PriceDetailTest, public WithCase<PriceCase> {};

CASE_TEST(PriceDetailTextsTest, ShowsEveryRowsValue) {
    auto screen = open(GetParam());
    ASSERT_TRUE(screen);
    EXPECT_EQ(column(*screen, false), GetParam().values);
}

const std::string kMax = "9223372036854775807";
const std::string kMin = "-9223372036854775808";

const PriceCase kPriceCases[] = {
    {"NothingHandedOver", "", "", "", "", {" ()", "- ₩ 0", "- 0원", "- 0원", "0원"}},
    {"WonPriceShowsTheServersTextAlone",
     R"({"currency_code": "krw", "present": "₩ 55,000", "present_to_krw": "₩ 1"})", "", "",
     R"({"present_unit": "55,000원"})",
     {"₩ 55,000", "- ₩ 0", "- 0원", "- 0원", "55,000원"}},
    {"WonPriceWithoutTextLeavesTheValueEmpty", R"({"currency_code": "KRW", "present_to_krw": "₩ 1"})", "", "",
     R"({"present": "₩ 1"})", {"(none)", "- ₩ 0", "- 0원", "- 0원", "0원"}},
    {"OtherCurrencyShowsBothTexts",
     R"({"currency_code": "USD", "present": "$ 50", "present_to_krw": "₩ 60,000"})", "", "", "",
     {"$ 50 (₩ 60,000)", "- ₩ 0", "- 0원", "- 0원", "0원"}},
    {"PriceWithoutCurrencyIsNotWon", R"({"present": "¥ 500"})", "", "", "", {"¥ 500 ()", "- ₩ 0", "- 0원", "- 0원", "0원"}},
    {"CouponWithoutPriceReadsZero", "", R"({"code": "A1", "coupon": {"title": "봄 쿠폰"}})", "", "",
     {" ()", "- ₩ 0", "- 0원", "- 0원", "0원"}},
    {"CouponAndNegativePointsAddUp", "",
     R"({"coupon": {"price": {"present": "₩ 3,000", "amount": 3000}}})", R"({"point": -1500})", "",
     {" ()", "- ₩ 3,000", "- 1,500원", "- ₩ 4,500", "0원"}},
    {"SignsOfCouponAndPointsDoNotMatter", "",
     R"({"coupon": {"price": {"present": "₩ 5,000", "amount": -5000}}})", R"({"point": 1000})", "",
     {" ()", "- ₩ 5,000", "1,000원", "- ₩ 6,000", "0원"}},
    {"CouponAloneGivesTheTotal", "", R"({"coupon": {"price": {"amount": 5000}}})", "", "",
     {" ()", "- ₩ 0", "- 0원", "- ₩ 5,000", "0원"}},
    {"ZeroPointsReadWithoutSign", "", "", R"({"point": 0})", "", {" ()", "- ₩ 0", "0원", "- 0원", "0원"}},
    {"MissingPointReadsZero", "", "", R"({"id": 7})", "", {" ()", "- ₩ 0", "0원", "- 0원", "0원"}},
    {"ExtremeAmountsHoldAtTheLargestTotal", "", R"({"coupon": {"price": {"amount": )" + kMin + "}}}",
     R"({"point": )" + kMax + "}", "",
     {" ()", "- ₩ 0", "9,223,372,036,854,775,807원", "- ₩ 9,223,372,036,854,775,807", "0원"}},
    {"SmallestPointKeepsEveryDigit", "", R"({"coupon": {"price": {"amount": 1}}})", R"({"point": )" + kMin + "}", "",
     {" ()", "- ₩ 0", "- 9,223,372,036,854,775,808원", "- ₩ 9,223,372,036,854,775,807", "0원"}},
};

INSTANTIATE_CASES(Prices, PriceDetailTextsTest, kPriceCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PriceDetailTest, ShowsFiveTitledRowsFromTheirPrototypesUnderAGapAndTheTitle) {
    auto screen = open(kPriceCases[0]);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->storyboardName(), "Reservation");
    EXPECT_EQ(column(*screen, true),
              (std::vector<std::string>{"여행금액", "적용된 쿠폰", "적용된 포인트", "총 할인금액", "결제금액"}));
    auto table = screen->tableView.lock();
    std::vector<std::string> identifiers;
    for (int row = 0; row < table->numberOfRows(0); ++row)
        identifiers.push_back(table->cellForRow(IndexPath(row, 0))->reuseIdentifier());
    EXPECT_EQ(identifiers, (std::vector<std::string>{"kBoldPriceCell", "kDiscountCell", "kDiscountCell",
                                                     "kBoldPriceCell", "kPaymentPriceCell"}));
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(screen->heightForHeaderInSection(*table, 0), 20);
    EXPECT_EQ(table->rowHeight, UITableViewAutomaticDimension);
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "금액 상세");

    // A tap changes nothing and opens nothing.
    (void)table->userSelectRow(IndexPath(4, 0));
    EXPECT_EQ(navigation->topViewController().get(), screen.get());
}

TEST_F(PriceDetailTest, EveryAppearanceReportsTheScreenAndShowsTheBarsLine) {
    setLastScreenName("mytrip_detail");
    auto screen = open(kPriceCases[0]);
    ASSERT_TRUE(screen);
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"payment_amount"}));
    EXPECT_EQ(lastScreenName(), "payment_amount");
    EXPECT_TRUE(showsBottomLine(*navigation->navigationBar()));

    // Something pushed above it and gone again.
    navigation->pushViewController(std::make_shared<KOZViewController>(), false);
    EXPECT_FALSE(showsBottomLine(*navigation->navigationBar())) << "the next screen hides it";
    navigation->popViewController(false);
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"payment_amount", "payment_amount"}));
    EXPECT_TRUE(showsBottomLine(*navigation->navigationBar()));
}

}  // namespace

}  // namespace koz_reservation_price_detail_view_controller_tests
