/*
 * Drives the country and city page through its loading, failing, healing, scrolling, searching and
 * place switching, against an API server whose replies the tests script. Fixtures push a real page
 * onto a navigation stack, which starts its request, then turn the main loop until the page
 * reports it has loaded. Replies must therefore be set before the step that sends a request, and
 * anything expected of the loading state must be checked before the loop turns. Further fixtures
 * reach the city selector and the date sheet through their handlers instead of through touches.
 * Two plain tests at the end of the file cover the header height and date arithmetic without a
 * page.
 */
#include "traveler/features/places/KOZCountryCityViewController.h"

#include "platform/ui/layout/NSLayoutConstraint.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"
#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/base/KOZDateSheet.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/places/KOZCountryCityHeaderView.h"
#include "traveler/features/places/KOZCountryCityViewModel.h"
#include "traveler/features/places/KOZSelectCityViewController.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_city_view_controller_tests {

namespace {

using namespace places_test;

// The hotel search in this answer is the starting point for the hotel and calendar tests, which
// look for "u0" and the two December dates by value. Changing them here breaks those tests.
const std::string kCountry = R"({"key_name": "japan", "name": "일본",
    "external_hotel_info": {"ufi": "u0", "checkin": "2026-12-24", "checkout": "2026-12-26"},
    "city_infos": [{"key_name": "osaka", "name": "오사카"}]})";
// Carries the country as well as the city, since the search and region events expect "japan" from
// a page that was opened with a city key alone.
const std::string kOsaka = R"({"country_info": {"key_name": "japan", "name": "일본"},
    "city_info": {"key_name": "osaka", "name": "오사카"}, "experience_tab_exposure": true})";
const std::string kKyoto = R"({"country_info": {"key_name": "japan", "name": "일본"},
    "city_info": {"key_name": "kyoto", "name": "교토"}})";

