/*
 * Drives the whole hot deals screen inside a navigation controller against a test API server. A
 * test opens the screen with a prepared answer, acts through the handlers of its bar, sheets or
 * buttons, waits with `settle`, and then compares the last query, the logged analytics and what
 * the views show. Requests are counted from the last server reset, so the number given to `settle`
 * grows through a test. Sheets slide on a manual clock and have to be closed before the next one
 * is presented.
 */
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"

#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "platform/ui/layout/LayoutAmbiguity.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/FloatingBarRest.h"
#include "tests/traveler/features/hotdeals/HotdealTestSupport.h"
#include "traveler/features/hotdeals/KOZHotdealCategoryView.h"
#include "traveler/features/hotdeals/KOZHotdealsViewModel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

namespace {

using DateRange = KOZHotdealsViewController::DateRange;
using SubType = KOZHotdealsViewController::SubType;

// The mixed case of the codes matters: "TH" is upper case and "etc" lower case, and tests look
// them up as "th" and "ETC". The first deal carries the category code that the selection event
// reports; the second has just an id and a title.
const std::string kDeals = R"({"offers": [{"id": 1, "title": "딜 1", "type": "tour", "category_info": {"code": "12"}},
               {"id": 2, "title": "딜 2"}],
    "pagination": {"current_page": 1, "total_pages": 1},
    "parent_area": {"name": "일본", "code": "jp"},
    "root_areas": [{"name": "일본", "code": "jp"}, {"name": "태국", "code": "TH"}],
    "child_areas": [{"name": "오사카", "code": "osaka"}, {"name": "도쿄", "code": "tokyo"}],
    "categories": [{"name": "투어", "code": "12"}, {"name": "기타", "code": "etc"}]})";
const std::string kNoDeals = R"({"offers": [], "pagination": {"current_page": 1, "total_pages": 0},
    "root_areas": [{"name": "일본", "code": "jp"}]})";

