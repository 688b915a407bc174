#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"

#include "platform/ui/controllers/UINib.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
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

#include <sstream>

namespace {

std::string lodgingsPage(const ApiTestServer::Request& request) {
    for (const auto& [name, value] : request.queryItems)
        if (name == "page") return value;
    return "<none>";
}

using Section = KOZKoreanLodgeViewModel::Section;

// A lodgings answer: `offers` guesthouses with ids from 1, the pages, and
// optionally one main and one event banner.
std::string lodgingsAnswer(int offers, int current, int total, bool banners = true,
                           const std::string& eventLink = "koz://offers/9") {
    std::ostringstream out;
    out << R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}}, "offers": [)";
    for (int i = 1; i <= offers; ++i)
        out << (i > 1 ? "," : "") << R"({"id": )" << i << R"(, "title": "민박 )" << i
            << R"(", "type": "lodging", "category_info": {"code": "lodging"}})";
    out << R"(], "lodgings_countries": [{"key_name": "japan", "name": "일본"}, {"key_name": "vietnam"}],
        "pagination": {"current_page": )"
        << current << R"(, "total_pages": )" << total << "}";
    if (banners)
        out << R"(, "lodging_main_banners": [{"id": 31, "title": "메인", "link_for_ios": "koz://offers?theme_id=3"}],
            "lodging_event_banners": [{"id": 32, "title": "이벤트", "link_for_ios": ")"
            << eventLink << R"("}])";
    out << "}";
    return out.str();
}

class KoreanLodgeViewModelTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        FIRAnalytics::resetForTesting();
        recorder = RecordingStatistics::install(nullptr, RecordingStatistics::recordName);
        registerCellNibs();
        registerCarouselCellNibs();
        registerAccommodationNibs();
        ext::register_<KOZHotdealBannerTableViewCell>(*table);
        ext::register_<KOZHeaderTitleTableViewCell>(*table);
        ext::register_<KOZCountryCityOfferTableViewCell>(*table);
        ext::register_<KOZBaseCollectionViewTableViewCell>(*table);
        ext::register_<KOZAccommodationHomeBannerTableViewCell>(*table);
        ext::register_<KOZMoreTableViewCell>(*table);
    }
    void TearDown() override {
        KOZStatisticsManager::resetForTesting();
        FIRAnalytics::resetForTesting();
        UINib::unregisterAll();
    }

    std::shared_ptr<KOZKoreanLodgeViewModel> make(std::optional<KOZKoreanLodgeViewParam> param = std::nullopt) {
        auto model = KOZKoreanLodgeViewModel::make(param, table);
        model->updateStateHandlerBlock = [this](RequestState state) { states.push_back(state); };
        return model;
    }
    static void answerWith(const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2/accommodations/lodgings",
                             ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    bool waitForLoaded(std::size_t count = 1) {
        return runMainUntil([&] {
            return static_cast<std::size_t>(std::count(states.begin(), states.end(), RequestState::loaded)) >= count;
        });
    }
    // The rows of a section as letters: T title, P banner pager, C chips,
    // o guesthouse, B event banner, M load-more.
    static std::string rows(const KOZKoreanLodgeViewModel& model, Section section) {
        std::string out;
        auto shown = model.dataSource->section(static_cast<int>(section));
        for (const auto& item : shown->items) {
            if (std::dynamic_pointer_cast<KOZHeaderTitleTableViewCellModel>(item)) out += "T";
            else if (std::dynamic_pointer_cast<KOZHotdealBannerTableViewCellModel>(item)) out += "P";
            else if (std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(item)) out += "C";
            else if (std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item)) out += "o";
            else if (std::dynamic_pointer_cast<KOZAccommodationHomeBannerTableViewCellModel>(item)) out += "B";
            else if (std::dynamic_pointer_cast<KOZMoreTableViewModel>(item)) out += "M";
            else out += "?";
        }
        return out;
    }
    static std::string allRows(const KOZKoreanLodgeViewModel& model) {
        std::string out;
        for (auto section : kAllFilterBarListSections)
            out += (section == Section::title ? "" : "|") + rows(model, section);
        return out;
    }

    // Short, so that the load-more row stays out of view and asks only when
    // a test asks.
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 40});
    std::shared_ptr<RecordingStatistics> recorder;
    std::vector<RequestState> states;
};

