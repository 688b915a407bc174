/*
 * Shows the guide, theme, landmark and review photo tiles, plus the loading row, from models
 * parsed out of JSON, then reads back their labels, images, layout and requested photo addresses.
 * The guide, theme and landmark content tests flatten a tile into one line joined by " | " and
 * compare it with the row's expected text. Each of them fills the tile from the first, complete
 * row of its table and then configures the same tile again, so anything left over from the first
 * model shows up in the line. Requested addresses collect in one list in the fixture, which
 * lastFetch() reads and empties, so it has to be called before the configuration under test as
 * well as after it.
 */
#include "tests/traveler/ui/cells/cards/CardTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityThemeCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZGuideSmallCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZLandmarkCountCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZPhotoThumbnailCollectionViewCell.h"
#include "traveler/ui/kit/loader/Loader.h"

#include <gtest/gtest.h>

namespace {

// Text that does not parse turns into a default JSON value and raises no error here, so a typo in
// a fixture string only shows through the expectations on the finished tile.
template <class Model>
std::shared_ptr<Model> place(const std::string& json) {
    return makeModel<Model>(JSON::parse(json).value_or(JSON()));
}

// Keeps an absent text apart from an empty one. The tables rely on this: a theme without a title
// expects "" while one without a subtitle expects "<nil>".
std::string text(const std::optional<std::string>& value) { return value ? *value : "<nil>"; }

// GoogleTest accepts only letters, digits and underscores in parameter names, so every other
// character becomes an underscore: "no flag, location" gives "no_flag__location". Names within one
// table must still differ after this replacement. The cast to unsigned char is needed because
// std::isalnum is undefined for negative char values.
std::string rowName(const char* name) {
    std::string out;
    for (const char* p = name; *p; ++p) out += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return out;
}

// Tiles shown in a collection through their nibs, recording the photo
// addresses they ask the image loader for (never fetched), under a Korean
// locale.
class PlaceTileTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        registerCellNib<KOZLandmarkCountCollectionViewCell>();
        // The completion is never called, so no picture arrives during a test. An image view that
        // holds no image after a configuration was therefore left empty by the tile itself, not by
        // a slow download.
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
        // The locale decides how counts are grouped: the theme table expects "1,234개" for 1234.
        Locale::setCurrent(Locale("ko_KR"));
    }
    void TearDown() override {
        // Removes the override, whichever locale the test set last, so that it does not carry over
        // into later tests.
        Locale::setCurrent(std::nullopt);
        CardTest::TearDown();
    }
    // The one address the last configuration asked for, or "<none>".
    std::string lastFetch() {
        settle();
        const std::string last = fetched.empty() ? "<none>" : fetched.back();
        // Emptying the list makes the next call answer only for requests made after this one. If
        // several addresses were recorded, the newest is returned and the others are dropped.
        fetched.clear();
        return last;
    }

    // Absolute addresses in the order they were requested, appended by the fetch hook.
    std::vector<std::string> fetched;
};

// ---- Guide tile -----------------------------------------------------------------

struct GuideCase {
    const char* name;
    std::string json;
    std::string expected;  // photo | badge | name | location
};

// Row 0 is also the starting state for every row, so it must keep a photo, the flag, a name and a
// location, or leftovers of that field could no longer be noticed. The other rows fix the
// fallbacks: a missing location or one that is a number reads as "", a missing or null flag hides
// the badge, and a small photo does not stand in for a missing medium one.
const GuideCase kGuideCases[] = {
    {"brand guide with everything",
     R"({"name": "김가이드", "kozuna_guide": true, "location_title": "파리",
         "profile_image": {"urls": {"medium": "https://g/m.jpg", "small": "https://g/s.jpg"}}})",
     "https://g/m.jpg | badge shown | 김가이드 | 파리"},
    {"no location shows an empty text", R"({"name": "A", "kozuna_guide": false})", "<none> | badge hidden | A | "},
    {"photo without medium", R"({"name": "B", "profile_image": {"urls": {"small": "https://g/s.jpg"}}})",
     "<none> | badge hidden | B | "},
    {"no flag, location of the wrong kind", R"({"name": "C", "kozuna_guide": null, "location_title": 3})",
     "<none> | badge hidden | C | "},
};

class GuideTileTest : public PlaceTileTest, public WithCase<GuideCase> {};