// On the manual clock, so a sheet's sliding transition is passed by moving
// the clock, not waited out.
class HotdealsScreenTest : public HostedScreenTest {
protected:
    HotdealsScreenTest() : HostedScreenTest({"koz://offers/<int:id>"}, ManualTime{}) {}
    void TearDown() override {
        screen.reset();
        HostedScreenTest::TearDown();
    }
    static void answerWith(const std::string& data, int status = 200) {
        // The reply is stored for the path and serves every later request until it is replaced, so
        // a test calls this again only when the answer should change.
        apiServer().setReply("GET /v2/offers/hot-deal",
                             ApiTestServer::envelope(status, status == 200 ? "" : "서버 오류", data));
    }
    // Order matters here: loading the view sends the first request, so the reply and both link
    // values have to be in place before it. The assertion at the end leaves only this helper, as
    // gtest's fatal checks do, and not the calling test.
    void open(const std::string& answer = kDeals, const std::string& area = "", const std::string& classification = "") {
        answerWith(answer);
        screen = std::make_shared<KOZHotdealsViewController>();
        screen->area = area;
        screen->classification = classification;
        host(screen);
        screen->loadViewIfNeeded();
        ASSERT_TRUE(settle(1));
    }
    // `requests` is the total since the last server reset, not the number still to come. The count
    // alone is reached before the answer is handled, and `loaded` alone may still stem from the
    // previous answer, so all three conditions are needed together.
    bool settle(std::size_t requests) {
        return runMainUntil([&] {
            return apiServer().requests().size() >= requests && screen->state() == RequestState::loaded &&
                   !screen->viewModel->isRequesting();
        });
    }
    // Sorting makes the expected text independent of the order in which parameters were added. At
    // least one request must have been sent.
    std::string lastQuery() const { return sortedQuery(apiServer().requests().back()); }
    CGFloat barTop() const { return screen->filterBarConstraintTop()->constant(); }
    std::shared_ptr<UIViewController> topPresented() const {
        // Follows the chain of presented controllers to its end. With nothing presented the result
        // is `navigation` itself, which makes the cast in `takeChooser` give null.
        std::shared_ptr<UIViewController> top = navigation;
        while (top->presentedViewController()) top = top->presentedViewController();
        return top;
    }
    // The chooser sheet now shown, dismissed from its presenter so the next can show.
    std::shared_ptr<KOZChooseItemListViewController> takeChooser() {
        // The returned pointer keeps the sheet alive after its dismissal, so tests can still read
        // its items and call its `completeHandler`.
        auto sheet = std::dynamic_pointer_cast<KOZChooseItemListViewController>(topPresented());
        closeSheet();
        return sheet;
    }
    // Takes the sheet down at once, past its sliding transition.
    void closeSheet() {
        auto shown = navigation->presentedViewController();
        if (!shown) return;
        // The sliding presentation lands once its time has passed; then the sheet leaves without sliding.
        RunLoop::main().advance(screen->animator()->transitionDuration());
        EXPECT_EQ(shown->appearance(), UIViewControllerAppearance::appeared);
        // With the delegate gone and a full screen style the dismissal doesn't go through the
        // sliding animator, which would need the manual clock to move again.
        shown->transitioningDelegate.reset();
        shown->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
        shown->dismiss(false);
        EXPECT_TRUE(runMainUntil([&] { return !navigation->presentedViewController(); }, 1));
    }
    // The detail of the last apply_filter logged, at `key`.
    static std::string filterDetail(const std::string& key) {
        const auto& logged = FIRAnalytics::loggedEvents();
        // Searches from the newest event back and stops at the first `apply_filter`, even if that
        // one lacks the key. The bracketed markers keep three kinds of absence apart from an empty
        // string, which is what a cleared filter is expected to log.
        for (auto it = logged.rbegin(); it != logged.rend(); ++it) {
            if (it->name != "apply_filter") continue;
            const auto found = it->parameters.find("filter_detail");
            const auto* detail = found == it->parameters.end() ? nullptr : found->second.map();
            if (!detail || !detail->contains(key)) return "<none>";
            const auto* text = detail->at(key).text();
            return text ? *text : "<not text>";
        }
        return "<no event>";
    }
    // Reads the matching events and then empties the whole log. A test that also needs
    // `filterDetail` must call that first or read with `sentEvents`, which leaves the log as it
    // is.
    std::vector<std::string> events(const std::string& key) {
        auto out = sentEvents(key);
        FIRAnalytics::resetForTesting();
        return out;
    }

    std::shared_ptr<KOZHotdealsViewController> screen;
};

