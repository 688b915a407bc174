/*
 * Shows the banner cell in a collection view, fires its tap gesture and compares the effects with
 * an ordered list of lines. One journal collects them all: two functions turn statistics events
 * and analytics records into text, and the route handlers registered by the fixture add a line for
 * each opened link. Because the journal is a single list, the tests check the order of the effects
 * as well as their content. Further tests cover the picture request, a reused cell, a cell without
 * a model and a cell whose picture view is missing.
 */
#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"

#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/RecordingStatistics.h"
#include "tests/traveler/ui/cells/CellTestSupport.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/navigator/Navigator.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_banner_collection_view_cell_tests {

namespace {

using Cell = KOZAccommodationBannerCollectionViewCell;
using Model = KOZAccommodationBannerCollectionViewCellModel;

// The parse result is dereferenced without a check, so the text passed in must be well-formed
// JSON.
std::shared_ptr<KOZBannerProtocol> banner(const std::string& json) { return makeModel<KOZBanner>(*JSON::parse(json)); }

// First-generation banner events as "event <channel> <id>", records as
// "fir <name> <screen> <banner name> <id>" and opens as "open <link>", in order.
std::shared_ptr<RecordingStatistics> makeBannerJournal() {
    return std::make_shared<RecordingStatistics>(
        [](const KOZStatisticsManagerProtocol& value) -> std::optional<std::string> {
            // The value is narrowed in two steps, first to the event type and then to its
            // clickBanner alternative; anything else yields no line.
            const auto* event = dynamic_cast<const KOZStatistics::event*>(&value);
            const auto* click = event ? std::get_if<KOZStatistics::event::clickBanner>(&event->value) : nullptr;
            if (!click) return std::nullopt;
            return "event " + click->channel + " " + std::to_string(click->id);
        },
        [](const FIRAnalytics::LoggedEvent& record) -> std::optional<std::string> {
            const auto& p = record.parameters;
            // A missing parameter reads as "-", a text as itself and any other value as an
            // integer, or -1 if it has none. A banner id of 5 therefore prints as "5" whether it
            // was recorded as text or as a number.
            auto field = [&](const char* key) {
                auto it = p.find(key);
                if (it == p.end()) return std::string("-");
                if (auto text = it->second.text()) return *text;
                return std::to_string(it->second.optInt().value_or(-1));
            };
            return "fir " + record.name + " " + field("firebase_screen") + " " + field("banner_name") + " " +
                   field("banner_id");
        });
}

class AccommodationBannerTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // The base SetUp creates the collection, so the cell can be registered only after it.
        ext::register_<Cell>(*collection);
        FIRAnalytics::resetForTesting();
        journal = makeBannerJournal();
        // The journal replaces the whole list of senders, so events from a tap reach no other
        // sender.
        KOZStatisticsManager::shared().senders = {journal};
        // The web address gets a route on purpose: if the cell passed such a link to the
        // navigator, an "open" line would appear and the case expecting it to stay closed would
        // fail.
        for (const char* pattern : {"koz://offers/<int:id>", "https://www.example/event"}) {
            navigator().handle(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                journal->note("open " + url.urlStringValue());
                return true;
            });
        }
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are cleared while it still exists.
        for (const char* pattern : {"koz://offers/<int:id>", "https://www.example/event"}) navigator().handle(pattern, nullptr);
        KOZStatisticsManager::resetForTesting();
        FIRAnalytics::resetForTesting();
        CellTest::TearDown();
    }
    std::vector<std::string> tap(const std::shared_ptr<Cell>& cell) {
        // Earlier steps are dropped first, so the result holds only what this tap caused.
        journal->forget();
        auto image = cell->bannerImageView.lock();
        EXPECT_TRUE(image && image->isUserInteractionEnabled());
        // One recognizer is expected on a reused cell as well, so taking a new model must not add
        // another.
        EXPECT_EQ(image->gestureRecognizers().size(), 1u);
        image->gestureRecognizers().front()->fire();
        return journal->steps();
    }

    std::shared_ptr<RecordingStatistics> journal;
};

