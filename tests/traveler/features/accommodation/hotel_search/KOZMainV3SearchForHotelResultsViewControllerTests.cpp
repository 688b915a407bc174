#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelResultsViewController.h"

#include "platform/ui/controllers/UINib.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/models/search/KOZHotelsSearch.h"

namespace {

std::shared_ptr<KOZHotelsSearch> answer(const std::string& json) {
    return makeModel<KOZHotelsSearch>(modeltest::parse(json));
}

const std::string kTwoResults = R"({"hotel_queries": [{"name": "오사카", "type": "hotel", "label": "일본"},
                                                     {"name": "오사카 공항", "type": "airport"}]})";

class DestinationResultsTest : public AccommodationTest {
protected:
    void SetUp() override {
        AccommodationTest::SetUp();
        registerAccommodationNibs();
    }
    void TearDown() override {
        UINib::unregisterAll();
        AccommodationTest::TearDown();
    }
    std::shared_ptr<KOZMainV3SearchForHotelResultsViewController> load() {
        auto list = std::make_shared<KOZMainV3SearchForHotelResultsViewController>();
        list->loadViewIfNeeded();
        return list;
    }
    // What lies behind the rows: "loader", "empty" or "none".
    static std::string background(const KOZMainV3SearchForHotelResultsViewController& list) {
        auto shown = list.tableView.lock()->backgroundView();
        if (shown && shown == list.resultLoaderView) return "loader";
        if (shown && shown == list.resultEmptyView) return "empty";
        return shown ? "other" : "none";
    }
    static int rows(const KOZMainV3SearchForHotelResultsViewController& list) {
        auto table = list.tableView.lock();
        return table->numberOfSections() == 0 ? 0 : table->numberOfRows(0);
    }
};

TEST_F(DestinationResultsTest, TheBackgroundMovesBetweenLoaderEmptyViewAndRows) {
    auto list = load();
    EXPECT_EQ(background(*list), "loader");
    EXPECT_EQ(rows(*list), 0);
    EXPECT_FALSE(list->getFirstItem());

    list->setResponse(answer(R"({"hotel_queries": []})"));
    list->setIsHiddenLoader(true);
    EXPECT_EQ(background(*list), "empty");
    EXPECT_EQ(rows(*list), 0);

    // Typing again: the loader comes back; a second false does nothing more.
    list->setResponse(nullptr);
    list->setIsHiddenLoader(false);
    EXPECT_EQ(background(*list), "loader");
    list->setIsHiddenLoader(false);
    EXPECT_EQ(background(*list), "loader");

    list->setResponse(answer(kTwoResults));
    list->setIsHiddenLoader(true);
    EXPECT_EQ(background(*list), "none");
    EXPECT_EQ(rows(*list), 2);
    ASSERT_TRUE(list->getFirstItem());
    EXPECT_EQ(list->getFirstItem()->name, "오사카");

    // Nothing after results: blank rows, the background kept.
    list->setResponse(nullptr);
    EXPECT_EQ(rows(*list), 0);
    EXPECT_EQ(background(*list), "none");
}

TEST_F(DestinationResultsTest, AFailedQueryShowsTheEmptyViewNotAnEndlessLoader) {
    auto list = load();
    list->setIsHiddenLoader(true);
    list->setIsHiddenLoader(false);
    list->setResponse(nullptr);  // the failure's answer
    list->setIsHiddenLoader(true);
    EXPECT_EQ(background(*list), "empty");
}

TEST_F(DestinationResultsTest, WhatIsSetBeforeTheViewLoadsIsApplied) {
    auto list = std::make_shared<KOZMainV3SearchForHotelResultsViewController>();
    list->setResponse(answer(kTwoResults));
    list->setIsHiddenLoader(true);
    list->loadViewIfNeeded();
    EXPECT_EQ(rows(*list), 2);
    EXPECT_EQ(background(*list), "none");
}

TEST_F(DestinationResultsTest, ATapHandsTheDestinationOnAfterTheSearchClick) {
    auto list = load();
    std::vector<std::string> chosen;
    list->selectItemHandler = [&](const KOZSearchHotelModel& hotel) {
        recorder->note("handler");
        chosen.push_back(hotel.name + "/" + hotel.type);
    };
    list->setResponse(answer(kTwoResults));
    list->didSelectRowAt(*list->tableView.lock(), IndexPath(0, 0));
    list->didSelectRowAt(*list->tableView.lock(), IndexPath(5, 0));  // no such row
    EXPECT_EQ(chosen, std::vector<std::string>{"오사카/hotel"});
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"event", "handler"}));
    ASSERT_EQ(recorder->events.size(), 1u);
    auto click = std::get_if<KOZStatistics::event::clickHotel>(&recorder->events[0].value);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->group, "search");
}

}  // namespace
