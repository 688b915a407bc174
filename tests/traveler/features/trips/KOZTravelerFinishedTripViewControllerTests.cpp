/*
 * Tests the screen of finished trips, whose table has four fixed sections: a banner, trips without
 * a review, a header with a count, and reviewed trips. The fixture replaces the factories for the
 * review screens with recorders, and open() prepares an answer, shows the screen and waits for the
 * request. rows() then flattens the view model's sections into one line of text, which the tests
 * compare after answers, notifications, taps and failures. Further tests follow the cards to the
 * detail, the review writer, the review and the offer, and check that nothing keeps the screen
 * alive.
 */
#include "traveler/features/trips/KOZTravelerFinishedTripViewController.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "platform/ui/controls/UIRefreshControl.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/trips/KOZTripsScreens.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewModel.h"
#include "traveler/features/trips/rows/KOZFinishedTripSectionHeaderTableViewCell.h"
#include "traveler/features/trips/rows/KOZFinishedTripTableViewCell.h"
#include "traveler/features/trips/rows/KOZHomeInduceEpilogueTableViewCell.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_traveler_finished_trip_view_controller_tests {

namespace {

using namespace past_trips_test;
using Section = KOZTravelerFinishedTripViewModel::Section;

constexpr const char* kFinishPath = "/v2/traveler/reservations/finish";

// Trip ids and offer ids differ on purpose, such as trip 21 with offer 201, so a test can tell
// which of the two was passed on.
constexpr const char* kBoth = R"({
  "unreviewed_reservations": [{"id": 11, "offer_id": 101, "type": "TourReservation", "begin_at": "2026-11-02"},
                              {"id": 12, "offer_id": 102, "type": "LodgingReservation", "begin_at": "2026-10-10"}],
  "reviewed_reservations": [{"id": 21, "offer_id": 201, "begin_at": "2026-08-15", "review": {"id": 5, "score": 4.5}}]})";

// A stand-in review writer: what the screen asked to write about.
class RecordedWriter : public UIViewController {
public:
    // Exactly as the screen passed it: empty when the writer was opened with a trip instead of an
    // id.
    std::optional<std::int64_t> reservationID;
    std::shared_ptr<KOZReservationProtocol> reservation;
};

class FinishedTripsScreenTest : public TripListScreenTest {
protected:
    void SetUp() override {
        TripListScreenTest::SetUp();
        // The factories belong to an object shared by the process, so they are replaced before any
        // test here creates its screen.
        auto& screens = KOZTripsScreens::shared();
        screens.makeRegistReview = [](std::optional<std::int64_t> id, std::shared_ptr<KOZReservationProtocol> trip) {
            auto writer = std::make_shared<RecordedWriter>();
            writer->reservationID = id;
            writer->reservation = std::move(trip);
            return std::static_pointer_cast<UIViewController>(writer);
        };
        screens.makeReviewDetail = [](std::shared_ptr<KOZReservationProtocol> trip) {
            auto review = std::make_shared<UIViewController>();
            // The trip's id goes into the title, so a test can see which trip was opened without a
            // special class; 0 stands for no trip.
            review->setTitle("review of " + std::to_string(trip ? trip->ID() : 0));
            return review;
        };
    }
    void TearDown() override {
        // The screen is released first, before the base class takes down the window and server it
        // was working with.
        screen.reset();
        TripListScreenTest::TearDown();
    }
    // Opens the screen and waits for its first answer.
    void open(const std::string& data = kBoth, int status = 200) {
        // The answer is set up before the screen exists, since showing it starts the first load.
        reply(kFinishPath, data, status);
        screen = std::make_shared<KOZTravelerFinishedTripViewController>();
        show(screen);
        ASSERT_TRUE(waitForRequests(1));
    }
    // The rows section by section: "banner", a header's title, a card's trip id.
    std::string rows() const {
        std::string out;
        for (const auto& section : screen->viewModel->tableViewDataSource->sections()) {
            // The separator is written for each section but the first, even an empty one, so a
            // missing section is distinguishable from an empty one. Four empty sections read as "
            // |  |  | ".
            if (section != screen->viewModel->tableViewDataSource->sections().front()) out += " | ";
            std::string items;
            for (const auto& item : section->items) {
                if (!items.empty()) items += ",";
                // Each item is matched by its model class, and the casts exclude one another in
                // practice: a section holding trips 11 and 12 becomes "11,12". An item of an
                // unknown class adds no text.
                if (std::dynamic_pointer_cast<KOZHomeInduceEpilogueModel>(item)) items += "banner";
                if (auto header = std::dynamic_pointer_cast<KOZFinishedTripSectionHeaderModel>(item))
                    items += header->title.value_or("");
                if (auto card = std::dynamic_pointer_cast<KOZFinishedTripModel>(item))
                    items += std::to_string(card->reservation->ID());
            }
            out += items;
        }
        return out;
    }
    std::shared_ptr<KOZFinishedTripModel> card(Section section, int row) const {
        // The enumerator's value is used as the section index, so the order of Section has to
        // match the order of the data source. The result is null when the row holds something
        // other than a trip card.
        return std::dynamic_pointer_cast<KOZFinishedTripModel>(
            screen->viewModel->tableViewDataSource->item(IndexPath(row, static_cast<int>(section))));
    }
    std::shared_ptr<RecordedWriter> presentedWriter() const {
        // Null when nothing is presented or when the presented screen did not come from the
        // recording factory.
        return std::dynamic_pointer_cast<RecordedWriter>(navigation->presentedViewController());
    }
    std::size_t requestCount() const { return apiServer().requests().size(); }

