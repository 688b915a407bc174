#include "traveler/features/wishlist/KOZWishListViewController.h"

#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/base/KOZDateSheet.h"
#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/wishlist/KOZWishListViewModel.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"
#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"
#include "platform/json/JSON.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "tests/support/HeldWrites.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "platform/ui/controls/UIButton.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wish_list_view_controller_tests {

namespace {

using namespace wishlist_test;
using Screen = KOZWishListViewController;

constexpr const char* kOsakaPage = "GET /v2/wishlists/cities/5";

// What the stand-in calendar was opened with, and its hand-back.
struct CalendarCalls {
    int opened = 0;
    std::optional<Screen::DateRange> range;
    Screen::DateRangeHandler completion;
};

class WishListScreenTest : public WishlistRequestTest {
protected:
    void SetUp() override {
        WishlistRequestTest::SetUp();
        registerCellNibs();
        registerCarouselCellNibs();
        registerWishlistNibs();
        KOZBaseScreens::shared().makeDateSheet = [this](KOZDateSheetPurpose purpose, const std::optional<Screen::DateRange>& range,
                                    KOZDateSheetHandler done) {
            EXPECT_EQ(purpose, KOZDateSheetPurpose::wishlist);
            ++calendar.opened;
            calendar.range = range;
            calendar.completion = std::move(done);
            return std::make_shared<UIViewController>();
        };
    }
    void TearDown() override {
        KOZWishManager::wishedOfferIDs().set({});
        screen.reset();
        navigation.reset();
        WishlistRequestTest::TearDown();
    }
    // Opens Osaka's page (or another group) and waits for its first page.
    void open(const std::string& data, const std::string& groupJSON = kOsakaGroup, int status = 200) {
        reply(kOsakaPage, data, status);
        screen = std::make_shared<Screen>();
        screen->city = group(groupJSON);
        navigation = window.pushOver(std::make_shared<UIViewController>(), screen);
        ASSERT_TRUE(runMainUntil([&] { return screen->viewModel && screen->viewModel->requestState() == RequestState::loaded; }));
    }
    bool waitForState(RequestState state) {
        return runMainUntil([&] { return screen->viewModel->requestState() == state; });
    }
    // The sections as "rows | rows | rows", a row by its kind.
    std::string rows() const {
        std::string out;
        for (const auto& section : screen->dataSource->sections()) {
            if (!out.empty() || section != screen->dataSource->sections().front()) out += " |";
            for (const auto& item : section->items) {
                out += " ";
                if (std::dynamic_pointer_cast<KOZWishlistTopInfoCellModel>(item)) out += "dates";
                else if (auto line = std::dynamic_pointer_cast<KOZInsetableSeparatorTableViewCellModel>(item))
                    out += line->inset.bottom > 0 ? "spacer" : "line";
                else if (auto offer = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item))
                    out += "offer:" + std::to_string(offer->attributes.offer->ID());
                else if (std::dynamic_pointer_cast<KOZMoreTableViewModel>(item)) out += "more";
                else if (auto title = std::dynamic_pointer_cast<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(item))
                    out += "title:" + title->attributedText.string();
                else if (auto strip = std::dynamic_pointer_cast<KOZInsetableCollectionTableViewCellModel>(item))
                    out += "cards:" + std::to_string(strip->attributes.items.size());
                else out += "?";
            }
        }
        return out;
    }
    template <class T>
    std::shared_ptr<T> row(int section, int index) const {
        return std::dynamic_pointer_cast<T>(screen->dataSource->item(IndexPath(index, section)));
    }
    std::shared_ptr<KOZWishlistTopInfoCellModel> datesRow() const { return row<KOZWishlistTopInfoCellModel>(0, 0); }
    std::shared_ptr<UIAlertController> shownAlert() const {
        std::shared_ptr<UIViewController> top = navigation;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }

    CalendarCalls calendar;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<UINavigationController> navigation;
};

struct SectionCase {
    const char* name;
    std::string page;
    std::string rows;
};