TEST_F(KoreanLodgeViewModelTest, MadeWithFiveEmptySectionsAndNothingSent) {
    auto model = make();
    EXPECT_EQ(model->dataSource->sections().size(), 5u);
    EXPECT_EQ(allRows(*model), "||||");
    EXPECT_EQ(model->state(), RequestState::notLoaded);
    EXPECT_EQ(model->parameter->page(), 1);
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(KoreanLodgeViewModelTest, SendsThePlaceAndTheDatesOfItsInput) {
    struct Case {
        const char* name;
        std::optional<KOZKoreanLodgeViewParam> param;
        std::string query;
    };
    auto dated = [](Variant::Map values) {
        return KOZKoreanLodgeViewParam{KOZCountry::make("japan"), nullptr, std::move(values)};
    };
    const Case cases[] = {
        {"no input", std::nullopt, "order=popular&page=1"},
        {"country and city", KOZKoreanLodgeViewParam{KOZCountry::make("japan"), KOZCity::make("osaka"), std::nullopt},
         "city=osaka&country=japan&order=popular&page=1"},
        {"an empty key name sends no key", KOZKoreanLodgeViewParam{KOZCountry::make(""), KOZCity::make(""), std::nullopt},
         "order=popular&page=1"},
        {"a start without end", dated({{"start_date", Variant("2026-12-24")}}),
         "country=japan&order=popular&page=1&start_date=2026-12-24"},
        {"both dates", dated({{"start_date", Variant("2026-12-24")}, {"end_date", Variant("2026-12-26")}}),
         "country=japan&end_date=2026-12-26&order=popular&page=1&start_date=2026-12-24"},
        {"an end that is no text is left out", dated({{"start_date", Variant("2026-12-24")}, {"end_date", Variant(3)}}),
         "country=japan&order=popular&page=1&start_date=2026-12-24"},
        {"no start sets no dates", dated({{"end_date", Variant("2026-12-26")}}), "country=japan&order=popular&page=1"},
    };
    answerWith(lodgingsAnswer(0, 1, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        answerWith(lodgingsAnswer(0, 1, 0));
        states.clear();
        auto model = make(c.param);
        model->requestPage();
        EXPECT_EQ(model->state(), RequestState::isLoading);
        ASSERT_TRUE(waitForLoaded());
        ASSERT_EQ(requestLines(), std::vector<std::string>{"GET /v2/accommodations/lodgings"});
        EXPECT_EQ(sortedQuery(apiServer().requests()[0]), c.query);
    }
}

struct FirstPageCase {
    const char* name;
    std::string answer;
    std::string rows;  // title|banner|chips|contents|more
};

class KoreanLodgeFirstPage : public KoreanLodgeViewModelTest, public WithCase<FirstPageCase> {};

CASE_TEST(KoreanLodgeFirstPage, BuildsItsRows) {
    answerWith(GetParam().answer);
    auto model = make();
    model->requestPage();
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(allRows(*model), GetParam().rows);
    EXPECT_EQ(model->state(), RequestState::loaded);
    // The answer names the place and the countries the picker offers.
    ASSERT_TRUE(model->country);
    EXPECT_EQ(model->country->keyName(), "japan");
    EXPECT_EQ(model->countries.size(), 2u);
}

const FirstPageCase kFirstPageCases[] = {
    {"no_guesthouses_show_title_and_chips_only", lodgingsAnswer(0, 1, 0), "T||C||"},
    {"two_guesthouses_end_with_the_event_banner", lodgingsAnswer(2, 1, 1), "T|P|C|ooB|"},
    {"five_guesthouses_carry_it_after_the_third", lodgingsAnswer(5, 1, 1), "T|P|C|oooBoo|"},
    {"exactly_three_show_none", lodgingsAnswer(3, 1, 1), "T|P|C|ooo|"},
    {"pages_left_add_the_load_more_row", lodgingsAnswer(4, 1, 3), "T|P|C|oooBo|M"},
    {"page_zero_rebuilds_without_an_end_banner", lodgingsAnswer(2, 0, 0), "T|P|C|oo|"},
    {"main_banners_need_guesthouses", lodgingsAnswer(0, 1, 1), "T||C||"},
};

INSTANTIATE_CASES(Answers, KoreanLodgeFirstPage, kFirstPageCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(KoreanLodgeViewModelTest, PagesOnOneAtATimeAndDropsTheLoadMoreRowOnTheLastPage) {
    answerWith(lodgingsAnswer(3, 1, 3));
    auto model = make();
    model->requestPage();
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(allRows(*model), "T|P|C|ooo|M");

    answerWith(lodgingsAnswer(2, 2, 3));
    model->requestPage(false, true);
    model->requestPage(false, true);  // one page at a time
    ASSERT_TRUE(waitForLoaded(2));
    // A next page shows no loading state; its event banner comes first.
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded, RequestState::loaded}));
    EXPECT_EQ(allRows(*model), "T|P|C|oooBoo|M");

    answerWith(lodgingsAnswer(1, 3, 3));
    model->requestPage(false, true);
    ASSERT_TRUE(waitForLoaded(3));
    EXPECT_EQ(allRows(*model), "T|P|C|oooBooo|");
    std::vector<std::string> pages;
    for (const auto& request : apiServer().requests()) pages.push_back(lodgingsPage(request));
    EXPECT_EQ(pages, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(KoreanLodgeViewModelTest, AFailedNextPageGivesItsPageBackAndWaitsForTheListToMove) {
    answerWith(lodgingsAnswer(3, 1, 2));
    auto model = make();
    model->requestPage();
    ASSERT_TRUE(waitForLoaded());

    answerWith("{}", 500);
    model->requestPage(false, true);
    ASSERT_TRUE(waitForLoaded(2));
    EXPECT_EQ(model->parameter->page(), 1);
    EXPECT_EQ(allRows(*model), "T|P|C|ooo|M");
    // A reload that shows the load-more row does not ask again.
    table->setFrame(CGRect{0, 0, 375, 3000});
    model->dataSource->reloadData();
    ASSERT_TRUE(table->cellForRow(IndexPath(0, static_cast<int>(Section::more))));
    model->requestPage(false, true);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u);

    answerWith(lodgingsAnswer(1, 2, 2));
    model->resumeMore();
    model->requestPage(false, true);
    ASSERT_TRUE(waitForLoaded(3));
    ASSERT_EQ(apiServer().requests().size(), 3u);
    EXPECT_EQ(lodgingsPage(apiServer().requests()[2]), "2");
    EXPECT_EQ(allRows(*model), "T|P|C|oooBo|");
}

// A refresh the server answers as its page 2 is still the first page the
// list asked: it rebuilds the rows (without the closing banner, which only
// an answer naming page 1 carries).
TEST_F(KoreanLodgeViewModelTest, ARefreshAnsweredAsALaterPageReplacesTheRows) {
    answerWith(lodgingsAnswer(3, 1, 3));
    auto model = make();
    model->requestPage();
    ASSERT_TRUE(waitForLoaded());

    answerWith(lodgingsAnswer(2, 2, 3));
    model->requestPage(true, false);
    ASSERT_TRUE(waitForLoaded(2));
    EXPECT_EQ(lodgingsPage(apiServer().requests().back()), "1");
    EXPECT_EQ(allRows(*model), "T|P|C|oo|M");
}

TEST_F(KoreanLodgeViewModelTest, FailuresAndEmptyAnswersEndTheLoadingAndKeepTheRows) {
    answerWith(lodgingsAnswer(2, 1, 1));
    auto model = make();
    model->requestPage();
    ASSERT_TRUE(waitForLoaded());

    answerWith("null");
    model->requestPage(true);
    ASSERT_TRUE(waitForLoaded(2));
    EXPECT_EQ(allRows(*model), "T|P|C|ooB|");

    answerWith("{}", 500);
    model->requestPage(true);
    ASSERT_TRUE(waitForLoaded(3));
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded, RequestState::isLoading,
                                                 RequestState::loaded, RequestState::isLoading, RequestState::loaded}));
    EXPECT_EQ(allRows(*model), "T|P|C|ooB|");

    model->updateNewValue();
    EXPECT_EQ(allRows(*model), "||||");
    answerWith(lodgingsAnswer(1, 1, 1));
    model->requestPage(true);
    ASSERT_TRUE(waitForLoaded(4));
    EXPECT_EQ(allRows(*model), "T|P|C|oB|");
}

