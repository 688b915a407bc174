/*
 * Drives the carousel rows of a country or city page through configuration, taps and swipes, and
 * checks the heights, events and callbacks that come out. A typical row test builds models from
 * short JSON strings, wraps them in a row view model, shows it with showCarousel and then acts on
 * the collection view that strip(cell) returns. Tests on PlaceCarouselTest also read two event
 * records, the Firebase log and the clicks kept by a recording sender, and both start empty for
 * each test. The snap tests call the scroll delegate method directly, while the paired offer lists
 * are compared as plain data with no view.
 */
#include "tests/traveler/ui/cells/carousel/CarouselTestSupport.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/BundledImages.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityMultiPairOffersProtocol.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThingsTodoCellViewModel.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZGuideSmallCollectionViewCell.h"

namespace {

// Records what reaches the first-generation senders, with the number of
// second-generation events already logged at that moment.
struct RecordingSender : KOZStatisticsSender {
    std::vector<std::pair<KOZStatistics::click::CountryCity, std::size_t>> clicks;
    void send(const KOZStatisticsManagerProtocol& value) override {
        // Statistics that are not clicks fail the cast and are dropped. A click holding something
        // other than countryCity makes std::get throw, so a test that uses this sender must cause
        // only country or city clicks.
        if (auto click = dynamic_cast<const KOZStatistics::click*>(&value))
            clicks.emplace_back(std::get<KOZStatistics::click::countryCity>(click->value).type,
                                FIRAnalytics::loggedEvents().size());
    }
};

class PlaceCarouselTest : public CarouselTest {
protected:
    // The base fixture is set up first. The whole sender list is then replaced, so clicks reach
    // this recorder alone, and a new recorder per test means that no clicks carry over.
    void SetUp() override {
        CarouselTest::SetUp();
        FIRAnalytics::resetForTesting();
        sender = std::make_shared<RecordingSender>();
        KOZStatisticsManager::shared().senders = {sender};
    }
    // Undoes things in the reverse order of SetUp: the application state goes first, while the
    // base fixture is still up.
    void TearDown() override {
        resetApplicationStateForTesting();
        CarouselTest::TearDown();
    }
    std::shared_ptr<RecordingSender> sender;
};

// Builds a name of exactly count Hangul syllables. Line breaking depends on characters, not bytes:
// in UTF-8 each syllable takes three bytes, so name(7) is 7 characters but 21 bytes long.
std::string name(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "가";
    return text;
}

}  // namespace

// ---- Photo-review grid ----------------------------------------------------------

TEST_F(PlaceCarouselTest, PhotoGridHeightFollowsTheReviewCountAtScreenWidth) {
    // The table has expected heights for these two widths only, so on other screens the test is
    // skipped rather than failed.
    if (!screenIs(375) && !screenIs(320)) GTEST_SKIP();
    struct Case {
        int reviews;
        CGFloat at375, at320;
    };
    // Three photos share a line, and each started line adds (width + 1) / 3. At 375 that is 376 /
    // 3 = 125.333, at 320 it is 321 / 3 = 107. Four reviews start a second line, giving 250.667
    // and 214; ten start a fourth, giving 501.333 and 428. No reviews means no height at all.
    const Case cases[] = {{0, 0, 0}, {1, 125.333, 107}, {3, 125.333, 107}, {4, 250.667, 214}, {7, 376, 321}, {10, 501.333, 428}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reviews);
        KOZCollectionViewPhotoReviewThumbImageCellViewModel::Reviews reviews;
        for (int i = 0; i < c.reviews; ++i) reviews.push_back(model<KOZReview>(R"({"id": 1})"));
        KOZCollectionViewPhotoReviewThumbImageCellViewModel grid(std::nullopt, "Japan", reviews, nullptr);
        // A third of 376 has no exact decimal form and the table is rounded to three places, hence
        // the tolerance.
        EXPECT_NEAR(grid.collectionViewHeight(), screenIs(375) ? c.at375 : c.at320, 0.01);
    }
}