// Sets successful answers for both kinds of page before each test, so a test scripts a reply of
// its own just where it needs a different one.
class CountryCityPageTest : public PlacesTest {
protected:
    void SetUp() override {
        PlacesTest::SetUp();
        KOZSelectCityViewController::registerStoryboard();
        answer("/countries", kCountry);
        answer("/cities", kOsaka);
    }
    // Sets the reply for a GET under /v2, in the server's envelope, with a message when the status
    // is not 200. Calling it again for the same path changes what the next request gets, which is
    // how a test turns a failure into a success.
    void answer(const std::string& path, const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2" + path, ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // Callers give a country or a city and leave the other null. Loading the view starts the first
    // request, so on return the page is still loading and its placeholder can be checked before
    // the main loop runs.
    std::shared_ptr<KOZCountryCityViewController> open(std::shared_ptr<KOZCountry> country,
                                                       std::shared_ptr<KOZCity> city) {
        auto page = std::make_shared<KOZCountryCityViewController>();
        page->viewParam = KOZCountryCityViewParam{std::move(country), std::move(city), std::nullopt};
        navigation->pushViewController(page, false);
        page->loadViewIfNeeded();
        return page;
    }
    // A failed request also ends in the loaded state, so a true result means the request is over,
    // not that it succeeded. Tests tell the two apart by whether the error view is hidden.
    bool waitForLoaded(const KOZCountryCityViewController& page) {
        return runMainUntil([&] { return page.state() == RequestState::loaded; });
    }
    // Looks for the placeholder's model in the data source, not for a cell on screen, so the
    // result does not depend on the table having been laid out.
    static bool loaderShown(const KOZCountryCityViewController& page) {
        return page.viewModel->dataSource->firstItem<KOZCountryCityLoaderTableViewCellModel>() != nullptr;
    }
    // A missing button label and a label without text both read as an empty string.
    static std::string title(const KOZCountryCityViewController& page) {
        auto label = page.navigationViewTitleButton->titleLabel();
        return label && label->text() ? *label->text() : "";
    }
};

TEST_F(CountryCityPageTest, FirstLoadShowsPlaceholderRowsThenTheCoverAndTitle) {
    // No wait follows, because the expectations up to the first wait describe the page while its
    // request is still out.
    auto page = open(nullptr, KOZCity::make("osaka"));
    // Right after the request: placeholder rows, no indicator, no header.
    EXPECT_EQ(page->state(), RequestState::isLoading);
    EXPECT_TRUE(loaderShown(*page));
    EXPECT_FALSE(page->indicator && page->indicator->isAnimating());
    EXPECT_EQ(page->parallaxHeight(), 0);
    EXPECT_TRUE(page->header->isHidden());
    EXPECT_FALSE(page->tableView->isScrollEnabled);
    EXPECT_TRUE(page->emptyView->isHidden());

    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_FALSE(loaderShown(*page));
    // The height reserved above the rows goes from 0 to the full header height once an answer is
    // in, and it must agree with the header becoming visible.
    EXPECT_EQ(page->parallaxHeight(), KOZCountryCityViewController::headerHeight(statusBarHeight()));
    EXPECT_FALSE(page->header->isHidden());
    EXPECT_TRUE(page->tableView->isScrollEnabled);
    EXPECT_EQ(title(*page), "오사카");
    EXPECT_FALSE(page->navigationViewDropdownArrow->isHidden()) << "a city title opens the selector";
    EXPECT_TRUE(page->navigationViewTitleButton->isUserInteractionEnabled());
    EXPECT_TRUE(page->shouldNavigationViewHidden());
    // Read before any layout call, so a width that was set on the constraint alone, with the frame
    // left for a later layout pass, would fail here.
    const CGFloat titleWidth = page->navigationViewTitleButton->frame().width();
    EXPECT_GT(titleWidth, 0);
    EXPECT_EQ(titleWidth, page->navigationViewTitleButtonConstraintWidth.lock()->constant())
        << "the title takes its width when it comes, with no layout of the screen after it";
}

// The page laid out on a screen of that size and safe area.
struct PageLayoutCase {
    const char* name;
    CGFloat width, height;
    UIEdgeInsets safeArea;
    // The expected frames as one line of x,y,width,height groups, so a single comparison shows
    // which views moved. The cover gives its width alone.
    const char* frames;
};

// The search button ends at the right edge: 375 - 44 = 331 and 414 - 44 = 370. The error view
// fills what the safe area leaves: 667 - 20 = 647 and 896 - 44 - 34 = 818. The bar keeps its
// height of 64 and its buttons their y of 20 on both screens, whatever the top inset.
const PageLayoutCase kPageLayoutCases[] = {
    {"Phone375x667", 375, 667, {20, 0, 0, 0},
     "table 0,0,375,667 | bar 0,0,375,64 | back 0,20,44,44 | search 331,20,44,44 | error 0,20,375,647 | cover 375"},
    {"Notched414x896", 414, 896, {44, 0, 34, 0},
     "table 0,0,414,896 | bar 0,0,414,64 | back 0,20,44,44 | search 370,20,44,44 | error 0,44,414,818 | cover 414"},
};

// Joins the page fixture with the case parameter, so each screen size gets a page and a set-up of
// its own.
class CountryCityPageLayoutTest : public CountryCityPageTest,
                                  public WithCase<PageLayoutCase> {};

CASE_TEST(CountryCityPageLayoutTest, TheTableBarAndErrorViewFollowTheScreenAndItsSafeArea) {
    const auto& c = GetParam();
    auto page = open(nullptr, KOZCity::make("osaka"));
    ASSERT_TRUE(waitForLoaded(*page));
    // The size and the insets both have to be in place before the layout call, which computes the
    // frames compared below from them.
    page->view()->setFrame(CGRect{0, 0, c.width, c.height});
    page->view()->setSafeAreaInsets(c.safeArea);
    page->layoutView();
    auto frame = [](const std::shared_ptr<UIView>& view) {
        const CGRect f = view->frame();
        // Rounds to whole numbers, so a tiny floating point difference does not change the text
        // being compared.
        auto n = [](CGFloat v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return n(f.origin.x) + "," + n(f.origin.y) + "," + n(f.size.width) + "," + n(f.size.height);
    };
    const std::string frames = "table " + frame(page->tableView) + " | bar " + frame(page->navigationView) +
                               " | back " + frame(page->navigationViewLeftButton) + " | search " +
                               frame(page->navigationViewRightButton) + " | error " + frame(page->emptyView) +
                               " | cover " + std::to_string(static_cast<int>(page->header->frame().size.width));
    EXPECT_EQ(frames, c.frames);
    // The title sits in the middle of the bar, as wide as its constraint
    // says, with the arrow at its right end.
    const CGRect title = page->navigationViewTitleButton->frame();
    EXPECT_EQ(title.midX(), c.width / 2);
    // Compares against the live constraint instead of a fixed number, because the width follows
    // the title text.
    EXPECT_EQ(title.width(), page->navigationViewTitleButtonConstraintWidth.lock()->constant());
    EXPECT_EQ(title.maxY(), page->navigationView->bounds().size.height);
    EXPECT_EQ(page->navigationViewDropdownArrow->frame().maxX(), title.maxX());
    // The table starts at the very top of the screen even when there is a top inset, so the cover
    // can run under the status bar.
    EXPECT_EQ(page->tableViewConstraintTop.lock()->constant(), 0);
}

INSTANTIATE_CASES(Screens, CountryCityPageLayoutTest, kPageLayoutCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountryCityPageTest, RefreshWithoutPlaceholderShowsTheIndicatorAndKeepsScrolling) {
    // A country page is used here, which also shows the other form of the title: no arrow and no
    // taps.
    auto page = open(KOZCountry::make("japan"), nullptr);
    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_EQ(title(*page), "일본");
    EXPECT_TRUE(page->navigationViewDropdownArrow->isHidden());
    EXPECT_FALSE(page->navigationViewTitleButton->isUserInteractionEnabled()) << "a country title is not tappable";
    // Passing false asks for a reload without placeholder rows. The rows already there stay and
    // can be scrolled, and the indicator tells the user that something is loading.
    page->refresh(false);
    // The state changes within the call itself. Without that, the wait further down would see the
    // earlier loaded state and return at once.
    EXPECT_EQ(page->state(), RequestState::isLoading);
    ASSERT_TRUE(page->indicator);
    EXPECT_TRUE(page->indicator->isAnimating());
    EXPECT_TRUE(page->tableView->isScrollEnabled);
    EXPECT_FALSE(loaderShown(*page));
    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_FALSE(page->indicator->isAnimating());
}

TEST_F(CountryCityPageTest, AFailureShowsTheErrorViewWithoutHeaderAndRetryLoadsAgain) {
    // Must come before the page is opened, as opening sends the request that is meant to fail.
    answer("/cities", "", 500);
    auto page = open(nullptr, KOZCity::make("osaka"));
    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_FALSE(page->emptyView->isHidden());
    EXPECT_EQ(page->emptyView->titleLabel.lock()->text(), std::optional<std::string>("네트워크 연결이 끊어졌습니다."));
    // After a failure the header holds an empty address. That differs from an answer without a
    // cover, which leaves the address unset.
    EXPECT_EQ(page->header->imageUrlString, std::optional<std::string>(""));
    EXPECT_TRUE(page->header->isHidden()) << "no header over the error view";
    EXPECT_EQ(page->parallaxHeight(), 0);
    // Counted after the failed request, so the later check for one more proves that the retry sent
    // a single request.
    const auto sent = apiServer().requests().size();

    answer("/cities", kOsaka);
    auto retry = page->emptyView->functionButton.lock();
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->accessibilityIdentifier(), "place.retry");
    // The tap hides the error view and brings back the placeholder synchronously. Both are checked
    // before the loop turns, while the new answer cannot have replaced them yet.
    retry->sendActions(UIControlEvents::touchUpInside);
    EXPECT_TRUE(page->emptyView->isHidden());
    EXPECT_TRUE(loaderShown(*page)) << "a retry loads with the placeholder";
    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_EQ(apiServer().requests().size(), sent + 1);
    EXPECT_TRUE(page->emptyView->isHidden());
    EXPECT_FALSE(page->header->isHidden());
    EXPECT_EQ(page->parallaxHeight(), KOZCountryCityViewController::headerHeight(statusBarHeight()));
}

// Failed, then failed again while healing (the network gone twice), the
// page heals at the next heal once its wait after that failure is over, and
// asks nothing at a heal once it has answered.
TEST_F(CountryCityPageTest, APageFailedAgainWhileHealingHealsAtTheNextHeal) {
    // With the clock in the test's hands, the wait between heals passes when the test advances it,
    // so the moment just before it ends can be checked.
    ScopedManualClock clock;
    answer("/cities", "", 500);
    auto page = open(nullptr, KOZCity::make("kyoto"));
    ASSERT_TRUE(waitForLoaded(*page));
    ASSERT_FALSE(page->emptyView->isHidden());
    // The baseline for the counts below: the first heal brings one more request, the delayed one a
    // second, and the last heal none.
    const auto sent = apiServer().requests().size();

    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // Waiting for the request first matters: the page is still in its loaded state from the
    // failure, so waiting for that state alone could return before the heal had started.
    ASSERT_TRUE(waitForRequests(sent + 1));
    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_FALSE(page->emptyView->isHidden()) << "failed again while healing";

    answer("/cities", kKyoto);
    // This heal arrives during the wait that follows the second failure. It is not dropped: no
    // further notification is posted before the request that comes once the clock is advanced.
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(apiServer().requests().size(), sent + 1) << "failed again after a try, it waits before the next";
    RunLoop::main().advance(KOZLoadHeal::kFirstWait);
    ASSERT_TRUE(waitForRequests(sent + 2)) << "the heal that came asks once the wait is over";
    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_TRUE(page->emptyView->isHidden());
    EXPECT_EQ(title(*page), "교토");

    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // Moves past the longest wait there is, so a request that was merely being held back would
    // have come out before the count is checked.
    RunLoop::main().advance(KOZLoadHeal::kLongestWait);
    settle();
    EXPECT_EQ(apiServer().requests().size(), sent + 2) << "a page that answered asks nothing at a heal";
}

// A heal that comes while a failed page is under another screen asks
// nothing then; the page asks when shown again, once.
TEST_F(CountryCityPageTest, AFailedPageUnderAnotherScreenAsksWhenShownAgain) {
    answer("/cities", "", 500);
    auto page = open(nullptr, KOZCity::make("kyoto"));
    ASSERT_TRUE(waitForLoaded(*page));
    ASSERT_FALSE(page->emptyView->isHidden());
    // A plain controller on top takes the page out of the window while leaving it in the
    // navigation stack.
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    const auto sent = apiServer().requests().size();
    // The server would answer properly from here on, so the unchanged request count shows that the
    // page held back and did not just fail again.
    answer("/cities", kKyoto);
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(apiServer().requests().size(), sent) << "a page not in the window waits to be shown";

    // No notification is posted between the pop and the request, so being shown again is what
    // makes the page ask.
    navigation->popViewController(false);
    ASSERT_TRUE(waitForRequests(sent + 1));
    ASSERT_TRUE(waitForLoaded(*page));
    EXPECT_TRUE(page->emptyView->isHidden());
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(apiServer().requests().size(), sent + 1) << "asked once";
}

TEST_F(CountryCityPageTest, OwnBarFadesInOnlyPastTheCoverAfterAPreviousOffset) {
    auto page = open(nullptr, KOZCity::make("osaka"));
    ASSERT_TRUE(waitForLoaded(*page));
    // The offset is negative while the cover is in view, since the rows start below it. The steps
    // share one page and run in order, so the last one checks that the bar hides again after
    // having been shown.
    struct Step { const char* name; CGFloat y; bool hidden; };
    // The bar turns visible strictly above -64, the negative of its own height: -64 still hides it
    // and -63 shows it. The resting offset of -176 is the header height under a status bar of 20.
    const Step steps[] = {
        {"at rest", -176, true},
        {"just at the line", -64, true},
        {"past the line", -63, false},
        {"further up", 120, false},
        {"back below", -100, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        page->tableView->setContentOffset(CGPoint{0, step.y});
        // Called by hand, so the check does not rely on the table reporting the new offset to the
        // page.
        page->scrollViewDidScroll(*page->tableView);
        EXPECT_EQ(page->shouldNavigationViewHidden(), step.hidden);
        // The status bar text is light while the cover is behind it and goes back to the default
        // once the page's own bar is shown.
        EXPECT_EQ(page->preferredStatusBarStyle(),
                  step.hidden ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_);
    }
}

TEST_F(CountryCityPageTest, SearchPostsItsClickOnceLoadedAndStopsReloadsOnReturn) {
    // The channel field holds channel, city and country joined by spaces, with "-" for a value the
    // event lacks, as in "country - japan". An empty string means no search event is expected.
    struct Case { const char* name; std::shared_ptr<KOZCountry> country; std::shared_ptr<KOZCity> city; bool wait; std::string channel; };
    const Case cases[] = {
        {"nothing loaded yet", nullptr, KOZCity::make("osaka"), false, ""},
        {"country", KOZCountry::make("japan"), nullptr, true, "country - japan"},
        {"city", nullptr, KOZCity::make("osaka"), true, "city osaka japan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->events.clear();
        auto page = open(c.country, c.city);
        if (c.wait) {
            ASSERT_TRUE(waitForLoaded(*page));
        }
        // Cleared a second time because opening and loading may record events too, and just those
        // from the tap should be looked at.
        analytics->events.clear();
        page->navigationViewRightButton->sendActions(UIControlEvents::touchUpInside);
        // Holds before the first answer as well: the tap turns off the next reload even when it
        // posts no event.
        EXPECT_FALSE(page->shouldReloadTableView);
        std::string posted;
        for (const auto& event : analytics->events)
            if (auto search = std::get_if<KOZStatistics::event::clickSearch>(&event.value))
                posted = search->channel + " " + text(search->city) + " " + text(search->country);
        EXPECT_EQ(posted, c.channel);
        // The request of this case is still out. It is allowed to finish before the next case
        // opens its page, and the reload check is skipped.
        if (!c.wait) {
            waitForLoaded(*page);
            continue;
        }
        // The count is compared across one appearance, standing for the return from the search
        // screen, which must leave the rows and their scroll position alone.
        const int reloads = page->tableView->reloadDataCount();
        page->viewWillAppear(false);
        EXPECT_EQ(page->tableView->reloadDataCount(), reloads) << "no reload after search";
    }
}

TEST_F(CountryCityPageTest, AppearanceRecordsTheScreenFromTheAnswerOrTheInput) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZCountry> country;
        std::shared_ptr<KOZCity> city;
        // False checks the appearance while the request is still out, when the key can come from
        // nothing but the place the page was opened with.
        bool wait;
        std::string screen;
        std::string key;
        std::string value;
    };
    const Case cases[] = {
        {"city before its answer", nullptr, KOZCity::make("osaka"), false, "new_city", "city_name", "osaka"},
        {"city answer", nullptr, KOZCity::make("osaka"), true, "new_city", "city_name", "osaka"},
        {"country", KOZCountry::make("japan"), nullptr, true, "new_country", "country_name", "japan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = open(c.country, c.city);
        if (c.wait) {
            ASSERT_TRUE(waitForLoaded(*page));
        }
        // Drops whatever opening the page logged, so the last event read below belongs to the
        // appearance made by the next call.
        FIRAnalytics::resetForTesting();
        page->viewDidAppear(false);
        const auto& logged = FIRAnalytics::loggedEvents();
        ASSERT_FALSE(logged.empty());
        const auto& parameters = logged.back().parameters;
        auto value = [&](const std::string& key) {
            auto found = parameters.find(key);
            // A parameter that is missing or is not text reads as empty, so the comparison fails
            // with a message instead of dereferencing nothing.
            return found == parameters.end() || !found->second.text() ? std::string() : *found->second.text();
        };
        EXPECT_EQ(value("screen_name"), c.screen);
        EXPECT_EQ(value(c.key), c.value);
        if (!c.wait) waitForLoaded(*page);
    }
}

TEST_F(CountryCityPageTest, HeaderButtonsActOnlyOnceThePageSetTheirHandlers) {
    // A header that belongs to no page has no handlers, and tapping its buttons must simply do
    // nothing.
    KOZCountryCityHeaderView bare;
    bare.leftButton->sendActions(UIControlEvents::touchUpInside);
    bare.rightButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_FALSE(bare.imageUrlString);
    // Neither an empty string nor text that is no address may put an image on the cover.
    for (const char* address : {"", "not a url"}) {
        bare.updateImage(std::string(address));
        EXPECT_FALSE(bare.coverImageView->image()) << address;
    }
    // A second instance guards against the height being kept in shared state, where each new
    // header would add the status bar's height again.
    KOZCountryCityHeaderView second;
    EXPECT_EQ(second.navgationViewHeight(), bare.navgationViewHeight()) << "each adds the status bar once";

    auto page = open(nullptr, KOZCity::make("osaka"));
    ASSERT_TRUE(waitForLoaded(*page));
    page->header->rightButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_FALSE(page->shouldReloadTableView) << "the header's right button is the page's search";
    page->header->leftButton->sendActions(UIControlEvents::touchUpInside);
    // One controller left means the page was popped and the root of the stack remains.
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "the left button goes back";
}

TEST_F(CountryCityPageTest, OddAnswersAndKeysLoadThePageWithoutCoverOrRows) {
    struct Case {
        const char* name;
        std::string key;
        std::string answer;
        // The query expected on the wire. The key travels as a query value, so "a/b" and ".." must
        // leave the path at /v2/cities instead of altering it.
        std::string query;
        std::string title;
    };
    const Case cases[] = {
        {"no cover", "osaka", R"({"country_info": {"key_name": "japan"}, "city_info": {"key_name": "osaka", "name": "오사카"}})",
         "key_name=osaka", "오사카"},
        {"empty sections", "osaka",
         R"({"country_info": {"key_name": "japan"}, "city_info": {"key_name": "osaka", "name": "오사카"},
             "landmarks": [], "hotels": [], "lodging_offers": [], "airtel_offers": [], "themes": [],
             "recommend_city_offers": [], "experience_offers": {}})",
         "key_name=osaka", "오사카"},
        {"key with a slash", "a/b", R"({"city_info": {"key_name": "a/b", "name": "에이비"}})", "key_name=a/b", "에이비"},
        {"dot-dot key", "..", R"({"city_info": {"key_name": "..", "name": "점점"}})", "key_name=..", "점점"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the requests of the case before, so the count of one and the request at index 0
        // belong to this page. The reply is set after the reset.
        apiServer().reset();
        answer("/cities", c.answer);
        auto page = open(nullptr, KOZCity::make(c.key));
        ASSERT_TRUE(waitForLoaded(*page));
        ASSERT_EQ(apiServer().requests().size(), 1u);
        EXPECT_EQ(apiServer().requests()[0].path + "?" + sortedQuery(apiServer().requests()[0]), "/v2/cities?" + c.query);
        // Unset, not empty: the header was never given an address, unlike after a failed load.
        EXPECT_FALSE(page->header->imageUrlString) << "no landscape, no cover";
        EXPECT_FALSE(page->header->coverImageView->image());
        EXPECT_EQ(title(*page), c.title);
        EXPECT_TRUE(page->emptyView->isHidden());
        const auto& sections = page->viewModel->dataSource->sections();
        // Both sections exist even when there is nothing to show, and the second is the one that
        // stays without rows. Empty lists in the answer must give the same result as absent ones.
        ASSERT_EQ(sections.size(), 2u);
        EXPECT_EQ(sections[1]->items.size(), 0u) << "nothing to show, no rows";
    }
}

// Adds ways to reach the presented selector and to read the last region event, for tests of what
// choosing a place does on each kind of page.
class PlaceSwitchTest : public CountryCityPageTest {
protected:
    // Gives null when nothing is presented or when the presented screen is of another type, so
    // callers assert the result before using it.
    std::shared_ptr<KOZSelectCityViewController> selector(const KOZCountryCityViewController& page) {
        return std::dynamic_pointer_cast<KOZSelectCityViewController>(page.navigationController()->presentedViewController());
    }
    // Searches from the newest event back and joins screen, country and city into one line, with
    // "-" for a missing value: a country chosen on its own reads "new_country japan -". Without
    // such an event it gives "none".
    std::string lastRegion() {
        for (auto it = FIRAnalytics::loggedEvents().rbegin(); it != FIRAnalytics::loggedEvents().rend(); ++it) {
            if (it->name != "select_region") continue;
            std::string line;
            for (const char* key : {"firebase_screen", "country_name", "city_name"}) {
                auto found = it->parameters.find(key);
                line += (line.empty() ? "" : " ") +
                        (found == it->parameters.end() || !found->second.text() ? std::string("-") : *found->second.text());
            }
            return line;
        }
        return "none";
    }
};

TEST_F(PlaceSwitchTest, ACityPageSwitchesInPlaceAndPassesTheLoadedCitiesBack) {
    answer("/countries/popular-cities", R"({"city_infos": [{"key_name": "kyoto", "name": "교토"}]})");
    auto page = open(nullptr, KOZCity::make("osaka"));
    ASSERT_TRUE(waitForLoaded(*page));
    page->navigationViewTitleButton->sendActions(UIControlEvents::touchUpInside);
    auto sheet = selector(*page);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->viewParam);
    EXPECT_EQ(sheet->viewParam->viewType, KOZSelectCityViewModel::ViewType::popular);
    // The list must be present yet empty on the first opening. Being present is asserted apart
    // from its size.
    ASSERT_TRUE(sheet->viewParam->cities);
    EXPECT_TRUE(sheet->viewParam->cities->empty()) << "nothing loaded yet";

