/*
 * Tests the hot deals view model with a real table and a test API server, but without a screen.
 * Each test prepares an answer, triggers a request through the model, waits until enough `loaded`
 * states were reported, and then checks the rows per section, the query and the statistics. The
 * fixture collects states and statistics steps in order, so tests can tell a first page, a next
 * page and a failure apart by what was reported. Waiting counts states from the start of the test,
 * so the expected number rises with each request.
 */
#include "traveler/features/hotdeals/KOZHotdealsViewModel.h"

#include "HotdealTestSupport.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/ApiTestEnvironment.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZHotdeals.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

namespace {

using Section = KOZHotdealsViewModel::Section;

std::string offersJSON(std::initializer_list<int> ids) {
    std::string out;
    // The separator is added only once something has been written: {1, 2} gives two objects with
    // one comma between them, and an empty list gives "[]".
    for (int id : ids) out += std::string(out.empty() ? "" : ", ") + R"({"id": )" + std::to_string(id) + R"(, "title": "딜"})";
    return "[" + out + "]";
}

// One page of hot deals: its offers, its pagination and whatever else.
std::string page(int current, int total, std::initializer_list<int> ids, const std::string& more = "") {
    // `more` is placed straight after the pagination object, so it has to be empty or begin with a
    // comma, as `kBanners` and `kAreas` do.
    return R"({"offers": )" + offersJSON(ids) + R"(, "pagination": {"current_page": )" + std::to_string(current) +
           R"(, "total_pages": )" + std::to_string(total) + "}" + more + "}";
}

const std::string kBanners = R"(, "banners": [{"id": 7, "link_for_ios": "koz://themes",
    "photos": [{"urls": {"medium": "https://img.test/a.jpg"}}]}])";
// The two child areas belong to "일본", the `parent_area`. "태국" appears only as a root area, so a
// code can match on either level or on none.
const std::string kAreas = R"(, "parent_area": {"name": "일본", "code": "jp"},
    "root_areas": [{"name": "일본", "code": "jp"}, {"name": "태국", "code": "th"}],
    "child_areas": [{"name": "오사카", "code": "osaka"}, {"name": "도쿄", "code": "tokyo"}],
    "categories": [{"name": "투어", "code": "12"}, {"name": "기타", "code": "etc"}])";

class HotdealsViewModelTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Clears whatever nibs are left before registering this fixture's. The nibs are registered
        // before the table learns the cell types that the model's sections use.
        UINib::unregisterAll();
        registerCellNibs();
        registerCarouselCellNibs();
        ext::register_<KOZHeaderTitleTableViewCell>(*table);
        ext::register_<KOZHotdealBannerTableViewCell>(*table);
        ext::register_<KOZBaseCollectionViewTableViewCell>(*table);
        ext::register_<KOZCountryCityOfferTableViewCell>(*table);
        ext::register_<KOZMoreTableViewCell>(*table);
        FIRAnalytics::resetForTesting();
        // Installs a recorder that keeps each statistics call as a short text such as "category
        // 12", which makes the order of calls comparable.
        sender = RecordingStatistics::install(hotdealStep);
        // Only the first row counts as shown: the load-more row is asked for
        // when a test brings it into view.
        table->visibleRowLimit = 1;
        model = KOZHotdealsViewModel::make(table);
        // Set right after the model is made and before a request, so `states` holds every change
        // the requests cause.
        model->updateStateHandlerBlock = [this](RequestState state) { states.push_back(state); };
    }
    // Asks the data source for the cell of the load-more row, which is what a table does when the
    // row comes into view. The model reacts by requesting the next page.
    void showMoreRow() { model->dataSource->cellForRowAt(*table, IndexPath(0, rawValue(Section::more))); }
    void TearDown() override {
        KOZStatisticsManager::resetForTesting();
        FIRAnalytics::resetForTesting();
        UINib::unregisterAll();
    }
    void answerWith(const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2/offers/hot-deal",
                             ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // Sends and waits until the answer is handled (a state after the last).
    bool settle(std::size_t loadedCount) {
        // Counts `loaded` over the whole test, not since the last call. A failed request ends in
        // `loaded` as well, so the same wait serves for errors.
        return runMainUntil([&] {
            return static_cast<std::size_t>(std::count(states.begin(), states.end(), RequestState::loaded)) >=
                   loadedCount;
        });
    }
    // Counts the data source's items, not the cells on display, so the row limit of the table
    // doesn't affect it.
    int rows(Section which) const { return static_cast<int>(model->dataSource->section(rawValue(which))->items.size()); }
    std::vector<int> rowCounts() const {
        std::vector<int> out;
        // Gives the counts in section order: title, banner, chips, offers, load-more. {1, 0, 1, 2,
        // 1} thus means two offers, no banner and a further page.
        for (auto each : kAllFilterBarListSections) out.push_back(rows(each));
        return out;
    }
    std::vector<std::int64_t> offerIDs() const {
        std::vector<std::int64_t> out;
        // The cast is used unchecked, so the contents section must hold nothing but offer rows.
        for (const auto& item : model->dataSource->section(rawValue(Section::contents))->items)
            out.push_back(std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item)->attributes.offerID);
        return out;
    }
    std::string lastQuery() const { return sortedQuery(apiServer().requests().back()); }
    // For tests that loop over cases on one model: they take this number before a request and wait
    // for one more.
    std::size_t loadedCount() const {
        return static_cast<std::size_t>(std::count(states.begin(), states.end(), RequestState::loaded));
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    std::shared_ptr<RecordingStatistics> sender;
    std::shared_ptr<KOZHotdealsViewModel> model;
    std::vector<RequestState> states;
};