class WishListSectionsTest : public WishListScreenTest, public WithCase<SectionCase> {};

CASE_TEST(WishListSectionsTest, TheThreeSectionsFollowTheAnswer) {
    open(cityPage({}, 1, 1));
    // Applied in place, and read before a load-more row it shows can ask
    // for its page.
    screen->viewModel->updateWishlist(model<KOZWishListOffers>(GetParam().page));
    EXPECT_EQ(rows(), GetParam().rows);
}

const std::string kOneCard = "[" + offerJSON(31, "R") + "]";

INSTANTIATE_CASES(
    Answers, WishListSectionsTest,
    {
        SectionCase{"nothing_at_all", cityPage({}, 1, 1), " dates line | |"},
        // A page without offers is the last whatever its counters say: no
        // load-more row that could never ask.
        SectionCase{"no_offers_but_more_pages", cityPage({}, 1, 2, kOneCard),
                    " dates line | | title:오사카 여행자가 함께 본 상품 cards:1"},
        SectionCase{"offers_and_recommendations",
                    cityPage({offerJSON(11, "A"), offerJSON(12, "B")}, 1, 1, "[" + offerJSON(31, "R") + "," + offerJSON(32, "S") + "]"),
                    " dates line | offer:11 offer:12 | spacer title:오사카 여행자가 함께 본 상품 cards:2"},
        SectionCase{"recommendations_alone", cityPage({}, 1, 1, kOneCard),
                    " dates line | | title:오사카 여행자가 함께 본 상품 cards:1"}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WishListScreenTest, TheDatesRowNamesTheCityItsDatesAndWhetherItGroupsSeveralCities) {
    struct Case {
        const char* name;
        std::string group;
        std::string city;
        bool isMultiItem;
    };
    const Case cases[] = {
        {"city", kOsakaGroup, "오사카", false},
        {"several_cities", R"({"city_info": {"id": 0, "key_name": "etc", "name": "기타"}})", "기타", true},
        {"no_city", R"({"wishlists_count": 1})", "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = cityPage({}, 1, 1, "[]", R"({"travel_begin_at": "2027-02-01", "travel_end_at": "2027-02-03"})");
        reply("GET /v2/wishlists/cities/0", page);
        open(page, c.group);
        auto dates = datesRow();
        ASSERT_TRUE(dates);
        EXPECT_EQ(dates->cityName.value_or("-"), c.city);
        EXPECT_EQ(dates->startDateAt.value_or("-") + "/" + dates->endDateAt.value_or("-"), "2027-02-01/2027-02-03");
        EXPECT_EQ(dates->isMultiItem, c.isMultiItem);
    }
    EXPECT_EQ(Screen::RecommendTrips::CollectionViewCell::itemSize().height, Screen::RecommendTrips::CollectionView::height())
        << "the cards fill the carousel's height";
}

TEST_F(WishListScreenTest, TheLoadMoreRowAsksTheNextPageOnceWhileItIsOnItsWay) {
    // Eight offers keep the load-more row below the screen's first rows.
    open(cityPage({offerJSON(11, "A"), offerJSON(12, "B"), offerJSON(13, "C"), offerJSON(14, "D"), offerJSON(15, "E"),
                   offerJSON(16, "F"), offerJSON(17, "G"), offerJSON(18, "H")},
                  1, 3));
    ASSERT_TRUE(apiServer().requests().size() <= 1u) << "the first page alone was asked";
    apiServer().reset();
    reply(kOsakaPage, cityPage({offerJSON(19, "I")}, 2, 3));
    auto& table = *screen->tableView();
    KOZMoreTableViewCell more;
    UITableViewCell other;
    screen->willDisplay(table, other, IndexPath(0, 1));
    EXPECT_TRUE(apiServer().requests().empty()) << "another row asks nothing";
    screen->willDisplay(table, more, IndexPath(8, 1));
    screen->willDisplay(table, more, IndexPath(8, 1));
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(waitForState(RequestState::loaded));
    ASSERT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "page=2&per=12");
    EXPECT_EQ(rows(), " dates line | offer:11 offer:12 offer:13 offer:14 offer:15 offer:16 offer:17 offer:18 offer:19 more |");
}

TEST_F(WishListScreenTest, AServerThatRepeatsAPageEndsThePagingInsteadOfAskingForEver) {
    // One offer leaves the load-more row in view: it asks page 2 at once,
    // and the server answers page 1 again.
    open(cityPage({offerJSON(11, "A")}, 1, 3));
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_TRUE(waitForState(RequestState::loaded));
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u);
    EXPECT_EQ(rows(), " dates line | offer:11 |");
}

