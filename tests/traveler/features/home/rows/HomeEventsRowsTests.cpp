/*
 * Checks the two event rows of the home: a paged banner carousel with a "page / total" counter,
 * and a single banner with a play button. Configuring the carousel rebuilds its items, resets the
 * counter and scrolls to the start; after that the counter follows the offset at which scrolling
 * comes to rest. A carousel tap opens the banner's link itself and reports it, whereas the play
 * button only calls the handler of the model configured last.
 */
#include "tests/traveler/features/home/rows/HomeRowsTestSupport.h"
#include "tests/support/BundledImages.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/home/rows/KOZMainV2EventsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2PlayEventsTableViewCell.h"
#include "traveler/models/common/KOZBanner.h"

namespace {

// With an address given, the banner gets a second photo whose address is always the same, so using
// the wrong photo would show up in the fetched list. The link ends in the id, which lets a test
// tell from the opened link which banner was tapped.
std::shared_ptr<KOZBannerProtocol> banner(int id, const std::string& medium = "") {
    const std::string photos =
        medium.empty() ? "[]" : R"([{"urls": {"ios_medium": ")" + medium + R"("}}, {"urls": {"ios_medium": "https://x/2.jpg"}}])";
    return homeModel<KOZBanner>(R"({"id": )" + std::to_string(id) + R"(, "link_for_ios": "koz://offers/)" +
                                std::to_string(id) + R"(", "photos": )" + photos + "}");
}

// Ids start at 1, so the item at row n holds banner n + 1.
std::vector<std::shared_ptr<KOZBannerProtocol>> banners(int count) {
    std::vector<std::shared_ptr<KOZBannerProtocol>> list;
    for (int i = 1; i <= count; ++i) list.push_back(banner(i, "https://img/" + std::to_string(i) + ".jpg"));
    return list;
}

std::string counter(const std::shared_ptr<KOZMainV2EventsTableViewCell>& cell) {
    auto label = cell->pageLabel.lock();
    return label && label->attributedText() ? label->attributedText()->string() : std::string("<none>");
}

using HomeEventsRowTest = HomeRowTest;

TEST_F(HomeEventsRowTest, HeightFollowsTheScreenWidth) {
    KOZMainV2EventsTableViewCellModel model(banners(1));
    // The banner takes a quarter of the width left after 32 points, plus 91 fixed points. At 375
    // that is 343 * 0.25 + 91 = 176.75.
    EXPECT_DOUBLE_EQ(model.height, (SCREEN_WIDTH() - 32) * 0.25 + 91);
    if (SCREEN_WIDTH() == 375) {
        EXPECT_DOUBLE_EQ(model.height, 176.75);
    }
}