TEST_F(HotdealsScreenTest, LinkValuesReachTheQueryOnlyAsValues) {
    struct Case { const char* name; std::string area; std::string classification; std::string query; };
    const Case cases[] = {
        {"no values", "", "", "order=popular&page=1"},
        {"an area and a category", "jp", "12", "area=jp&categories[]=12&order=popular&page=1"},
        {"a child area", "osaka", "", "area=osaka&order=popular&page=1"},
        {"separators stay inside the values", "a&b=c#d", "1&page=9", "area=a&b=c#d&categories[]=1&page=9&order=popular&page=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the request count, so that `settle(1)` inside `open` waits for this case's own
        // request.
        apiServer().reset();
        open(kDeals, c.area, c.classification);
        const auto request = apiServer().requests().front();
        EXPECT_EQ(sortedQuery(request), c.query);
        // The joined query text doesn't show where a value ends. Counting the parsed items does:
        // if "1&page=9" were split, there would be two items named "page" instead of one.
        std::size_t pages = 0;
        for (const auto& [name, value] : request.queryItems) pages += name == "page" ? 1 : 0;
        EXPECT_EQ(pages, 1u);
        // A link supplies only a code, so until a category is chosen from a sheet that text stands
        // as both name and code.
        if (!c.classification.empty()) {
            auto category = screen->viewModel->parameter->category();
            ASSERT_TRUE(category);
            EXPECT_EQ(category->name(), c.classification);
            EXPECT_EQ(category->code(), c.classification);
        }
    }
    // The child area a link named is chosen under its parent once the answer names both.
    EXPECT_FALSE(screen->viewModel->selectedchildArea);
    apiServer().reset();
    open(kDeals, "tokyo");
    // "tokyo" is listed among the child areas of the answer, whose `parent_area` is "일본", so both
    // levels become chosen from the one code.
    ASSERT_TRUE(screen->viewModel->selectedchildArea);
    EXPECT_EQ(screen->viewModel->selectedchildArea->name(), "도쿄");
    EXPECT_EQ(screen->viewModel->selectedParentArea->name(), "일본");
}

TEST_F(HotdealsScreenTest, TheAreaSheetsPreselectChooseAndAskForPageOneWithoutTheCategory) {
    open(kDeals, "", "12");
    EXPECT_FALSE(screen->categoryView.lock()->isHidden());
    events("one_step");
    // Changes the parameter directly and sends nothing, so the choice below is the second request.
    // The dates are there to show that choosing an area keeps them while it drops category "12".
    screen->viewModel->parameter->update(
        Parameters::OfferList::UpdateParameterType::dateRange{DateRange::date("2026-12-24", "2026-12-25")});

    screen->categoryView.lock()->parentButtonHandler();
    auto parent = takeChooser();
    ASSERT_TRUE(parent);
    // An entry for all areas is put before the root areas, so a sheet index is one more than the
    // index in the answer: 2 means `root_areas[1]`, "태국".
    EXPECT_EQ(*parent->items, (std::vector<std::string>{"전체 지역", "일본", "태국"}));
    // Nothing is preselected even though the answer names "일본" as its `parent_area`: the screen
    // was opened without an area.
    EXPECT_EQ(parent->currentSelectedItemIndex, 0);
    EXPECT_EQ(screen->animator()->direction, ModalTransitionDirection::bottom);
    parent->completeHandler(2);
    EXPECT_EQ(events("one_step"), std::vector<std::string>{"select_region one_step=태국"});
    // Checked before `settle`, because the bar changes with the choice and doesn't wait for the
    // answer.
    EXPECT_EQ(screen->categoryView.lock()->childLabel.lock()->text(), "태국 전체");
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(lastQuery(), "area=TH&end_date=2026-12-25&order=popular&page=1&start_date=2026-12-24");

    // Codes match regardless of case; the sub-area sheet starts with the parent's whole.
    screen->viewModel->selectedParentArea = KOZClassification::make("태국", "th");
    // The chosen code is now "th" while the answer has "TH"; index 2 is found only if case is
    // ignored.
    screen->presentSubs(SubType::parent);
    EXPECT_EQ(takeChooser()->currentSelectedItemIndex, 2);
    screen->categoryView.lock()->childButtonHandler();
    auto child = takeChooser();
    ASSERT_TRUE(child);
    // The child names come from the latest answer, which is still `kDeals`, so they are the same
    // two under "태국". Only the first entry follows the chosen parent.
    EXPECT_EQ(*child->items, (std::vector<std::string>{"태국 전체", "오사카", "도쿄"}));
    child->completeHandler(1);
    EXPECT_EQ(sentEvents("two_step"), std::vector<std::string>{"select_region two_step=오사카"});
    EXPECT_EQ(screen->categoryView.lock()->childLabel.lock()->text(), "오사카");
    ASSERT_TRUE(settle(3));
    // One area is sent at a time: the child's code takes the place of the parent's "TH".
    EXPECT_EQ(lastQuery(), "area=osaka&end_date=2026-12-25&order=popular&page=1&start_date=2026-12-24");

    // "전체 지역" clears both levels and hides the child part.
    screen->completeCategoryHandler(SubType::parent, 0);
    EXPECT_FALSE(screen->viewModel->selectedParentArea);
    EXPECT_FALSE(screen->viewModel->selectedchildArea);
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(lastQuery(), "end_date=2026-12-25&order=popular&page=1&start_date=2026-12-24");
    EXPECT_TRUE(screen->categoryView.lock()->childView.lock()->isHidden());

    // With no area chosen the sub-area sheet names "전체 지역".
    screen->presentSubs(SubType::child);
    // The first entry is the parent's name followed by " 전체". Without a parent the name falls back
    // to "전체 지역", which gives the doubled wording.
    EXPECT_EQ(takeChooser()->items->front(), "전체 지역 전체");
}

TEST_F(HotdealsScreenTest, TheCategorySheetPostsItsFilterThenTheListAsksWithTheCategory) {
    // Opened with "ETC" against the code "etc" in the answer, so the preselected index 2 below
    // also proves that category codes match regardless of case.
    open(kDeals, "", "ETC");
    events("filter_type");
    sender->forget();
    screen->presentCategory();
    auto sheet = takeChooser();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(*sheet->items, (std::vector<std::string>{"카테고리 전체", "투어", "기타"}));
    EXPECT_EQ(sheet->currentSelectedItemIndex, 2);
    sheet->completeHandler(1);
    // Has to come before `events`, which clears the log that this reads.
    EXPECT_EQ(filterDetail("category"), "12");
    EXPECT_EQ(events("filter_type"), std::vector<std::string>{"apply_filter filter_type=filter"});
    // The order counts: the filter is posted first, then the list's own report. The bare slash is
    // the parent and child area, both empty here.
    EXPECT_EQ(sender->steps(), (std::vector<std::string>{"category 12", "showOffers /"}));
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(lastQuery(), "categories[]=12&order=popular&page=1");

    screen->presentCategory();
    takeChooser()->completeHandler(0);
    // Choosing the entry for all categories logs an empty category, not a missing key, and the
    // next query has no `categories[]` at all.
    EXPECT_EQ(filterDetail("category"), "");
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(lastQuery(), "order=popular&page=1");

    // Without a navigation controller the sheet is not shown.
    auto alone = std::make_shared<KOZHotdealsViewController>();
    // Loading the view sends a request here too, although the controller stands in no navigation
    // controller. The wait at the end lets that answer arrive while the controller still exists.
    alone->loadViewIfNeeded();
    alone->presentCategory();
    EXPECT_FALSE(alone->presentedViewController());
    ASSERT_TRUE(runMainUntil([&] { return alone->state() == RequestState::loaded && !alone->viewModel->isRequesting(); }));
}

TEST_F(HotdealsScreenTest, TheDateSheetSendsADayAsARangeAndClearingSendsNoDates) {
    open();
    sender->forget();
    screen->viewModel->showCalendar();  // no sheet given: nothing shows
    EXPECT_FALSE(screen->presentedViewController());

    KOZHotdealsViewController::DateHandler handler;
    std::optional<DateRange> shown;
    // Stands in for the real date sheet: it records the range the screen passes in and keeps the
    // handler, so the test can choose dates without operating a calendar.
    KOZBaseScreens::shared().makeDateSheet = [&](KOZDateSheetPurpose purpose, const std::optional<DateRange>& range,
                             KOZHotdealsViewController::DateHandler given) {
        EXPECT_EQ(purpose, KOZDateSheetPurpose::offerList);
        shown = range;
        handler = std::move(given);
        return std::make_shared<UIViewController>();
    };
    struct Case { const char* name; std::optional<DateRange> chosen; std::string start; std::string end; std::string query; };
    const Case cases[] = {
        {"a single day", DateRange::date("2026-12-24", std::nullopt), "2026-12-24", "2026-12-24",
         "end_date=2026-12-24&order=popular&page=1&start_date=2026-12-24"},
        {"cleared", std::nullopt, "", "", "order=popular&page=1"},
    };
    // Starts at one for the request sent by `open`; each case adds one more.
    std::size_t requests = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->showCalendarView();
        ASSERT_TRUE(handler);
        closeSheet();
        events("start_date");
        // For the single day the range has no end, yet the event and the query carry 2026-12-24 as
        // both start and end. For the cleared case the event has empty texts and the query leaves
        // both keys out.
        handler(c.chosen);
        // Read with `sentEvents`, not `events`, because the two detail checks after it need the
        // same logged event.
        EXPECT_EQ(sentEvents("filter_type"), std::vector<std::string>{"apply_filter filter_type=schedule"});
        EXPECT_EQ(filterDetail("start_date"), c.start);
        EXPECT_EQ(filterDetail("end_date"), c.end);
        ASSERT_TRUE(settle(++requests));
        EXPECT_EQ(lastQuery(), c.query);
    }
    // `shown` holds what the second case's sheet was given, which is the choice made in the first.
    // The single day therefore came back as a complete range.
    EXPECT_EQ(shown, DateRange::date("2026-12-24", "2026-12-24"));
}

