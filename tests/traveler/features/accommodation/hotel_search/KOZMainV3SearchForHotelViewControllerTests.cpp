#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIAppearance.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "tests/support/FrameReading.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelResultsViewController.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewControllerModel.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

namespace {

constexpr const char* kSearchPath = "GET /v2/accommodations/hotels/search";

Variant storedDestination(const std::string& name) {
    return Variant(Variant::Map{{"name", Variant(name)}, {"type", Variant("city")}});
}

// The destination search as the accommodation home opens it: from "Main_v2"
// inside its navigation controller, presented over a screen in the key
// window, against the test API on the manual clock.
class DestinationSearchScreenTest : public ScreenTest {
protected:
    DestinationSearchScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        UIAppearanceBase::resetAllForTesting();
        registerAccommodationNibs();
        KOZMainV3SearchForHotelViewController::registerStoryboard();
        recorder = &recordStatistics(nullptr, RecordingStatistics::recordName);
        reply(R"({"hotel_queries": [{"name": "교토", "type": "city"}, {"name": "교토역"}]})");
    }
    void TearDown() override {
        screen.reset();
        stack.reset();
        ScreenTest::TearDown();
        UINib::unregisterAll();
    }

    void reply(const std::string& data, int status = 200) {
        apiServer().setReply(kSearchPath, ApiTestServer::envelope(status, status == 200 ? "" : "점검 중입니다.", data));
    }
    void open(std::vector<std::string> populars = {}) {
        auto root = std::make_shared<UIViewController>();
        window.show(root);
        stack = std::dynamic_pointer_cast<UINavigationController>(
            UIStoryboard::storyboard("Main_v2").instantiateViewController("KOZMainV3SearchForHotelViewController"));
        ASSERT_TRUE(stack);
        screen = std::dynamic_pointer_cast<KOZMainV3SearchForHotelViewController>(stack->viewControllers().front());
        ASSERT_TRUE(screen);
        std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>> infos;
        for (const auto& name : populars)
            infos.push_back(makeModel<KOZExternalHotelInfo>(modeltest::parse(R"({"city_name": ")" + name + R"("})")));
        if (!infos.empty()) screen->popularHotels = infos;
        screen->selectItemHandler = [this](const KOZSearchHotelModel& hotel) {
            recorder->note("chosen:" + hotel.name);
            chosen.push_back(hotel.name);
        };
        root->present(stack, false);
        RunLoop::main().drain();
    }
    UISearchBar& bar() { return *screen->searchBar(); }
    UITextField& field() { return *bar().searchField(); }
    KOZMainV3SearchForHotelResultsViewController& results() {
        return *std::dynamic_pointer_cast<KOZMainV3SearchForHotelResultsViewController>(
            screen->resultSearchController->searchResultsController());
    }
    // Types one character at a time, as the keyboard does.
    void type(const std::string& text) {
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            ASSERT_TRUE(field().simulateTyping(text.substr(at, length)));
            at += length;
        }
    }
    std::vector<std::string> keyWords() const {
        std::vector<std::string> out;
        for (const auto& request : apiServer().requests())
            for (const auto& [name, value] : request.queryItems)
                if (name == "key_word") out.push_back(value);
        return out;
    }
    // The rows of the screen's table: "H:<title>" for heads, "<kind>:<name>"
    // for destinations, sections split by " | ".
    std::string rows() const {
        std::string out;
        for (const auto& section : screen->viewModel->dataSource->sections()) {
            if (!out.empty()) out += " | ";
            std::string line;
            for (const auto& item : section->items) {
                if (!line.empty()) line += " ";
                if (auto head = std::dynamic_pointer_cast<KOZMainV3SearchForHotelHeadTableViewCellModel>(item))
                    line += "H:" + head->title();
                else if (auto row = std::dynamic_pointer_cast<KOZMainV3SearchForHotelLocationTableViewCellModel>(item))
                    line += std::to_string(static_cast<int>(row->searchItemType)) + ":" + row->hotel.name;
            }
            out += line;
        }
        return out;
    }
    // What the results show: "loader", "empty", or the hits' names.
    std::string shownResults() {
        auto table = results().tableView.lock();
        if (table->backgroundView() == results().resultLoaderView) return "loader";
        if (table->backgroundView() == results().resultEmptyView) return "empty";
        if (table->backgroundView() == results().resultFailureView) return "failed";
        std::string out;
        for (const auto& section : results().viewModel->dataSource->sections())
            for (const auto& item : section->items)
                if (auto row = std::dynamic_pointer_cast<KOZMainV3SearchForHotelLocationTableViewCellModel>(item))
                    out += (out.empty() ? "" : ",") + row->hotel.name;
        return out;
    }
    std::vector<std::string> clickGroups() const {
        std::vector<std::string> groups;
        for (const auto& event : recorder->events)
            if (auto click = std::get_if<KOZStatistics::event::clickHotel>(&event.value)) groups.push_back(click->group);
        return groups;
    }
    std::shared_ptr<UIAlertController> shownAlert() const {
        auto top = window.root();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }
    bool closed() const { return window.root()->presentedViewController() == nullptr; }

    RecordingStatistics* recorder = nullptr;
    std::shared_ptr<UINavigationController> stack;
    std::shared_ptr<KOZMainV3SearchForHotelViewController> screen;
    std::vector<std::string> chosen;
};