TEST_F(HotdealsViewModelTest, AFirstPageBuildsTitleBannerChipsOffersAndMore) {
    answerWith(page(1, 2, {1, 2}, kBanners));
    // Before the first request the sections exist but are empty; even the title and the chips
    // arrive with the first answer.
    EXPECT_EQ(rowCounts(), (std::vector<int>{0, 0, 0, 0, 0}));
    model->requestPage();
    // The loading state is set during the call itself, before an answer can be handled.
    EXPECT_EQ(model->state(), RequestState::isLoading);
    ASSERT_TRUE(settle(1));
    ASSERT_EQ(requestLines(), std::vector<std::string>{"GET /v2/offers/hot-deal"});
    EXPECT_EQ(lastQuery(), "order=popular&page=1");
    // Page 1 of 2 leaves another page to fetch, hence the load-more row at the end.
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 1, 1, 2, 1}));
    auto title = std::dynamic_pointer_cast<KOZHeaderTitleTableViewCellModel>(
        model->dataSource->section(rawValue(Section::title))->items[0]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->title, "에어텔");
    EXPECT_EQ(title->titleConstraintTop, 0);
    EXPECT_EQ(title->titleConstraintBottom, 44);
    auto chips = std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(
        model->dataSource->section(rawValue(Section::headerMenu))->items[0]);
    ASSERT_TRUE(chips);
    ASSERT_EQ(chips->items.size(), 3u);
    EXPECT_EQ(chips->items[0]->type, OfferListFilterDefaultString::date);
    EXPECT_EQ(chips->items[1]->type, OfferListFilterDefaultString::category);
    EXPECT_EQ(chips->items[2]->type, OfferListFilterDefaultString::sort);
    auto banner = std::dynamic_pointer_cast<KOZHotdealBannerTableViewCellModel>(
        model->dataSource->section(rawValue(Section::banner))->items[0]);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->needUseSecontPhoto);
    // Asks the table as well, to see that it was reloaded and agrees with the data source.
    EXPECT_EQ(table->numberOfRows(rawValue(Section::contents)), 2);
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded}));
    EXPECT_EQ(sender->steps(), std::vector<std::string>{"showOffers /"});
}