    std::shared_ptr<KOZTravelerFinishedTripViewController> screen;
};

TEST_F(FinishedTripsScreenTest, AsksForTheFinishedTripsAndListsBannerUnreviewedHeaderAndReviewed) {
    open();
    ASSERT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(apiServer().requests()[0].method, "GET");
    EXPECT_EQ(apiServer().requests()[0].path, kFinishPath);
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "");
    // The number in the header counts the reviewed trips, one here, and not the two waiting for a
    // review.
    EXPECT_EQ(rows(), "banner | 11,12 | 작성된 후기(1) | 21");
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_EQ(background(*screen->backgroundView), "");
    EXPECT_TRUE(screen->tableView.lock()->isScrollEnabled);
}

struct AnswerCase {
    const char* name;
    const char* data;
    const char* rows;
    // An empty text also means that the table can scroll; the case test derives one from the
    // other.
    const char* background;
};

// An empty unreviewed list and an absent one differ: with [] the banner still appears above the
// reviewed trips, without the key it does not. An absent reviewed list is treated as no reviewed
// trips and leaves the banner. With no trips at all the banner goes too and the background text
// takes over.
const AnswerCase kAnswers[] = {
    {"noTrips", R"({"unreviewed_reservations": [], "reviewed_reservations": []})", " |  |  | ",
     "지난 여행이 없습니다.\n코주나와 함께 즐거운 여행을 떠나보세요"},
    {"onlyReviewed", R"({"unreviewed_reservations": [], "reviewed_reservations": [{"id": 21}, {"id": 22}]})",
     "banner |  | 작성된 후기(2) | 21,22", ""},
    {"onlyUnreviewed", R"({"unreviewed_reservations": [{"id": 11}]})", "banner | 11 |  | ", ""},
    {"withoutTheUnreviewedList", R"({"reviewed_reservations": [{"id": 21}]})", " |  | 작성된 후기(1) | 21", ""},
};

class FinishedTripsAnswerTest : public FinishedTripsScreenTest, public WithCase<AnswerCase> {};

CASE_TEST(FinishedTripsAnswerTest, BuildsTheRowsAndTheBackgroundOfTheAnswer) {
    open(GetParam().data);
    EXPECT_EQ(rows(), GetParam().rows);
    EXPECT_EQ(background(*screen->backgroundView), GetParam().background);
    // Holds for answers that succeeded; a failed first load also stops scrolling although its
    // background text is empty.
    EXPECT_EQ(screen->tableView.lock()->isScrollEnabled, std::string(GetParam().background).empty());
}

INSTANTIATE_CASES(Answers, FinishedTripsAnswerTest, kAnswers,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishedTripsScreenTest, ClosingTheBannerRemovesItsRowForTheRestOfTheProcess) {
    open();
    // The banner is the sole row of its section, so row 0 of that section is the cell.
    auto banner = std::dynamic_pointer_cast<KOZHomeInduceEpilogueTableViewCell>(
        screen->tableView.lock()->cellForRow(IndexPath(0, static_cast<int>(Section::banner))));
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->isShowBottomLine());
    // Tapping the real close button runs the path from the cell through its handler to the view
    // model, which removes the row while the section itself stays.
    tap(banner, "reviewBanner.close");
    EXPECT_EQ(rows(), " | 11,12 | 작성된 후기(1) | 21");
    EXPECT_FALSE(screen->viewModel->isOpenedSuggestReviewCell);
    EXPECT_FALSE(shouldOpenSuggestReviewCellForTravelerMenu());
    // A second quick tap finds the section empty and changes nothing.
    tap(banner, "reviewBanner.close");
    EXPECT_EQ(rows(), " | 11,12 | 작성된 후기(1) | 21");

    // Neither a reload nor a second screen may bring the banner back: the first keeps its view
    // model, while the second starts with a new one and has to learn of it from the state shared
    // by the process.
    post(ext::NotificationName::reservationsUpdateList);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(rows(), " | 11,12 | 작성된 후기(1) | 21");
    auto another = std::make_shared<KOZTravelerFinishedTripViewController>();
    show(another);
    // The requests of both screens are counted together, so the new screen's first load is the
    // third.
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_TRUE(another->viewModel->tableViewDataSource->sections().front()->items.empty());
}