TEST_F(WishListScreenTest, AFurtherPageThatFailedOrCameBackEmptyIsAskedAgainOnlyAfterARefresh) {
    struct Case {
        const char* name;
        const char* data;
        int status;
    };
    const Case cases[] = {
        {"failure", "{}", 500},
        {"no model", "null", 200},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        open(cityPage({offerJSON(11, "A")}, 1, 1));
        apiServer().reset();
        reply(kOsakaPage, one.data, one.status);
        // More pages appear: the load-more row, in view at once, asks for page 2.
        screen->viewModel->pagination =
            makeModel<KOZPagination>(JSON::object({{"current_page", 1}, {"total_pages", 3}}));
        screen->viewModel->setRequestState(RequestState::loaded);
        ASSERT_TRUE(waitForRequests(1));
        settle();
        EXPECT_EQ(requestLines(), std::vector<std::string>{kOsakaPage}) << "the row still in view does not ask again";
        EXPECT_EQ(screen->viewModel->requestState(), RequestState::loaded);

        apiServer().reset();
        reply(kOsakaPage, cityPage({offerJSON(11, "A")}, 1, 3));
        screen->refresh();
        ASSERT_TRUE(waitForRequests(2));
        ASSERT_EQ(apiServer().requests().size(), 2u);
        EXPECT_EQ(sortedQuery(apiServer().requests()[1]), "page=2&per=12") << "after a refresh the row asks again";
        settle();
        navigation.reset();
        window.close();
        screen.reset();
        UIApplication::shared().resetForTesting();
    }
}

TEST_F(WishListScreenTest, AFurtherPageThatFailedIsAskedAgainOnceOnTheHeal) {
    open(cityPage({offerJSON(11, "A")}, 1, 1));
    apiServer().reset();
    reply(kOsakaPage, "{}", 500);
    // More pages appear: the load-more row, in view at once, asks for page 2, refused.
    screen->viewModel->pagination = makeModel<KOZPagination>(JSON::object({{"current_page", 1}, {"total_pages", 3}}));
    screen->viewModel->setRequestState(RequestState::loaded);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    if (auto alert = shownAlert()) (void)alert->tapAction("확인");
    // The list's end says the page failed, in place of a loader.
    screen->tableView()->layoutIfNeeded();
    auto end = row<KOZMoreTableViewModel>(1, 1);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->saysFailure);

    // The network answers again: page 2 is asked once, and shown.
    reply(kOsakaPage, cityPage({offerJSON(12, "B")}, 2, 2));
    KOZLoadFailureView::askAgainEveryShowing();
    ASSERT_TRUE(waitForRequests(2));
    settle();
    KOZLoadFailureView::askAgainEveryShowing();
    settle();
    ASSERT_EQ(apiServer().requests().size(), 2u);
    EXPECT_EQ(sortedQuery(apiServer().requests()[1]), "page=2&per=12");
    EXPECT_EQ(rows(), " dates line | offer:11 offer:12 |");
}

