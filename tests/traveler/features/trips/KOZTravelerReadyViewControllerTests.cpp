/*
 * Drives the trips tab against a test API that records requests and returns canned replies, and
 * checks what the tab shows, asks for, opens and reports. A test usually sets the trips reply,
 * builds the screen in a navigation stack, runs the main loop until isLoaded, lets open requests
 * settle and then reads rows and title as plain text. The tab, the recorded requests, the
 * signed-in user and the popular cities are shared between steps, so replies and user go in before
 * the screen exists or a notification is posted. Parameterised tests take their rows from the case
 * tables above them.
 */
#include "traveler/features/trips/KOZTravelerReadyViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/LayoutAmbiguity.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/FrameReading.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/trips/KOZReadyTripEmptyTableViewCell.h"
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"
#include "traveler/features/trips/KOZReservationPlannedTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/features/trips/KOZTripsNibs.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

namespace {

using trips_test::reservation;
using trips_test::travel;
using trips_test::trips;

// Both paths have the form "METHOD path". The same string keys a canned reply and is compared with
// recorded requests, so its spelling and single space must match exactly.
const char* const kOngoingPath = "GET /v2/traveler/reservations/ongoing";
const char* const kPopularPath = "GET /v2/cities/popular";
// One city only, so the tests can expect exactly one more entry in the popular list and the key
// "osaka" in the link that a tap opens.
const char* const kPopular = R"({"city_infos": [{"key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan", "name": "일본"}}]})";

// Counts the trips requests the test API has recorded so far, leaving the query out of the
// comparison. The count starts again only when the server is reset, so most tests compare it with
// the number they already expect or with a count taken just before the step.
std::size_t tripsRequestsSent() {
    std::size_t count = 0;
    for (const auto& request : apiServer().requests())
        if (request.method + " " + request.path == kOngoingPath) ++count;
    return count;
}

// The tab at the root of a navigation stack in a key window, its requests
// answered by the test API.
class ReservationsTabTest : public ScreenTest {
protected:
    // The base set-up comes first because the window used below belongs to it. The popular cities
    // get a good reply here, before any screen exists; a test that wants them to fail replaces it.
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
        registerTripsNibs();
        apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", kPopular));
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Tests register handlers that capture their local lists by reference. Those locals are
        // gone once the test body ends, so the three routes are cleared here before anything else
        // runs.
        for (const char* pattern : {"koz://reservations/<int:id>", "koz://cities/<keyName>", "koz://flights"})
            navigator().register_(pattern, nullptr);
        // The fixture's own references to the tab and its stack are dropped while the base
        // environment still stands.
        screen.reset();
        navigation.reset();
        ScreenTest::TearDown();
    }

    // Sets only the reply and sends nothing. A later call for the same path takes the place of the
    // earlier reply.
    void answer(const std::string& data) { apiServer().setReply(kOngoingPath, ApiTestServer::envelope(200, "", data)); }
    // Building and showing the screen is what starts its requests, so the reply has to be set by
    // then. It returns without waiting, which lets a test look at the state before the answer.
    void show() {
        screen = std::make_shared<KOZTravelerReadyViewController>();
        navigation = window.showInNavigation<KOZNavigationController>(screen);
    }
    // Shows the tab and waits for its first answer.
    void load(const std::string& data) {
        answer(data);
        show();
        ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded; }));
        // isLoaded follows the trips answer alone. Settling also finishes other requests, such as
        // the popular cities, so that counts taken after load do not move by themselves.
        settleRequestsForTesting();
    }
    // The screen's table pointer is weak; locking it gives the caller a reference for as long as
    // it reads the table.
    std::shared_ptr<UITableView> table() const { return screen->tableView.lock(); }
    // Gives an empty string when the title view is not a label or has no text, so a comparison
    // fails with a readable value instead of a crash.
    std::string title() const {
        auto label = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
        return label && label->text() ? *label->text() : "";
    }
    // The rows as "S.R kind" lines, then the visible headers.
    std::string layout() const {
        auto list = table();
        std::string out;
        const int sections = list->numberOfSections();
        for (int section = 0; section < sections; ++section) {
            auto header = screen->viewForHeaderInSection(*list, section);
            // The header's title label is found by its tag, 100. A header without it, or no header
            // at all, adds only the height to the bracket.
            auto title = header ? std::dynamic_pointer_cast<UILabel>(header->viewWithTag(100)) : nullptr;
            // The height is cut to five characters: 36 prints as "36.000000" and becomes "36.00",
            // and 0.005 prints as "0.005000" and becomes "0.005". Expected layouts must be written
            // in that form.
            out += "[" + std::to_string(section) + " " +
                   std::to_string(*screen->heightForHeaderInSection(*list, section)).substr(0, 5) +
                   (title ? " " + title->text().value_or("") : "") + "]";
            for (int row = 0; row < list->numberOfRows(section); ++row) {
                auto cell = screen->cellForRowAt(*list, IndexPath(row, section));
                // The first cast that succeeds names the row. A null cell or an unknown class ends
                // as " other", which no expected layout contains.
                out += std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(cell)   ? " ongoing"
                       : std::dynamic_pointer_cast<KOZReservationPlannedTableViewCell>(cell) ? " planned"
                       : std::dynamic_pointer_cast<KOZReadyTripEmptyTableViewCell>(cell)    ? " empty"
                                                                                             : " other";
            }
        }
        return out;
    }
    // Looks in the first section of the live table, unlike layout. The result is null if the row
    // has no cell in the table at the moment or holds another kind of cell.
    std::shared_ptr<KOZReservationOnGoingTableViewCell> shownCard(int row) const {
        return std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(table()->cellForRow(IndexPath(row, 0)));
    }

    // The stack and the tab are both held here, so a test that wants the tab destroyed must reset
    // both and also replace the window's content.
    std::shared_ptr<KOZNavigationController> navigation;
    std::shared_ptr<KOZTravelerReadyViewController> screen;
};

