/*
 * Checks the home's offer strips, recently viewed and nearby, and the row that stands in when
 * location is not agreed to. Both strips send the same kind of click and differ in its channel,
 * but only the recent strip also logs a select_offer event. They differ on a new model too: the
 * recent strip scrolls back to the start, while the nearby strip stays where it was. Adding an
 * offer to the wish list is reported by the cards, under the section name of their strip.
 */
#include "tests/traveler/features/home/rows/HomeRowsTestSupport.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2OffersTableViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

namespace {

// Offer n has id n and category "Cn", so one tap can be checked against both values: row 1 must
// report 2 and "C2".
std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers(int count) {
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(homeModel<KOZOffer>(
            R"({"id": )" + std::to_string(i) + R"(, "type": "tour", "category_info": {"code": "C)" + std::to_string(i) +
            R"("}})"));
    return list;
}

class HomeOfferRowTest : public HomeRowTest {
protected:
    void SetUp() override {
        HomeRowTest::SetUp();
        // The strips' cards have nibs of their own, registered on top of what the base fixture
        // sets up.
        registerCarouselCellNibs();
    }
    // The card model of the strip's item, as the row made it.
    template <class Card>
    std::shared_ptr<Card> card(const std::shared_ptr<UICollectionView>& strip, int item) {
        // Gives null both when the item has no cell yet and when its content is another card type.
        // Callers therefore lay out the strip first and check the result. The const is cast away
        // only to reach the concrete card type.
        auto cell = std::dynamic_pointer_cast<KOZSmallCardCollectionViewCell>(strip->cellForItem(IndexPath(item, 0)));
        return cell ? std::dynamic_pointer_cast<Card>(std::const_pointer_cast<KOZSmallCardCollectionViewCellProtocol>(
                          cell->content()))
                    : nullptr;
    }
};

TEST_F(HomeOfferRowTest, RecentOffersTapPostsSelectOfferThenHandlerThenClick) {
    std::vector<std::int64_t> handled;
    auto model = std::make_shared<KOZMainV2OffersTableViewCellModel>(offers(3), [&](std::shared_ptr<KOZOfferLeastProtocol> o) {
        // Runs in the middle of the tap and so pins the order: the analytics event is already
        // logged and the click is not yet sent.
        EXPECT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
        EXPECT_TRUE(sender->clicks.empty());
        handled.push_back(o->ID());
    });
    auto cell = showRow<KOZMainV2OffersTableViewCell>(model);
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView.lock();
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->numberOfItems(0), 3);
    ASSERT_TRUE(strip->userSelectItem(IndexPath(1, 0)));
    EXPECT_EQ(handled, std::vector<std::int64_t>{2});
    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "select_offer");
    EXPECT_EQ(events[0].parameters.at("section_name"), Variant("recent_offer"));
    EXPECT_EQ(events[0].parameters.at("item_id"), Variant(std::int64_t{2}));
    EXPECT_EQ(events[0].parameters.at("item_category"), Variant("C2"));
    ASSERT_EQ(sender->clicks.size(), 1u);
    // Both gets throw on another alternative, so this also checks that the click is a home click
    // for a viewed offer.
    const auto& recent = std::get<KOZStatistics::click::MainTypeV2::recentViewedOffer>(
        std::get<KOZStatistics::click::mainV2>(sender->clicks[0].value).type.value);
    EXPECT_EQ(recent.id, 2);
    EXPECT_EQ(recent.channel, QxChannel::MAIN_RECENT);
}

TEST_F(HomeOfferRowTest, RecentOffersRebindAndScrollBackOnEveryConfigure) {
    auto model = std::make_shared<KOZMainV2OffersTableViewCellModel>(offers(5));
    auto cell = showRow<KOZMainV2OffersTableViewCell>(model);
    auto strip = cell->collectionView.lock();
    strip->setContentOffset(CGPoint{200, 0}, false);
    table->reloadData();
    // The reload may put a different cell in the row, so the cell is asked for again rather than
    // reusing the old pointer.
    auto again = std::dynamic_pointer_cast<KOZMainV2OffersTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    EXPECT_EQ(again->collectionView.lock()->contentOffset().x, 0);
    // The flag is cleared in the cell's model but still set in the one the table was given, so the
    // cell works on its own copy. That is why a reload with the same model binds the strip again.
    EXPECT_TRUE(model->isNeededUpdate);
    EXPECT_FALSE(again->model()->isNeededUpdate);
}