    // Set before the choice, because choosing the city makes the page load again from the same
    // path.
    answer("/cities", kKyoto);
    // Calls the handler the page gave the selector, which stands for tapping a row and keeps the
    // selector's own table out of the test.
    sheet->selectHandler(KOZCity::make("kyoto"));
    EXPECT_EQ(lastRegion(), "new_city japan kyoto");
    // Both conditions are needed: the page may still be in the loaded state from the first city,
    // and the title alone would not show that the new request is over.
    ASSERT_TRUE(runMainUntil([&] { return title(*page) == "교토" && page->state() == RequestState::loaded; }));
    EXPECT_EQ(navigation->viewControllers().back(), page) << "the same page, nothing pushed";
    EXPECT_FALSE(page->navigationController()->presentedViewController());

    page->navigationViewTitleButton->sendActions(UIControlEvents::touchUpInside);
    auto again = selector(*page);
    // The city seen here comes from the popular cities reply, so the page kept what the first
    // selector loaded and handed it to the second one.
    ASSERT_TRUE(again && again->viewParam && again->viewParam->cities);
    ASSERT_EQ(again->viewParam->cities->size(), 1u);
    EXPECT_EQ(again->viewParam->cities->at(0)->keyName(), "kyoto");
}

TEST_F(PlaceSwitchTest, ACountryPagePushesTheChosenCityAndIgnoresTheCountryItself) {
    // The selector's pause before it closes, and its slide away, run on the
    // clock the test moves.
    ScopedManualClock clock;
    recordRoute("koz://cities/<key>");
    auto page = open(KOZCountry::make("japan"), nullptr);
    ASSERT_TRUE(waitForLoaded(*page));
    page->showSelectCity(KOZCountry::make("japan"), nullptr);
    auto sheet = selector(*page);
    ASSERT_TRUE(sheet);
    // A null city stands for the country itself. The event is still recorded, without a city, but
    // the page stays where it is.
    sheet->selectHandler(nullptr);
    EXPECT_EQ(lastRegion(), "new_country japan -");
    // Two seconds on the manual clock take the selector through its pause and its slide, after
    // which it must be gone.
    RunLoop::main().advance(2.0);
    ASSERT_FALSE(page->navigationController()->presentedViewController());
    EXPECT_EQ(navigation->viewControllers().back(), page);

    page->showSelectCity(KOZCountry::make("japan"), nullptr);
    selector(*page)->selectHandler(KOZCity::make("osaka"));
    RunLoop::main().advance(2.0);
    // A country page opens the city as a new screen through its route, whereas a city page reloads
    // itself in place.
    ASSERT_NE(navigation->viewControllers().back(), page);
    EXPECT_EQ(analytics->steps().back(), "open koz://cities/osaka");
}