CASE_TEST(GuideTileTest, ShowsTheGuideAndNothingOfTheOneBefore) {
    const auto& c = GetParam();
    // The tile first shows a brand guide with everything, then the row's.
    auto tile = showCard<KOZGuideSmallCollectionViewCell>(
        std::make_shared<KOZGuideSmallCollectionViewCellModel>(place<KOZGuide>(kGuideCases[0].json), true));
    ASSERT_TRUE(tile);
    lastFetch();
    tile->configure(KOZGuideSmallCollectionViewCellModel(place<KOZGuide>(c.json), false));
    const std::string line = lastFetch() + " | badge " +
                             (tile->kozunaguideImageView.lock()->isHidden() ? "hidden" : "shown") + " | " +
                             text(tile->nameLabel.lock()->text()) + " | " + text(tile->cityNameLabel.lock()->text());
    EXPECT_EQ(line, c.expected);
    EXPECT_EQ(tile->nameLabelConstraintBottom.lock()->constant(), 0);
    ASSERT_TRUE(tile->model);
    // The starting model was built with true and this one with false, so the check shows that the
    // tile holds the second model and not the first.
    EXPECT_FALSE(tile->model->isOneLine);
    EXPECT_EQ(tile->profileImageView.lock()->backgroundColor(), ColorName::gray100.color());
}

INSTANTIATE_CASES(Rows, GuideTileTest, kGuideCases,
                  [](const testing::TestParamInfo<GuideCase>& info) { return rowName(info.param.name); });

// Needs no tile, locale or image hook, since the count comes from a static function. The result
// stays within 1 and 2: empty text still takes one line, six Hangul syllables fit on one and the
// seventh wraps, and sixty W's, which need more room than two lines, are reported as 2.
TEST(GuideTileLines, NameLineCountIsOneOrTwo) {
    struct Case { const char* name; std::string text; int lines; };
    const Case cases[] = {
        {"empty", "", 1},
        {"six wide characters fill one line", "가나다라마바", 1},
        {"seven wrap", "가나다라마바사", 2},
        {"short latin", "Kim", 1},
        {"three lines still count as two", std::string(60, 'W'), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KOZGuideSmallCollectionViewCell::nameLabelLineCount(c.text), c.lines);
    }
}

// ---- Theme tile -----------------------------------------------------------------

struct ThemeCase {
    const char* name;
    std::string json;
    std::string expected;  // photo | title | subtitle | count
};

// Row 0 is the starting state here too and must stay complete. A missing subtitle has to become
// nil rather than keep "꽃구경", a count that is a string reads as 0, and the photo comes from the
// "mobile_theme" size with no fallback to "medium".
const ThemeCase kThemeCases[] = {
    {"everything",
     R"({"title": "봄 여행", "subtitle": "꽃구경", "offers_count": 12,
         "photo": {"urls": {"mobile_theme": "https://t/mt.jpg", "medium": "https://t/m.jpg"}}})",
     "https://t/mt.jpg | 봄 여행 | 꽃구경 | 12개"},
    {"no subtitle clears it", R"({"title": "T", "offers_count": 0})", "<none> | T | <nil> | 0개"},
    {"grouped count", R"({"offers_count": 1234})", "<none> |  | <nil> | 1,234개"},
    {"photo without mobile theme size", R"({"photo": {"urls": {"medium": "https://t/m.jpg"}}, "offers_count": "x"})",
     "<none> |  | <nil> | 0개"},
};

class ThemeTileTest : public PlaceTileTest, public WithCase<ThemeCase> {};

CASE_TEST(ThemeTileTest, ShowsTheThemeAndNothingOfTheOneBefore) {
    const auto& c = GetParam();
    auto tile = showCard<KOZCountryCityThemeCollectionViewCell>(
        std::make_shared<KOZCountryCityThemeCollectionViewCellModel>(place<KOZTheme>(kThemeCases[0].json)));
    ASSERT_TRUE(tile);
    lastFetch();
    tile->configure(KOZCountryCityThemeCollectionViewCellModel(place<KOZTheme>(c.json)));
    const std::string line = lastFetch() + " | " + text(tile->titleLabel.lock()->text()) + " | " +
                             text(tile->subTitleLabel.lock()->text()) + " | " + text(tile->countLabel.lock()->text());
    EXPECT_EQ(line, c.expected);
    // Holds for every row, including those that request a photo, because the hook never delivers
    // one.
    EXPECT_FALSE(tile->photoImageView.lock()->image());
}

INSTANTIATE_CASES(Rows, ThemeTileTest, kThemeCases,
                  [](const testing::TestParamInfo<ThemeCase>& info) { return rowName(info.param.name); });