TEST_F(PlaceCarouselTest, PhotoGridTapPostsBothEventsThenOpensTheViewer) {
    std::shared_ptr<KOZPhotoDetailViewController> viewer;
    // The factory stores the controller it makes in the local viewer, which is how the test gets
    // hold of the instance that the tap opens. If the scene is never instantiated, viewer stays
    // null and the ASSERT_TRUE further down stops the test.
    UIStoryboard::registerScene("Common", "KOZPhotoDetailViewController", [&] {
        viewer = std::make_shared<KOZPhotoDetailViewController>();
        return viewer;
    });
    // The viewer is presented on a controller that is on screen, so a root has to be showing
    // before the tap.
    ScreenWindow window;
    auto root = std::make_shared<UIViewController>();
    window.show(root);

    KOZCollectionViewPhotoReviewThumbImageCellViewModel::Reviews reviews;
    // Only the fifth review carries three different ids: its own 5, offer_id 55 and a nested offer
    // with 77. Whichever number turns up in the events therefore shows which field was read. The
    // loop counts from 1, so this review sits at index 4, the one tapped below.
    for (int i = 1; i <= 6; ++i)
        reviews.push_back(model<KOZReview>(i == 5 ? R"({"id": 5, "offer_id": 55, "offer": {"id": 77}})"
                                                  : R"({"id": 1, "offer_id": )" + std::to_string(i) + "}"));
    bool handlerCalled = false;
    auto grid = std::make_shared<KOZCollectionViewPhotoReviewThumbImageCellViewModel>(
        "japan", "일본", reviews, [&](const std::shared_ptr<KOZReviewProtocol>&) { handlerCalled = true; });
    auto cell = showCarousel(grid);
    strip(cell)->userSelectItem(IndexPath(4, 0));

    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "select_review");
    EXPECT_EQ(events[0].parameters.at("firebase_screen"), Variant("new_country"));
    EXPECT_EQ(events[0].parameters.at("section_name"), Variant("tourlist"));
    // The expected value is the review's offer_id, not its own id 5 or the nested offer's 77. The
    // first-generation click below must carry the same 55.
    EXPECT_EQ(events[0].parameters.at("review_id"), Variant(std::int64_t{55}));
    ASSERT_EQ(sender->clicks.size(), 1u);
    const auto& click = std::get<KOZStatistics::click::CountryCity::clickReview>(sender->clicks[0].first.value);
    EXPECT_EQ(click.channel, "country");
    EXPECT_EQ(click.id, 55);
    EXPECT_EQ(sender->clicks[0].second, 1u);  // after the second-generation event

    ASSERT_TRUE(viewer);
    // The presenter is the root shown in the window, and the object presented must be the very one
    // the scene factory made.
    EXPECT_EQ(root->presentedViewController(), viewer);
    EXPECT_EQ(viewer->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    // The viewer opens on the tapped photo, so its index equals the item of the tapped index path.
    EXPECT_EQ(viewer->index, 4);
    EXPECT_NE(viewer->type.kind, PhotoLayerType::Kind::reviewFromSearch);
    EXPECT_EQ(viewer->offerID, std::nullopt);  // a country's reviews page by country
    EXPECT_EQ(viewer->type.kind, PhotoLayerType::Kind::reviewFromCountry);
    EXPECT_EQ(viewer->countryKeyName, "japan");
    EXPECT_FALSE(viewer->photos);
    // A handler was passed in, yet a tap on this grid must open the viewer and leave the handler
    // alone.
    EXPECT_FALSE(handlerCalled);
}

// Here the test registers no scene, shows no window, passes no handler and gives no country key,
// and the review has no offer_id. The tap must still log one event of each generation and return
// normally.
TEST_F(PlaceCarouselTest, PhotoGridWithoutAViewerStillPostsAndOpensNothing) {
    auto grid = std::make_shared<KOZCollectionViewPhotoReviewThumbImageCellViewModel>(
        std::nullopt, "일본", KOZCollectionViewPhotoReviewThumbImageCellViewModel::Reviews{model<KOZReview>(R"({"id": 1})")});
    auto cell = showCarousel(grid);
    strip(cell)->userSelectItem(IndexPath(0, 0));
    EXPECT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
    EXPECT_EQ(sender->clicks.size(), 1u);
}