TEST_F(KoreanLodgeViewModelTest, ChipsFollowTheQueryAndAskTheScreen) {
    answerWith(lodgingsAnswer(1, 1, 1));
    auto model = make(KOZKoreanLodgeViewParam{nullptr, nullptr, Variant::Map{{"start_date", Variant("2026-12-24")}}});
    int calendars = 0, sorts = 0;
    model->showCalendarViewHandler = [&] { ++calendars; };
    model->showSortingViewHandler = [&] { ++sorts; };
    model->requestPage();
    ASSERT_TRUE(waitForLoaded());
    auto row = std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(
        model->dataSource->section(static_cast<int>(Section::headerMenu))->items.at(0));
    ASSERT_TRUE(row);
    ASSERT_EQ(row->items.size(), 2u);
    auto date = std::dynamic_pointer_cast<KOZOfferListFilterDateButton>(row->items[0]);
    auto sort = std::dynamic_pointer_cast<KOZOfferListFilterSortButton>(row->items[1]);
    ASSERT_TRUE(date && sort);
    EXPECT_EQ(date->dateRange, Parameters::OfferList::DateRange::date("2026-12-24", std::nullopt));
    EXPECT_EQ(sort->orderString, std::optional<std::string>("인기순"));

    model->parameter->set(Variant::Map{{"order", Variant("price")}});
    model->parameter->update(Parameters::OfferList::UpdateParameterType::dateRange{std::nullopt});
    model->updateHeaderMenuCell();
    EXPECT_EQ(model->dataSource->section(static_cast<int>(Section::headerMenu))->items.size(), 1u);
    EXPECT_FALSE(date->dateRange);
    EXPECT_EQ(sort->orderString, std::optional<std::string>("가격순"));

    date->touchHandler();
    sort->touchHandler();
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(sorts, 1);
}