TEST_F(AccommodationBannerTest, ATapRecordsBothGenerationsThenOpensOnlyTheApplicationsOwnLinks) {
    // The link is spliced into the JSON as it stands, so a text carries its own quotes and 17 is a
    // real number. The expected lines tie the value of from to the event's channel: 0 gives
    // "hotel" and 1 gives "lodging".
    struct Case {
        const char* name;
        std::string link;
        int from;
        std::vector<std::string> lines;
    };
    // Two outcomes without an "open" line differ: an empty or malformed link leaves no lines at
    // all, while a link that reads correctly but is not opened still records the click in both
    // statistics.
    const Case cases[] = {
        {"hotel list", R"("koz://offers/7")", 0,
         {"fir click_banner offerlist_accommodation lodge_main 5", "event hotel 5", "open koz://offers/7"}},
        {"guesthouse list", R"("koz://offers/7")", 1,
         {"fir click_banner offerlist_accommodation lodge_main 5", "event lodging 5", "open koz://offers/7"}},
        {"a link no route knows", R"("koz://nowhere")", 0,
         {"fir click_banner offerlist_accommodation lodge_main 5", "event hotel 5"}},
        {"web address stays closed", R"("https://www.example/event")", 1,
         {"fir click_banner offerlist_accommodation lodge_main 5", "event lodging 5"}},
        {"script", R"x("javascript:alert(1)")x", 0,
         {"fir click_banner offerlist_accommodation lodge_main 5", "event hotel 5"}},
        {"empty link", R"("")", 0, {}},
        {"not a link", R"("not a link")", 0, {}},
        {"a number reads as a relative link that opens nothing", "17", 0,
         {"fir click_banner offerlist_accommodation lodge_main 5", "event hotel 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showItem<Cell>(
            std::make_shared<Model>(banner(R"({"id": 5, "link_for_ios": )" + c.link + R"(, "photos": []})"), c.from));
        ASSERT_TRUE(cell);
        EXPECT_EQ(tap(cell), c.lines);
    }
}

TEST_F(AccommodationBannerTest, PictureOfTheFirstPhotoAndAGreyGroundWithoutOne) {
    struct Case { const char* name; const char* photos; std::vector<std::string> fetched; };
    // Only the ios_medium address of the first photo counts: a medium address is no substitute,
    // and the second photo is never requested.
    const Case cases[] = {
        {"ios_medium of the first photo",
         R"([{"urls": {"ios_medium": "https://img.test/1.jpg", "medium": "https://img.test/m.jpg"}}, {"urls": {"ios_medium": "https://img.test/2.jpg"}}])",
         {"https://img.test/1.jpg"}},
        {"no such size", R"([{"urls": {"medium": "https://img.test/m.jpg"}}])", {}},
        {"no address set", R"([{"id": 1}])", {}},
        {"no photos", "[]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of addresses grows over the whole test, so it is emptied for each case. The new
        // collection needs its own data source and cell registration, and it ensures that no cell
        // is reused from the case before.
        fetched.clear();
        UINib::unregisterAll();
        registerNibs();
        auto fresh = std::make_shared<UICollectionView>(CGRect{0, 0, 375, 300}, std::make_shared<UICollectionViewFlowLayout>());
        collection = fresh;
        collectionData = CollectionViewDataSource::make(collection);
        ext::register_<Cell>(*collection);
        auto cell = showItem<Cell>(std::make_shared<Model>(
            banner(std::string(R"({"id": 5, "link_for_ios": "koz://offers/7", "photos": )") + c.photos + "}"), 0));
        ASSERT_TRUE(cell);
        EXPECT_EQ(fetched, c.fetched);
        auto image = cell->bannerImageView.lock();
        EXPECT_EQ(image->backgroundColor(), std::optional(ColorName::gray100.color()));
        // The fixture's fetch records the address and never completes, so even the case with a
        // valid address has no image and shows the grey background.
        EXPECT_FALSE(image->image());
        // A tap works whatever the picture.
        EXPECT_EQ(tap(cell).back(), "open koz://offers/7");
    }
}

TEST_F(AccommodationBannerTest, AReusedCellTakesTheNewBannerAndACellWithoutModelDoesNothing) {
    auto cell = showItem<Cell>(std::make_shared<Model>(banner(R"({"id": 5, "link_for_ios": "koz://offers/7"})"), 0));
    auto again = showItem<Cell>(std::make_shared<Model>(banner(R"({"id": 6, "link_for_ios": "koz://offers/8"})"), 1));
    // The same pointer proves that the collection reused the cell; without that, the tap below
    // would say nothing about reuse. The new model's id 6 and from value 1 must then give "lodging
    // 6".
    ASSERT_EQ(again, cell);
    EXPECT_EQ(tap(again), (std::vector<std::string>{"fir click_banner offerlist_accommodation lodge_main 6",
                                                    "event lodging 6", "open koz://offers/8"}));
    // This cell is built by hand, outside the collection. The interface has to come before
    // awakeFromNib, which stops the process when the picture view is missing.
    auto empty = std::make_shared<Cell>();
    empty->buildInterface();
    empty->awakeFromNib();
    empty->setModel(std::nullopt);
    EXPECT_TRUE(tap(empty).empty());
}

TEST(AccommodationBannerDeathTest, ACellWithoutItsPictureStopsTheProcess) {
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The cell's interface is never built, so waking finds no picture view. The last argument is a
    // pattern that the child's error output must match.
    EXPECT_DEATH(
        {
            Cell cell;
            cell.awakeFromNib();
        },
        "bannerImageView");
}

}  // namespace

}  // namespace koz_accommodation_banner_collection_view_cell_tests
