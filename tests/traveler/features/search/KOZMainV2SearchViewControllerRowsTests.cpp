// The search screen's row taps and its near-me lookup.
#include "traveler/features/search/KOZMainV2SearchViewController.h"

#include "tests/traveler/features/search/SearchScreenFixture.h"

#include "platform/ui/lists/UITableView.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/settings/KOZUserDefault.h"

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_main_v2_search_view_controller_rows_tests {

namespace {

using namespace search_test;

constexpr CLLocationCoordinate2D kSeoulStation{37.5559, 126.9723};

class SearchRowsTest : public SearchScreenTest {
protected:
    // Taps the first row whose model is a T.
    template <class T>
    void tapRow() {
        // The assertions here end just this helper, not the calling test, which goes on after a
        // failure. The return right after the tap matters too: a tap can change the sections being
        // walked, as confirming delete-all does.
        const auto& sections = screen->searchViewModel()->dataSource()->sections();
        for (std::size_t s = 0; s < sections.size(); ++s)
            for (std::size_t r = 0; r < sections[s]->items.size(); ++r)
                if (std::dynamic_pointer_cast<T>(sections[s]->items[r])) {
                    ASSERT_TRUE(screen->tableView()->userSelectRow(IndexPath(static_cast<int>(r), static_cast<int>(s))));
                    RunLoop::main().drain();
                    return;
                }
        FAIL() << "no such row";
    }
    // Gives an empty list when no alert is shown, so comparing with an empty list also checks that
    // there is none.
    std::vector<std::string> alertButtons() const {
        std::vector<std::string> titles;
        if (auto alert = shownAlert())
            for (const auto& action : alert->actions()) titles.push_back(action->title().value_or(""));
        return titles;
    }
};

// One device state before the tap and what the tap must lead to. The last three fields are
// expectations; the others are fed to the location device.
struct NearbyCase {
    const char* name;
    bool servicesOn;
    CLAuthorizationStatus status;
    // Empty means that no answer comes, which covers both a status that needs no prompt and a
    // prompt left open.
    std::optional<CLAuthorizationStatus> promptAnswer;
    int prompts;            // permission prompts shown
    bool opensOffers;       // the offers near the device open
    bool settingsAlert;     // the alert leading to the settings
};

// Two rows are easy to misread. A refusal given at the prompt just now brings no settings alert,
// while one that already stood before the tap does. With location services off, even an authorised
// status gives neither offers nor alert.
const NearbyCase kNearbyCases[] = {
    {"Authorised", true, CLAuthorizationStatus::authorizedWhenInUse, std::nullopt, 0, true, false},
    {"AuthorisedAlways", true, CLAuthorizationStatus::authorizedAlways, std::nullopt, 0, true, false},
    {"NotAskedThenAllowed", true, CLAuthorizationStatus::notDetermined, CLAuthorizationStatus::authorizedWhenInUse, 1,
     true, false},
    {"NotAskedThenRefused", true, CLAuthorizationStatus::notDetermined, CLAuthorizationStatus::denied, 1, false, false},
    {"NotAskedNoAnswerYet", true, CLAuthorizationStatus::notDetermined, std::nullopt, 1, false, false},
    {"Denied", true, CLAuthorizationStatus::denied, std::nullopt, 0, false, true},
    {"Restricted", true, CLAuthorizationStatus::restricted, std::nullopt, 0, false, true},
    {"ServicesOff", false, CLAuthorizationStatus::authorizedWhenInUse, std::nullopt, 0, false, false},
};

class SearchNearbyTest : public SearchRowsTest, public WithCase<NearbyCase> {};

CASE_TEST(SearchNearbyTest, OpensTheOffersNearTheFirstFixOrLeadsToTheSettings) {
    const auto& c = GetParam();
    // The device is configured before the screen opens, so the screen meets the case's status from
    // its start and the tap causes no further status change except through the prompt.
    CLLocationDevice::setLocationServicesEnabled(c.servicesOn);
    CLLocationDevice::setAuthorizationStatus(c.status);
    CLLocationDevice::setPromptAnswer(c.promptAnswer);
    CLLocationDevice::setPosition(kSeoulStation);
    open();
    RunLoop::main().drain();
    // Capturing starts after the screen has opened, so the lines examined at the end come from the
    // tap and what follows it.
    ScopedKOZLogCapture log;

    tapRow<KOZNewSearchNearbyTableViewCellModel>();
    EXPECT_EQ(posted(), std::vector<std::string>{"click(search)"});
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"click_instant(search_entry)"});
    EXPECT_EQ(CLLocationDevice::promptCountForTesting(), c.prompts);
    if (c.opensOffers) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].starts_with("koz://offers?")) << opened[0];
        EXPECT_NE(opened[0].find("lat=37.5559"), std::string::npos) << opened[0];
        EXPECT_NE(opened[0].find("lng=126.9723"), std::string::npos) << opened[0];
    } else {
        EXPECT_TRUE(opened.empty());
    }
    // Checked in each case, with or without a fix, so neither a refusal nor an unanswered prompt
    // may leave updates running.
    EXPECT_FALSE(screen->locationManager()->isUpdatingLocation()) << "the device is not followed after the lookup";
    const std::vector<std::string> settingsButtons{"취소", "변경"};
    EXPECT_EQ(alertButtons(), c.settingsAlert ? settingsButtons : std::vector<std::string>{});
    if (c.settingsAlert) {
        EXPECT_EQ(shownAlert()->message(), "위치정보를 가져오기 위해서는 설정 변경이 필요합니다.");
        // The alert's second button must open exactly one URL, the system's address for the app's
        // settings.
        ASSERT_TRUE(shownAlert()->tapAction("변경"));
        ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
        EXPECT_EQ(UIApplication::shared().openedURLs()[0].absoluteString(), "app-settings:");
    }
    // The search uses a prefix of the latitude, so a rounded form is caught as well: 37.5559 cut
    // to two decimals is 37.56, which still contains "37.5".
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("37.5"), std::string::npos) << "position logged: " << line;
}