TEST_F(WishListScreenTest, TheCalendarOpensOnTheStoredDatesAndItsRangeIsSavedThenShown) {
    open(cityPage({}, 1, 1, "[]", R"({"travel_begin_at": "2027-02-01"})"));
    std::vector<std::string> handed;
    screen->completeHandler = [&](const std::shared_ptr<KOZWishListViewModel>& model) {
        handed.push_back(model->wishedTravelDate.travelBeginAt.value_or("-") + "/" +
                         model->wishedTravelDate.travelEndAt.value_or("-"));
    };
    datesRow()->dateButtonHandler();
    ASSERT_EQ(calendar.opened, 1);
    ASSERT_TRUE(calendar.range);
    EXPECT_EQ(*calendar.range, Screen::DateRange::date("2027-02-01", std::nullopt));
    ASSERT_TRUE(screen->animator()) << "the sheet slides up from the bottom";
    ASSERT_EQ(statistics->clicks.size(), 1u) << "the calendar view click";

    apiServer().reset();
    calendar.completion(Screen::DateRange::date("2027-03-01", std::nullopt));
    EXPECT_TRUE(handed.empty()) << "told once the server has answered";
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(waitForState(RequestState::loaded));
    EXPECT_EQ(handed, std::vector<std::string>{"2027-03-01/2027-03-01"});
    const auto put = apiServer().requests()[0];
    EXPECT_EQ(put.method + " " + put.path, "PUT /v2/wished_travel_dates/5");
    EXPECT_EQ(put.form.at("travel_end_at"), "2027-03-01");
    EXPECT_EQ(datesRow()->startDateAt.value_or("-") + "/" + datesRow()->endDateAt.value_or("-"), "2027-03-01/2027-03-01");
    EXPECT_TRUE(lastRecord("select_schedule"));

    apiServer().reset();
    calendar.completion(std::nullopt);
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(waitForState(RequestState::loaded));
    EXPECT_EQ(requestLines(), std::vector<std::string>{"DELETE /v2/wished_travel_dates/5"});
    EXPECT_FALSE(datesRow()->startDateAt) << "no range clears the dates";
    EXPECT_FALSE(datesRow()->endDateAt);
}

TEST_F(WishListScreenTest, TheOpenerHearsOfADateChangeOnceAnsweredAlsoWhenThePageClosedMeanwhile) {
    open(cityPage({}, 1, 1));
    int told = 0;
    screen->completeHandler = [&](const std::shared_ptr<KOZWishListViewModel>& model) {
        EXPECT_TRUE(model);
        ++told;
    };
    datesRow()->dateButtonHandler();
    ASSERT_TRUE(calendar.completion);
    calendar.completion(Screen::DateRange::date("2027-03-01", std::nullopt));
    std::weak_ptr<Screen> closed = screen;
    (void)navigation->popViewController(false);
    screen.reset();
    EXPECT_TRUE(closed.expired());
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(runMainUntil([&] { return told == 1; }));
}

TEST_F(WishListScreenTest, ARefusedDateChangeLeavesTheRowWithTheDatesItHad) {
    open(cityPage({}, 1, 1, "[]", R"({"travel_begin_at": "2027-02-01", "travel_end_at": "2027-02-02"})"));
    reply("PUT /v2/wished_travel_dates/5", "{}", 500);
    datesRow()->dateButtonHandler();
    ASSERT_TRUE(calendar.completion);
    calendar.completion(Screen::DateRange::date("2027-04-01", std::string("2027-04-09")));
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_TRUE(waitForState(RequestState::loaded));
    EXPECT_EQ(datesRow()->startDateAt.value_or("-") + "/" + datesRow()->endDateAt.value_or("-"), "2027-02-01/2027-02-02");
    // Over the calendar, once its rise has landed.
    EXPECT_TRUE(runMainUntil([&] { return shownAlert() != nullptr; })) << "the request layer's alert";
}

TEST_F(WishListScreenTest, WithoutACalendarTheDateButtonOpensNothing) {
    open(cityPage({}, 1, 1));
    KOZBaseScreens::shared() = {};
    screen->dateButtonAction();
    EXPECT_FALSE(screen->animator());
    EXPECT_FALSE(shownAlert());
}