// The traveller's name, short or long, in the cards of both sections.
struct CardNameCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    std::string username;
};

// The long name is ten syllables repeated five times plus eight more, 58 in all, with no space at
// which a line could break.
const CardNameCase kCardNameCases[] = {
    {"AShortName", "김여행"},
    {"ANameOf58Characters", "가나다라마바사아자차가나다라마바사아자차가나다라마바사아자차가나다라마바사아자차가나다라마바사아자차카타파하거너더러"},
};

class ReservationCardNameTest : public ReservationsTabTest, public WithCase<CardNameCase> {
protected:
    // What of a card stands wrong: a line outside the card, a column cut,
    // the notice or the preview not below both columns, or the card not as
    // tall as it fits (its content's compressed fitting size).
    static std::string misfits(KOZReservationOnGoingTableViewCell& card) {
        // Problems are collected instead of stopping at the first, so one failure message
        // describes the whole card. An empty string means that the card fits.
        std::string out;
        auto outer = card.outerView.lock();
        const CGRect body = outer->bounds();
        auto titles = card.contentsTitleLabel.lock();
        auto contents = card.contentsLabel.lock();
        auto notice = card.noticeLabel.lock();
        // Frames of nested views are relative to their own parents. Converting each to the outer
        // view's coordinates makes them comparable with its bounds and with one another.
        const auto in = [&](const UIView& view) { return view.convert(view.bounds(), outer.get()); };
        for (const auto& label : {card.statusLabel.lock(), card.offerTitleLabel.lock(), titles, contents})
            if (!frame_reading::within(in(*label), body))
                out += "\"" + label->text().value_or("") + "\" at " + frame_reading::frameText(in(*label)) +
                       " outside the card " + frame_reading::frameText(body) + "\n";
        // The height a text needs is measured at the column's present width with practically
        // unlimited height. Half a point is allowed for rounding: a column 40 high that needs 60
        // is reported, one that needs 40.3 is not.
        for (const auto& column : {titles, contents})
            if (column->bounds().size.height + 0.5 < column->sizeThatFits({column->bounds().size.width, 1e6}).height)
                out += "\"" + column->text().value_or("") + "\" is cut\n";
        // The lower end of the taller column is the limit, since either one may take more lines.
        // For the notice, its containing view is measured, so the space around the text counts as
        // well.
        const CGFloat columnsEnd = std::max(in(*titles).maxY(), in(*contents).maxY());
        for (const auto& below : {notice->superview(), card.previewView.lock()})
            if (in(*below).minY() + 0.5 < columnsEnd) out += "a part of the card starts inside the columns\n";
        // Each column as tall as its lines, nothing of the card left to a tie.
        out += ambiguousLayoutTrace(*card.contentView());
        // The earlier height check finds only columns that are too short. This one also finds
        // columns stretched beyond their text: 60 high with lines of 40 passes there and is
        // reported here, 20 being more than the half point allowed.
        for (const auto& column : {titles, contents})
            if (std::abs(column->bounds().size.height - column->sizeThatFits({column->bounds().size.width, 1e6}).height) > 0.5)
                out += "\"" + column->text().value_or("") + "\" is " + std::to_string(column->bounds().size.height) +
                       " high, its lines " +
                       std::to_string(column->sizeThatFits({column->bounds().size.width, 1e6}).height) + "\n";
        // Compares the height the table gave the row with the smallest height the content's
        // constraints allow, so a stale or wrongly estimated row height shows up.
        const CGFloat fits = card.contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
        if (std::abs(card.bounds().size.height - fits) > 0.5)
            out += "the card is " + std::to_string(card.bounds().size.height) + " high, its content fits " +
                   std::to_string(fits) + "\n";
        return out;
    }
};