TEST_F(DestinationSearchScreenTest, TheBarRidesInTheNavigationItemFocusedWithTheResultsScreenBehindIt) {
    open();
    ASSERT_TRUE(screen->searchBar());
    EXPECT_EQ(bar().placeholder(), "여행지 또는 숙소명");
    EXPECT_EQ(bar().cancelButtonText(), "취소");
    EXPECT_EQ(field().accessibilityIdentifier(), "hotelSearch.query");
    EXPECT_EQ(bar().delegate(), screen);
    EXPECT_TRUE(field().isFirstResponder());
    EXPECT_TRUE(screen->resultSearchController->isActive());
    EXPECT_TRUE(results().view()->isHidden()) << "with no text the destinations show";
    EXPECT_EQ(screen->state(), RequestState::notLoaded);
    EXPECT_EQ(screen->tableView()->estimatedRowHeight, 69);
    EXPECT_EQ(screen->tableView()->contentInset().bottom, 92.5);
}

// Laid out below its opaque bar, the screen's view is shorter than the
// screen: the table fills it below the clear strip to its bottom edge, the
// strip spans it with its button at the trailing side.
TEST_F(DestinationSearchScreenTest, TheFieldDrawsWhatIsTypedInGray800Regular16KernedByMinusPoint2) {
    open();
    const UIFont regular = ext::font::regular(16);
    EXPECT_EQ(field().font, std::optional<UIFont>(regular));
    EXPECT_EQ(field().textColor, std::optional<UIColor>(ColorName::gray800.color()));
    EXPECT_EQ(attributeNumber(field().defaultTextAttributes(), NSAttributedStringKey::kern), -0.2);
    type("교토");
    const auto shown = field().attributedText();
    ASSERT_EQ(shown.length(), 2);
    ASSERT_EQ(shown.runs().size(), 1u) << "every typed letter is drawn alike";
    const auto& attributes = shown.runs().front().attributes;
    EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::kern), -0.2);
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font), regular);
    EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor), ColorName::gray800.color());
    settle();
}

TEST_F(DestinationSearchScreenTest, SectionsListAtMostSixRecentDestinationsThenThePopularOnes) {
    Variant::List stored;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) stored.push_back(storedDestination(name));
    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(stored));
    open({"후쿠오카", "삿포로"});
    EXPECT_EQ(rows(), "H:최근 확인한 여행지 1:a 1:b 1:c 1:d 1:e 1:f | H:인기 여행지 2:후쿠오카 2:삿포로");
    EXPECT_FALSE(screen->clearView.lock()->isHidden());
}

TEST_F(DestinationSearchScreenTest, WithoutRecentOrPopularDestinationsTheirSectionsAndTheClearStripStayAway) {
    open();
    EXPECT_EQ(rows(), "");
    RunLoop::main().advance(0.4);
    EXPECT_TRUE(screen->clearView.lock()->isHidden());
}