TEST_F(WishListScreenTest, TheCreatorHearsOfDeletingAllAlsoWhenThePageClosedMeanwhile) {
    open(cityPage({offerJSON(11, "A")}, 1, 1));
    int told = 0;
    screen->deleteAllWishlistsHandler = [&](const std::shared_ptr<KOZWishListViewModel>& model) {
        EXPECT_TRUE(model);
        ++told;
    };
    screen->moreButtonAction();
    ASSERT_TRUE(shownAlert() && shownAlert()->tapAction(std::string("전체 삭제하기")));
    ASSERT_TRUE(shownAlert() && shownAlert()->tapAction(std::string("확인")));
    std::weak_ptr<Screen> closed = screen;
    (void)navigation->popViewController(false);
    screen.reset();
    EXPECT_TRUE(closed.expired());
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(runMainUntil([&] { return told == 1; }));
}

TEST_F(WishListScreenTest, DeletingAllAsksTwiceThenDeletesAndTellsTheCreator) {
    open(cityPage({offerJSON(11, "A")}, 1, 1));
    int told = 0;
    screen->deleteAllWishlistsHandler = [&](const std::shared_ptr<KOZWishListViewModel>&) { ++told; };
    apiServer().reset();

    struct Step {
        const char* name;
        const char* atSheet;
        const char* atAlert;
        int requests;
    };
    const Step steps[] = {
        {"cancel_at_the_sheet", "취소", nullptr, 0},
        {"cancel_at_the_confirmation", "전체 삭제하기", "취소", 0},
        {"confirmed", "전체 삭제하기", "확인", 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        screen->moreButtonAction();
        auto sheet = shownAlert();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->preferredStyle(), UIAlertControllerStyle::actionSheet);
        ASSERT_TRUE(sheet->tapAction(std::string(step.atSheet)));
        if (step.atAlert) {
            auto confirmation = shownAlert();
            ASSERT_TRUE(confirmation);
            EXPECT_EQ(confirmation->message(),
                      std::optional<std::string>("오사카 여행 (7개의 상품) 리스트를 모두 삭제 하시겠습니까?"));
            ASSERT_TRUE(confirmation->tapAction(std::string(step.atAlert)));
        }
        if (step.requests) {
            ASSERT_TRUE(runMainUntil([&] { return told > 0; }));
        }
        EXPECT_EQ(apiServer().requests().size(), std::size_t(step.requests));
    }
    EXPECT_EQ(requestLines(), std::vector<std::string>{"DELETE /v2/wishlists/cities/5"});
    EXPECT_EQ(told, 1);
    auto appbar = lastRecord("click_appbar");
    ASSERT_TRUE(appbar);
    EXPECT_EQ(text(appbar->parameters, "button_name"), "delete_all");
}

TEST_F(WishListScreenTest, AnOfferRowOpensItsOfferWithItsAnalyticsAndOtherRowsOnlyDeselect) {
    std::vector<std::int64_t> opened;
    navigator().register_("koz://offers/<int:id>", [&](const URLConvertible&, const URLMatchValues& values,
                                                       const std::any&) -> std::shared_ptr<UIViewController> {
        opened.push_back(*matchInteger(values, "id"));
        return std::make_shared<UIViewController>();
    });
    open(cityPage({offerJSON(11, "A", false), offerJSON(12, "B")}, 1, 2));
    auto& table = *screen->tableView();
    for (const auto& other : {IndexPath(0, 0), IndexPath(1, 0), IndexPath(2, 1), IndexPath(4, 7)})
        screen->didSelectRowAt(table, other);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(lastRecord("select_offer"));

    screen->didSelectRowAt(table, IndexPath(0, 1));
    EXPECT_EQ(opened, std::vector<std::int64_t>{11});
    auto selected = lastRecord("select_offer");
    ASSERT_TRUE(selected);
    EXPECT_EQ(text(selected->parameters, "section_name"), "wishlist");
    EXPECT_EQ(text(selected->parameters, "item_id"), "11");
    EXPECT_EQ(text(selected->parameters, "item_category"), "<none>") << "an empty category is left out";
    EXPECT_EQ(text(selected->parameters, "content_type"), "tour");
    EXPECT_EQ(statistics->clicks.size(), 1u) << "the offer click";
    navigator().register_("koz://offers/<int:id>", nullptr);
}