// Checks which source wins when a setup could fit several. A country key beats an offer id, a list
// of photos beats an offer id, and an offer id counts only when neither is present.
TEST(PhotoDetailViewer, SourceOfFurtherReviews) {
    struct Case {
        const char* name;
        KOZPhotoDetailSetup setup;
        PhotoLayerType::Kind source;
        // True only where the offer is the source. In the country and photos cases an offerID of 3
        // goes in and must be dropped by setupData.
        bool keepsOffer;
    };
    KOZPhotoDetailSetup country, offer, guide, photos;
    country.countryKeyName = "japan";
    country.countryName = "일본";
    country.offerID = 3;
    // Has a country name but no countryKeyName. It must resolve to the offer, which shows that the
    // key, not the display name, selects the country.
    offer.countryName = "일본";
    offer.offerID = 3;
    guide.guideID = 9;
    guide.guideName = "Kim";
    photos.offerID = 3;
    // The list is set but empty. Its presence alone makes the source photo, whatever number of
    // photos it holds.
    photos.photos = std::vector<std::shared_ptr<KOZPhotoProtocol>>{};
    const Case cases[] = {{"country", country, PhotoLayerType::Kind::reviewFromCountry, false},
                          {"offer", offer, PhotoLayerType::Kind::reviewFromOffer, true},
                          {"guide", guide, PhotoLayerType::Kind::reviewFromGuide, false},
                          {"photos", photos, PhotoLayerType::Kind::photo, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZPhotoDetailViewController viewer;
        viewer.setupData(c.setup);
        EXPECT_EQ(viewer.type.kind, c.source);
        EXPECT_EQ(viewer.offerID.has_value(), c.keepsOffer);
    }
}

// ---- Theme snap -------------------------------------------------------------------

namespace {
struct SnapCase {
    const char* name;
    int fromPage;
    CGFloat velocity;
    // Where the scroll would come to rest if nothing changed it. The delegate call receives this
    // as its target and may overwrite it.
    CGFloat proposedX;
    int page;        // currentPage afterwards
    CGFloat restX;   // the resting x afterwards
};

const SnapCase kSnaps[] = {
    {"rest_300_to_page_1", 0, 0, 300, 1, 258},
    {"rest_129_to_page_1", 0, 0, 129, 1, 258},
    {"rest_128_to_page_0", 2, 0, 128, 0, 0},
    {"rest_before_start_to_page_0", 1, 0, -130, 0, 0},
    {"fling_2_5_one_on", 1, 2.5, 400, 2, 516},
    {"fling_3_5_two_on", 1, 3.5, 400, 3, 774},
    {"fling_3_is_one", 1, 3, 400, 2, 516},
    {"fling_back_3_5", 1, -3.5, 100, 0, 0},
    {"fling_back_2_5", 1, -2.5, 100, 0, 0},
    {"fling_past_last_keeps_proposal", 3, 2.5, 800, 3, 800},
    {"fling_two_past_last_keeps_proposal", 2, 3.5, 790, 2, 790},
    {"rest_past_last_keeps_proposal", 1, 0, 1000, 1, 1000},
};

class ThemeSnapTest : public CarouselTest, public WithCase<SnapCase> {};
}  // namespace

CASE_TEST(ThemeSnapTest, ReleaseAndVelocity) {
    const auto& c = GetParam();
    KOZCountryCityThemeCellViewModel::Themes themes;
    // Four themes make 3 the last page, which the "past last" cases rely on. Another count would
    // change their expected results.
    for (int i = 0; i < 4; ++i) themes.push_back(model<KOZTheme>(R"({"id": 1})"));
    auto row = std::make_shared<KOZCountryCityThemeCellViewModel>(themes, nullptr);
    auto cell = showCarousel(row);
    ASSERT_EQ(row->itemSpacing, 8);
    // Set directly instead of by scrolling, since a fling is measured from the current page.
    row->currentPage = c.fromPage;
    CGPoint target{c.proposedX, 0};
    ScopedKOZLogCapture log;
    // The target goes in as the proposed resting point and is changed in place, so it is read
    // again below.
    row->scrollViewWillEndDragging(*strip(cell), CGPoint{c.velocity, 0}, target);
    EXPECT_EQ(row->currentPage, c.page);
    EXPECT_EQ(target.x, c.restX);
    // A snap logs one line and a kept proposal logs none. In the case from page 3 with x 800,
    // neither value changes, so the log stays empty; from page 0 with x 300, both change and one
    // line is expected.
    EXPECT_EQ(log.lines().size(), c.restX == c.proposedX && c.page == c.fromPage ? 0u : 1u);
}

INSTANTIATE_CASES(Releases, ThemeSnapTest, kSnaps,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarouselTest, ThemeSnapLogLineAndPageResetOnReturnToStart) {
    // One theme object is repeated three times, which is enough because only the number of tiles
    // matters to the snap.
    KOZCountryCityThemeCellViewModel::Themes themes(3, model<KOZTheme>(R"({"id": 1})"));
    auto row = std::make_shared<KOZCountryCityThemeCellViewModel>(themes, nullptr);
    auto cell = showCarousel(row);
    // The release at 300 is nearest to page 1, so it leaves currentPage at 1. The later check for
    // 0 would prove nothing if the page had not moved first.
    CGPoint target{300, 0};
    ScopedKOZLogCapture log;
    row->scrollViewWillEndDragging(*strip(cell), CGPoint{}, target);
    EXPECT_EQ(log.lines(), std::vector<std::string>{R"x(["page = 1, point=(258.0, 0.0)"])x"});
    // A configuration that brings the strip back to its start counts from 0.
    row->refreshed = true;
    cell->configureWithModel(row);
    EXPECT_EQ(row->currentPage, 0);
    // Without a data source nothing snaps.
    auto empty = std::make_shared<KOZCountryCityThemeCellViewModel>(KOZCountryCityThemeCellViewModel::Themes{}, nullptr);
    CGPoint kept{300, 0};
    // This row was never shown, so no configuration gave it a data source. The strip passed in
    // belongs to the first row, and the same release at 300 that rested at 258 there must now stay
    // at 300.
    empty->scrollViewWillEndDragging(*strip(cell), CGPoint{}, kept);
    EXPECT_EQ(kept.x, 300);
}

TEST_F(CarouselTest, ThemeTapHandsOnTheTilesTheme) {
    std::vector<std::int64_t> tapped;
    auto row = std::make_shared<KOZCountryCityThemeCellViewModel>(
        KOZCountryCityThemeCellViewModel::Themes{model<KOZTheme>(R"({"id": 4})"), model<KOZTheme>(R"({"id": 8})")},
        [&](const std::shared_ptr<KOZThemeProtocol>& theme) { tapped.push_back(theme->ID()); });
    auto cell = showCarousel(row);
    strip(cell)->userSelectItem(IndexPath(1, 0));
    // Index 9 lies past the two tiles, so the delegate method is called directly. It must ignore
    // the index and not call the handler, leaving the single id 8 from the real tap.
    row->didSelectItemAt(*strip(cell), IndexPath(9, 0));
    EXPECT_EQ(tapped, (std::vector<std::int64_t>{8}));
}

// ---- Guides and landmarks: one or two lines ------------------------------------

TEST_F(CarouselTest, GuideRowIsSizedForOneOrTwoLineNames) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
        CGFloat height;
    };
    // Six syllables still fit on one line and seven need two. One long name is enough to raise the
    // whole row from 91 to 106, wherever it stands in the list. A row with no guides, or with
    // blank names, keeps the one-line height.
    const Case cases[] = {{"empty", {}, 91},
                          {"short", {name(2), name(6)}, 91},
                          {"unnamed", {"", ""}, 91},
                          {"second_long", {name(2), name(7), name(1)}, 106}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZCountryCityGuideCellViewModel::Guides guides;
        for (const auto& n : c.names) guides.push_back(model<KOZGuide>(R"({"id": 3, "name": ")" + n + R"("})"));
        auto row = std::make_shared<KOZCountryCityGuideCellViewModel>(guides);
        auto cell = showCarousel(row);
        EXPECT_EQ(row->cellViewHeight, c.height);
        // The measured height has to reach the layout constraint too, since cellViewHeight on its
        // own does not resize the strip.
        EXPECT_EQ(cell->collectionViewConstraintHeight.lock()->constant(), c.height);
        // Every tile gets the same flag, short names included, so that all of them are laid out
        // for the row's common height. The loop dereferences section 0 even for the empty case, so
        // a row without guides must still build that section.
        for (const auto& item : row->dataSource->section(0)->items)
            EXPECT_EQ(std::dynamic_pointer_cast<KOZGuideSmallCollectionViewCellModel>(item)->isOneLine, c.height == 91);
    }
}