TEST_F(DestinationSearchScreenTest, TypingSearchesOncePausedFor1point1SecondsOnTheClock) {
    open();
    type("교");
    RunLoop::main().advance(1.0);
    type("토");  // the earlier pending search goes
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    EXPECT_EQ(shownResults(), "loader");
    EXPECT_FALSE(results().view()->isHidden());
    RunLoop::main().advance(1.0);
    settle();
    EXPECT_TRUE(apiServer().requests().empty()) << "each keystroke restarts the pause";
    RunLoop::main().advance(0.11);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(keyWords(), std::vector<std::string>{"교토"});
    EXPECT_EQ(screen->state(), RequestState::loaded);
    EXPECT_EQ(shownResults(), "교토,교토역");
}

TEST_F(DestinationSearchScreenTest, ATrailingBlankSearchesAtOnceAndLeavesNothingPending) {
    open();
    type("오사카 ");
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().advance(2);
    settle();
    EXPECT_EQ(keyWords(), std::vector<std::string>{"오사카"});
}

TEST_F(DestinationSearchScreenTest, DeletingTheWholeTextSendsNothingAndHidesTheResults) {
    open();
    type("교");
    ASSERT_TRUE(field().simulateClear());
    RunLoop::main().advance(2);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_EQ(results().response(), nullptr);
    EXPECT_TRUE(results().isHiddenLoader());
    EXPECT_TRUE(results().view()->isHidden());
}

TEST_F(DestinationSearchScreenTest, ATextThatCleansToNothingSendsNothingAndShowsNoResults) {
    open();
    type("!! ");
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_EQ(screen->state(), RequestState::loaded);
    EXPECT_EQ(shownResults(), "empty");
}

TEST_F(DestinationSearchScreenTest, ARepeatedQueryIsAnsweredAgainWithoutASecondRequest) {
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    ASSERT_TRUE(field().replace(NSRange{2, 1}, ""));  // "교토": the same cleaned query
    EXPECT_EQ(shownResults(), "loader");
    RunLoop::main().advance(1.2);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(shownResults(), "교토,교토역") << "the loader never stays for a repeat";
}

// A failed query says its failure, never that nothing was found; the
// search key asks it again at once (the failure is not an answer to choose
// from), and so does the same text typed again.
TEST_F(DestinationSearchScreenTest, AFailedQuerySaysItsFailureAndTheSearchKeyAsksItAgain) {
    reply("{}", 500);
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(screen->state(), RequestState::loaded);
    EXPECT_EQ(results().response(), nullptr);
    EXPECT_EQ(shownResults(), "failed");
    ASSERT_TRUE(results().failure());
    EXPECT_NE(*results().failure(), "검색 결과가 없습니다.");
    ASSERT_TRUE(field().simulateReturn());
    ASSERT_TRUE(waitForRequests(2)) << "the search key asks the failed query again";
    settle();
    EXPECT_TRUE(chosen.empty()) << "a failure is no hit to choose";
    EXPECT_EQ(shownResults(), "failed");

    reply(R"({"hotel_queries": [{"name": "교토"}]})");
    ASSERT_TRUE(field().replace(NSRange{2, 1}, ""));  // the same query, typed again
    RunLoop::main().advance(1.2);
    ASSERT_TRUE(waitForRequests(3));
    settle();
    EXPECT_EQ(keyWords(), (std::vector<std::string>{"교토", "교토", "교토"}));
    EXPECT_EQ(shownResults(), "교토");
    EXPECT_FALSE(results().failure());
}

// A failed query heals: the bar's text is asked once when the network
// answers, at once while the results show, else when the screen is shown
// again; then never again.
struct SuggestionsHealCase {
    const char* name;
    bool onScreen;
};

const SuggestionsHealCase kSuggestionsHealCases[] = {{"OnScreen", true}, {"UnderAnotherScreen", false}};

class DestinationSearchHeal : public DestinationSearchScreenTest, public WithCase<SuggestionsHealCase> {};