TEST_F(WishListScreenTest, AHeartCountsTheOffersNoLongerWishedAndOnlyAnAddIsReported) {
    open(cityPage({offerJSON(11, "A"), offerJSON(12, "B"), offerJSON(13, "C")}, 1, 1));
    std::vector<std::string> reports;
    screen->updateWishlistsHandler = [&](std::int64_t cityID, std::int64_t count) {
        reports.push_back(std::to_string(cityID) + ":" + std::to_string(count));
    };
    KOZWishManager::wishedOfferIDs().set({12, 40});
    auto offerRow = row<KOZCountryCityOfferTableViewCellModel>(1, 0);
    ASSERT_TRUE(offerRow);
    offerRow->wishActionHandler(offerRow->attributes.offer, false);
    EXPECT_FALSE(lastRecord("add_to_wishlist")) << "a removal is not reported";
    offerRow->wishActionHandler(offerRow->attributes.offer, true);
    auto added = lastRecord("add_to_wishlist");
    ASSERT_TRUE(added);
    EXPECT_EQ(text(added->parameters, "section_name"), "wishlist");
    EXPECT_EQ(text(added->parameters, "item_category"), "guide_tour");
    EXPECT_EQ(reports, (std::vector<std::string>{"5:2", "5:2"}));

    navigation->popViewController(false);
    navigation->pushViewController(screen, false);
    EXPECT_EQ(reports.back(), "5:2") << "every appearance reports too";
}

// The server removed the wish and every answer of the removal was lost: it
// is said not known yet and the heart shows the removal asked, whatever the
// wishes read back say, with nothing told as done; once the outbox sends it
// again under its key and settles it, the "checking" alert closes, the heart
// and the list show what the server holds, and no failure is said.
TEST_F(WishListScreenTest, ARemovalWhoseAnswersWereLostShowsWhatTheServerHolds) {
    open(cityPage({offerJSON(11, "A"), offerJSON(12, "B")}, 1, 1));
    std::vector<std::string> reports;
    screen->updateWishlistsHandler = [&](std::int64_t cityID, std::int64_t count) {
        reports.push_back(std::to_string(cityID) + ":" + std::to_string(count));
    };
    KOZWishManager::wishedOfferIDs().set({11, 12});
    screen->tableView()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(screen->tableView()->cellForRow(IndexPath(0, 1)));
    ASSERT_TRUE(cell);
    auto heart = cell->wishButton.lock();
    ASSERT_TRUE(heart);
    ASSERT_TRUE(heart->isSelected()) << "a wished offer's heart is filled";

    ShortClientTimeout quick;
    HeldWrite server("DELETE /v2/wishlists", ApiTestServer::envelope(200, "", "{}"), 1 + kCallerRetries);
    reply("GET /v2/wishlists", R"({"offers": [], "wished_offer_ids": [11, 12]})");
    // The page as the server holds it once the wish is removed: read again
    // when the outbox tells the list the wishes changed.
    reply(kOsakaPage, cityPage({offerJSON(11, "A", false), offerJSON(12, "B")}, 1, 1));
    cell->wishAction(*heart);
    ASSERT_TRUE(runMainUntil([&] { return !KOZWishManager::isProcessing() && heart->isUserInteractionEnabled(); }));
    EXPECT_TRUE(shownAlert()) << "said not known yet";
    EXPECT_FALSE(heart->isSelected()) << "the removal asked, while the outbox owns it";
    EXPECT_TRUE(reports.empty()) << "not told as done before it is known";
    EXPECT_EQ(ToastCenter::default_().currentToast(), nullptr);

    server.release();
    reply("GET /v2/wishlists", R"({"offers": [], "wished_offer_ids": [12]})");
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return !KOZWishManager::heldWish(11) && networkHasSettled(); }));
    settle();
    screen->tableView()->layoutIfNeeded();
    cell = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(screen->tableView()->cellForRow(IndexPath(0, 1)));
    ASSERT_TRUE(cell);
    heart = cell->wishButton.lock();
    ASSERT_TRUE(heart);
    EXPECT_FALSE(heart->isSelected()) << "the server holds the wish removed";
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), (std::vector<std::int64_t>{12}));
    EXPECT_FALSE(shownAlert()) << "the checking alert closed, nothing said failed";
    EXPECT_EQ(server.done(), 1);
    // The lost removal is not dropped: the outbox settles it under its own key.
    EXPECT_GT(server.keys().size(), 1u + kCallerRetries);
    for (const auto& key : server.keys()) EXPECT_EQ(key, server.keys().front());
}