TEST_F(HotdealsViewModelTest, FirstPagesWithoutOffersOrBannersHaveNoBannerRow) {
    struct Case { const char* name; std::string answer; std::vector<int> counts; } cases[] = {
        {"no offers, banners came", page(1, 0, {}, kBanners), {1, 0, 1, 0, 0}},
        {"offers, empty banner list", page(1, 1, {3}, R"(, "banners": [])"), {1, 0, 1, 1, 0}},
        {"offers, no banner key", page(1, 1, {3}), {1, 0, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        // All cases share one model, so each first page must also replace the rows of the case
        // before it.
        SCOPED_TRACE(c.name);
        answerWith(c.answer);
        const auto before = loadedCount();
        // The first argument asks for the list from page one again. In the first case banners did
        // arrive, but without offers the banner row is left out.
        model->requestPage(true);
        ASSERT_TRUE(settle(before + 1));
        EXPECT_EQ(rowCounts(), c.counts);
    }
}

TEST_F(HotdealsViewModelTest, NextPagesAppendAndTheLastOneTakesTheMoreRowAway) {
    answerWith(page(1, 3, {1, 2}, kBanners));
    model->requestPage();
    ASSERT_TRUE(settle(1));
    // Drops the first page's report, so the single step checked later belongs to page 2.
    sender->forget();

    // The reply for page 2 has to be set before the row is shown, since showing it sends the
    // request.
    answerWith(page(2, 3, {3}));
    auto more = std::dynamic_pointer_cast<KOZMoreTableViewModel>(model->dataSource->section(rawValue(Section::more))->items[0]);
    ASSERT_TRUE(more);
    showMoreRow();  // the row comes into view
    showMoreRow();  // again while loading: not asked twice
    EXPECT_EQ(model->state(), RequestState::loaded);           // a next page does not show the loading state
    ASSERT_TRUE(settle(2));
    // Two in total, one for each page: the second showing of the row sent nothing because a
    // request was already running.
    EXPECT_EQ(apiServer().requests().size(), 2u);
    EXPECT_EQ(lastQuery(), "order=popular&page=2");
    EXPECT_EQ(offerIDs(), (std::vector<std::int64_t>{1, 2, 3}));
    // The banner from page 1 stays although page 2 carries none: a next page touches the offers
    // and the load-more row, not the rows above them.
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 1, 1, 3, 1}));
    EXPECT_EQ(sender->steps(), std::vector<std::string>{"showOffers /"});

    answerWith(page(3, 3, {4}));
    // The second argument asks for the next page, the same step that showing the load-more row
    // takes.
    model->requestPage(false, true);
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(lastQuery(), "order=popular&page=3");
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 1, 1, 4, 0}));
    // One `isLoading` against three `loaded`: further pages report that they have finished but not
    // that they have begun.
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded, RequestState::loaded,
                                                 RequestState::loaded}));
}

TEST_F(HotdealsViewModelTest, ASuccessWithoutDataEndsTheLoadingAndKeepsTheRows) {
    answerWith(page(1, 1, {1}));
    model->requestPage();
    ASSERT_TRUE(settle(1));
    // The status is still 200 but the data is JSON null, so there is no page to build rows from.
    // The waiting has to end all the same, with the former rows in place.
    answerWith("null");
    model->requestPage(true);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(model->state(), RequestState::loaded);
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 0, 1, 1, 0}));
}

