/*
 * Runs the list of canceled trips against a fake API server, from the first request to the cards
 * on screen. open() prepares an answer, shows the screen and waits for its request; afterwards the
 * tests post notifications, pull to refresh or tap a card, and compare the requests sent with the
 * titles shown. They pin when the list is asked for again, what a failure leaves on screen and
 * that a logout also discards an answer still on its way.
 */
#include "traveler/features/trips/KOZTravelerCanceledTripViewController.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "platform/ui/controls/UIRefreshControl.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/rows/KOZCanceledTripTableViewCell.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_traveler_canceled_trip_view_controller_tests {

namespace {

using namespace past_trips_test;

constexpr const char* kListPath = "/v2/traveler/reservations";

// The first of two pages.
constexpr const char* kFirstPage = R"({
  "reservations": [{"id": 8801, "status": "cancel", "offer": {"title": "삿포로 눈축제 버스 투어"}},
                   {"id": 8802, "status": "cancel", "offer": {"title": "교토 료칸 2박"}}],
  "pagination": {"current_page": 1, "total_pages": 2, "per_page": 2, "total_count": 3}})";

class CanceledTripsScreenTest : public TripListScreenTest {
protected:
    void TearDown() override {
        // The fixture lets go of the screen before the base class takes its surroundings down.
        screen.reset();
        TripListScreenTest::TearDown();
    }
    void open(const std::string& data = kFirstPage, int status = 200) {
        // The answer has to be in place before the screen is shown, because showing it sends the
        // first request.
        reply(kListPath, data, status);
        screen = std::make_shared<KOZTravelerCanceledTripViewController>();
        show(screen);
        // An assertion in a helper ends the helper and not the test, so the test body goes on
        // after a failed wait.
        ASSERT_TRUE(waitForRequests(1));
    }
    // The offer titles of the cards, as the table shows them.
    std::string titles() const {
        std::string out;
        auto table = screen->tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto card = std::dynamic_pointer_cast<KOZCanceledTripTableViewCell>(table->cellForRow(IndexPath(row, 0)));
            auto label = card ? card->offerTitleLabel.lock() : nullptr;
            // A row with no card of the expected class or without a title is written as "?", so it
            // stays visible in the compared text instead of dropping out.
            out += (out.empty() ? "" : ", ") + (label && label->text() ? *label->text() : std::string("?"));
        }
        return out;
    }
    std::size_t requestCount() const { return apiServer().requests().size(); }

    std::shared_ptr<KOZTravelerCanceledTripViewController> screen;
};

TEST_F(CanceledTripsScreenTest, AsksForTheFirstPageOfCanceledTripsOnlyAndListsIt) {
    open();
    ASSERT_EQ(requestCount(), 1u);
    EXPECT_EQ(apiServer().requests()[0].path, kListPath);
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "page=1&status=cancel");
    EXPECT_EQ(titles(), "삿포로 눈축제 버스 투어, 교토 료칸 2박");
    EXPECT_EQ(background(*screen->backgroundView), "");
    EXPECT_TRUE(screen->tableView.lock()->isScrollEnabled);

    // Reaching the end of the list and appearing again ask for nothing more.
    auto table = screen->tableView.lock();
    table->scrollToRow(IndexPath(1, 0), UITableViewScrollPosition::bottom, false);
    screen->viewWillAppear(false);
    // Waits for any request still under way, otherwise an unwanted one could arrive after the
    // count was taken.
    settleRequestsForTesting();
    EXPECT_EQ(requestCount(), 1u);
}

TEST_F(CanceledTripsScreenTest, AnEmptyAnswerShowsTheEmptyTextAndStopsScrolling) {
    open(R"({"reservations": [], "pagination": {"current_page": 1, "total_pages": 1}})");
    EXPECT_EQ(background(*screen->backgroundView), "취소된 여행이 없습니다.");
    EXPECT_FALSE(screen->tableView.lock()->isScrollEnabled);
}