// Every card keeps its lines inside it at any name, its notice below the
// taller column, as tall as its content fits; a trip's nested table holds
// its cards whole; scrolled to the end and back, the rows first in sight
// stand where they stood.
CASE_TEST(ReservationCardNameTest, EveryCardHoldsItsLinesAtAnyNameAtScreenWidth) {
    // The user is set before the load, so the cards are filled with this case's name from the
    // start.
    setLoginUser(trips_test::model<KOZUser>(R"({"id": 5, "username": ")" + GetParam().username + R"("})"));
    // A JSON fragment that begins with a comma, ready to follow another member of a reservation
    // object.
    const std::string notice =
        R"(, "traveler_status_helper": {"status_name": "결제 대기", "status_message": "가이드가 예약을 승인했습니다.",)"
        R"( "status_warning": "결제 기한이 지나면 예약이 취소됩니다."})";
    std::string waiting = reservation(3, "TourReservation", "wait_payment");
    // Everything from the status helper to the end of the object is replaced, its closing brace
    // included, which is why "}" is added back. It relies on the helper being the last member;
    // were the key not found, replace would throw.
    waiting.replace(waiting.find(R"(, "traveler_status_helper")"), std::string::npos, notice + "}");
    // Four ongoing reservations give four cards in section 0, and one travel with two reservations
    // gives a single row in section 1 with two nested cards. That makes the six cards counted at
    // the end.
    load(trips("[" + reservation(1, "TourReservation", "wait_confirm") + "," +
                   reservation(2, "LodgingReservation", "wait_confirm") + "," + waiting + "," +
                   reservation(4, "ETicketReservation", "wait_confirm") + "]",
               "[" + travel("일본", "[" + reservation(5, "TourReservation", "confirm") + "," +
                                         reservation(6, "LodgingReservation", "confirm") + "]") +
                   "]"));
    auto list = table();
    window->layoutIfNeeded();
    // Where the rows in sight first stood: the list scrolled to its end and
    // back finds them there again.
    std::map<std::pair<int, int>, CGRect> first;
    // Frames are stored by section and row rather than by cell, since scrolling may put a
    // different cell object at the same place.
    for (const auto& cell : list->visibleCells())
        if (const auto path = list->indexPath(*cell)) first[{path->section, path->row}] = cell->frame();
    int cards = 0;
    for (int section = 0; section < 2; ++section)
        for (int row = 0; row < list->numberOfRows(section); ++row) {
            SCOPED_TRACE(std::to_string(section) + "." + std::to_string(row));
            // Each row is scrolled into view and laid out before it is read, because cellForRow
            // finds only cells the table currently has and their frames are final only after
            // layout.
            list->scrollToRow(IndexPath(row, section), UITableViewScrollPosition::top, false);
            window->layoutIfNeeded();
            auto cell = list->cellForRow(IndexPath(row, section));
            if (auto card = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(cell)) {
                ++cards;
                EXPECT_EQ(misfits(*card), "");
                // An ongoing card is finished here; what follows is for rows that hold a trip with
                // its own table.
                continue;
            }
            auto trip = std::dynamic_pointer_cast<KOZReservationPlannedTableViewCell>(cell);
            ASSERT_TRUE(trip);
            auto nested = trip->tableView.lock();
            // Tracks the lowest edge of the nested cards. The nested table has to be tall enough
            // to show all of them: a row beyond its bounds would have no cell and fail the
            // assertion, and one that is partly cut fails the comparison after the loop.
            CGFloat bottom = 0;
            for (int inner = 0; inner < nested->numberOfRows(0); ++inner) {
                auto card = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(nested->cellForRow(IndexPath(inner, 0)));
                ASSERT_TRUE(card) << "every nested card shows";
                ++cards;
                auto outer = card->outerView.lock();
                for (const auto& label : {card->contentsTitleLabel.lock(), card->contentsLabel.lock()})
                    EXPECT_TRUE(frame_reading::within(label->convert(label->bounds(), outer.get()), outer->bounds()))
                        << label->text().value_or("");
                bottom = std::max(bottom, card->frame().maxY());
            }
            EXPECT_LE(bottom, nested->bounds().size.height + 0.5) << "the nested cards stand inside their table";
        }
    // Guards against loops that pass because they found too few rows: four cards in the first
    // section and two inside the trip.
    EXPECT_EQ(cards, 6);
    list->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
    // Bringing row 0 to the top can leave the section header above the visible area. The negative
    // top inset is the list's resting offset, the position at which the first frames were
    // recorded.
    list->setContentOffset(CGPoint{0, -list->adjustedContentInset().top});
    window->layoutIfNeeded();
    // With no recorded frames the loop below would check nothing and still pass.
    ASSERT_FALSE(first.empty());
    for (const auto& [path, frame] : first) {
        auto cell = list->cellForRow(IndexPath(path.second, path.first));
        ASSERT_TRUE(cell) << path.first << "." << path.second;
        // Compared exactly, with no tolerance: a row height that changed during scrolling would
        // shift the rows after it.
        EXPECT_EQ(cell->frame(), frame) << path.first << "." << path.second << " stands where it first stood";
    }
}

INSTANTIATE_CASES(Names, ReservationCardNameTest, kCardNameCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationsTabTest, LoadingAsksForTheTripsAndThePopularCitiesOnce) {
    answer(trips("[]", "[]"));
    // Shown without waiting, so the next checks see the tab while its request is still open.
    show();
    EXPECT_FALSE(screen->isLoaded);
    EXPECT_EQ(layout(), "[0 0.005]") << "one section without rows until the answer";
    EXPECT_EQ(title(), "예약내역");
    // The two answers arrive independently, so both are awaited.
    ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded && !popularCities().empty(); }));
    settleRequestsForTesting();
    auto lines = requestLines();
    // The order in which the two requests leave is not part of the contract. Sorted, the cities
    // path comes before the traveler path, which is the order of the expected list.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{kPopularPath, kOngoingPath}));
    for (const auto& request : apiServer().requests()) EXPECT_TRUE(request.query.empty()) << request.path;
    ASSERT_EQ(popularCities().size(), 1u);
    EXPECT_EQ(popularCities()[0]->keyName(), "osaka");

    // Appearing again rebuilds the bar and asks for nothing.
    screen->viewWillAppear(false);
    screen->viewDidAppear(false);
    // Gives an unwanted request time to be recorded; counting straight away could miss it.
    settleRequestsForTesting();
    EXPECT_EQ(apiServer().requests().size(), 2u);
    EXPECT_EQ(title(), "예약내역");
    auto right = navigation->topViewController()->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(right);
    EXPECT_EQ(std::dynamic_pointer_cast<UIButton>(right->customView)->currentTitle(),
              std::optional<std::string>("항공예약내역"));
}