TEST_F(FinishedTripsScreenTest, AFailedFirstLoadShowsTheFailureNeverTheEmptyText) {
    open("{}", 500);
    // The failed answer still counts as loaded, which is why the empty text has to be held back
    // explicitly and the failure shown in its own view.
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_EQ(rows(), " |  |  | ");
    EXPECT_EQ(background(*screen->backgroundView), "");
    EXPECT_EQ(failure(screen->loadFailureView), "점검 중입니다.");
    EXPECT_FALSE(screen->tableView.lock()->isScrollEnabled);
}

TEST_F(FinishedTripsScreenTest, AFailedReloadKeepsTheTripsShown) {
    open();
    reply(kFinishPath, "{}", 500);
    screen->refreshControl->simulatePull();
    ASSERT_TRUE(waitForRequests(2));
    // The failure must end the spinner even though the rows do not change.
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
    EXPECT_EQ(rows(), "banner | 11,12 | 작성된 후기(1) | 21");
    EXPECT_EQ(background(*screen->backgroundView), "");
}

TEST_F(FinishedTripsScreenTest, LoginReloadsLogoutEmptiesAndTurnsThePullOff) {
    open();
    post(ext::NotificationName::successLogout);
    // Logout is treated as a finished load without trips, so the screen counts as loaded and shows
    // the text for no trips. The list of canceled trips behaves differently and shows no text at
    // that point.
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_FALSE(screen->refreshControl->isEnabled());
    EXPECT_EQ(rows(), " |  |  | ");
    EXPECT_EQ(background(*screen->backgroundView), "지난 여행이 없습니다.\n코주나와 함께 즐거운 여행을 떠나보세요");
    // A disabled control refuses the pull, so a signed-out traveler cannot start a request this
    // way.
    EXPECT_FALSE(screen->refreshControl->simulatePull());

    // Login starts the load by itself, without the screen appearing again. The checks before the
    // wait see the state in between: not loaded, and the empty text already gone although the
    // answer is still to come.
    post(ext::NotificationName::successLogin);
    EXPECT_FALSE(screen->isLoaded);
    EXPECT_TRUE(screen->refreshControl->isEnabled());
    EXPECT_EQ(background(*screen->backgroundView), "");
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_EQ(rows(), "banner | 11,12 | 작성된 후기(1) | 21");

    // This notification reloads a list that is already filled, so the new trips must replace the
    // old ones and not be added to them.
    post(ext::NotificationName::successGetAuth);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(rows(), "banner | 11,12 | 작성된 후기(1) | 21") << "every trip once";
}

TEST_F(FinishedTripsScreenTest, AnAnswerAskedBeforeALogoutChangesNothingAfterIt) {
    open();
    post(ext::NotificationName::reservationsUpdateList);
    post(ext::NotificationName::successLogout);
    // The reload was sent before the logout. Waiting until it has been answered proves that the
    // late answer is ignored and the sections stay empty.
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(rows(), " |  |  | ");
}

TEST_F(FinishedTripsScreenTest, AWrittenReviewOrAChangedListReloads) {
    open();
    post(ext::NotificationName::reservationsFinishedWriteReview);
    ASSERT_TRUE(waitForRequests(2));
    post(ext::NotificationName::reservationsUpdateList);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(requestCount(), 3u);
    // A pull while a load is on its way asks nothing more.
    post(ext::NotificationName::reservationsUpdateList);
    // The reload just posted is still under way, so the pull joins it: the total goes from 3 to 4
    // and not to 5, and the spinner still has to stop when that load ends.
    screen->refreshControl->simulatePull();
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(requestCount(), 4u);
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
}