TEST_F(PlaceSwitchTest, BeforeTheFirstAnswerAChoiceOnlyClosesTheSelector) {
    auto page = open(nullptr, KOZCity::make("osaka"));
    // Opened before any answer has come in, so the page has no loaded place yet for the choice to
    // act on.
    page->showSelectCity(KOZCountry::make("japan"), nullptr);
    auto sheet = selector(*page);
    ASSERT_TRUE(sheet);
    sheet->selectHandler(KOZCity::make("kyoto"));
    // Without an answer the choice is not recorded either, and the title checked at the end stays
    // that of the city the page was opened with.
    EXPECT_EQ(lastRegion(), "none");
    ASSERT_TRUE(waitForLoaded(*page));
    ASSERT_TRUE(runMainUntil([&] { return !page->navigationController()->presentedViewController(); }));
    EXPECT_EQ(title(*page), "오사카");
}

TEST_F(PlaceSwitchTest, AHotelDestinationIsWrittenIntoTheCountrysSearch) {
    auto page = open(KOZCountry::make("japan"), nullptr);
    ASSERT_TRUE(waitForLoaded(*page));
    page->showSelectCityForSearchingHotel(KOZCountry::make("japan"), "u0");
    auto sheet = selector(*page);
    ASSERT_TRUE(sheet && sheet->viewParam);
    EXPECT_EQ(sheet->viewParam->viewType, KOZSelectCityViewModel::ViewType::bookingHotels);
    auto kyoto = makeModel<KOZCity>(*JSON::parse(R"({"key_name": "kyoto", "name": "교토", "ufi": "u7"})"));
    sheet->selectHandler(kyoto);
    // Read after the choice but before the loop turns. The new destination is written later, so
    // the wait below must see the count rise from here.
    const int reloads = page->tableView->reloadDataCount();
    // Reads the view model afresh at each call, because a reload may put a new country object in
    // place. It gives null if the page is not showing a country or the info is of another type.
    auto info = [&] {
        auto country = std::get_if<KOZCountryCityViewModel::ViewType::country>(&page->viewModel->viewType().value);
        return country ? std::dynamic_pointer_cast<KOZExternalHotelInfo>(country->value->externalHotelInfo()) : nullptr;
    };
    ASSERT_TRUE(runMainUntil([&] { return page->tableView->reloadDataCount() > reloads; }));
    ASSERT_TRUE(info());
    EXPECT_EQ(info()->ufi(), "u7");
    EXPECT_EQ(info()->cityKeyName(), std::optional<std::string>("kyoto"));
    EXPECT_EQ(info()->cityName(), std::optional<std::string>("교토"));
    EXPECT_EQ(info()->checkin(), std::optional<std::string>("2026-12-24")) << "the rest of the search is kept";

    // The server still answers with "u0", so "u7" surviving this reload shows that the page puts
    // the chosen destination over the fresh answer.
    page->refresh(true);
    ASSERT_TRUE(waitForLoaded(*page));
    ASSERT_TRUE(info());
    EXPECT_EQ(info()->ufi(), "u7") << "a reload keeps the traveller's choice";
}