TEST_F(ReservationsTabTest, KnownPopularCitiesAreNotAskedForAgainAndAnswersAppendToThem) {
    // A list that already has a city is what keeps the tab from asking when it loads.
    setPopularCities({trips_test::model<KOZCity>(R"({"key_name": "paris"})")});
    load(trips("[]", "[]"));
    EXPECT_EQ(requestLines(), std::vector<std::string>{kOngoingPath});
    // Called directly, the request goes out even though a city is known. Its one city joins the
    // one already there, giving two.
    screen->requestGetPopularCities();
    ASSERT_TRUE(runMainUntil([] { return popularCities().size() == 2; }));
    EXPECT_EQ(popularCities()[0]->keyName(), "paris") << "appended, not replaced";
}

// What one answer shows: the rows and headers ("[section header-height
// header-title] kinds"), and the title.
struct SectionsCase {
    const char* name;
    std::string data;
    // Must equal the output of layout character for character, spaces included.
    std::string layout;
    std::string title;
};

class ReservationsTabSectionsTest : public ReservationsTabTest, public WithCase<SectionsCase> {};

// The number in the title is ongoing reservations plus travels, not the reservations inside a
// travel: two ongoing and one travel with an empty list give 3. With no trips the number is left
// out and there is a single section; as soon as either list has an entry there are two, the empty
// one keeping a header height of 0.005 and no title.
const SectionsCase kSectionsCases[] = {
    {"BothListsEmptyShowTheEmptyCell", trips("[]", "[]"), "[0 0.005] empty", "예약내역"},
    {"NoListKeysShowTheEmptyCell", R"({"other": 1})", "[0 0.005] empty", "예약내역"},
    {"OnlyConfirmedTravels", trips("[]", "[" + travel("일본", "[" + reservation(1, "TourReservation", "confirm") + "]") + "]"),
     "[0 0.005][1 36.00 확정된 여행] planned", "예약내역 1"},
    {"TwoOngoingAndOneTravel",
     trips("[" + reservation(1, "TourReservation", "wait_payment") + "," + reservation(2, "LodgingReservation", "temp") + "]",
           "[" + travel("일본", "[]") + "]"),
     "[0 36.00 확정 전 여행] ongoing ongoing[1 36.00 확정된 여행] planned", "예약내역 3"},
    {"OnlyOngoing", trips("[" + reservation(1, "TourReservation", "wait_confirm") + "]", "[]"),
     "[0 36.00 확정 전 여행] ongoing[1 0.005]", "예약내역 1"},
};

CASE_TEST(ReservationsTabSectionsTest, ShowsTheSectionsOfItsAnswer) {
    const auto& c = GetParam();
    load(c.data);
    EXPECT_EQ(layout(), c.layout);
    EXPECT_EQ(title(), c.title);
    // An answer without either list key counts as having no trips, not as a failed load.
    EXPECT_FALSE(screen->isShowingFailure());
}

INSTANTIATE_CASES(Answers, ReservationsTabSectionsTest, kSectionsCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationsTabTest, TheTitleCountIsBlue) {
    // One trip makes the title end in a single digit, so the first character belongs to the words
    // and the last one to the count.
    load(trips("[" + reservation(1, "TourReservation", "wait_payment") + "]", "[]"));
    auto label = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    auto text = *label->attributedText();
    EXPECT_EQ(*std::get_if<UIColor>(text.attribute(NSAttributedStringKey::foregroundColor, 0)), ColorName::gray800.color());
    EXPECT_EQ(*std::get_if<UIColor>(text.attribute(NSAttributedStringKey::foregroundColor, text.length() - 1)),
              ColorName::blue500.color());
}

TEST_F(ReservationsTabTest, AFailedFirstLoadShowsTheFailureNeverTheEmptyCellAndARetryLoads) {
    apiServer().setReply(kOngoingPath, ApiTestServer::envelope(500, "잠시 후 다시 시도해주세요."));
    show();
    // isLoaded says that a request has finished, not that it succeeded. Here it turns true on a
    // refused answer, so the failure has to be asked for separately.
    ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded; }));
    EXPECT_TRUE(screen->isShowingFailure());
    EXPECT_FALSE(screen->failureView.lock()->isHidden());
    EXPECT_EQ(layout(), "[0 0.005]") << "no empty trips cell";
    EXPECT_EQ(screen->failureView.lock()->titleLabel.lock()->text(),
              std::optional<std::string>("페이지를 불러오는 데 실패했습니다."));

    settleRequestsForTesting();
    answer(trips("[" + reservation(1, "TourReservation", "wait_payment") + "]", "[]"));
    // Runs the action stored in the failure view directly instead of tapping a button. The good
    // reply must already be in place, since this starts the request.
    screen->failureView.lock()->fAction();
    // The retry puts the tab back to its waiting state, so the wait that follows is for the new
    // answer and not satisfied by the old one.
    EXPECT_FALSE(screen->isLoaded);
    ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded; }));
    EXPECT_FALSE(screen->isShowingFailure());
    EXPECT_TRUE(screen->failureView.lock()->isHidden());
    EXPECT_EQ(layout(), "[0 36.00 확정 전 여행] ongoing[1 0.005]");

    // A later failure keeps the trips on screen.
    settleRequestsForTesting();
    apiServer().setReply(kOngoingPath, ApiTestServer::envelope(500, "잠시 후 다시 시도해주세요."));
    screen->refresh();
    ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded; }));
    // The failure view is for a tab that has never received trips. Once it has some, a refused
    // refresh leaves rows and state alone.
    EXPECT_FALSE(screen->isShowingFailure());
    EXPECT_EQ(layout(), "[0 36.00 확정 전 여행] ongoing[1 0.005]");
}