TEST_F(HotdealsViewModelTest, TheAreaKeyFollowsTheChosenAreasAndAPendingDeepLinkCode) {
    struct Case {
        const char* name;
        std::string deepLink;
        std::string firstArea;   // "area" of the first request
        std::string parent, child;  // chosen after its answer
    } cases[] = {
        {"code of a child area", "tokyo", "area=tokyo&", "jp", "tokyo"},
        {"code of a root area", "th", "area=th&", "th", ""},
        {"code of nothing", "mars", "area=mars&", "", ""},
        {"no code", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a model that has not yet used up a link code. The states are cleared
        // too, so `settle(1)` can't be met by the case before.
        model = KOZHotdealsViewModel::make(table);
        states.clear();
        model->updateStateHandlerBlock = [this](RequestState state) { states.push_back(state); };
        // Has to be set before the first request, which sends the code as it is, even "mars",
        // because no area list is known yet.
        model->area = c.deepLink;
        answerWith(page(1, 1, {1}, kAreas));
        model->requestPage();
        ASSERT_TRUE(settle(1));
        EXPECT_EQ(lastQuery(), c.firstArea + "order=popular&page=1");
        // In the "no code" case the answer still names "일본" as `parent_area`, but nothing gets
        // chosen from it.
        EXPECT_EQ(model->selectedParentArea ? model->selectedParentArea->code() : "", c.parent);
        EXPECT_EQ(model->selectedchildArea ? model->selectedchildArea->code() : "", c.child);
        // Empty after the first answer whether or not the code matched, so "mars" isn't tried a
        // second time.
        EXPECT_TRUE(model->oldArea.empty());
        // The next request sends the chosen area, not the deep-link code.
        model->requestPage(true);
        ASSERT_TRUE(settle(2));
        // A chosen child takes precedence over its parent. For "tokyo" both are chosen and only
        // "tokyo" is sent; for "mars" neither is, and the area key disappears.
        const std::string chosen = !c.child.empty() ? c.child : c.parent;
        EXPECT_EQ(lastQuery(), (chosen.empty() ? "" : "area=" + chosen + "&") + "order=popular&page=1");
    }
}

TEST_F(HotdealsViewModelTest, ADeepLinkAreaStaysPendingUntilAnAnswerAppliesIt) {
    model->area = "osaka";
    // The failed answer carries no areas, so the code can't be resolved yet and has to be sent
    // again with the next request.
    answerWith("{}", 500);
    model->requestPage();
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(lastQuery(), "area=osaka&order=popular&page=1");
    answerWith(page(1, 1, {1}, kAreas));
    model->requestPage(true);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(lastQuery(), "area=osaka&order=popular&page=1");
    ASSERT_TRUE(model->selectedchildArea);
    EXPECT_EQ(model->selectedchildArea->name(), "오사카");
    EXPECT_EQ(model->selectedParentArea->name(), "일본");
    // By this third request both levels are chosen, and the list's report names them as
    // parent/child.
    model->requestPage(true);
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(sender->steps().back(), "showOffers 일본/오사카");
}

TEST_F(HotdealsViewModelTest, CategoryDateAndOrderChoicesAskForPageOneWithTheirFilter) {
    answerWith(page(1, 1, {1}, kAreas));
    model->requestPage();
    ASSERT_TRUE(settle(1));
    sender->forget();
    // The steps build on each other in one model: the dates chosen in the fourth are still in the
    // query of the fifth, while the category was cleared in the third.
    struct Step {
        const char* name;
        std::function<void()> choose;
        std::string query;
        std::vector<std::string> events;
    } steps[] = {
        {"category with a number code", [&] { model->completeCategory(1); }, "categories[]=12&order=popular&page=1",
         {"category 12", "showOffers /"}},
        {"category whose code is no number", [&] { model->completeCategory(2); },
         "categories[]=etc&order=popular&page=1", {"category 0", "showOffers /"}},
        {"every category", [&] { model->completeCategory(0); }, "order=popular&page=1", {"category 0", "showOffers /"}},
        {"dates", [&] { model->completeSelect(Parameters::OfferList::DateRange::date("2026-12-24", "2026-12-26")); },
         "end_date=2026-12-26&order=popular&page=1&start_date=2026-12-24", {"calendar", "showOffers /"}},
        {"order", [&] { model->didSelect(Parameters::OfferList::OrderType::reviews); },
         "end_date=2026-12-26&order=reviews&page=1&start_date=2026-12-24", {"showOffers /"}},
    };
    // Starts at one for the first page; each step adds one `loaded`.
    std::size_t loaded = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        sender->forget();
        step.choose();
        ASSERT_TRUE(settle(++loaded));
        EXPECT_EQ(lastQuery(), step.query);
        // The category is posted as a number, so "etc" is reported as 0, the same as the entry for
        // every category, while the query keeps "etc". Choosing an order posts no step of its own,
        // just the list's report.
        EXPECT_EQ(sender->steps(), step.events);
    }
    // The chips show what was chosen.
    auto chips = std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(
        model->dataSource->section(rawValue(Section::headerMenu))->items[0]);
    EXPECT_EQ(rows(Section::headerMenu), 1);
    // The chip is read after the last step, so its text must be the one for `reviews`.
    EXPECT_EQ(std::dynamic_pointer_cast<KOZOfferListFilterSortButton>(chips->items[2])->orderString,
              std::optional<std::string>("후기순"));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZOfferListFilterDateButton>(chips->items[0])->dateRange);

    // An index the sheet never offered is ignored.
    const auto sent = apiServer().requests().size();
    sender->forget();
    model->completeCategory(3);
    // The qualified name is needed because the fixture's own `settle(std::size_t)` hides the base
    // version. That one would wait for a `loaded` that isn't coming.
    RequestTest::settle();
    EXPECT_EQ(apiServer().requests().size(), sent);
    EXPECT_TRUE(sender->steps().empty());
}