TEST_F(PlaceSwitchTest, AHotelDestinationChosenOnACityPageIsKept) {
    answer("/cities", R"({"country_info": {"key_name": "japan", "external_hotel_info": {"ufi": "u0"}},
        "city_info": {"key_name": "osaka", "name": "오사카"}})");
    auto page = open(nullptr, KOZCity::make("osaka"));
    ASSERT_TRUE(waitForLoaded(*page));
    page->showSelectCityForSearchingHotel(KOZCountry::make("japan"), "u0");
    auto sheet = selector(*page);
    ASSERT_TRUE(sheet);
    sheet->selectHandler(makeModel<KOZCity>(*JSON::parse(R"({"key_name": "kyoto", "ufi": "u7"})")));
    // On a city page the hotel search hangs from the city's country, one step deeper than on a
    // country page. Each step may be null, so the chain stops at the first one missing.
    auto info = [&]() -> std::shared_ptr<KOZExternalHotelInfo> {
        auto city = std::get_if<KOZCountryCityViewModel::ViewType::city>(&page->viewModel->viewType().value);
        auto country = city ? city->value->countryInfo() : nullptr;
        return country ? std::dynamic_pointer_cast<KOZExternalHotelInfo>(country->externalHotelInfo()) : nullptr;
    };
    // Waits for the value itself, since the choice is written some time after the handler returns.
    ASSERT_TRUE(runMainUntil([&] { return info() && info()->ufi() == "u7"; }));
    EXPECT_EQ(info()->cityKeyName(), std::optional<std::string>("kyoto"));
}