TEST_F(HomeEventsRowTest, FirstModelShowsPageOneAndAnEmptyOneHidesTheCounter) {
    auto cell = showRow<KOZMainV2EventsTableViewCell>(std::make_shared<KOZMainV2EventsTableViewCellModel>(banners(3)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(counter(cell), "1 / 3");
    EXPECT_FALSE(cell->pageLabel.lock()->isHidden());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    auto strip = cell->collectionView.lock();
    EXPECT_EQ(strip->numberOfItems(0), 3);

    auto empty = showRow<KOZMainV2EventsTableViewCell>(std::make_shared<KOZMainV2EventsTableViewCellModel>(banners(0)));
    EXPECT_TRUE(empty->pageLabel.lock()->isHidden());
}

TEST_F(HomeEventsRowTest, PageNumberFromTheRestingOffset) {
    struct Case { CGFloat x; int page; };
    // The offset is rounded to the nearest page, with the half going up: at width 300, 149 still
    // counts as page 1 and 150 is already page 2.
    for (const Case& c : {Case{0, 1}, Case{149, 1}, Case{150, 2}, Case{300, 2}, Case{600, 3}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(KOZMainV2EventsTableViewCell::pageNumber(c.x, 300), c.page);
    }
    auto cell = showRow<KOZMainV2EventsTableViewCell>(std::make_shared<KOZMainV2EventsTableViewCellModel>(banners(3)));
    auto strip = cell->collectionView.lock();
    strip->setFrame(CGRect{0, 16, 300, 100});
    // 450 / 300 is 1.5, which rounds up to the third page. The delegate method is then called by
    // hand, because setting an offset without animation involves no deceleration.
    strip->setContentOffset(CGPoint{450, 0}, false);
    cell->scrollViewDidEndDecelerating(*strip);
    EXPECT_EQ(counter(cell), "3 / 3");
    // A carousel with no width keeps the counter it had.
    strip->setFrame(CGRect{0, 16, 0, 100});
    // With a width of zero there is nothing to divide the offset by, so the counter must be left
    // alone rather than computed.
    cell->scrollViewDidEndDecelerating(*strip);
    EXPECT_EQ(counter(cell), "3 / 3");
    // Items never get a negative width.
    auto size = cell->sizeForItemAt(*strip, *strip->collectionViewLayout(), IndexPath(0, 0));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 0);
}

TEST_F(HomeEventsRowTest, EveryModelRebuildsTheBannersTheCounterAndTheLinks) {
    auto cell = showRow<KOZMainV2EventsTableViewCell>(std::make_shared<KOZMainV2EventsTableViewCellModel>(banners(3)));
    auto strip = cell->collectionView.lock();
    // Moving to page 2 first makes the later return to "1 / 5" and offset 0 visible; from page 1 a
    // missing reset would go unnoticed.
    strip->setContentOffset(CGPoint{strip->frame().size.width, 0}, false);
    cell->scrollViewDidEndDecelerating(*strip);
    EXPECT_EQ(counter(cell), "2 / 3");

    std::vector<std::shared_ptr<KOZBannerProtocol>> five;
    // These ids do not overlap with 1 to 3, so the link opened at the end proves that the tap used
    // the new list and not the old one.
    for (int i = 11; i <= 15; ++i) five.push_back(banner(i, "https://img/" + std::to_string(i) + ".jpg"));
    cell->configureWithModel(KOZMainV2EventsTableViewCellModel(five));
    EXPECT_EQ(counter(cell), "1 / 5");
    EXPECT_EQ(strip->numberOfItems(0), 5);
    EXPECT_EQ(strip->contentOffset().x, 0);
    strip->layoutIfNeeded();
    ASSERT_TRUE(strip->userSelectItem(IndexPath(0, 0)));
    EXPECT_NE(lineIndex("koz://offers/11"), -1);
}

TEST_F(HomeEventsRowTest, TapPostsTheBannerClickAroundOpeningItsLink) {
    bool handlerCalled = false;
    auto cell = showRow<KOZMainV2EventsTableViewCell>(std::make_shared<KOZMainV2EventsTableViewCellModel>(
        banners(2), [&](std::shared_ptr<KOZBannerProtocol>) { handlerCalled = true; }));
    auto strip = cell->collectionView.lock();
    strip->layoutIfNeeded();
    // Laying out the strip creates its cells; this lookup confirms that the tapped item is on
    // screen as an event cell.
    auto item = std::dynamic_pointer_cast<KOZMainV2EventCollectionViewCell>(strip->cellForItem(IndexPath(1, 0)));
    ASSERT_TRUE(item);
    ASSERT_TRUE(strip->userSelectItem(IndexPath(1, 0)));

    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "click_banner");
    EXPECT_EQ(events[0].parameters.at("firebase_screen"), Variant("home"));
    EXPECT_EQ(events[0].parameters.at("banner_name"), Variant("event"));
    EXPECT_EQ(events[0].parameters.at("banner_id"), Variant(std::int64_t{2}));
    const int opened = lineIndex("koz://offers/2");
    ASSERT_NE(opened, -1);
    ASSERT_EQ(sender->clicks.size(), 1u);
    // std::get throws when the variant holds another alternative, so a click of the wrong kind
    // fails the test here.
    const auto& mainV2 = std::get<KOZStatistics::click::mainV2>(sender->clicks[0].value);
    EXPECT_EQ(std::get<KOZStatistics::click::MainTypeV2::eventBanner>(mainV2.type.value).id, 2);
    // The second generation before the router, the first generation after it.
    EXPECT_EQ(firBefore[0], 1u);
    // The two snapshots belong to the moment the click was sent: one analytics event was already
    // logged, and the link's line was already among the log lines. The order is therefore event,
    // link, click.
    EXPECT_GT(static_cast<int>(linesBefore[0]), opened);
    // The carousel opens the link on its own; a handler given to the model is not called for a tap
    // on an item.
    EXPECT_FALSE(handlerCalled);
}

// Only the first photo counts. When it lacks the medium size the item has no address, even if the
// second photo has one.
TEST_F(HomeEventsRowTest, ItemImageIsTheFirstPhotosMediumAddress) {
    struct Case { const char* name; std::string json; std::optional<std::string> url; };
    const std::vector<Case> cases{
        {"medium", R"({"id": 1, "photos": [{"urls": {"ios_medium": "https://m/1.jpg"}}]})", "https://m/1.jpg"},
        {"no photos", R"({"id": 1})", std::nullopt},
        {"no urls", R"({"id": 1, "photos": [{}]})", std::nullopt},
        {"first lacks medium", R"({"id": 1, "photos": [{"urls": {"ios_large": "https://l"}}, {"urls": {"ios_medium": "https://m/2.jpg"}}]})",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZMainV2EventCollectionViewCellModel item(homeModel<KOZBanner>(c.json));
        EXPECT_EQ(item.imageUrl(), c.url);
    }
}

using HomePlayEventsRowTest = HomeRowTest;

// One cell is configured three times, as a reused row would be: with banner 1, with banner 2, and
// with banner 3 but no handler. If tap actions piled up, the first tap would record 1 as well as
// 2.
TEST_F(HomePlayEventsRowTest, TapReachesOnlyTheLastConfiguredHandler) {
    std::vector<std::int64_t> tapped;
    auto handler = [&](std::shared_ptr<KOZBannerProtocol> value) { tapped.push_back(value->ID()); };
    auto cell = showRow<KOZMainV2PlayEventsTableViewCell>(
        std::make_shared<KOZMainV2PlayEventsTableViewCellModel>(banner(1, "https://p/1.jpg"), handler));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(fetched, std::vector<std::string>{"https://p/1.jpg"});

    cell->prepareForReuse();
    cell->configureWithModel(KOZMainV2PlayEventsTableViewCellModel(banner(2), handler));
    ASSERT_TRUE(cell->playButton.lock()->simulateTap());
    EXPECT_EQ(tapped, std::vector<std::int64_t>{2});
    EXPECT_FALSE(cell->bannerImageView.lock()->image());

    cell->prepareForReuse();
    cell->configureWithModel(KOZMainV2PlayEventsTableViewCellModel(banner(3)));
    // The last model has no handler, so the tap must add nothing; an entry here would mean that
    // the earlier handler had survived reuse.
    cell->playButton.lock()->simulateTap();
    EXPECT_EQ(tapped, std::vector<std::int64_t>{2});
}

// The play button stands in the banner picture's middle at the screen's
// width and shows its picture (the shipped catalogue's): without it nothing
// on the banner says it plays, nor where to tap.
TEST_F(HomePlayEventsRowTest, ThePlayButtonShowsItsPictureInTheBannersMiddleAtScreenWidth) {
    // Must stay alive to the end of the test, since the last check needs the button's real
    // picture.
    const ScopedBundledImages images;
    table->rowHeight = UITableViewAutomaticDimension;  // as the home's list sizes its rows
    auto cell = showRow<KOZMainV2PlayEventsTableViewCell>(
        std::make_shared<KOZMainV2PlayEventsTableViewCellModel>(banner(1, "https://p/1.jpg")));
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    auto play = cell->playButton.lock();
    auto picture = cell->bannerImageView.lock();
    // Both frames are converted to the cell's coordinates; bounds taken from two different views
    // could not be compared directly.
    const CGRect button = play->convert(play->bounds(), cell.get());
    const CGRect banner = picture->convert(picture->bounds(), cell.get());
    EXPECT_EQ(banner.size.width, SCREEN_WIDTH() - 32);
    EXPECT_EQ(button.midX(), banner.midX());
    EXPECT_EQ(button.midY(), banner.midY());
    const auto image = play->currentImage();
    EXPECT_GT(image ? image->size().width : 0, 0) << "the play button shows no picture";
}

}  // namespace