TEST_F(HotdealsViewModelTest, TheChipsAskTheScreenForTheirDialogs) {
    answerWith(page(1, 1, {1}));
    model->requestPage();
    ASSERT_TRUE(settle(1));
    std::vector<std::string> asked;
    // The handlers are set after the chips were built, so a chip has to look them up on the model
    // when it is touched.
    model->showCalendarViewHandler = [&] { asked.push_back("calendar"); };
    model->showCategoryViewHandler = [&] { asked.push_back("category"); };
    model->showSortingViewHandler = [&] { asked.push_back("sort"); };
    auto chips = std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(
        model->dataSource->section(rawValue(Section::headerMenu))->items[0]);
    // The chips stand in the order date, category, sort, and the expected texts follow it.
    for (const auto& chip : chips->items) chip->touchHandler();
    EXPECT_EQ(asked, (std::vector<std::string>{"calendar", "category", "sort"}));
}

TEST_F(HotdealsViewModelTest, ABannerTapPostsBothGenerationsAndAWishPostsOnlyWhenAdded) {
    answerWith(page(1, 1, {5}, kBanners));
    model->requestPage();
    ASSERT_TRUE(settle(1));
    sender->forget();
    auto banner = std::dynamic_pointer_cast<KOZHotdealBannerTableViewCellModel>(
        model->dataSource->section(rawValue(Section::banner))->items[0]);
    ASSERT_TRUE(banner && banner->touchButtonHandler);
    // A banner without a link is counted in the older statistics only: there is no `click_banner`
    // event and nothing to open.
    auto noLink = makeModel<KOZBannerInOffers>(*JSON::parse(R"({"id": 8})"));
    banner->touchButtonHandler(noLink);
    EXPECT_EQ(sender->steps(), std::vector<std::string>{"banner 8"});
    EXPECT_TRUE(sentEvents("banner_id").empty());
    std::vector<std::string> opened;
    // Registers a handler for the link of the banner in `kBanners`, which records the URL.
    // Returning true tells the navigator that the link was handled.
    navigator().handle("koz://themes", [&opened](const URLConvertible& url, const URLMatchValues&, const std::any&) {
        opened.push_back(url.urlStringValue());
        return true;
    });
    banner->touchButtonHandler(banner->banners[0]);
    // The recorder still holds "banner 8" from before, so this also shows that the second tap
    // posted exactly one step.
    EXPECT_EQ(sender->steps(), (std::vector<std::string>{"banner 8", "banner 7"}));
    EXPECT_EQ(sentEvents("banner_id"), std::vector<std::string>{"click_banner banner_id=7"});
    EXPECT_EQ(opened, std::vector<std::string>{"koz://themes"});
    // A link of another scheme is counted but never opened.
    banner->touchButtonHandler(makeModel<KOZBannerInOffers>(*JSON::parse(R"j({"id": 9, "link_for_ios": "javascript:alert(1)"})j")));
    EXPECT_EQ(sender->steps().back(), "banner 9");
    // Still one, the themes link from the tap before.
    EXPECT_EQ(opened.size(), 1u);
    // Replaces the closure, which refers to the local `opened` and must not be called once this
    // test has returned.
    navigator().handle("koz://themes", nullptr);

    FIRAnalytics::resetForTesting();
    auto row = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(
        model->dataSource->section(rawValue(Section::contents))->items[0]);
    // The flag tells whether the offer was added. Removing one, with false, logs nothing; adding
    // it logs the offer's id, 5.
    row->wishActionHandler(row->attributes.offer, false);
    EXPECT_TRUE(sentEvents("item_id").empty());
    row->wishActionHandler(row->attributes.offer, true);
    EXPECT_EQ(sentEvents("item_id"), std::vector<std::string>{"add_to_wishlist item_id=5"});
}

TEST_F(HotdealsViewModelTest, AFailureShowsTheLoadedStateAndKeepsTheList) {
    answerWith(page(1, 2, {1, 2}));
    model->requestPage();
    ASSERT_TRUE(settle(1));
    answerWith("{}", 500);
    // Asks for page one again, the request that would replace the rows if it succeeded. After the
    // failure even the load-more row remains, so the list can still be continued.
    model->requestPage(true);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 0, 1, 2, 1}));
    EXPECT_EQ(model->state(), RequestState::loaded);

    // Unlike a failed request, this empties all five sections, title and chips included.
    model->updateNewValue();
    EXPECT_EQ(rowCounts(), (std::vector<int>{0, 0, 0, 0, 0}));
}

}  // namespace