TEST(PlaceHeader, IsShorterByTheStatusBarOnANotchedPhone) {
    struct Case { const char* name; CGFloat statusBar; CGFloat height; };
    // With a status bar of 20 the height is the full 176. The taller bars are taken off it: 176 -
    // 44 = 132 and 176 - 47 = 129.
    const Case cases[] = {{"plain", 20, 176}, {"notched", 44, 132}, {"notched, taller", 47, 129}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KOZCountryCityViewController::headerHeight(c.statusBar), c.height);
    }
}

TEST(LodgeDates, AChosenRangeBecomesTheHotelSearchDates) {
    using DateRange = Parameters::OfferList::DateRange;
    struct Case {
        const char* name;
        DateRange range;
        std::string checkin;
        std::string checkout;
    };
    // A start without an end gives a stay of one night, counted on the calendar: 2020-02-28 leads
    // to the 29th and 2019-12-31 to the new year. A start that cannot be read as a day is still
    // written as check-in, but no next day can be worked out, so check-out keeps its earlier
    // value.
    const Case cases[] = {
        {"start only gives the next day", DateRange::date("2019-03-31", std::nullopt), "2019-03-31", "2019-04-01"},
        {"across the year", DateRange::date("2019-12-31", std::nullopt), "2019-12-31", "2020-01-01"},
        {"leap day", DateRange::date("2020-02-28", std::nullopt), "2020-02-28", "2020-02-29"},
        {"a range as given", DateRange::date("2026-12-24", std::string("2026-12-30")), "2026-12-24", "2026-12-30"},
        {"a start that is no day keeps check-out", DateRange::date("24/12/2026", std::nullopt), "24/12/2026", "old"},
        {"an impossible day keeps check-out", DateRange::date("2019-02-30", std::nullopt), "2019-02-30", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both dates start as "old", which makes a field that was left alone easy to tell from one
        // that was written.
        auto info = makeModel<KOZExternalHotelInfo>(*JSON::parse(R"({"ufi": "u", "checkin": "old", "checkout": "old"})"));
        ASSERT_TRUE(info);
        KOZCountryCityViewController::applyLodgeDates(*info, c.range);
        EXPECT_EQ(info->checkin(), std::optional<std::string>(c.checkin));
        EXPECT_EQ(info->checkout(), std::optional<std::string>(c.checkout));
    }
}

// Replaces the date sheet with a recorder, so tests can see what the page asked for and play the
// user's choice themselves.
class LodgeCalendarTest : public CountryCityPageTest {
protected:
    using DateRange = Parameters::OfferList::DateRange;
    void SetUp() override {
        CountryCityPageTest::SetUp();
        // Keeps the range and the handler it is given and returns no controller, so no sheet has
        // to be shown or closed. This runs after the base set-up.
        KOZBaseScreens::shared().makeDateSheet = [this](KOZDateSheetPurpose purpose, const std::optional<DateRange>& range,
                                    KOZDateSheetHandler chosen) -> std::shared_ptr<UIViewController> {
            EXPECT_EQ(purpose, KOZDateSheetPurpose::lodgeStay);
            ++opened;
            preset = range;
            done = std::move(chosen);
            return nullptr;
        };
    }
    void TearDown() override {
        CountryCityPageTest::TearDown();
    }
    // Gives the hotel search the page currently holds. It covers country pages and gives null for
    // a city page.
    std::shared_ptr<KOZExternalHotelInfo> shownInfo(const KOZCountryCityViewController& page) {
        auto country = std::get_if<KOZCountryCityViewModel::ViewType::country>(&page.viewModel->viewType().value);
        return country ? std::dynamic_pointer_cast<KOZExternalHotelInfo>(country->value->externalHotelInfo()) : nullptr;
    }

    // Counts the requests for a sheet, which lets a test prove that none was made.
    int opened = 0;
    std::optional<DateRange> preset;
    // The page's handler from the latest opening. It is empty until a sheet has been asked for, so
    // a test calls it after checking the count.
    std::function<void(const std::optional<DateRange>&)> done;
};

TEST_F(LodgeCalendarTest, TheSheetStartsFromTheSearchAndItsChoiceRebuildsTheRows) {
    auto page = open(KOZCountry::make("japan"), nullptr);
    ASSERT_TRUE(waitForLoaded(*page));
    page->showReservationLodgeCalendarView(nullptr);
    EXPECT_EQ(opened, 0) << "no search, no sheet";

    page->showReservationLodgeCalendarView(shownInfo(*page));
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(preset, DateRange::date("2026-12-24", std::string("2026-12-26")));
    // No range means the sheet was cancelled.
    done(std::nullopt);
    EXPECT_EQ(shownInfo(*page)->checkin(), std::optional<std::string>("2026-12-24")) << "cancel changes nothing";

    // The same handler takes a second call. With a start and no end, check-out becomes the next
    // day, 2027-01-11, and the change is there as soon as the call returns.
    done(DateRange::date("2027-01-10", std::nullopt));
    auto info = shownInfo(*page);
    EXPECT_EQ(info->checkin(), std::optional<std::string>("2027-01-10"));
    EXPECT_EQ(info->checkout(), std::optional<std::string>("2027-01-11"));
    // Choosing dates must leave the destination of the search as it was.
    EXPECT_EQ(info->ufi(), "u0");
    page->showReservationLodgeCalendarView(info);
    EXPECT_EQ(preset, DateRange::date("2027-01-10", std::string("2027-01-11"))) << "the next opening starts there";
}

}  // namespace

}  // namespace koz_country_city_view_controller_tests