TEST_F(HotdealsScreenTest, AnEmptyAnswerShowsTheResetViewWhoseButtonKeepsOnlyTheOrder) {
    open(kNoDeals, "", "12");
    EXPECT_FALSE(screen->emptyView()->isHidden());
    EXPECT_FALSE(screen->tableView()->isScrollEnabled);
    EXPECT_EQ(barTop(), 40);
    // An offset set in code still moves a table whose scrolling is disabled; the screen is
    // expected to bring it back to the top.
    screen->tableView()->setContentOffset(CGPoint{0, 120});
    runMainUntil([&] { return screen->tableView()->contentOffset().y == 0; }, 1);
    EXPECT_EQ(screen->tableView()->contentOffset().y, 0);

    // Sets an area, an order and dates on top of category "12" from the link, so that the reset
    // has one of each kind to clear or keep.
    screen->viewModel->selectedParentArea = KOZClassification::make("일본", "jp");
    screen->viewModel->parameter->set(Variant::Map{{"order", Variant("price")}});
    screen->viewModel->parameter->update(
        Parameters::OfferList::UpdateParameterType::dateRange{DateRange::date("2026-12-24", "2026-12-25")});
    answerWith(kDeals);
    // Calls the button's action directly. Of all that was set only "price" survives in the query,
    // and since deals now arrive, the empty view hides and scrolling is allowed again.
    screen->emptyView()->fAction();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(lastQuery(), "order=price&page=1");
    EXPECT_TRUE(screen->emptyView()->isHidden());
    EXPECT_TRUE(screen->tableView()->isScrollEnabled);
}