TEST_F(WishListScreenTest, MoreProductsOpensTheCityPageWithItsKeyAsOneSegment) {
    struct Case {
        const char* name;
        std::string cityInfo;
        std::string link;
    };
    const Case cases[] = {
        {"plain_key", R"({"id": 5, "key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan"}})",
         "koz://cities/osaka"},
        {"key_with_a_blank", R"({"id": 5, "key_name": "new york", "name": "뉴욕"})", "koz://cities/new%20york"},
        // One segment that no route takes: neither the city page nor its
        // offers open.
        {"key_with_a_slash", R"({"id": 5, "key_name": "osaka/offers", "name": "오사카"})", ""},
        {"no_name", R"({"id": 5, "key_name": "osaka"})", ""},
        {"dot_dot", R"({"id": 5, "key_name": "..", "name": "오사카"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> opened;
        navigator().register_("koz://cities/<keyName>", [&](const URLConvertible& url, const URLMatchValues&,
                                                           const std::any& context) -> std::shared_ptr<UIViewController> {
            const auto* city = routeContext<KOZCityBasicProtocol>(context);
            opened.push_back(url.urlStringValue() + " " + (city ? city->keyName() : std::string("?")));
            return std::make_shared<UIViewController>();
        });
        navigator().register_("koz://cities/<keyName>/offers", [&](const URLConvertible& url, const URLMatchValues&,
                                                                  const std::any&) -> std::shared_ptr<UIViewController> {
            opened.push_back(url.urlStringValue());
            return std::make_shared<UIViewController>();
        });
        FIRAnalytics::resetForTesting();
        open(cityPage({}, 1, 1, kOneCard), R"({"city_info": )" + c.cityInfo + "}");
        auto title = row<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(2, 0);
        ASSERT_TRUE(title);
        title->didTapButton();
        if (c.link.empty()) {
            EXPECT_TRUE(opened.empty());
            if (std::string_view(c.name) == "no_name") {
                EXPECT_FALSE(lastRecord("enter_newcity")) << "nor reported";
            }
        } else {
            auto key = (*JSON::parse(c.cityInfo))["key_name"].stringValue();
            EXPECT_EQ(opened, std::vector<std::string>{c.link + " " + key});
            ASSERT_TRUE(lastRecord("enter_newcity"));
        }
        navigator().register_("koz://cities/<keyName>", nullptr);
        navigator().register_("koz://cities/<keyName>/offers", nullptr);
    }
}

TEST_F(WishListScreenTest, ACardOpensItsOfferAndAPositionTheCarouselNoLongerHasIsIgnored) {
    std::vector<std::int64_t> opened;
    navigator().register_("koz://offers/<int:id>", [&](const URLConvertible&, const URLMatchValues& values,
                                                       const std::any&) -> std::shared_ptr<UIViewController> {
        opened.push_back(*matchInteger(values, "id"));
        return std::make_shared<UIViewController>();
    });
    open(cityPage({offerJSON(11, "A")}, 1, 1, kOneCard));
    auto strip = row<KOZInsetableCollectionTableViewCellModel>(2, 2);
    ASSERT_TRUE(strip);
    strip->didSelect(nullptr, IndexPath(3, 0));
    EXPECT_TRUE(opened.empty());
    strip->didSelect(strip->attributes.items[0], IndexPath(0, 0));
    EXPECT_EQ(opened, std::vector<std::int64_t>{31});
    auto selected = lastRecord("select_offer");
    ASSERT_TRUE(selected);
    EXPECT_EQ(text(selected->parameters, "section_name"), "with_tour");
    navigator().register_("koz://offers/<int:id>", nullptr);
}

TEST_F(WishListScreenTest, TheBarHiddenWhileThePageShowsComesBackWhenItGoes) {
    open(cityPage({}, 1, 1));
    auto bar = navigation->navigationBar();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar->isTranslucent);
    EXPECT_EQ(bar->barTintColor, std::optional<UIColor>(ColorName::clear.color()));
    navigation->popViewController(false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(bar->isTranslucent) << "as the page found it";
    EXPECT_NE(bar->barTintColor, std::optional<UIColor>(ColorName::clear.color()));
}

TEST_F(WishListScreenTest, AFailedFirstPageStillLeavesTheIndicatorAndShowsTheDatesBlock) {
    open("{}", kOsakaGroup, 500);
    EXPECT_EQ(rows(), " dates line | |");
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
}

TEST_F(WishListScreenTest, ARefusedPullSaysItsWordsOverNothingTheScreenShowsAndHealsOnce) {
    const std::string words = "일시적인 오류로 요청을 처리하지 못했습니다. 잠시 후 다시 시도해 주세요.";
    struct Case {
        const char* name;
        std::string shown;  // what the page held before the pull
        const char* rowsAfter;
        bool wordsShown;
    };
    const Case cases[] = {
        // Recommended trips beside no wished offer: the words take no tile's place.
        {"recommendations", cityPage({}, 1, 1, kOneCard), " dates line | | title:오사카 여행자가 함께 본 상품 cards:1", false},
        {"wished offers", cityPage({offerJSON(11, "A")}, 1, 1), " dates line | offer:11 |", false},
        {"nothing", cityPage({}, 1, 1), " dates line | |", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        open(c.shown);
        apiServer().setReply(kOsakaPage, ApiTestServer::envelope(500, words, "{}"));
        screen->refreshControl->sendActions(UIControlEvents::valueChanged);
        ASSERT_TRUE(waitForState(RequestState::loaded));
        settleRequestsForTesting();
        EXPECT_EQ(rows(), c.rowsAfter);
        const auto& failure = screen->loadFailureView();
        EXPECT_EQ(failure->isShowing(), c.wordsShown);
        // Beside what shows, the refusal is the standard alert's.
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), std::optional<std::string>(words));
        (void)alert->tapAction("확인");

        // The network answers again: the page is asked once, whatever shows.
        reply(kOsakaPage, c.shown);
        KOZLoadFailureView::askAgainEveryShowing();
        EXPECT_TRUE(runMainUntil([&] { return apiServer().requests().size() == 3; }));
        settleRequestsForTesting();
        KOZLoadFailureView::askAgainEveryShowing();
        settleRequestsForTesting();
        EXPECT_EQ(apiServer().requests().size(), 3u);
        EXPECT_FALSE(failure->isShowing());
    }
}

TEST_F(WishListScreenTest, NothingKeepsTheScreenAliveAndItsRowsThenDoNothing) {
    open(cityPage({offerJSON(11, "A")}, 1, 1, kOneCard));
    auto dates = datesRow();
    auto title = row<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(2, 1);
    std::weak_ptr<Screen> weak = screen;
    navigation->popViewController(false);
    screen.reset();
    settle();
    EXPECT_TRUE(weak.expired());
    dates->dateButtonHandler();
    dates->moreButtonHandler();
    title->didTapButton();
    EXPECT_EQ(calendar.opened, 0);
}

}  // namespace

}  // namespace koz_wish_list_view_controller_tests