TEST_F(CarouselTest, GuideRowHeightComesBackWhenNamesShorten) {
    auto row = std::make_shared<KOZCountryCityGuideCellViewModel>(
        KOZCountryCityGuideCellViewModel::Guides{model<KOZGuide>(R"({"id": 3, "name": ")" + name(9) + R"("})")});
    auto cell = showCarousel(row);
    EXPECT_EQ(row->cellViewHeight, 106);
    EXPECT_EQ(row->itemHeight, 92);  // copied at set-up, before the names were measured
    // The same row object is reused with a shorter name. Its height must be measured afresh from
    // the new guides, not only ever grow.
    row->guides = {model<KOZGuide>(R"({"id": 3, "name": "Kim"})")};
    cell->configureWithModel(row);
    EXPECT_EQ(row->cellViewHeight, 91);
    // itemHeight trails by one configuration. The first pass measured 106 after the copy was made;
    // the second copies that 106 and only then measures 91 for cellViewHeight.
    EXPECT_EQ(row->itemHeight, 106);
}

TEST_F(PlaceCarouselTest, GuideTapPostsBothEventsInOrderAndSkipsUnusableIds) {
    auto row = std::make_shared<KOZCountryCityGuideCellViewModel>(KOZCountryCityGuideCellViewModel::Guides{
        model<KOZGuide>(R"({"id": 12, "name": "Kim"})"), model<KOZGuide>(R"({"name": "No id"})")});
    auto cell = showCarousel(row);
    strip(cell)->userSelectItem(IndexPath(0, 0));
    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "select_guide");
    EXPECT_EQ(events[0].parameters.at("firebase_screen"), Variant("new_country"));
    EXPECT_EQ(events[0].parameters.at("section_name"), Variant("kozuna_guide"));
    EXPECT_EQ(events[0].parameters.at("guide_id"), Variant(std::int64_t{12}));
    // The first-generation click must carry the same guide id as the Firebase event. The recorded
    // count of 1 shows that the Firebase event was already logged when the click arrived.
    ASSERT_EQ(sender->clicks.size(), 1u);
    const auto& click = std::get<KOZStatistics::click::CountryCity::clickGuide>(sender->clicks[0].first.value);
    EXPECT_EQ(click.id, 12);
    EXPECT_EQ(click.channel, "country");
    EXPECT_EQ(sender->clicks[0].second, 1u);

    // Neither call may post anything: the guide at index 1 has no id, and index 5 is past the two
    // guides. Both totals therefore stay at 1 from the first tap.
    strip(cell)->userSelectItem(IndexPath(1, 0));
    row->didSelectItemAt(*strip(cell), IndexPath(5, 0));
    EXPECT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
    EXPECT_EQ(sender->clicks.size(), 1u);
}

