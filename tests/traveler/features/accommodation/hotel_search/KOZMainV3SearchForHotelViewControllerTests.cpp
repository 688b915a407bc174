#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UITextField.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelResultsViewController.h"

namespace {

class DestinationSearchScreenTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        registerAccommodationNibs();
        apiServer().setReply("GET /v2/accommodations/hotels/search",
                             ApiTestServer::envelope(200, "", R"({"hotel_queries": [{"name": "교토", "type": "city"}]})"));
        screen = std::make_shared<KOZMainV3SearchForHotelViewController>();
        screen->selectItemHandler = [this](const KOZSearchHotelModel& hotel) { chosen.push_back(hotel.name); };
        screen->loadViewIfNeeded();
    }
    void TearDown() override { UINib::unregisterAll(); }
    std::vector<std::string> keyWords() const {
        std::vector<std::string> out;
        for (const auto& request : apiServer().requests())
            for (const auto& [name, value] : request.queryItems)
                if (name == "key_word") out.push_back(value);
        return out;
    }

    ScopedManualClock clock;
    std::shared_ptr<KOZMainV3SearchForHotelViewController> screen;
    std::vector<std::string> chosen;
};

TEST_F(DestinationSearchScreenTest, TypingSearchesAfterAPauseOnTheClockAndABlankSearchesAtOnce) {
    screen->textDidChange("교");
    RunLoop::main().advance(1.0);
    screen->textDidChange("교토");  // the earlier pending search goes
    RunLoop::main().advance(1.0);
    EXPECT_TRUE(apiServer().requests().empty());
    RunLoop::main().advance(0.1);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(keyWords(), std::vector<std::string>{"교토"});

    screen->textDidChange("오사카 ");
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(keyWords(), (std::vector<std::string>{"교토", "오사카"}));
    RunLoop::main().advance(2);
    runMainUntil([] { return false; }, 0.1);
    EXPECT_EQ(apiServer().requests().size(), 2u);
}

TEST_F(DestinationSearchScreenTest, TheSearchButtonTakesTheFirstResultOnceTheAnswerIsIn) {
    screen->searchField->setText("교토");
    screen->textDidChange("교토");
    screen->searchButtonClicked();  // no answer yet: searches at once
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(runMainUntil([&] { return screen->resultsViewController->getFirstItem().has_value(); }));
    EXPECT_TRUE(chosen.empty());
    RunLoop::main().advance(2);  // the pending search was cancelled
    screen->searchButtonClicked();
    EXPECT_EQ(chosen, std::vector<std::string>{"교토"});
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

TEST_F(DestinationSearchScreenTest, ATappedDestinationIsRecordedByItsListAndHandedOn) {
    auto recorder = std::make_shared<AccommodationAnalyticsRecorder>();
    KOZStatisticsManager::shared().senders = {recorder};
    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries,
                             Variant(Variant::List{Variant(Variant::Map{{"name", Variant("삿포로")}, {"type", Variant("city")}})}));
    auto info = makeModel<KOZExternalHotelInfo>(modeltest::parse(R"({"city_name": "후쿠오카"})"));
    auto list = std::make_shared<KOZMainV3SearchForHotelViewController>();
    list->popularHotels = std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>>{info};
    list->selectItemHandler = [&](const KOZSearchHotelModel& hotel) { chosen.push_back(hotel.name); };
    list->loadViewIfNeeded();
    list->didSelectRowAt(*list->tableView, IndexPath(0, 0));  // a title row
    list->didSelectRowAt(*list->tableView, IndexPath(1, 0));
    list->didSelectRowAt(*list->tableView, IndexPath(1, 1));
    EXPECT_EQ(chosen, (std::vector<std::string>{"삿포로", "후쿠오카"}));
    std::vector<std::string> groups;
    for (const auto& event : recorder->events)
        if (auto click = std::get_if<KOZStatistics::event::clickHotel>(&event.value)) groups.push_back(click->group);
    EXPECT_EQ(groups, (std::vector<std::string>{"recent_search", "popular_city"}));
    KOZStatisticsManager::resetForTesting();
}

}  // namespace
