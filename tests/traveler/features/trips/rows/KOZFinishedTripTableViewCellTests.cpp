#include "traveler/features/trips/rows/KOZFinishedTripTableViewCell.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_finished_trip_table_view_cell_tests {

namespace {

using namespace past_trips_test;

struct DateCase {
    const char* name;
    const char* json;
    std::optional<std::string> date;
};

const DateCase kDates[] = {
    {"lodgingWithBothDates", R"({"type": "LodgingReservation", "begin_at": "2026-10-10", "end_at": "2026-10-12"})",
     "2026-10-10~2026-10-12"},
    {"lodgingWithoutEnd", R"({"type": "LodgingReservation", "begin_at": "2026-10-10"})", "2026-10-10~2026-10-10"},
    {"lodgingWithoutDates", R"({"type": "LodgingReservation"})", "~"},
    {"tourWithBothDates", R"({"type": "TourReservation", "begin_at": "2026-11-02", "end_at": "2026-11-03"})",
     "2026-11-02"},
    {"ticketWithoutDates", R"({"type": "ETicketReservation"})", std::nullopt},
    {"unknownKindAsTour", R"({"type": "Cruise", "begin_at": "11월 2일"})", "11월 2일"},
};

class FinishedTripDateTest : public CaseTest<DateCase> {};

CASE_TEST(FinishedTripDateTest, ShowsTheServersDatesAsSent) {
    KOZFinishedTripModel model(reservation(GetParam().json), nullptr, nullptr, nullptr);
    EXPECT_EQ(model.date(), GetParam().date);
}

INSTANTIATE_CASES(Dates, FinishedTripDateTest, kDates,
                  [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kReviewed = R"({
  "id": 21, "type": "TourReservation", "begin_at": "2026-08-15",
  "offer": {"id": 88, "title": "다낭 바나힐\n일일 투어",
            "photos": [{"urls": {"medium": "https://img.test/88_m.jpg"}}, {"urls": {"medium": "https://img.test/x.jpg"}}],
            "guide": {"name": "응우옌", "profile_image": {"urls": {"thumb": "https://img.test/g_t.jpg"}}}},
  "review": {"id": 5, "score": 4.5}})";

// A card made and woken as its nib makes it.
class FinishedTripCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerFinishedTripNibs();
        cell = std::make_shared<KOZFinishedTripTableViewCell>();
        cell->buildInterface();
        cell->awakeFromNib();
    }
    std::shared_ptr<KOZFinishedTripModel> model(const char* json, KOZFinishedTripModel::Handler show = nullptr,
                                                KOZFinishedTripModel::Handler write = nullptr,
                                                KOZFinishedTripModel::Handler review = nullptr) {
        return std::make_shared<KOZFinishedTripModel>(reservation(json), std::move(show), std::move(write),
                                                      std::move(review));
    }

    std::shared_ptr<KOZFinishedTripTableViewCell> cell;
};

TEST_F(FinishedTripCardTest, AReviewedTripShowsEverythingAndItsScore) {
    auto reviewed = model(kReviewed);
    EXPECT_EQ(reviewed->offerPhotoImageURLString(), std::optional<std::string>("https://img.test/88_m.jpg"));
    EXPECT_EQ(reviewed->guideProfileImageURLString(), std::optional<std::string>("https://img.test/g_t.jpg"));
    cell->configureWithModel(reviewed);
    EXPECT_EQ(labelText(cell->dateLabel), "2026-08-15");
    EXPECT_EQ(labelText(cell->offerTitleLabel), "다낭 바나힐\n일일 투어");
    auto title = cell->offerTitleLabel.lock();
    ASSERT_TRUE(title->attributedText());
    EXPECT_EQ(labelText(cell->guideNameLabel), "응우옌");
    EXPECT_FALSE(cell->showReviewView.lock()->isHidden());
    EXPECT_DOUBLE_EQ(cell->reviewRatingView.lock()->storedValue(), 4.5);
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->guideProfileImageView.lock()->layer().cornerRadius, 15);
}

TEST_F(FinishedTripCardTest, AReusedCardShowsNothingOfItsEarlierTrip) {
    cell->configureWithModel(model(kReviewed));
    cell->configureWithModel(model(R"({"id": 22, "type": "TourReservation"})"));
    EXPECT_EQ(labelText(cell->dateLabel), "");
    EXPECT_EQ(labelText(cell->offerTitleLabel), "");
    EXPECT_EQ(labelText(cell->guideNameLabel), "");
    EXPECT_TRUE(cell->showReviewView.lock()->isHidden());
    EXPECT_DOUBLE_EQ(cell->reviewRatingView.lock()->storedValue(), 0);
    EXPECT_FALSE(cell->offerPhotoImageView.lock()->image());
}

TEST_F(FinishedTripCardTest, AScoreBeyondTheStarsIsHeldWithinThem) {
    cell->configureWithModel(model(R"({"review": {"id": 5, "score": 9.5}})"));
    EXPECT_DOUBLE_EQ(cell->reviewRatingView.lock()->storedValue(), 5);
    cell->configureWithModel(model(R"({"review": {"id": 5, "score": -2}})"));
    EXPECT_DOUBLE_EQ(cell->reviewRatingView.lock()->storedValue(), 0);
}

TEST_F(FinishedTripCardTest, MissingLinksGiveNoValues) {
    for (const char* json : {R"({})", R"({"offer": {"title": "t", "photos": []}})",
                             R"({"offer": {"photos": [{}], "guide": {"name": "g"}}})"}) {
        auto trip = model(json);
        EXPECT_FALSE(trip->offerPhotoImageURLString()) << json;
        EXPECT_FALSE(trip->guideProfileImageURLString()) << json;
    }
    EXPECT_FALSE(model("{}")->offerTitle());
    EXPECT_FALSE(model("{}")->guideName());
}

TEST_F(FinishedTripCardTest, EachControlCallsItsOwnClosureOnceAndNoneDoNothing) {
    std::string called;
    cell->configureWithModel(model(kReviewed, [&] { called += "show "; }, [&] { called += "write "; },
                                   [&] { called += "review "; }));
    tap(cell, "finishedTrip.showReservation");
    tap(cell, "finishedTrip.writeReview");
    tap(cell, "finishedTrip.showReview");
    EXPECT_EQ(called, "show write review ");

    cell->configureWithModel(model(kReviewed));
    tap(cell, "finishedTrip.showReservation");
    tap(cell, "finishedTrip.writeReview");
    tap(cell, "finishedTrip.showReview");
    auto unconfigured = std::make_shared<KOZFinishedTripTableViewCell>();
    unconfigured->buildInterface();
    tap(unconfigured, "finishedTrip.writeReview");
    EXPECT_EQ(called, "show write review ");
}

}  // namespace

}  // namespace koz_finished_trip_table_view_cell_tests