// The heal: a load that failed (the first trips, shown as the failure; the
// trips under rows they had; the popular cities) is asked once when the
// network answers again, at once while the tab shows, else when it is shown
// again, and fills; nothing asks it a second time.
struct HealCase {
    const char* name;
    const char* failing;  // "METHOD path" that fails until the network answers
    bool afterALoad;      // the trips loaded before the failure
    bool onScreen;        // the tab shows when the network answers
};

// The popular cities have no case with an earlier load, because a successful first load would
// already have filled them and left nothing to heal.
const HealCase kHealCases[] = {
    {"FirstTripsOnScreen", kOngoingPath, false, true},
    {"FirstTripsAway", kOngoingPath, false, false},
    {"TripsUnderRowsOnScreen", kOngoingPath, true, true},
    {"TripsUnderRowsAway", kOngoingPath, true, false},
    {"PopularCitiesOnScreen", kPopularPath, false, true},
    {"PopularCitiesAway", kPopularPath, false, false},
};

class ReservationsTabHealTest : public ReservationsTabTest, public WithCase<HealCase> {
protected:
    // Counts the failing path over the whole test, successful requests included, so expectations
    // are built on the starting number kept in the test.
    std::size_t asked() const {
        std::size_t count = 0;
        for (const auto& line : requestLines()) count += line == GetParam().failing;
        return count;
    }
    // For the trips this needs two ongoing cards. The earlier reply holds just one reservation, so
    // rows left from before the failure cannot pass for a healed list.
    bool filled() const {
        if (std::string_view(GetParam().failing) == kPopularPath) return !popularCities().empty();
        return layout() == "[0 36.00 확정 전 여행] ongoing ongoing[1 0.005]";
    }
};

CASE_TEST(ReservationsTabHealTest, AFailedLoadIsAskedOnceWhenTheNetworkAnswersAndFills) {
    const auto& c = GetParam();
    const std::string one = "[" + reservation(1, "TourReservation", "wait_payment") + "]";
    const std::string two =
        "[" + reservation(1, "TourReservation", "wait_payment") + "," + reservation(2, "TourReservation", "temp") + "]";
    // A load before the failure asked the trips once already.
    const std::size_t before = c.afterALoad && std::string_view(c.failing) == kOngoingPath ? 1 : 0;
    const auto refused = ApiTestServer::envelope(500, "잠시 후 다시 시도해주세요.");
    if (c.afterALoad) {
        load(trips(one, "[]"));
        // Set after the good load so that only the refresh is refused.
        apiServer().setReply(c.failing, refused);
        screen->refresh();
    } else {
        answer(trips(one, "[]"));
        // The order matters: when the trips are the failing path, this replaces the good reply set
        // just above; when the cities are, the trips still load.
        apiServer().setReply(c.failing, refused);
        show();
    }
    // Expected counts run from the starting number. For trips under rows that is 1, so the refused
    // request makes 2 and the heal 3; in the other cases they are 0, 1 and 2. The count is awaited
    // along with isLoaded, which alone says nothing about a cities request.
    ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded && asked() == before + 1; }));
    settleRequestsForTesting();
    // Settling finishes the requests; draining then runs what their answers left queued on the
    // main loop, so the failure is fully handled before the tab is moved or the heal is posted.
    RunLoop::main().drain();
    ASSERT_EQ(asked(), before + 1);
    // Only refused first trips replace the content. Refused cities, or refused trips under
    // existing rows, stay invisible.
    EXPECT_EQ(screen->isShowingFailure(), !c.afterALoad && std::string_view(c.failing) == kOngoingPath);
    // Covering the tab with another controller takes it off the screen without destroying it, so
    // it still hears the notification.
    if (!c.onScreen) navigation->pushViewController(std::make_shared<UIViewController>(), false);

    // Both replies are good again before the notification goes out, because a visible tab asks as
    // soon as it hears it.
    apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", kPopular));
    answer(trips(two, "[]"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settleRequestsForTesting();
    RunLoop::main().drain();
    // While covered, the tab only remembers that a load is owed, so the count stays at the refused
    // request until it is shown again.
    EXPECT_EQ(asked(), before + (c.onScreen ? 2u : 1u)) << "asked at once only where the tab shows";
    if (!c.onScreen) {
        (void)navigation->popViewController(false);
        settleRequestsForTesting();
        RunLoop::main().drain();
        EXPECT_EQ(asked(), before + 2) << "shown again, it asks what the heal passed by";
    }
    ASSERT_TRUE(runMainUntil([&] { return filled(); })) << layout();
    EXPECT_FALSE(screen->isShowingFailure());

    // Answered: neither the next heal nor the tab shown again asks it.
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // Covering and uncovering the tab once more repeats the trigger that made it ask earlier. With
    // nothing owed, the count must stay where it was.
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    (void)navigation->popViewController(false);
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_EQ(asked(), before + 2);
}

INSTANTIATE_CASES(Loads, ReservationsTabHealTest, kHealCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationsTabTest, PullToRefreshAsksAgainAndEndsRefreshing) {
    load(trips("[]", "[]"));
    ASSERT_TRUE(screen->refreshControl->simulatePull());
    EXPECT_TRUE(screen->isLoaded) << "a pull leaves the list as it is until the answer";
    // Waits for the spinner and not for isLoaded, which stays true during a pull and would end the
    // wait at once.
    ASSERT_TRUE(runMainUntil([&] { return !screen->refreshControl->isRefreshing(); }));
    settleRequestsForTesting();
    // One request from the first load and one from the pull.
    EXPECT_EQ(tripsRequestsSent(), 2u);
}

TEST_F(ReservationsTabTest, NotificationsRefreshTheListAndAPurchaseIsAnnounced) {
    load(trips("[]", "[]"));
    auto& center = NotificationCenter::defaultCenter();
    // A log-in, the account read again (for the same sign-in too: the
    // launch's report) and a list update each ask the trips once.
    for (auto name : {ext::NotificationName::successLogin, ext::NotificationName::successGetAuth,
                      ext::NotificationName::reservationsUpdateList}) {
        // Counted afresh for each name, so a notification that asks twice or not at all is
        // reported under its own name.
        const auto before = tripsRequestsSent();
        center.post(name);
        // Read directly after the post: the tab reacts within the call and is already waiting for
        // the new answer.
        EXPECT_FALSE(screen->isLoaded) << name;
        ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded; })) << name;
        settleRequestsForTesting();
        EXPECT_EQ(tripsRequestsSent(), before + 1) << name;
    }
    // A write of a trip the outbox settled reads the list again; one of
    // another thing does not.
    for (const auto& [subject, reads] : {std::pair{"reservation:510", 1u}, {"review:42", 1u}, {"coupon", 0u}}) {
        // The part of the subject before the colon says what was written. Reservations and reviews
        // both cause a read; "coupon" causes none, so for it isLoaded is still true and the wait
        // ends at once.
        const auto before = tripsRequestsSent();
        center.post(ext::NotificationName::writeSettled, nullptr,
                    {{"subject", Variant(subject)}, {"outcome", Variant("done")}});
        // Lets a read that begins later on the main loop start before isLoaded is checked;
        // otherwise the value from the previous answer could end the wait too early.
        RunLoop::main().drain();
        ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded; })) << subject;
        settleRequestsForTesting();
        EXPECT_EQ(tripsRequestsSent(), before + reads) << subject;
    }
    // The refresh that follows the purchase is refused on purpose, to show that the message does
    // not depend on its answer.
    apiServer().setReply(kOngoingPath, ApiTestServer::envelope(500, "실패"));
    center.post(ext::NotificationName::reservationsFinishedPurchase);
    RunLoop::main().drain();
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), std::optional<std::string>("예약을 성공하였습니다.")) << "shown whatever the answer";
    ASSERT_TRUE(runMainUntil([&] { return screen->isLoaded; }));
    EXPECT_EQ(layout(), "[0 0.005] empty") << "a failure after a load keeps what was shown";
}

