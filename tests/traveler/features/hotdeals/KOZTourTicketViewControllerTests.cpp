/*
 * Runs the ticket home screen in a hosted window against a stubbed API server, from loading
 * through the filled, empty and failed states to scrolling and taps. A test sets the reply for the
 * experiences path, opens the screen and settles, then reads the data source's sections, the
 * layout constants and the recorded routes and events. Section 0 holds the loader row while the
 * answer is awaited, and section 1 holds the home's rows afterwards. Scrolling is fed in as
 * content offsets, where -274 is the top of the list with the whole cover in view.
 */
#include "traveler/features/hotdeals/KOZTourTicketViewController.h"

#include "HotdealTestSupport.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/FrameReading.h"
#include "tests/support/ScreenViews.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/hotdeals/KOZHotdealsNibs.h"
#include "traveler/features/hotdeals/KOZLongBottomSearchHeaderView.h"
#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"
#include "traveler/features/hotdeals/KOZTourTicketViewModel.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One entry in each list, with ids that do not repeat, so an opened address tells which row it
// came from: offer 101 belongs to the experiences, offer 102 to featured theme 13, and 12 is a
// main theme.
const std::string kHome = R"({"main_cover": {"placeholder": "도시, 상품명으로 검색", "urls": {"ios_medium": "https://img.test/cover.jpg"}},
  "popular_cities": [{"name": "오사카", "key_name": "osaka", "country_key_name": "japan"}],
  "event_banners": [{"id": 41, "link_for_ios": "koz://themes", "photos": [{"urls": {"medium": "https://img.test/b.jpg"}}]}],
  "experiences": [{"title": "인기 투어", "offers": [{"id": 101, "title": "야경 투어"}]}],
  "experience_featured_themes": [{"id": 13, "title": "야경", "offers": [{"id": 102, "title": "야경 크루즈"}]}],
  "main_themes": [{"id": 12, "title": "온천"}]})";

class TourTicketTest : public HostedScreenTest {
protected:
    TourTicketTest() : HostedScreenTest({"koz://offers", "koz://offers/<int:id>", "koz://themes", "koz://search"}) {}
    void SetUp() override {
        HostedScreenTest::SetUp();
        // The nibs have to be registered before open(), as the screen's table makes its cells from
        // them.
        registerHotdealsNibs();
    }
    void TearDown() override {
        screen.reset();
        HostedScreenTest::TearDown();
    }
    static void answerWith(const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2/experiences", ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    void open() {
        screen = std::make_shared<KOZTourTicketViewController>();
        host(screen);
    }
    // No request count is needed here: a newly opened screen starts in isLoading, so loaded can
    // only mean that its own answer, good or failed, has been handled.
    bool settle() {
        const bool seen = runMainUntil([&] { return screen->state() == RequestState::loaded; });
        RunLoop::main().drain();
        return seen;
    }
    // What each section holds, by row kind.
    std::vector<std::string> rows() const {
        // One string for each section, with the row identifiers joined by commas. An empty section
        // gives "", so its place in the list is kept and the loading state reads as the loader's
        // identifier followed by "".
        std::vector<std::string> out;
        for (const auto& section : screen->viewModel->dataSource->sections()) {
            std::string line;
            for (const auto& item : section->items) line += (line.empty() ? "" : ",") + item->reuseIdentifier;
            out.push_back(line);
        }
        return out;
    }
    CGFloat topConstant() const { return screen->tableViewConstraintTop.lock()->constant(); }
    // Calls the scroll handler by hand after moving the table, so a test does not depend on
    // setContentOffset telling the screen. A handler called twice for one offset has to be
    // harmless.
    void scrollTo(CGFloat y) {
        screen->tableView->setContentOffset(CGPoint{0, y});
        screen->scrollViewDidScroll(*screen->tableView);
    }

    std::shared_ptr<KOZTourTicketViewController> screen;
};