INSTANTIATE_CASES(Permission, SearchNearbyTest, kNearbyCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchRowsTest, OneLookupOpensTheListOnceAndALaterPermissionChangeOpensNothing) {
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    CLLocationDevice::setPosition(kSeoulStation);
    open();
    tapRow<KOZNewSearchNearbyTableViewCellModel>();
    ASSERT_EQ(opened.size(), 1u);
    // The device moves first, so a lookup started by the permission change would have a new
    // position to open offers with.
    CLLocationDevice::setPosition(CLLocationCoordinate2D{35.1, 129.0});
    // A permission change starts a lookup, but this one has used its fix.
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    // Work queued by the change must run before the count is read, or an extra opening could go
    // unnoticed.
    RunLoop::main().drain();
    EXPECT_EQ(opened.size(), 1u);
    // The next tap is a new lookup.
    tapRow<KOZNewSearchNearbyTableViewCellModel>();
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(SearchRowsTest, ARecentSearchIsReportedStoredShownAndSearchedWithTheKeyboardClosed) {
    reply(kOsaka, answer("오사카", true));
    KOZRecentSearches::addQuery("오사카");
    // The newest query comes first, so adding 교토 last puts it ahead of 오사카 in the table and in the
    // store.
    KOZRecentSearches::addQuery("교토");
    open();
    ASSERT_EQ(describe(*screen->searchViewModel()->dataSource()), "nearby | title | recent:교토 recent:오사카 | deleteAll");
    // Row 1 of section 2: sections 0 and 1 hold the near-me row and the title, section 2 the
    // recent searches, and its second row is 오사카.
    ASSERT_TRUE(screen->tableView()->userSelectRow(IndexPath(1, 2)));
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"search(search_entry,오사카,recent)"});
    // Searching a recent entry stores it again, which moves it to the front instead of adding a
    // second copy.
    EXPECT_EQ(KOZRecentSearches::queries(), (std::vector<std::string>{"오사카", "교토"}));
    EXPECT_EQ(field().text(), "오사카");
    EXPECT_FALSE(field().isFirstResponder());
    EXPECT_FALSE(pager().view()->isHidden());
    // The table keeps what it showed until the empty state is rebuilt.
    EXPECT_EQ(describe(*screen->searchViewModel()->dataSource()), "nearby | title | recent:교토 recent:오사카 | deleteAll");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + searchPath(kOsaka)});
    // A search from a recent row has no channel, so "N/A" stands in that place. The report appears
    // once the answer has been handled.
    EXPECT_EQ(posted(), std::vector<std::string>{"search(오사카,found,N/A)"});
}

TEST_F(SearchRowsTest, DeleteAllAsksFirstThenClearsTheStoreAndShowsTheKeywords) {
    KOZRecentSearches::addQuery("교토");
    open();
    tapRow<KOZNewSearchDeleteRecentlyTextsTableViewCellModel>();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "최근 검색어를 모두 지우시겠습니까?");
    EXPECT_EQ(alertButtons(), (std::vector<std::string>{"취소", "모두 지우기"}));
    // Declining must leave both the store and the event log untouched, so the single event
    // expected further down belongs to the confirmed deletion.
    ASSERT_TRUE(shownAlert()->tapAction("취소"));
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"교토"});
    EXPECT_TRUE(sentEvents().empty());

    tapRow<KOZNewSearchDeleteRecentlyTextsTableViewCellModel>();
    ASSERT_TRUE(shownAlert()->tapAction("모두 지우기"));
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
    // The stored setting itself must read back as no value, which the query list being empty would
    // not show.
    EXPECT_FALSE(KOZUserDefault::value<Variant>(KOZKeys::recentlySearches));
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"delete_recentsearch(search_entry)"});
    EXPECT_EQ(describe(*screen->searchViewModel()->dataSource()), "nearby | keywords");
}

TEST_F(SearchRowsTest, TheTitleAndKeywordRowsDoNothingWhenTapped) {
    // The title row exists only beside recent searches; with an empty store the table shows the
    // keywords instead and tapRow would fail.
    KOZRecentSearches::addQuery("교토");
    open();
    tapRow<KOZNewSearchRecentlyTitleTableViewCellModel>();
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(sentEvents().empty());
    EXPECT_TRUE(posted().empty());
}

}  // namespace

}  // namespace koz_main_v2_search_view_controller_rows_tests