CASE_TEST(DestinationSearchHeal, AFailedQueryIsAskedOnceWhenTheNetworkAnswersAndFillsTheResults) {
    reply("{}", 500);
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    ASSERT_EQ(shownResults(), "failed");
    if (!GetParam().onScreen) stack->pushViewController(std::make_shared<UIViewController>(), false);

    reply(R"({"hotel_queries": [{"name": "교토"}]})");
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(apiServer().requests().size(), GetParam().onScreen ? 2u : 1u) << "asked at once only where it shows";
    if (!GetParam().onScreen) {
        (void)stack->popViewController(false);
        settle();
        EXPECT_EQ(apiServer().requests().size(), 2u) << "shown again, it asks what the heal passed by";
    }
    EXPECT_EQ(keyWords(), (std::vector<std::string>{"교토", "교토"}));
    EXPECT_EQ(shownResults(), "교토");

    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u) << "an answered query is not asked again";
}

INSTANTIATE_CASES(Shown, DestinationSearchHeal, kSuggestionsHealCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestinationSearchScreenTest, AFailedQueryWhoseTextWasDeletedIsNotAskedByTheHeal) {
    reply("{}", 500);
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    ASSERT_TRUE(field().replace(NSRange{0, 3}, ""));
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    RunLoop::main().advance(2);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

TEST_F(DestinationSearchScreenTest, TheSearchKeySearchesAtOnceWhileWaitingThenTakesTheFirstHitWithoutAnEvent) {
    open();
    type("교토");
    ASSERT_TRUE(field().simulateReturn());
    ASSERT_TRUE(waitForRequests(1));
    settle();
    RunLoop::main().advance(2);  // the pending search was cancelled
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u);
    EXPECT_TRUE(chosen.empty());
    ASSERT_TRUE(field().simulateReturn());
    EXPECT_EQ(chosen, std::vector<std::string>{"교토"});
    EXPECT_FALSE(field().isFirstResponder());
    EXPECT_TRUE(clickGroups().empty());
    RunLoop::main().drain();
    EXPECT_TRUE(closed());
}

TEST_F(DestinationSearchScreenTest, TheSearchKeyAfterAnAnswerWithoutHitsDoesNothing) {
    reply(R"({"hotel_queries": []})");
    open();
    type("없는곳 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(shownResults(), "empty");
    ASSERT_TRUE(field().simulateReturn());
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(closed());
}

struct RowTapCase {
    const char* name;
    IndexPath tapped;
    std::vector<std::string> chosen;
    std::vector<std::string> groups;
};

class DestinationSearchRowTapTest : public DestinationSearchScreenTest,
                                    public WithCase<RowTapCase> {};

CASE_TEST(DestinationSearchRowTapTest, ARowPostsItsListsClickThenClosesAndHandsItsDestinationOn) {
    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(Variant::List{storedDestination("삿포로")}));
    open({"후쿠오카"});
    screen->tableView()->selectRow(GetParam().tapped, false, UITableViewScrollPosition::none);
    screen->didSelectRowAt(*screen->tableView(), GetParam().tapped);
    EXPECT_EQ(chosen, GetParam().chosen);
    EXPECT_EQ(clickGroups(), GetParam().groups);
    EXPECT_FALSE(screen->tableView()->indexPathForSelectedRow().has_value()) << "the row is deselected";
    RunLoop::main().drain();
    EXPECT_EQ(closed(), !GetParam().chosen.empty());
    if (!GetParam().chosen.empty()) {
        EXPECT_EQ(recorder->steps().front(), "event") << "the click goes before the hand-over";
    }
}

const RowTapCase kRowTaps[] = {
    {"recentDestination", IndexPath(1, 0), {"삿포로"}, {"recent_search"}},
    {"popularDestination", IndexPath(1, 1), {"후쿠오카"}, {"popular_city"}},
    {"headRow", IndexPath(0, 1), {}, {}},
    {"pastTheRows", IndexPath(9, 1), {}, {}},
};

INSTANTIATE_CASES(Rows, DestinationSearchRowTapTest, kRowTaps,
                  [](const testing::TestParamInfo<RowTapCase>& info) { return info.param.name; });

TEST_F(DestinationSearchScreenTest, AHitTapPostsTheSearchClickAndHandsTheHitOn) {
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    auto table = results().tableView.lock();
    results().didSelectRowAt(*table, IndexPath(1, 0));
    EXPECT_EQ(chosen, std::vector<std::string>{"교토역"});
    EXPECT_EQ(clickGroups(), std::vector<std::string>{"search"});
    RunLoop::main().drain();
    EXPECT_TRUE(closed());
}