TEST_F(CanceledTripsScreenTest, AFailedFirstLoadShowsTheFailureAndAFailedReloadKeepsTheCards) {
    open("{}", 500);
    // Loaded means that an answer has arrived, even a failed one. The failure has its own view, so
    // the text for an empty list stays blank.
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_EQ(background(*screen->backgroundView), "");
    EXPECT_EQ(failure(screen->loadFailureView), "점검 중입니다.");
    EXPECT_EQ(titles(), "");

    // The new answer replaces the failed one before the pull, and the reload must also clear the
    // failure view.
    reply(kListPath, kFirstPage);
    screen->refreshControl->simulatePull();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(titles(), "삿포로 눈축제 버스 투어, 교토 료칸 2박");
    EXPECT_EQ(background(*screen->backgroundView), "");
    EXPECT_EQ(failure(screen->loadFailureView), "");

    reply(kListPath, "{}", 500);
    // With cards already on screen a failed reload just ends the spinner; the cards are not traded
    // for a failure text.
    screen->refreshControl->simulatePull();
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
    EXPECT_EQ(titles(), "삿포로 눈축제 버스 투어, 교토 료칸 2박");
    EXPECT_EQ(background(*screen->backgroundView), "");
}

TEST_F(CanceledTripsScreenTest, LogoutHidesEverythingAndLoginThenAppearingSendsOneRequest) {
    open();
    post(ext::NotificationName::successLogout);
    // Logout drops the loaded state as well as the cards, which is what lets the screen load again
    // when it next appears.
    EXPECT_FALSE(screen->isLoaded);
    EXPECT_FALSE(screen->refreshControl->isEnabled());
    EXPECT_EQ(titles(), "");
    EXPECT_EQ(background(*screen->backgroundView), "") << "no empty text before an answer";

    post(ext::NotificationName::successLogin);
    EXPECT_TRUE(screen->refreshControl->isEnabled());
    // Login and appearing could each start a load. The total must be 2, the opening request plus
    // one, so the two triggers share a single request.
    screen->viewWillAppear(false);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(requestCount(), 2u);
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_EQ(titles(), "삿포로 눈축제 버스 투어, 교토 료칸 2박");
}

TEST_F(CanceledTripsScreenTest, AnAnswerAskedBeforeALogoutChangesNothingAfterIt) {
    open();
    post(ext::NotificationName::reservationsUpdateList);
    post(ext::NotificationName::successLogout);
    // The request went out before the logout and its answer comes after it, so the wait is needed
    // to prove that a late answer is dropped and does not bring the cards back.
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(titles(), "");
    EXPECT_FALSE(screen->isLoaded);
}

TEST_F(CanceledTripsScreenTest, AFinishedCancellationOrAChangedListAsksAgain) {
    open();
    post(ext::NotificationName::reservationsFinishedCancel, {{"reservationID", Variant(std::int64_t{8801})}});
    ASSERT_TRUE(waitForRequests(2));
    post(ext::NotificationName::reservationsUpdateList);
    // Checked before waiting: the notification resets the loaded state at once, and the answer
    // sets it again.
    EXPECT_FALSE(screen->isLoaded);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_EQ(sortedQuery(apiServer().requests()[2]), "page=1&status=cancel");
}

TEST_F(CanceledTripsScreenTest, ATapOnACardOpensTheReservationDetail) {
    open();
    auto card = std::dynamic_pointer_cast<KOZCanceledTripTableViewCell>(
        screen->tableView.lock()->cellForRow(IndexPath(1, 0)));
    ASSERT_TRUE(card);
    card->tapped();
    auto detail = std::dynamic_pointer_cast<KOZReservationDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // Row 1 is the second trip of the page, so its id 8802 shows that the tapped card's own
    // reservation was used.
    EXPECT_EQ(detail->reservationID, std::optional<std::int64_t>(8802));
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed);
    // A null cell must push nothing: the stack keeps its two screens, the list and the detail.
    screen->didSelectCell(nullptr);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

}  // namespace

}  // namespace koz_traveler_canceled_trip_view_controller_tests
