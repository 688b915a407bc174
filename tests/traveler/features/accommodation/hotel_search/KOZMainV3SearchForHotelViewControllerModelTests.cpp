#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewControllerModel.h"

#include "platform/ui/controllers/UINib.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_main_v3_search_for_hotel_view_controller_model_tests {

namespace {

using Row = KOZMainV3SearchForHotelLocationTableViewCellModel;

Variant destination(const std::string& name, bool withLabel = true) {
    Variant::Map map{{"name", Variant(name)}, {"type", Variant("city")},
                     {"patternUrl", Variant("https://p.test/s?a={:group_adults}")}};
    if (withLabel) map.emplace("label", Variant(name + " 지역"));
    return Variant(std::move(map));
}

std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>> popularCities(int count) {
    std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(makeModel<KOZExternalHotelInfo>(
            modeltest::parse(R"({"city_name": "도시)" + std::to_string(i) + R"(", "origin_url": "https://p.test"})")));
    return list;
}

class DestinationSearchTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        registerAccommodationNibs();
        ext::register_<KOZMainV3SearchForHotelLocationTableViewCell>(*table);
        ext::register_<KOZMainV3SearchForHotelHeadTableViewCell>(*table);
        apiServer().setReply("GET /v2/accommodations/hotels/search",
                             ApiTestServer::envelope(200, "", R"({"hotel_queries": [{"name": "오사카", "type": "city"}]})"));
    }
    void TearDown() override { UINib::unregisterAll(); }

    // Sections as "order:rows" with H a title row, r/p a recent or popular row.
    static std::string sections(const KOZMainV3SearchForHotelViewControllerModel& model) {
        std::string out;
        for (const auto& section : model.dataSource->sections()) {
            out += (out.empty() ? "" : " ") + std::to_string(section->sortOrder) + ":";
            for (const auto& item : section->items) {
                if (std::dynamic_pointer_cast<KOZMainV3SearchForHotelHeadTableViewCellModel>(item)) out += "H";
                else if (auto row = std::dynamic_pointer_cast<Row>(item))
                    out += row->searchItemType == Row::SearchItemType::recentSearch ? "r" : "p";
            }
        }
        return out;
    }
    std::vector<std::string> keyWords() const {
        std::vector<std::string> out;
        for (const auto& request : apiServer().requests())
            for (const auto& [name, value] : request.queryItems)
                if (name == "key_word") out.push_back(value);
        return out;
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
};

TEST_F(DestinationSearchTest, SectionsOfRecentAndPopularDestinations) {
    struct Case { const char* name; int recents; bool oneUnlabelled; int populars; std::string sections; };
    const Case cases[] = {
        {"nothing", 0, false, 0, ""},
        {"popular cities alone", 0, false, 2, "1:Hpp"},
        {"eight recents keep six, every popular city stays", 8, false, 20, "0:Hrrrrrr 1:Hpppppppppppppppppppp"},
        {"an unlabelled entry still reads", 0, true, 0, "0:Hr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Variant::List stored;
        for (int i = 0; i < c.recents; ++i) stored.push_back(destination("도시" + std::to_string(i)));
        if (c.oneUnlabelled) stored.push_back(destination("무명", false));
        KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(std::move(stored)));
        auto model = KOZMainV3SearchForHotelViewControllerModel::make(table, popularCities(c.populars));
        EXPECT_EQ(sections(*model), c.sections);
    }

    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(Variant::List{destination("a")}));
    auto model = KOZMainV3SearchForHotelViewControllerModel::make(table, popularCities(1));
    EXPECT_EQ(sections(*model), "0:Hr 1:Hp");
    KOZUserDefault::removeValue(KOZKeys::recentlyHotelSearchQueries);
    model->reload();
    EXPECT_EQ(sections(*model), "1:Hp");
}

TEST_F(DestinationSearchTest, QueriesAreCleanedAndARepeatIsAnsweredWithoutAskingAgain) {
    auto model = KOZMainV3SearchForHotelViewControllerModel::make(table, std::nullopt);
    std::vector<std::size_t> answers;
    auto record = [&](const std::shared_ptr<KOZHotelsSearch>& answer) {
        answers.push_back(answer ? answer->hotelQueries().size() : 99);
    };
    model->search("", record);
    model->search("오사카  난바!", record);
    EXPECT_TRUE(answers.empty());  // never inside the call
    ASSERT_TRUE(waitForRequests(1));
    model->search(" 오사카 난바 ", record);  // cleans to the same query
    model->search("오사카 난바?!", [&](const std::shared_ptr<KOZHotelsSearch>&) {});
    runMainUntil([&] { return answers.size() >= 2; }, 2);
    EXPECT_EQ(keyWords(), std::vector<std::string>{"오사카 난바"});
    EXPECT_EQ(answers, (std::vector<std::size_t>{1, 1}));

    // Symbols alone clean to "": never sent, each answered with no hits.
    model->search("!!!", record);
    model->search("???", record);
    EXPECT_EQ(answers.size(), 2u);  // never inside the call
    runMainUntil([&] { return answers.size() >= 4; }, 2);
    EXPECT_EQ(answers, (std::vector<std::size_t>{1, 1, 0, 0}));
    EXPECT_EQ(keyWords(), (std::vector<std::string>{"오사카 난바"}));
    // A real query after them is sent again.
    model->search("오사카 난바", record);
    ASSERT_TRUE(waitForRequests(2));
}

TEST_F(DestinationSearchTest, AFailedQueryCanBeTriedAgainAndTheTextStaysOutOfTheLog) {
    apiServer().setReply("GET /v2/accommodations/hotels/search", ApiTestServer::envelope(500, "실패", "{}"));
    auto model = KOZMainV3SearchForHotelViewControllerModel::make(table, std::nullopt);
    ScopedKOZLogCapture log;
    int failures = 0;
    model->search("교토", [&](const std::shared_ptr<KOZHotelsSearch>& answer) { failures += answer ? 0 : 1; });
    ASSERT_TRUE(runMainUntil([&] { return failures == 1; }));
    EXPECT_FALSE(model->requestedQuery);
    model->search("교토", [&](const std::shared_ptr<KOZHotelsSearch>& answer) { failures += answer ? 0 : 1; });
    ASSERT_TRUE(runMainUntil([&] { return failures == 2; }));
    EXPECT_EQ(keyWords(), (std::vector<std::string>{"교토", "교토"}));
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("교토"), std::string::npos) << line;
}

}  // namespace

}  // namespace koz_main_v3_search_for_hotel_view_controller_model_tests