TEST_F(CarouselTest, LandmarkRowIsSizedByTheFirstTwoLineCaption) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
        CGFloat height;
    };
    // Landmark captions hold eight syllables on a line, two more than guide names. In the last
    // case the long caption comes second, so the row cannot settle its height from the first tile
    // alone.
    const Case cases[] = {{"empty", {}, 106}, {"short", {name(3), name(8)}, 106}, {"last_long", {name(3), name(9)}, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZCountryCityLandmarksCellViewModel::Landmarks landmarks;
        for (const auto& n : c.names)
            landmarks.push_back(model<KOZLandmark>(R"({"name": ")" + n + R"(", "landscape": {"urls": {"medium": "https://img/m.jpg"}}})"));
        // Declared inside the loop and before the row, because the handler captures it by
        // reference and each case must start with no touches.
        std::vector<std::string> touched;
        auto row = std::make_shared<KOZCountryCityLandmarksCellViewModel>(
            landmarks, false, [&](const std::shared_ptr<KOZLandmarkProtocol>& landmark) { touched.push_back(landmark->name()); });
        auto cell = showCarousel(row);
        EXPECT_EQ(rowHeight(cell), c.height);
        // The flag follows the row and not the single caption: in the last case the tile with
        // three syllables is also marked as not one line. The picture address comes from the
        // medium size of the landscape image.
        for (const auto& item : row->dataSource->section(0)->items) {
            auto tile = std::dynamic_pointer_cast<KOZLandmarkCollectionViewCellModel>(item);
            EXPECT_EQ(tile->isOneLine, c.height == 106);
            EXPECT_EQ(tile->photoUrl, "https://img/m.jpg");
        }
        // Index 1 exists only when there are at least two landmarks, so the empty case is not
        // tapped.
        if (c.names.size() > 1) {
            strip(cell)->userSelectItem(IndexPath(1, 0));
            EXPECT_EQ(touched, std::vector<std::string>{c.names[1]});
        }
    }
    // Pins the exact limits that the row heights above depend on: 8 against 9 syllables for
    // landmarks, 6 against 7 for guides. If one of these fails, expect the matching row test to
    // fail as well.
    EXPECT_EQ(KOZLandmarkCollectionViewCell::nameLabelLineCount(name(8)), 1);
    EXPECT_EQ(KOZLandmarkCollectionViewCell::nameLabelLineCount(name(9)), 2);
    EXPECT_EQ(KOZGuideSmallCollectionViewCell::nameLabelLineCount(name(6)), 1);
    EXPECT_EQ(KOZGuideSmallCollectionViewCell::nameLabelLineCount(name(7)), 2);
}

// ---- Things to do ------------------------------------------------------------------

TEST(ThingsTodoRow, EntryWidths) {
    struct Case {
        CGFloat width;
        std::size_t count;
        CGFloat entry;
    };
    // The width is shared out equally and each entry then gives up 11: 375 / 4 = 93.75 becomes
    // 82.75, and 320 / 2 = 160 becomes 149. With three entries in 30 the result would be 10 - 11 =
    // -1, which is held at 0. A count of 0 also gives 0 instead of a division by zero.
    const Case cases[] = {{375, 4, 82.75}, {375, 1, 364}, {320, 2, 149}, {375, 0, 0}, {30, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " / " << c.count);
        EXPECT_EQ(KOZCountryCityThingsTodoCellViewModel::entryWidth(c.width, c.count), c.entry);
    }
}

TEST_F(CarouselTest, ThingsTodoEntriesTitlesIconsAndTaps) {
    ScopedBundledImages images;
    using T = KOZCountryCityThingsTodoCellViewModel::ThingsTodo;
    std::vector<T> touched;
    auto row = std::make_shared<KOZCountryCityThingsTodoCellViewModel>(
        std::vector<T>{T::hotdeal, T::landmarks, T::accommodations}, [&](T kind) { touched.push_back(kind); });
    auto cell = showCarousel(row);
    auto view = strip(cell);
    EXPECT_FALSE(view->isScrollEnabled);
    EXPECT_EQ(view->backgroundColor(), ColorName::gray100.color());
    EXPECT_EQ(view->superview()->backgroundColor(), ColorName::gray200.color());
    // Tiles must keep the order of the list given to the row, not the order of the enumeration.
    // The tap on index 2 below relies on this to yield accommodations.
    std::vector<std::string> titles;
    for (const auto& item : row->dataSource->section(0)->items)
        titles.push_back(std::dynamic_pointer_cast<KOZCountryCityThingsTodoCollectionViewModel>(item)->titleText());
    EXPECT_EQ(titles, (std::vector<std::string>{"핫딜", "명소", "숙소"}));
    EXPECT_EQ(KOZCountryCityThingsTodoCellViewModel::title(T::tourTicket), "투어&티켓");
    EXPECT_EQ(KOZCountryCityThingsTodoCellViewModel::image(T::tourTicket)->name(), "ic_tourticket_large");
    view->userSelectItem(IndexPath(2, 0));
    EXPECT_EQ(touched, std::vector<T>{T::accommodations});

    // An empty list with no handler must still configure and show, with a section 0 that has no
    // items.
    auto empty = std::make_shared<KOZCountryCityThingsTodoCellViewModel>(std::vector<T>{}, nullptr);
    auto emptyCell = showCarousel(empty, 1);
    EXPECT_EQ(strip(emptyCell)->numberOfItems(0), 0);
}

// ---- Paired offer lists -----------------------------------------------------------

namespace {
// Supplies nothing but the view type, so the datas() under test is the protocol's own, working
// from viewType().
struct Block : KOZCountryCityMultiPairOffersProtocol {
    explicit Block(MultiPairOffersViewType type) : type(std::move(type)) {}
    MultiPairOffersViewType type;
    MultiPairOffersViewType viewType() const override { return type; }
};

// Gives a JSON array of offers with ids from 1 up: offersJson(2) is [{"id": 1},{"id": 2}], and 0
// gives an empty array.
std::string offersJson(int count) {
    std::string text = "[";
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + "}";
    return text + "]";
}

// A flat copy of one list entry that can be compared as a whole. Offers are reduced to their
// number, so these tests do not notice which offers an entry holds.
struct Entry {
    std::optional<std::string> name, key, more;
    std::size_t offers;
    friend bool operator==(const Entry&, const Entry&) = default;
};

std::vector<Entry> entries(const KOZCountryCityMultiPairOffersProtocol& block) {
    std::vector<Entry> list;
    for (const auto& e : block.datas()) list.push_back({e.name, e.parameterKey, e.moreTitle, e.offers.size()});
    return list;
}
}  // namespace

TEST(PairedOfferLists, Entries) {
    auto experiences = model<KOZExperienceOffers>(R"({"popular": )" + offersJson(5) + R"(, "tickets": )" + offersJson(3) +
                                                  R"(, "utilities": )" + offersJson(1) + R"(, "snap": []})");
    // With the flag false, tickets and utilities each get a titled entry, the empty snap list gets
    // none, and the popular offers are left out. With it true, only the popular offers appear, as
    // one entry without name, key or title.
    EXPECT_EQ(entries(Block(MultiPairOffersViewType::cityBestSeller{experiences, false})),
              (std::vector<Entry>{{"티켓/교통패스", "ticket", "티켓/교통패스 더 보기", 3}, {"여행편의", "utility", "여행편의 더 보기", 1}}));
    EXPECT_EQ(entries(Block(MultiPairOffersViewType::cityBestSeller{experiences, true})),
              (std::vector<Entry>{{std::nullopt, std::nullopt, std::nullopt, 5}}));

    auto popularOnly = model<KOZExperienceOffers>(R"({"popular": )" + offersJson(2) + "}");
    // The two modes do not stand in for each other. Popular offers alone give nothing when the
    // flag is false, and tickets alone give nothing when it is true.
    EXPECT_TRUE(entries(Block(MultiPairOffersViewType::cityBestSeller{popularOnly, false})).empty());
    auto noPopular = model<KOZExperienceOffers>(R"({"tickets": )" + offersJson(2) + "}");
    EXPECT_TRUE(entries(Block(MultiPairOffersViewType::cityBestSeller{noPopular, true})).empty());

    // Each city covers one case: osaka has no name, so its key is used in the entry and its title;
    // kyoto has no offers and is left out; tokyo has both, and its name is used for display while
    // the key stays separate.
    const std::vector<std::shared_ptr<KOZCityProtocol>> cities{
        model<KOZCity>(R"({"key_name": "osaka", "offers": )" + offersJson(2) + "}"),
        model<KOZCity>(R"({"key_name": "kyoto", "name": "교토"})"),
        model<KOZCity>(R"({"key_name": "tokyo", "name": "도쿄", "offers": )" + offersJson(1) + "}"),
    };
    EXPECT_EQ(entries(Block(MultiPairOffersViewType::countryPopularCityOffers{cities})),
              (std::vector<Entry>{{"osaka", "osaka", "osaka 여행 더 보기", 2}, {"도쿄", "tokyo", "도쿄 여행 더 보기", 1}}));
}