TEST_F(HotdealsScreenTest, TheBarPinsAndTheTitleSwitchesWithTheOffset) {
    open();
    struct Case { const char* name; CGFloat offset; CGFloat top; std::string title; };
    const Case cases[] = {
        {"at rest", 0, 40, ""},       {"scrolled by 40", 40, 0, ""}, {"scrolled past it", 41, 0, "에어텔"},
        {"further on", 300, 0, "에어텔"}, {"back at 40", 40, 0, ""},     {"pulled down", -20, 60, ""},
    };
    // The bar's top is 40 minus the offset but not below 0: offset 0 gives 40, 41 gives 0 and -20
    // gives 60. The title needs an offset above 40, so at exactly 40 the bar is pinned and the
    // title still empty. The cases run on one screen, which also covers the way back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->tableView()->setContentOffset(CGPoint{0, c.offset});
        EXPECT_EQ(barTop(), c.top);
        EXPECT_EQ(screen->currentTitle(), c.title);
    }
}

TEST_F(HotdealsScreenTest, AtRestTheBarStandsInTheTitleRowBelowTheTitleAndOverNoOtherRow) {
    open();
    auto table = screen->tableView();
    auto bar = screen->categoryView.lock();
    const CGRect shown = floating_bar_rest::expectRestsInTitleRow(*table, *bar);
    // What the bar holds stands inside it, and a finger on it reaches the area choice.
    for (const auto& label : {bar->parentLabel.lock(), bar->childLabel.lock()}) {
        // Label bounds are converted into the bar's coordinates, since a label may sit in nested
        // views and its own frame would be relative to those.
        const CGRect inBar = label->convert(label->bounds(), bar.get());
        EXPECT_GE(inBar.minY(), 0);
        EXPECT_LE(inBar.maxY(), bar->bounds().size.height);
    }
    auto icon = bar->parentIcon.lock();
    EXPECT_EQ(icon->convert(icon->bounds(), bar.get()).midY(), bar->bounds().size.height / 2);
    const CGPoint finger{shown.minX() + 60, shown.midY()};
    // The hit test starts at the window, so it also fails if the table or another view covers the
    // bar at that point.
    auto reached = window.window()->hitTest(finger);
    EXPECT_TRUE(reached && reached->accessibilityIdentifier() == "hotdeal.area.parent");
}