// ---- Landmark count tile --------------------------------------------------------

struct LandmarkCase {
    const char* name;
    std::string json;
    std::string expected;  // photo | title | count
};

// The "#" stands even when the name is missing, and a missing count reads as 0. Unlike the theme
// tile, 1234 is written without a separator although the locale is the same.
const LandmarkCase kLandmarkCases[] = {
    {"everything",
     R"({"name": "에펠탑", "offers_count": 5, "landscape": {"urls": {"medium": "https://l/m.jpg", "small": "https://l/s.jpg"}}})",
     "https://l/m.jpg | #에펠탑 | 5개의 상품"},
    {"no name", R"({"offers_count": 0})", "<none> | # | 0개의 상품"},
    {"count without grouping", R"({"name": "A", "offers_count": 1234})", "<none> | #A | 1234개의 상품"},
    {"landscape without medium", R"({"name": "B", "landscape": {"urls": {"small": "https://l/s.jpg"}}})",
     "<none> | #B | 0개의 상품"},
};

class LandmarkCountTileTest : public PlaceTileTest, public WithCase<LandmarkCase> {};

CASE_TEST(LandmarkCountTileTest, ShowsTheLandmarkAndNothingOfTheOneBefore) {
    const auto& c = GetParam();
    auto tile = showCard<KOZLandmarkCountCollectionViewCell>(
        std::make_shared<KOZLandmarkCountCollectionViewCellModel>(place<KOZLandmark>(kLandmarkCases[0].json)));
    ASSERT_TRUE(tile);
    lastFetch();
    tile->configure(KOZLandmarkCountCollectionViewCellModel(place<KOZLandmark>(c.json)));
    const std::string line = lastFetch() + " | " + text(tile->titleLabel.lock()->text()) + " | " +
                             text(tile->countLabel.lock()->text());
    EXPECT_EQ(line, c.expected);
    // Plain digits in a locale that would group them too.
    Locale::setCurrent(Locale("de_DE"));
    tile->configure(KOZLandmarkCountCollectionViewCellModel(place<KOZLandmark>(R"({"offers_count": 1234})")));
    EXPECT_EQ(tile->countLabel.lock()->text(), "1234개의 상품");
}

INSTANTIATE_CASES(Rows, LandmarkCountTileTest, kLandmarkCases,
                  [](const testing::TestParamInfo<LandmarkCase>& info) { return rowName(info.param.name); });

// The tile is placed for 165 points; its screen sizes it to its share of the
// width, 110 / 165 of it for the photo and 50 points for the two lines under
// it, which must keep within the tile.
struct LandmarkTileSizeCase {
    const char* name;
    // Width of the whole tile in points; the photo and both labels are expected to span it.
    CGFloat width;
};

class LandmarkCountTileSizeTest : public PlaceTileTest, public WithCase<LandmarkTileSizeCase> {};

CASE_TEST(LandmarkCountTileSizeTest, PhotoAndLinesFollowTheTilesSize) {
    const CGFloat width = GetParam().width;
    auto tile = showCard<KOZLandmarkCountCollectionViewCell>(
        std::make_shared<KOZLandmarkCountCollectionViewCellModel>(place<KOZLandmark>(kLandmarkCases[0].json)));
    ASSERT_TRUE(tile);
    // The photo keeps the 110 to 165 proportion. At 165 it is 110 high and the tile 160: the title
    // covers 116 to 136 and the count 138 to 154, which leaves 6 points below. At 183 the photo is
    // 122 high and the tile 172.
    const CGFloat photo = 110 * width / 165;
    tile->setFrame({0, 0, width, photo + 50});
    // The frames are read only after this pass, since the subviews take their places from the new
    // tile size during layout.
    tile->layoutIfNeeded();
    // Compares with a tolerance because widths such as 136 give a photo height, about 90.667, that
    // has no exact floating-point value.
    auto expectAt = [](const CGRect& frame, const CGRect& expected) {
        EXPECT_NEAR(frame.origin.x, expected.origin.x, 1e-6);
        EXPECT_NEAR(frame.origin.y, expected.origin.y, 1e-6);
        EXPECT_NEAR(frame.size.width, expected.size.width, 1e-6);
        EXPECT_NEAR(frame.size.height, expected.size.height, 1e-6);
    };
    expectAt(tile->landmarkImageView.lock()->frame(), {0, 0, width, photo});
    expectAt(tile->titleLabel.lock()->frame(), {0, photo + 6, width, 20});
    expectAt(tile->countLabel.lock()->frame(), {0, photo + 28, width, 16});
}