TEST_F(KoreanLodgeViewModelTest, BannerTapsPostTheirAnalyticsOnlyForUsableLinks) {
    struct Case {
        const char* name;
        std::string answer;
        Section section;
        std::size_t row;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"main banner", lodgingsAnswer(2, 1, 1), Section::banner, 0, {"fir:click_banner", "click"}},
        {"banner among the guesthouses", lodgingsAnswer(4, 1, 1), Section::contents, 3, {"fir:click_banner", "click"}},
        {"banner closing a short list", lodgingsAnswer(2, 1, 1), Section::contents, 2, {"fir:click_banner"}},
        {"a link that is no address", lodgingsAnswer(2, 1, 1, true, "not a link"), Section::contents, 2, {}},
        {"another scheme is recorded, never opened", lodgingsAnswer(2, 1, 1, true, "javascript:alert(1)"),
         Section::contents, 2, {"fir:click_banner"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerWith(c.answer);
        states.clear();
        auto model = make();
        model->requestPage();
        ASSERT_TRUE(waitForLoaded());
        auto item = model->dataSource->section(static_cast<int>(c.section))->items.at(c.row);
        recorder->forget();
        if (auto pager = std::dynamic_pointer_cast<KOZHotdealBannerTableViewCellModel>(item)) {
            pager->touchButtonHandler(pager->banners.at(0));
        } else {
            auto banner = std::dynamic_pointer_cast<KOZAccommodationHomeBannerTableViewCellModel>(item);
            ASSERT_TRUE(banner);
            banner->touchHandler(banner->banner);
        }
        EXPECT_EQ(recorder->steps(), c.steps);
    }
}

TEST_F(KoreanLodgeViewModelTest, AnAddedWishIsRecordedARemovedOneIsNot) {
    answerWith(lodgingsAnswer(1, 1, 1, false));
    auto model = make();
    model->requestPage();
    ASSERT_TRUE(waitForLoaded());
    auto row = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(
        model->dataSource->section(static_cast<int>(Section::contents))->items.at(0));
    ASSERT_TRUE(row);
    recorder->forget();
    row->wishActionHandler(row->attributes.offer, false);
    EXPECT_TRUE(recorder->steps().empty());
    row->wishActionHandler(row->attributes.offer, true);
    EXPECT_EQ(recorder->steps(), std::vector<std::string>{"fir:add_to_wishlist"});
    const auto& logged = FIRAnalytics::loggedEvents().back();
    EXPECT_EQ(logged.parameters.at("item_id").optInt(), std::optional<std::int64_t>(1));
    EXPECT_EQ(*logged.parameters.at("section_name").text(), "lodge_list");
    EXPECT_EQ(*logged.parameters.at("item_category").text(), "lodging");
}

TEST_F(KoreanLodgeViewModelTest, AModelGoneBeforeItsAnswerDropsIt) {
    answerWith(lodgingsAnswer(2, 1, 1));
    auto model = make();
    std::weak_ptr<KOZKoreanLodgeViewModel> weak = model;
    model->requestPage();
    model.reset();
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(states, std::vector<RequestState>{RequestState::isLoading});
}

}  // namespace