TEST_F(DestinationSearchScreenTest, ClearingAllAsksThenErasesTheRecentListAndFadesTheStrip) {
    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(Variant::List{storedDestination("삿포로")}));
    open({"후쿠오카"});
    auto strip = screen->clearView.lock();
    RunLoop::main().advance(0.4);
    ASSERT_FALSE(strip->isHidden());
    ASSERT_EQ(strip->alpha(), 1);

    screen->clearButtonAction();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::nullopt);
    EXPECT_EQ(alert->message(), "최근 확인한 여행지 내역을\n모두 지우시겠습니까?");
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "취소");
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::cancel);
    ASSERT_TRUE(alert->tapAction("취소"));
    RunLoop::main().advance(0.4);
    EXPECT_EQ(rows(), "H:최근 확인한 여행지 1:삿포로 | H:인기 여행지 2:후쿠오카") << "cancel changes nothing";
    EXPECT_FALSE(strip->isHidden());

    screen->clearButtonAction();
    ASSERT_TRUE(shownAlert());
    ASSERT_TRUE(shownAlert()->tapAction("모두 지우기"));
    EXPECT_TRUE(KOZRecentSearches::hotelQueries().empty());
    EXPECT_EQ(rows(), "H:인기 여행지 2:후쿠오카");
    EXPECT_EQ(strip->alpha(), 0);
    EXPECT_FALSE(strip->isHidden()) << "hidden only once the fade is over";
    RunLoop::main().advance(0.36);
    EXPECT_TRUE(strip->isHidden());
}

TEST_F(DestinationSearchScreenTest, AClearConfirmedAfterTheScreenWentStillErasesTheList) {
    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(Variant::List{storedDestination("삿포로")}));
    open();
    screen->clearButtonAction();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    window.root()->dismiss(false);
    RunLoop::main().drain();
    screen.reset();
    stack.reset();
    ASSERT_TRUE(alert->tapAction("모두 지우기"));
    EXPECT_TRUE(KOZRecentSearches::hotelQueries().empty());
}

TEST_F(DestinationSearchScreenTest, CancelClosesTheActiveSearchFirstAndDropsThePendingSearch) {
    open();
    type("교토");
    ASSERT_TRUE(bar().cancelButton()->simulateTap());
    EXPECT_FALSE(screen->resultSearchController->isActive());
    EXPECT_FALSE(closed()) << "the destinations show again";
    RunLoop::main().advance(2);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    ASSERT_TRUE(bar().cancelButton()->simulateTap());
    RunLoop::main().drain();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DestinationSearchScreenTest, AppearingWithTextKeepsTheFocusWhereItIs) {
    open();
    (void)field().resignFirstResponder();
    field().setText("교토");
    screen->viewDidAppear(false);
    RunLoop::main().drain();
    EXPECT_FALSE(field().isFirstResponder());
}

// The view stands below the navigation bar, shorter than the screen it was
// made at: the clear strip across its top, its button at the trailing side,
// and the table filling the rest down to the view's bottom, no further.
TEST_F(DestinationSearchScreenTest, TheStripAndTheTableFillTheViewBelowTheBar) {
    open({"후쿠오카"});
    settle();
    const auto root = screen->view();
    const CGRect bounds = root->bounds();
    ASSERT_LT(bounds.size.height, UIWindow::screenBounds().size.height);
    const auto strip = screen->clearView.lock();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->frame().size.width, bounds.size.width);
    const auto clear = strip->subviews().front();
    EXPECT_EQ(clear->frame().maxX(), bounds.size.width - 16);
    const CGRect table = screen->tableView()->frame();
    EXPECT_EQ(table.minY(), strip->frame().maxY());
    EXPECT_EQ(table.maxY(), bounds.maxY());
    EXPECT_EQ(table.size.width, bounds.size.width);
}