// Each of the list's sheets, presented and at rest: its list across the
// whole screen on the bottom edge, as tall as its rows, nothing of it left
// open by its constraints, and the area above it closing the sheet where a
// finger meets it.
TEST_F(HotdealsScreenTest, EverySheetPlacesItsListWholeAtScreenWidth) {
    open();
    struct Sheet {
        const char* name;
        std::function<void()> present;
        std::size_t rows;
    };
    // Each sheet has three rows: the entry for the whole plus the two areas or categories in
    // `kDeals`.
    const Sheet sheets[] = {
        {"areas", [&] { screen->presentSubs(SubType::parent); }, 3},
        {"the area's own", [&] { screen->presentSubs(SubType::child); }, 3},
        {"categories", [&] { screen->presentCategory(); }, 3},
    };
    const CGRect bounds = UIWindow::screenBounds();
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        sheet.present();
        // Moves the manual clock past the slide; before that the list would not yet be at its
        // final place.
        RunLoop::main().advance(screen->animator()->transitionDuration());
        auto shown = std::dynamic_pointer_cast<KOZChooseItemListViewController>(topPresented());
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->items->size(), sheet.rows);
        window->layoutIfNeeded();
        auto list = shown->tableView().lock();
        // Expected height is three times `rowHeight` plus 20 points, and the list has to end
        // exactly at the bottom of the screen.
        const CGFloat height = static_cast<CGFloat>(sheet.rows) * KOZChooseItemListViewController::rowHeight + 20;
        EXPECT_EQ(list->convert(list->bounds(), static_cast<const UIView*>(nullptr)),
                  (CGRect{0, bounds.size.height - height, bounds.size.width, height}));
        EXPECT_EQ(ambiguousLayoutTrace(*shown->view()), "");
        // The middle of the space left above the list. The view hit there must carry a gesture
        // recognizer and fill that space exactly, without reaching over the list.
        const CGPoint above{bounds.midX(), (bounds.size.height - height) / 2};
        auto reached = UIWindow::hitTestScreen(above);
        EXPECT_TRUE(reached && !reached->gestureRecognizers().empty()) << "the area above the list closes the sheet";
        EXPECT_EQ(reached ? reached->frame() : CGRect{}, (CGRect{0, 0, bounds.size.width, bounds.size.height - height}));
        // Also needed for the next round, whose sheet is presented from the same screen.
        closeSheet();
    }
}

TEST_F(HotdealsScreenTest, OnlyOfferRowsPostTheirSelectionAndOpen) {
    open();
    screen->viewDidAppear(false);
    EXPECT_EQ(FIRAnalytics::loggedEvents().back().name, "koz_screen_view");
    // Empties the log of the screen view and earlier events, so the checks below see only
    // selections.
    events("item_id");
    // `IndexPath` takes the row first and the section second: these are row 0 of section 0 and of
    // section 2, and the offers are in section 3.
    screen->didSelectRowAt(*screen->tableView(), IndexPath(0, 0));  // the title row
    screen->didSelectRowAt(*screen->tableView(), IndexPath(0, 2));  // the chip row
    EXPECT_TRUE(events("item_id").empty());
    EXPECT_TRUE(opened.empty());
    // Brings the offer row into view before it is selected.
    screen->tableView()->scrollToRow(IndexPath(0, 3), UITableViewScrollPosition::top, false);
    screen->didSelectRowAt(*screen->tableView(), IndexPath(0, 3));
    // The category "12" comes from the `category_info` of the first deal in `kDeals`.
    EXPECT_EQ(sentEvents("item_category"), std::vector<std::string>{"select_offer item_category=12"});
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
