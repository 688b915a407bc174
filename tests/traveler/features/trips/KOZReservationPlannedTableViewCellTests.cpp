/*
 * Covers the card for a planned trip, which shows a title, a greeting, a day countdown and a
 * nested table with one ongoing card per reservation. The fixture fixes the clock and the time
 * zone, loads the card and gives it a width; the tests then set a travel model built from JSON and
 * read the labels and nested cards back. The card sizes its own table from the measured height of
 * the nested cards, and passes its delegate on to them.
 */
#include "traveler/features/trips/KOZReservationPlannedTableViewCell.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"
#include "traveler/features/trips/KOZTripsNibs.h"

#include <gtest/gtest.h>

namespace {

using trips_test::reservation;
using trips_test::travel;

// The caller names both the class and the nib; if they do not match, the cast gives null instead
// of a wrong cell.
template <class Cell>
std::shared_ptr<Cell> plannedTestNib(std::string_view name) {
    registerTripsNibs();
    return std::dynamic_pointer_cast<Cell>(UINib::loadNibNamed(std::string(name)));
}

std::shared_ptr<KOZUpcommingTravelProtocol> upcoming(const std::string& json) {
    return trips_test::model<KOZUpcommingTravel>(json);
}

// The day is inserted as it stands, so a test can also pass a text that is not a plain date.
std::string dayReservation(std::int64_t id, const std::string& day) {
    return R"({"id": )" + std::to_string(id) + R"(, "type": "TourReservation", "status": "confirm", "begin_at": ")" +
           day + R"("})";
}

// Seoul, 2026-12-17 15:00.
class PlannedCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        // The countdown depends on where midnight falls, so the zone is fixed here and cleared in
        // TearDown to keep it from reaching other tests.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        card = plannedTestNib<KOZReservationPlannedTableViewCell>(kKOZReservationPlannedTableViewCell);
        ASSERT_TRUE(card);
        // The width has to be in place before a trip is set, because the nested cards are measured
        // at it; the table height test measures at the same 375.
        card->setFrame(CGRect{0, 0, 375, 600});
    }
    void TearDown() override {
        TimeZone::setCurrent(std::nullopt);
        resetApplicationStateForTesting();
    }
    std::string text(const std::weak_ptr<UILabel>& label) const {
        auto shown = label.lock();
        return shown && shown->text() ? *shown->text() : "<none>";
    }
    // Asks the table for its cells in row order. A row of another class gives a null entry, so the
    // length of the result is still the number of rows.
    std::vector<std::shared_ptr<KOZReservationOnGoingTableViewCell>> nested() const {
        std::vector<std::shared_ptr<KOZReservationOnGoingTableViewCell>> cards;
        auto table = card->tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row)
            cards.push_back(std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(
                table->cellForRow(IndexPath(row, 0))));
        return cards;
    }

    // As a member, the clock is already fixed before SetUp loads the card.
    ScopedManualClock clock{1797487200.0};  // 2026-12-17 15:00 in Seoul
    ScopedTempHome home_;
    std::shared_ptr<KOZReservationPlannedTableViewCell> card;
};

TEST_F(PlannedCardTest, TheDDayCountsWholeDaysFromTodayAndABegunTripIsItsDay) {
    struct Day {
        const char* begin;
        const char* shown;
    };
    // Whole calendar days count, not hours: midnight of the 18th is nine hours away and still
    // gives "D - 1", and the 29th less the 17th gives "D - 12". A day in the past reads as the day
    // itself. The last entry carries a time and is not read as a date; it follows a shown count on
    // the same card, so the label must be cleared.
    const Day days[] = {{"2026-12-17", "D - Day"}, {"2026-12-29", "D - 12"}, {"2026-12-18", "D - 1"},
                        {"2026-12-16", "D - Day"}, {"2026-12-17T10:00", "<none>"}};
    for (const auto& day : days) {
        card->setUpcommingTravel(upcoming(travel("일본", "[" + dayReservation(1, day.begin) + "]")));
        EXPECT_EQ(text(card->dDayLabel), day.shown) << day.begin;
    }
}