// The cards name the signed-in traveller: a name changed in the settings
// shows on every card on screen at once, with no request, as on those
// scrolled in later.
TEST_F(ReservationsTabTest, ANameChangedElsewhereShowsOnTheCardsOnScreen) {
    setLoginUser(trips_test::model<KOZUser>(R"({"id": 5, "username": "김여행"})"));
    load(trips("[" + reservation(1, "TourReservation", "wait_confirm") + "," +
                   reservation(2, "TourReservation", "wait_confirm") + "]",
               "[]"));
    auto list = table();
    window->layoutIfNeeded();
    // Joins the contents text of both cards into one string, so a single search covers them. A
    // missing card leaves a marker in the text, which then appears in the failure message.
    const auto travellers = [&] {
        std::string out;
        for (int row = 0; row < 2; ++row) {
            auto card = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(list->cellForRow(IndexPath(row, 0)));
            if (!card) return out + "(no card " + std::to_string(row) + ")";
            out += card->contentsLabel.lock()->text().value_or("") + " | ";
        }
        return out;
    };
    // Establishes that the old name really was on the cards; without this, its absence later would
    // prove nothing.
    ASSERT_NE(travellers().find("김여행 포함"), std::string::npos) << travellers();
    const auto before = tripsRequestsSent();
    // The user is replaced before the post, because the cards take the name from the signed-in
    // user when they are told of the change.
    setLoginUser(trips_test::model<KOZUser>(R"({"id": 5, "username": "박새이름"})"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::successPutUsers);
    window->layoutIfNeeded();
    EXPECT_EQ(travellers().find("김여행"), std::string::npos) << travellers();
    EXPECT_NE(travellers().find("박새이름 포함"), std::string::npos) << travellers();
    settleRequestsForTesting();
    EXPECT_EQ(tripsRequestsSent(), before);
}

TEST_F(ReservationsTabTest, ACancellationDropsTheFirstOngoingMatchOnly) {
    // Reservation 1 appears twice on purpose, at the first and third place, and 9 exists only
    // inside the confirmed travel.
    load(trips("[" + reservation(1, "TourReservation", "wait_payment") + "," + reservation(2, "TourReservation", "temp") +
                   "," + reservation(1, "TourReservation", "temp") + "]",
               "[" + travel("일본", "[" + reservation(9, "TourReservation", "confirm") + "]") + "]"));
    auto& center = NotificationCenter::defaultCenter();
    // The id is sent as text here and left out in the next post; only an integer is accepted.
    center.post(ext::NotificationName::reservationsFinishedCancel, nullptr, {{"reservationID", Variant("1")}});
    center.post(ext::NotificationName::reservationsFinishedCancel, nullptr, {});
    EXPECT_EQ(screen->ongoingReservations.size(), 3u) << "a missing or mistyped id is ignored";
    const int reloads = table()->reloadDataCount();
    // An integer id is taken as valid even when no ongoing reservation has it: nothing is removed,
    // yet the table reloads once.
    center.post(ext::NotificationName::reservationsFinishedCancel, nullptr, {{"reservationID", Variant(9)}});
    EXPECT_EQ(screen->ongoingReservations.size(), 3u) << "upcoming travels are not searched";
    EXPECT_EQ(table()->reloadDataCount(), reloads + 1);
    center.post(ext::NotificationName::reservationsFinishedCancel, nullptr, {{"reservationID", Variant(1)}});
    // From the ids 1, 2, 1 the first match goes, which leaves 2, 1.
    ASSERT_EQ(screen->ongoingReservations.size(), 2u);
    EXPECT_EQ(screen->ongoingReservations[0]->ID(), 2);
    EXPECT_EQ(screen->ongoingReservations[1]->ID(), 1);
    // Three ongoing reservations and one travel made 4 at load time, and the number stays after
    // the removal.
    EXPECT_EQ(title(), "예약내역 4") << "the title is not rebuilt";
}

TEST_F(ReservationsTabTest, ThePreviewOfAnOngoingCardPresentsItsQuoteAndANestedCardsNothing) {
    load(trips("[" + reservation(1, "TourReservation", "wait_payment") + "," +
                   reservation(2, "TourReservation", "wait_payment") + "]",
               "[" + travel("일본", "[" + reservation(9, "TourReservation", "wait_payment") + "]") + "]"));
    // Every row in view.
    table()->setFrame(CGRect{0, 0, 375, 2000});
    // Reloading at the new height gives every row a cell, so both sections can be reached without
    // scrolling.
    table()->reloadData();
    auto planned = std::dynamic_pointer_cast<KOZReservationPlannedTableViewCell>(table()->cellForRow(IndexPath(0, 1)));
    ASSERT_TRUE(planned);
    auto nested = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(
        planned->tableView.lock()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(nested);
    // The nested card has the same status as the ongoing ones, so its place inside a trip is what
    // makes the difference. It goes first, while nothing is presented yet.
    nested->previewButtonAction();
    EXPECT_FALSE(screen->presentedViewController());

    // The second card is used so that a form always filled from the first reservation would be
    // noticed.
    shownCard(1)->previewButtonAction();
    auto stack = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(stack);
    auto form = std::dynamic_pointer_cast<KOZTripConfirmationFormViewController>(stack->topViewController());
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->data);
    EXPECT_EQ(form->data->reservation->ID(), 2);
    EXPECT_EQ(form->data->formType, KOZTripConfirmationFormViewModel::FormType::invoice);
    EXPECT_FALSE(form->data->completly);
    EXPECT_FALSE(form->automaticallyAdjustsScrollViewInsets);
    EXPECT_EQ(KOZTripConfirmationFormViewModel::title(form->data->formType), "여행견적서");
}

TEST_F(ReservationsTabTest, ACardTapOpensItsReservationAndReportsIt) {
    std::vector<std::string> opened;
    navigator().register_("koz://reservations/<int:id>",
                          [&](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                              opened.push_back(url.urlStringValue());
                              return std::make_shared<KOZViewController>();
                          });
    load(trips("[" + reservation(41, "TourReservation", "wait_payment") + "]",
               "[" + travel("일본", "[" + reservation(52, "TourReservation", "confirm") + "]") + "]"));
    // Fires the card's own tap recognizer directly, without a simulated touch.
    ASSERT_TRUE(shownCard(0)->gestureRecognizers().front()->fire());
    auto planned = std::dynamic_pointer_cast<KOZReservationPlannedTableViewCell>(table()->cellForRow(IndexPath(0, 1)));
    auto nested = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(
        planned->tableView.lock()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(nested->gestureRecognizers().front()->fire());
    // Cards of both sections use the same route, each with its own reservation id, and the links
    // are kept in the order of the taps.
    EXPECT_EQ(opened, (std::vector<std::string>{"koz://reservations/41", "koz://reservations/52"}));
    std::size_t selections = 0;
    // Only the selection events are added up, since loading and showing the tab may log others.
    for (const auto& event : FIRAnalytics::loggedEvents()) selections += event.name == "select_reservation";
    EXPECT_EQ(selections, 2u);
}

TEST_F(ReservationsTabTest, ACityOfTheEmptyCellOpensItsPageWithoutAnalytics) {
    std::vector<std::string> opened;
    navigator().register_("koz://cities/<keyName>", [&](const URLConvertible& url, const URLMatchValues&, const std::any&) {
        opened.push_back(url.urlStringValue());
        return std::make_shared<KOZViewController>();
    });
    load(trips("[]", "[]"));
    ASSERT_TRUE(runMainUntil([] { return !popularCities().empty(); }));
    // The cities can arrive after the empty cell was built; draining lets the table take them in
    // before the cell is fetched.
    RunLoop::main().drain();
    auto empty = std::dynamic_pointer_cast<KOZReadyTripEmptyTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(empty);
    // Clears what loading logged, so that an empty log at the end speaks for the tap alone.
    FIRAnalytics::resetForTesting();
    ASSERT_TRUE(empty->collectionView.lock()->userSelectItem(IndexPath(0, 0)));
    EXPECT_EQ(opened, std::vector<std::string>{"koz://cities/osaka"});
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "pushed";
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());

    // A key that is not one link segment opens nothing.
    screen->didSelect(KOZCity::make("osaka/../x"), KOZCountry::make("japan"));
    // The same rule through the entry point that takes plain keys: here a question mark would
    // start a query, as the slashes above would add path segments. Neither call reaches the route,
    // so the one earlier link remains the only one.
    screen->didSelectCity("a?b", "japan");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ReservationsTabTest, TheFlightButtonReportsAndPresentsTheReservationList) {
    std::vector<std::string> opened;
    navigator().register_("koz://flights", [&](const URLConvertible& url, const URLMatchValues&, const std::any& context) {
        // The page travels in the route's context, not in the link. " list" is added only if the
        // context is present and names that page, so the expected text checks both together.
        const auto* link = routeContext<KOZFlightsLink>(context);
        opened.push_back(url.urlStringValue() + (link && link->page().is<FlightWebViewPage::list>() ? " list" : ""));
        return std::make_shared<KOZViewController>();
    });
    load(trips("[]", "[]"));
    FIRAnalytics::resetForTesting();
    auto button = std::dynamic_pointer_cast<UIButton>(screen->navigationItem()->rightBarButtonItem()->customView);
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(opened, std::vector<std::string>{"koz://flights list"});
    // The page is presented over the tab inside a navigation stack of its own, whereas a city is
    // pushed.
    EXPECT_TRUE(std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController()));
    ASSERT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
    const auto& click = FIRAnalytics::loggedEvents()[0];
    EXPECT_EQ(click.name, "click_appbar");
    EXPECT_EQ(click.parameters.at("button_name"), Variant("flight_reservation"));
    EXPECT_EQ(click.parameters.at("firebase_screen"), Variant("mytrip"));
}