// These names go to GoogleTest unchanged, without rowName(), so they must contain only letters and
// digits.
const LandmarkTileSizeCase kLandmarkTileSizes[] = {
    {"Narrow", 136},
    {"Designed", 165},
    {"Wide", 183},
};

INSTANTIATE_CASES(Sizes, LandmarkCountTileSizeTest, kLandmarkTileSizes,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Review photo tile ----------------------------------------------------------

TEST_F(PlaceTileTest, ReviewPhotoTileLoadsOnlyAMediumAddressAndClearsAReusedPicture) {
    struct Case { const char* name; std::string json; std::string fetch; };
    // Only "medium" leads to a request: neither "small" nor "ios_medium" replaces it, and text
    // that is no address or a photo that is not an object asks for nothing.
    const Case cases[] = {
        {"medium", R"({"photo": {"urls": {"medium": "https://r/m.jpg", "small": "https://r/s.jpg"}}})",
         "https://r/m.jpg"},
        {"no photo", R"({})", "<none>"},
        {"no medium", R"({"photo": {"urls": {"small": "https://r/s.jpg", "ios_medium": "https://r/i.jpg"}}})",
         "<none>"},
        {"not an address", R"({"photo": {"urls": {"medium": "not an address"}}})", "<none>"},
        {"photo of the wrong kind", R"({"photo": "https://r/m.jpg"})", "<none>"},
    };
    auto tile = showCard<KOZPhotoThumbnailCollectionViewCell>(
        std::make_shared<KOZPhotoThumbnailCollectionViewCellModel>(place<KOZReview>(cases[0].json)));
    ASSERT_TRUE(tile);
    auto image = tile->photoReviewImageView.lock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets what the initial display or the previous row requested, so the check below sees
        // only this row's request.
        lastFetch();
        // Stands for the picture of an earlier use. As nothing is ever delivered, the view can
        // only end up empty if configure() clears it.
        image->setImage(UIImage::named("earlier"));
        tile->configure(KOZPhotoThumbnailCollectionViewCellModel(place<KOZReview>(c.json)));
        EXPECT_EQ(lastFetch(), c.fetch);
        EXPECT_EQ(image->backgroundColor(), ColorName::gray100.color());
        if (c.fetch == "<none>") {
            EXPECT_FALSE(image->image());
        }
    }
}

// ---- Loading placeholder row -----------------------------------------------------

TEST_F(PlaceTileTest, LoaderRowShimmersOnceWithoutHighlight) {
    // Both registrations come before the reload: the nib for the cell class first, then the class
    // with this particular table.
    registerCellNib<KOZCountryCityLoaderTableViewCell>();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 1200});
    ext::register_<KOZCountryCityLoaderTableViewCell>(*table);
    auto rows = TableViewDataSource::make(table);
    rows->addSection(0);
    const KOZCountryCityLoaderTableViewCellModel loader;
    EXPECT_EQ(loader.reuseIdentifier, "KOZCountryCityLoaderTableViewCell");
    EXPECT_FALSE(loader.selected);
    rows->section(0)->items = {std::make_shared<KOZCountryCityLoaderTableViewCellModel>(),
                               std::make_shared<KOZCountryCityLoaderTableViewCellModel>()};
    table->reloadData();
    // Rows are looked up only after layout, because a table creates its visible cells during that
    // pass.
    table->layoutIfNeeded();
    auto first = std::dynamic_pointer_cast<KOZCountryCityLoaderTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->selectionStyle, UITableViewCellSelectionStyle::none);
    // Counts only direct subviews of the content view; a cutout nested deeper would not be
    // included.
    auto cutouts = [](UITableViewCell& cell) {
        int count = 0;
        for (const auto& view : cell.contentView()->subviews())
            if (std::dynamic_pointer_cast<CutoutView>(view)) ++count;
        return count;
    };
    EXPECT_EQ(cutouts(*first), 1);
    // Every placeholder shape turned see-through for the gradient.
    for (const auto& view : first->contentView()->subviews()) {
        if (!std::dynamic_pointer_cast<CutoutView>(view)) {
            EXPECT_EQ(view->alpha(), 0);
        }
    }
    // Dequeued again from the same reused cell: still one loader.
    table->reloadData();
    table->layoutIfNeeded();
    for (int row = 0; row < 2; ++row) {
        auto cell = table->cellForRow(IndexPath(row, 0));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cutouts(*cell), 1);
    }
}

}  // namespace