TEST_F(HomeOfferRowTest, WishAdditionPostsAddToWishlistForItsSection) {
    struct Case { const char* name; std::string section; };
    // The two rows are shown at different indexes so that one does not take the other's place.
    auto recent = showRow<KOZMainV2OffersTableViewCell>(std::make_shared<KOZMainV2OffersTableViewCellModel>(offers(1)), 0);
    auto nearby = showRow<KOZMainV2NearbyOffersTableViewCell>(
        std::make_shared<KOZMainV2NearbyOffersTableViewCellModel>(offers(1)), 1);
    // The cards, and the handlers they carry, exist only once the strips have been laid out.
    recent->collectionView.lock()->layoutIfNeeded();
    nearby->collectionView.lock()->layoutIfNeeded();
    auto recentCard = card<KOZSmallCardCollectionViewCellOfferModel>(recent->collectionView.lock(), 0);
    auto nearbyCard = card<KOZSmallCardCollectionViewCellNearbyOfferModel>(nearby->collectionView.lock(), 0);
    ASSERT_TRUE(recentCard && nearbyCard);
    for (auto [handler, section] : {std::pair{recentCard->wishActionCompleteHandler(), "recent_offer"},
                                    std::pair{nearbyCard->wishActionCompleteHandler(), "search_instant"}}) {
        SCOPED_TRACE(section);
        // Events are logged process-wide; clearing them lets the second section be counted from
        // zero.
        FIRAnalytics::resetForTesting();
        ASSERT_TRUE(handler);
        // False means that the offer was not added, for instance taken off the list, and this must
        // log nothing.
        handler(offers(1)[0], false);
        EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
        handler(offers(1)[0], true);
        const auto& events = FIRAnalytics::loggedEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "add_to_wishlist");
        EXPECT_EQ(events[0].parameters.at("firebase_screen"), Variant("home"));
        EXPECT_EQ(events[0].parameters.at("section_name"), Variant(section));
        EXPECT_EQ(events[0].parameters.at("item_id"), Variant(std::int64_t{1}));
        EXPECT_EQ(events[0].parameters.at("item_category"), Variant("C1"));
        EXPECT_EQ(events[0].parameters.at("content_type"), Variant("tour"));
        EXPECT_FALSE(events[0].parameters.contains("theme_id"));
    }
}

TEST_F(HomeOfferRowTest, NearbyStripCardsTapsAndShowAll) {
    std::vector<std::int64_t> handled;
    int more = 0;
    auto cell = showRow<KOZMainV2NearbyOffersTableViewCell>(std::make_shared<KOZMainV2NearbyOffersTableViewCellModel>(
        offers(3), [&](std::shared_ptr<KOZOfferLeastProtocol> o) { handled.push_back(o->ID()); }, [&] { ++more; }));
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView.lock();
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->numberOfItems(0), 3);
    EXPECT_EQ(strip->contentInset().left, 16);
    EXPECT_EQ(strip->contentInset().right, 16);
    // A card is 170 points wide at any strip width, while its height follows the strip.
    auto size = cell->sizeForItemAt(*strip, *strip->collectionViewLayout(), IndexPath(0, 0));
    EXPECT_EQ(size->width, 170);
    EXPECT_EQ(size->height, strip->bounds().size.height);

    ASSERT_TRUE(strip->userSelectItem(IndexPath(1, 0)));
    EXPECT_EQ(handled, std::vector<std::int64_t>{2});
    ASSERT_EQ(sender->clicks.size(), 1u);
    const auto& click = std::get<KOZStatistics::click::MainTypeV2::recentViewedOffer>(
        std::get<KOZStatistics::click::mainV2>(sender->clicks[0].value).type.value);
    EXPECT_EQ(click.channel, QxChannel::MAIN_NEARBY);
    // Unlike the recent strip, a nearby tap logs no analytics event; the click's channel is the
    // only trace of where it came from.
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());

    ASSERT_TRUE(cell->moreButton.lock()->simulateTap());
    EXPECT_EQ(more, 1);
    // Showing all only calls the handler: the click count stays at the one sent by the card tap.
    EXPECT_EQ(sender->clicks.size(), 1u);

    // A new model keeps the strip where it was; no handlers still posts.
    strip->setContentOffset(CGPoint{100, 0}, false);
    cell->configureWithModel(KOZMainV2NearbyOffersTableViewCellModel(offers(4)));
    EXPECT_EQ(strip->contentOffset().x, 100);
    EXPECT_EQ(strip->numberOfItems(0), 4);
    // Scrolling back to the start and laying out again puts item 0 on screen before it is tapped.
    strip->setContentOffset(CGPoint{}, false);
    strip->layoutIfNeeded();
    ASSERT_TRUE(strip->userSelectItem(IndexPath(0, 0)));
    // The new model has no handlers, yet the tap is still reported: sending the click does not
    // depend on one.
    EXPECT_EQ(sender->clicks.size(), 2u);
    cell->moreButtonAction();
    // The show-all handler of the first model went away with it, so the count stays at 1 and the
    // call does nothing.
    EXPECT_EQ(more, 1);
}

TEST_F(HomeOfferRowTest, LocationConsentRowDoesNotHighlight) {
    auto cell = showRow<KOZMainV2NearbyForNotAgreeTableViewCell>(std::make_shared<KOZMainV2NearbyForNotAgreeTableViewCellModel>());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    // The identifier equals the cell class's name, so renaming the class means changing both
    // together.
    EXPECT_EQ(KOZMainV2NearbyForNotAgreeTableViewCellModel().reuseIdentifier, "KOZMainV2NearbyForNotAgreeTableViewCell");
}

}  // namespace