TEST_F(ReservationsTabTest, LogoutShowsTheEmptyCellAndKeepsTheTitle) {
    load(trips("[" + reservation(1, "TourReservation", "wait_payment") + "]", "[]"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    // Logging out does not return the tab to waiting. It stays loaded with no trips, which is why
    // the empty cell appears and not a section without rows.
    EXPECT_TRUE(screen->isLoaded);
    EXPECT_EQ(layout(), "[0 0.005] empty");
    EXPECT_EQ(title(), "예약내역 1");
}

TEST_F(ReservationsTabTest, AGoneScreenIgnoresItsAnswerAndNotifications) {
    answer(trips("[]", "[]"));
    show();
    // A weak reference shows whether the tab is destroyed without keeping it alive.
    std::weak_ptr<KOZTravelerReadyViewController> gone = screen;
    // The window, the stack and the fixture each keep the tab alive, so all three let go before
    // the drain; the trips request may still be open at that point.
    window.show(std::make_shared<UIViewController>());
    navigation.reset();
    screen.reset();
    RunLoop::main().drain();
    EXPECT_TRUE(gone.expired()) << "nothing the tab set up keeps it alive";
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsUpdateList);
    settleRequestsForTesting();
    // The one request is the one sent when the tab was shown; the notification posted after its
    // end adds none.
    EXPECT_EQ(tripsRequestsSent(), 1u);
}

// The whole shell: a logout and a login rebuild the tab, and the new tab
// asks for the trips once.
TEST_F(ReservationsTabTest, LogoutThenLoginSendsOneRequest) {
    // These hooks belong to the class and not to one tab bar, so they are set before the shell is
    // created. The badge refresh does nothing here, and the factory supplies the real trips tab.
    KOZTabBarController::badgeRefresh() = [] {};
    KOZTabBarController::screens().travelerReady = [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZTravelerReadyViewController>());
    };
    answer(trips("[" + reservation(1, "TourReservation", "wait_payment") + "]", "[]"));
    // A token and a user together make the signed-in state, which has to be there when the shell
    // builds its tabs.
    KOZUserDefault::setValue(KOZKeys::token, Variant("token"));
    setLoginUser(trips_test::model<KOZUser>(R"({"id": 5})"));
    auto tabs = std::make_shared<KOZTabBarController>();
    window.show(tabs);
    RunLoop::main().drain();
    settleRequestsForTesting();
    ASSERT_EQ(tripsRequestsSent(), 1u) << "the signed-in tab loads once";

    // Resetting clears the replies along with the recorded requests, so both replies are set again
    // and the count starts from zero.
    apiServer().reset();
    apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", kPopular));
    answer(trips("[]", "[]"));
    // Token and user change before each notification, so whoever hears it finds the new state
    // already in place.
    KOZUserDefault::removeValue(KOZKeys::token);
    setLoginUser(nullptr);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    KOZUserDefault::setValue(KOZKeys::token, Variant("token"));
    setLoginUser(trips_test::model<KOZUser>(R"({"id": 5})"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    // The main loop runs only after both notifications, so the logout and the login are handled
    // back to back and must still end in one request.
    RunLoop::main().drain();
    settleRequestsForTesting();
    EXPECT_EQ(tripsRequestsSent(), 1u);
    // The trips tab is the fourth, at index 3, and its stack has the screen as its root. It is
    // looked up after the login because the rebuild replaces the earlier one.
    auto tab = std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().at(3));
    auto ready = std::dynamic_pointer_cast<KOZTravelerReadyViewController>(tab->viewControllers().front());
    ASSERT_TRUE(ready);
    EXPECT_TRUE(runMainUntil([&] { return ready->isLoaded; }));

    // Takes the shell off the window before the fixture is torn down.
    window.show(std::make_shared<UIViewController>());
}

}  // namespace