TEST_F(PlannedCardTest, AReusedCardShowsNoEarlierTripsCount) {
    card->setUpcommingTravel(upcoming(travel("일본", "[" + dayReservation(1, "2026-12-29") + "]")));
    ASSERT_EQ(text(card->dDayLabel), "D - 12");
    card->setUpcommingTravel(upcoming(travel("태국", "[]")));
    EXPECT_EQ(text(card->dDayLabel), "<none>");
    // An empty trip closes the nested table completely, both in height and in rows.
    EXPECT_EQ(card->tableViewHeightConstraint->constant(), 0);
    EXPECT_EQ(card->tableView.lock()->numberOfRows(0), 0);
}

TEST_F(PlannedCardTest, TitleGreetingAndEveryCardButTheLastLinked) {
    card->setUpcommingTravel(upcoming(travel("일본", "[" + reservation(1, "TourReservation", "confirm") + "," +
                                                      reservation(2, "LodgingReservation", "confirm") + "," +
                                                      reservation(3, "ETicketReservation", "confirm") + "]")));
    EXPECT_EQ(text(card->titleLabel), "일본 여행");
    EXPECT_EQ(text(card->helloMessageLabel), "안녕");
    auto cards = nested();
    ASSERT_EQ(cards.size(), 3u);
    // A linked card has 5 and an unlinked one 10, so three cards give 5, 5, 10: the connector
    // leads to the next card and the last has none.
    const CGFloat constants[] = {5, 5, 10};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ASSERT_TRUE(cards[i]) << i;
        EXPECT_EQ(cards[i]->reservation()->ID(), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(cards[i]->linkViewHeightConstraint->constant(), constants[i]) << i;
    }

    // This travel has neither a country nor a greeting, and is set on the same card, so the
    // earlier title and greeting must both be replaced.
    card->setUpcommingTravel(upcoming(R"({"reservations": [)" + reservation(9, "TourReservation", "confirm") + "]}"));
    EXPECT_EQ(text(card->titleLabel), " 여행") << "a country without a name";
    EXPECT_EQ(text(card->helloMessageLabel), "<none>");
    ASSERT_EQ(nested().size(), 1u);
    EXPECT_TRUE(nested()[0]->linkView.lock()->isHidden()) << "one card has no connector";
}

TEST_F(PlannedCardTest, TheNestedTableIsAsTallAsItsCardsMeasured) {
    const std::string first = reservation(1, "TourReservation", "wait_payment",
                                          R"(, "traveler_status_helper": {"status_message": "안내", "status_warning": "경고"})");
    const std::string second = reservation(2, "LodgingReservation", "confirm");
    card->setUpcommingTravel(upcoming(travel("일본", "[" + first + "," + second + "]")));
    CGFloat expected = 0;
    for (const auto& json : {first, second}) {
        // Each reservation is measured in a fresh card, so nothing left from the previous one can
        // affect its height.
        auto measured = plannedTestNib<KOZReservationOnGoingTableViewCell>(kKOZReservationOnGoingTableViewCell);
        measured->setFrame(CGRect{0, 0, 375, 0});
        measured->setReservation(trips_test::reservationModel(json));
        expected += measured->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    }
    // Guards the comparisons below, which would also hold if both sides were zero.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(card->tableViewHeightConstraint->constant(), expected);
    // The frame is checked besides the constraint, since the table must already have its new
    // height without a further layout pass from the caller.
    EXPECT_EQ(card->tableView.lock()->frame().size.height, expected);
}

TEST_F(PlannedCardTest, ATapOnANestedCardReachesTheDelegateSetAfterTheTrip) {
    struct Listener : KOZCommonTableViewCellDelegate {
        std::vector<std::shared_ptr<UITableViewCell>> cells;
        void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) override { cells.push_back(cell); }
    };
    auto listener = std::make_shared<Listener>();
    card->setUpcommingTravel(upcoming(travel("일본", "[" + reservation(1, "TourReservation", "confirm") + "," +
                                                      reservation(2, "TourReservation", "confirm") + "]")));
    // The nested cards may already have been configured without a delegate, so setting it late
    // must still reach them.
    card->setDelegate(listener);
    // at() throws on a missing row, so a short table fails the test instead of reading past the
    // end.
    auto second = nested().at(1);
    ASSERT_TRUE(second->gestureRecognizers().front()->fire());
    ASSERT_EQ(listener->cells.size(), 1u);
    EXPECT_EQ(listener->cells[0], second);
}

}  // namespace