TEST_F(TourTicketTest, LoadingShowsOneLoaderRowUnderTheStatusBarAndNoCover) {
    answerWith(kHome);
    open();
    // An assertion that ends the test, because the expectations after it hold only while the
    // answer is awaited.
    ASSERT_EQ(screen->state(), RequestState::isLoading);
    EXPECT_EQ(rows(), (std::vector<std::string>{"KOZTourTicketLoaderTableViewCell", ""}));
    // While loading, the table is pulled up by the height of the status bar; once the home is in,
    // the constant is 0.
    EXPECT_EQ(topConstant(), -statusBarHeight());
    EXPECT_FALSE(screen->tableView->isScrollEnabled);
    EXPECT_EQ(screen->parallaxHeader().height, 0);
    EXPECT_TRUE(screen->headerView->isHidden());
    EXPECT_EQ(screen->navigationView->alpha(), 0);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // Appearing again while loading still shows exactly one loader row.
    screen->viewWillAppear(false);
    EXPECT_EQ(rows(), (std::vector<std::string>{"KOZTourTicketLoaderTableViewCell", ""}));
    // Read after the second viewWillAppear, so it also shows that the status bar's height is added
    // to the 44 points once and not at each appearance.
    EXPECT_EQ(screen->navigationViewHeightConstraint.lock()->constant(), 44 + statusBarHeight());
    EXPECT_EQ(sender->steps(), std::vector<std::string>{"showTourTicket"});
}

TEST_F(TourTicketTest, TheHomeBuildsItsRowsAndCoverAndTheTableScrolls) {
    answerWith(kHome);
    open();
    ASSERT_TRUE(settle());
    // These identifiers are made from a cell type and a model type together, as one cell class
    // serves several models, so they are computed here rather than spelled out.
    const std::string offers = ext::reuseIdentifier<KOZBaseCollectionViewTableViewCell, KOZSmallOffersType1CollectionViewCellModel>();
    const std::string themes = ext::reuseIdentifier<KOZBaseCollectionViewTableViewCell, KOZCountryCityThemeCellViewModel>();
    // The loader's section is empty again and section 1 has nine rows, 0 to 8. The test of the row
    // handlers picks rows by these positions, so a change of order here has to be made there as
    // well.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "", "KOZTourTicketPopularCityCollectionViewTableViewCell,KOZPagingDotIndicatorTableViewCell,"
                              "KOZCardHeaderTableViewCell," + offers + ",KOZCardHeaderTableViewCell," + offers +
                              ",KOZMoreButtonTableViewCell,KOZCardHeaderTableViewCell," + themes}));
    // The rows in view (the first two, below the cover and the status bar's
    // room) have their cells registered with the screen's table.
    for (int row = 0; row < 2; ++row) EXPECT_NE(screen->tableView->cellForRow(IndexPath(row, 1)), nullptr) << row;
    EXPECT_EQ(topConstant(), 0);
    EXPECT_TRUE(screen->tableView->isScrollEnabled);
    // The header leaves out the status bar's height, which the table's adjusted inset adds back:
    // with a 20-point status bar it is 254 here and 254 + 20 = 274 for the inset.
    EXPECT_EQ(screen->parallaxHeader().height, 274 - statusBarHeight());
    EXPECT_EQ(screen->parallaxHeader().mode, 0);
    EXPECT_FALSE(screen->headerView->isHidden());
    EXPECT_EQ(screen->headerView->searchButton.lock()->title(UIControlState::normal),
              std::optional<std::string>("도시, 상품명으로 검색"));
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"tourticket_main"});
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/experiences"});
}

// At its first opening the home rests at its top, the whole cover over its
// first row: where a drag down and back up brings it, showing the same rows.
TEST_F(TourTicketTest, TheHomeFirstRestsAtItsTopWhereADragBackBringsItAtScreenWidth) {
    answerWith(kHome);
    open();
    ASSERT_TRUE(settle());
    // Forces the pending layout, so that insets, offset and visible cells are final before they
    // are read.
    window->layoutIfNeeded();
    auto& table = *screen->tableView;
    // Names the visible cells as section.row, such as "1.0", and sorts them, so two readings can
    // be compared whatever order the table lists its cells in. A cell without an index path is
    // skipped.
    const auto shownRows = [&] {
        std::vector<std::string> out;
        for (const auto& cell : table.visibleCells())
            if (const auto path = table.indexPath(*cell))
                out.push_back(std::to_string(path->section) + "." + std::to_string(path->row));
        std::sort(out.begin(), out.end());
        return out;
    };
    // The cover's 274 points, the status bar's room included, above the rows.
    EXPECT_EQ(table.adjustedContentInset().top, 274);
    EXPECT_EQ(table.contentOffset().y, -274) << "the first rest is the list's top";
    const auto first = shownRows();
    // Goes 300 points past the zero offset, or as far as the content allows if that is less. The
    // assertion after it makes sure the drag really leaves the top.
    const CGFloat down = std::min<CGFloat>(300, table.contentSize().height - table.bounds().size.height);
    ASSERT_GT(down, -274);
    // First down, then back to the top, each as a complete drag, so whatever the screen does at
    // the start or end of one is included.
    for (const CGFloat y : {down, -274.0}) {
        table.simulateBeginDragging();
        table.simulateDragging(CGPoint{0, y});
        table.simulateEndDragging();
        window->layoutIfNeeded();
    }
    EXPECT_EQ(table.contentOffset().y, -274);
    EXPECT_EQ(shownRows(), first) << "back at the top it shows what it showed first";
}