TEST_F(FinishedTripsScreenTest, TheWriteReviewNotificationOpensTheWriterForAWholeIdOrATrip) {
    open();
    // The id must be an integer value; the digits "123" as text are not converted, and without a
    // trip there is nothing to open.
    post(ext::NotificationName::reservationsWriteReview, {{"reservationID", Variant("123")}});
    EXPECT_FALSE(navigation->presentedViewController()) << "an id given as text is no id";
    post(ext::NotificationName::reservationsWriteReview, {});
    EXPECT_FALSE(navigation->presentedViewController());

    post(ext::NotificationName::reservationsWriteReview, {{"reservationID", Variant(std::int64_t{123})}});
    ASSERT_TRUE(presentedWriter());
    EXPECT_EQ(presentedWriter()->reservationID, std::optional<std::int64_t>(123));
    EXPECT_FALSE(presentedWriter()->reservation);
    // The writer is dismissed so that the next check cannot be satisfied by the one already on
    // screen.
    navigation->dismiss(false);

    auto trip = reservation(R"({"id": 77})");
    // The textual id is ignored here as well, but the trip is enough to open the writer: it gets
    // the same trip object and no id.
    post(ext::NotificationName::reservationsWriteReview,
         {{"reservationID", Variant("77")}, {"reservation", Variant(trip)}});
    ASSERT_TRUE(presentedWriter());
    EXPECT_FALSE(presentedWriter()->reservationID);
    EXPECT_EQ(presentedWriter()->reservation, trip);
}

TEST_F(FinishedTripsScreenTest, TheCardsOpenTheReservationTheWriterAndTheReview) {
    open();
    card(Section::unreviewedReservations, 1)->showReservationHandler();
    auto detail = std::dynamic_pointer_cast<KOZReservationDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->reservationID, std::optional<std::int64_t>(12));
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed);
    // Returning to the list first makes it the top screen again, so the next check can show that
    // nothing was pushed.
    navigation->popViewController(false);

    // Trip 11 has no review in its data, so the handler leaves the navigation stack alone.
    card(Section::unreviewedReservations, 0)->showReviewHandler();
    EXPECT_EQ(navigation->topViewController(), screen) << "an unreviewed trip has no review to show";
    card(Section::reviewedReservations, 0)->showReviewHandler();
    EXPECT_EQ(navigation->topViewController()->title(), std::optional<std::string>("review of 21"));
    navigation->popViewController(false);

    // A reviewed trip can open the writer too, and passes its reservation id, 21.
    card(Section::reviewedReservations, 0)->writeReviewHandler();
    ASSERT_TRUE(presentedWriter());
    EXPECT_EQ(presentedWriter()->reservationID, std::optional<std::int64_t>(21));
}

TEST_F(FinishedTripsScreenTest, ATapOnACardOpensItsOfferAndOnTheHeaderNothing) {
    std::vector<std::int64_t> opened;
    // The route stands in for the offer screen and records the id from the address. It captures a
    // local list, so it is replaced with null at the end of the test.
    navigator().register_("koz://offers/<int:id>", [&](const URLConvertible&, const URLMatchValues& values,
                                                       const std::any&) -> std::shared_ptr<UIViewController> {
        opened.push_back(*matchInteger(values, "id"));
        return std::make_shared<UIViewController>();
    });
    open();
    auto table = screen->tableView.lock();
    // None of these three rows has an offer: the banner, the header, and a position outside the
    // table, which must be tolerated and not read.
    screen->didSelectRowAt(*table, IndexPath(0, static_cast<int>(Section::banner)));
    screen->didSelectRowAt(*table, IndexPath(0, static_cast<int>(Section::reviewedReservationsSection)));
    screen->didSelectRowAt(*table, IndexPath(9, 9));
    EXPECT_TRUE(opened.empty());
    screen->didSelectRowAt(*table, IndexPath(0, static_cast<int>(Section::reviewedReservations)));
    // The address carries the offer's id 201 and not the reservation's 21.
    EXPECT_EQ(opened, std::vector<std::int64_t>{201});
    navigator().register_("koz://offers/<int:id>", nullptr);
}

TEST_F(FinishedTripsScreenTest, NothingKeepsTheScreenAliveAndItsCardsThenDoNothing) {
    open();
    // The row model is held on purpose after the screen is gone, because its handlers are what
    // could keep the screen alive or reach a destroyed one.
    auto trip = card(Section::reviewedReservations, 0);
    std::weak_ptr<KOZTravelerFinishedTripViewController> weak = screen;
    std::weak_ptr<KOZTravelerFinishedTripViewModel> model = screen->viewModel;
    // The fixture, the window, the navigation controller and the application can each hold the
    // screen, so all of them let go before the weak pointers are checked. The wait then lets
    // unfinished request work release what it captured.
    screen.reset();
    window.close();
    navigation.reset();
    UIApplication::shared().resetForTesting();
    settleRequestsForTesting();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(model.expired());
    // The handlers have to hold their screen weakly. There is no expectation after the calls,
    // since returning normally with the screen destroyed is the result wanted.
    trip->showReservationHandler();
    trip->writeReviewHandler();
    trip->showReviewHandler();
}

}  // namespace

}  // namespace koz_traveler_finished_trip_view_controller_tests