// The hits stand in the search's cover, under the bar: their list fills
// the results' view and no more, so its last row ends at the screen's
// bottom edge rather than the bar's height below it.
TEST_F(DestinationSearchScreenTest, TheHitsListFillsTheResultsViewUnderTheBarAtScreenWidth) {
    open();
    reply(R"({"hotel_queries": [{"name": "도쿄역", "type": "airport"}]})");
    type("도쿄 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    window->layoutIfNeeded();
    const auto view = results().view();
    ASSERT_FALSE(view->isHidden());
    const CGRect screenBounds = UIWindow::screenBounds();
    const CGRect held = view->convert(view->bounds(), static_cast<const UIView*>(nullptr));
    EXPECT_GT(held.minY(), 0) << "the results start under the bar";
    EXPECT_EQ(held.maxY(), screenBounds.maxY());
    EXPECT_EQ(held.size.width, screenBounds.size.width);
    EXPECT_EQ(results().tableView.lock()->frame(), view->bounds());
}

// The destination rows as the phone draws them at the screen's width (375,
// and 320 in the narrow-screen run): each name and place inside its row and
// the screen, as wide as the row leaves them beside the icon; the heads and
// the results' empty view alike.
TEST_F(DestinationSearchScreenTest, EveryDestinationsTextsStayInsideItsRowAtScreenWidth) {
    using frame_reading::onScreen;
    using frame_reading::within;
    const CGRect screenBounds = UIWindow::screenBounds();
    // What of a label lies outside the screen or `holder`, if anything.
    const auto misplaced = [&](const UILabel& label, const UIView& holder) -> std::string {
        const CGRect frame = onScreen(label);
        if (within(frame, screenBounds) && within(frame, onScreen(holder))) return "";
        return "\"" + label.text().value_or("") + "\" at " + std::to_string(frame.minX()) + ".." +
               std::to_string(frame.maxX()) + "\n";
    };
    std::string faults;
    int destinations = 0;
    const auto readRows = [&](UITableView& table) {
        for (int section = 0; section < table.numberOfSections(); ++section)
            for (int row = 0; row < table.numberOfRows(section); ++row) {
                table.scrollToRow(IndexPath(row, section), UITableViewScrollPosition::top, false);
                settle();
                auto cell = table.cellForRow(IndexPath(row, section));
                if (auto head = std::dynamic_pointer_cast<KOZMainV3SearchForHotelHeadTableViewCell>(cell)) {
                    faults += misplaced(*head->titleLabel.lock(), *head);
                } else if (auto place = std::dynamic_pointer_cast<KOZMainV3SearchForHotelLocationTableViewCell>(cell)) {
                    ++destinations;
                    for (const auto& label : {place->nameLabel.lock(), place->locationLabel.lock()}) {
                        faults += misplaced(*label, *place);
                        // The row's width beside the icon, whatever the screen's.
                        if (onScreen(*label).maxX() != onScreen(*place).maxX() - 20)
                            faults += "\"" + label->text().value_or("") + "\" does not reach the row's margin\n";
                    }
                }
            }
    };
    KOZUserDefault::setValue(
        KOZKeys::recentlyHotelSearchQueries,
        Variant(Variant::List{Variant(Variant::Map{{"name", Variant("방콕")}, {"type", Variant("city")},
                                                   {"label", Variant("태국 방콕 수완나품 국제공항 인근 지역")}})}));
    open({"후쿠오카"});
    settle();
    readRows(*screen->tableView());
    EXPECT_EQ(destinations, 2);
    reply(R"({"hotel_queries": [{"name": "교토 가라스마 오이케 역 앞 비즈니스 호텔", "type": "hotel",
                                 "label": "일본 교토부 교토시 나카교구"}, {"name": "교토역", "type": "airport"}]})");
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    readRows(*results().tableView.lock());
    EXPECT_EQ(destinations, 4);
    // A query without hits: the empty view's sentence.
    reply(R"({"hotel_queries": []})");
    type("x ");
    ASSERT_TRUE(waitForRequests(2));
    settle();
    ASSERT_EQ(results().tableView.lock()->backgroundView(), results().resultEmptyView);
    for (const auto& view : results().resultEmptyView->subviews())
        if (auto label = std::dynamic_pointer_cast<UILabel>(view)) faults += misplaced(*label, *results().resultEmptyView);
    EXPECT_EQ(faults, "");
}

}  // namespace