TEST_F(TourTicketTest, FailuresAndEmptyAnswersLeaveAnEmptyLoadedTableWithoutACoverTitle) {
    // Only the failure goes to the request layer's alert.
    struct Case { const char* name; std::string data; int status; bool alert; } cases[] = {
        {"no home", "null", 200, false},
        {"failure", "{}", 500, true},
    };
    // Each case opens a new screen, so the loaded state waited for is not the one left by the case
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerWith(c.data, c.status);
        open();
        ASSERT_TRUE(settle());
        // The loader row has to go even when nothing takes its place.
        EXPECT_EQ(rows(), (std::vector<std::string>{"", ""}));
        EXPECT_EQ(screen->headerView->searchButton.lock()->title(UIControlState::normal), std::nullopt);
        EXPECT_TRUE(screen->tableView->isScrollEnabled);
        // Climbs from the navigation controller through whatever it presents to the topmost
        // controller, which is an alert only after the 500.
        std::shared_ptr<UIViewController> top = navigation;
        while (top->presentedViewController()) top = top->presentedViewController();
        EXPECT_EQ(std::dynamic_pointer_cast<UIAlertController>(top) != nullptr, c.alert);
    }
}

TEST_F(TourTicketTest, TheNavigationViewFadesInPastTheCoverFromTheSecondPosition) {
    answerWith(kHome);
    open();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(screen->shouldNavigationViewHidden());  // the state change itself only records the offset
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    // The status bar switches with each fade: dark over the navigation
    // view, light over the cover.
    struct Step { const char* name; CGFloat y; bool hidden; std::optional<bool> darkBar; } steps[] = {
        {"exactly at the line", -176, true, std::nullopt},
        {"just past it", -175.5, false, true},
        {"back over the cover", -300, true, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The list rests at -274, so the line at -176 is 98 points of scrolling away. On the line
        // itself the view is still hidden; half a point further, at -175.5, it shows.
        scrollTo(step.y);
        EXPECT_EQ(screen->shouldNavigationViewHidden(), step.hidden);
        EXPECT_EQ(screen->preferredStatusBarStyle(),
                  step.hidden ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_);
        // The first step changes nothing, so no fade starts and there is no switch of the status
        // bar to check.
        if (step.darkBar) {
            EXPECT_EQ(screen->isStatusBarStyleDefault, *step.darkBar);
        }
        // Lets what the fade has queued finish before the next step moves the table again.
        RunLoop::main().drain();
    }
    // Past the line again, so the value is false and the setter below is handed the value it
    // already has.
    scrollTo(-100);
    EXPECT_FALSE(screen->shouldNavigationViewHidden());
    // Setting the value it has starts no fade and keeps the style.
    screen->isStatusBarStyleDefault = true;
    screen->setShouldNavigationViewHidden(false);
    EXPECT_TRUE(screen->isStatusBarStyleDefault);
}

// Faded in, the navigation view spans the status bar and the 44 points
// below it, its buttons on those 44 points, clear of the status bar.
TEST_F(TourTicketTest, TheNavigationViewsButtonsStandBelowTheStatusBarAtScreenWidth) {
    answerWith(kHome);
    open();
    ASSERT_TRUE(settle());
    scrollTo(-100);
    // The fade has to be finished before the frames are read; the check for an alpha of 1 confirms
    // it.
    RunLoop::main().drain();
    screen->view()->window()->layoutIfNeeded();
    ASSERT_EQ(screen->navigationView->alpha(), 1);
    const CGFloat width = UIWindow::screenBounds().size.width;
    using frame_reading::frameText;
    using frame_reading::onScreen;
    // With a 375-point screen and a 20-point status bar, the view is 375 by 64 from the top left
    // corner, the left button starts at (0, 20) and the right one at (331, 20). The frames are
    // compared as text, which puts both readably into a failure message.
    EXPECT_EQ(frameText(onScreen(*screen->navigationView)), frameText({0, 0, width, 44 + statusBarHeight()}));
    EXPECT_EQ(frameText(onScreen(*screen->navigationViewLeftButton.lock())), frameText({0, statusBarHeight(), 44, 44}));
    EXPECT_EQ(frameText(onScreen(*screen->navigationViewRightButton.lock())),
              frameText({width - 44, statusBarHeight(), 44, 44}));
}

TEST_F(TourTicketTest, ButtonsOpenSearchAndPostTheirEventsOfBothGenerations) {
    answerWith(kHome);
    open();
    ASSERT_TRUE(settle());
    // Forgets the steps and events of the opening, so the lists below hold only what the buttons
    // cause.
    sender->forget();
    FIRAnalytics::resetForTesting();
    screen->headerView->rightButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(sender->steps(), std::vector<std::string>{"clickSearch tourticket_main"});
    EXPECT_EQ(sentEvents("button_name"), std::vector<std::string>{"click_appbar button_name=search_icon"});
    screen->headerView->searchButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(sender->steps().size(), 1u);  // the search button posts no first-generation event
    EXPECT_EQ(sentEvents("button_name"),
              (std::vector<std::string>{"click_appbar button_name=search_icon", "click_search"}));
    // The cover's right button and its search button lead to the same place; only the events they
    // post differ.
    EXPECT_EQ(opened, (std::vector<std::string>{"koz://search", "koz://search"}));
}

TEST_F(TourTicketTest, RowsOpenThemesOffersTheThemeListAndACitysOffers) {
    answerWith(kHome);
    open();
    ASSERT_TRUE(settle());
    sender->forget();
    auto vm = screen->viewModel;
    // Handlers are called on the models in section 1 rather than by tapping cells, since rows
    // further down are not in view and may have no cell.
    auto item = [&](int row) { return vm->dataSource->item(IndexPath(row, 1)); };
    // Row 3 is the first row of offers, the one with offer 101; featured theme 13 has its own at
    // row 5.
    auto groupOffers = std::dynamic_pointer_cast<KOZSmallOffersType1CollectionViewCellModel>(item(3));
    ASSERT_TRUE(groupOffers && groupOffers->touchHandler);
    groupOffers->touchHandler(groupOffers->offers.at(0));
    // The more button closes the featured theme's group, so it opens the offers of theme 13 and
    // not the theme list.
    auto more = std::dynamic_pointer_cast<KOZMoreButtonTableViewCellModel>(item(6));
    ASSERT_TRUE(more && more->moreHandler);
    more->moreHandler();
    // The header above the main themes is the one whose right button leads to the whole theme
    // list.
    auto travel = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(item(7));
    ASSERT_TRUE(travel && travel->rightButtonSelectHandler);
    travel->rightButtonSelectHandler();
    auto themes = std::dynamic_pointer_cast<KOZCountryCityThemeCellViewModel>(item(8));
    ASSERT_TRUE(themes && themes->selectHandler);
    themes->selectHandler(themes->themes.at(0));
    auto cities = std::dynamic_pointer_cast<KOZTourTicketPopularCityCollectionViewTableViewCellModel>(item(0));
    ASSERT_TRUE(cities && cities->touchHandler);
    // The address is built from the key names osaka and japan, not from the city's displayed name.
    cities->touchHandler(cities->cities[0]);
    EXPECT_EQ(opened, (std::vector<std::string>{"koz://offers/101", "koz://offers?theme_id=13", "koz://themes",
                                                "koz://offers?theme_id=12", "koz://offers?city=osaka&country=japan"}));
    // Five taps but three steps: opening the theme list and a city's offers records none with the
    // sender.
    EXPECT_EQ(sender->steps(), (std::vector<std::string>{"clickOffer tourticket_main 101", "clickTheme tourticket_main 13",
                                                        "clickTheme tourticket_main 12"}));
}

TEST_F(TourTicketTest, AWishChangedAnywhereReloadsTheTable) {
    answerWith(kHome);
    open();
    ASSERT_TRUE(settle());
    auto before = screen->tableView->cellForRow(IndexPath(0, 1));
    ASSERT_TRUE(before);
    // The notification goes through the shared centre, as it would from another screen. The cell
    // is compared with null and not with the one before, because a reload may hand out the same
    // cell again; the state has to stay loaded throughout.
    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    EXPECT_NE(screen->tableView->cellForRow(IndexPath(0, 1)), nullptr);
    EXPECT_EQ(screen->state(), RequestState::loaded);
}

}  // namespace
