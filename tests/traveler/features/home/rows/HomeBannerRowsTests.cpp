/*
 * Checks three banner rows of the home: the top banner page, the insurance row and the grid of
 * curated picks. The tests configure a cell and then read the traces it leaves, such as fetched
 * addresses, analytics events, sent clicks and opened links. In the grid a tap is settled twice:
 * the banner's link chooses between the theme handler and the router, while the tile's position
 * chooses the analytics name.
 */
#include "tests/traveler/features/home/rows/HomeRowsTestSupport.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/home/rows/KOZMainV2BannerCells.h"
#include "traveler/features/home/rows/KOZMainV2kozSelectsTableViewCell.h"
#include "traveler/models/common/KOZBanner.h"

namespace {

// The link and title are pasted into the JSON unescaped, so a quote or backslash in either would
// break the parse.
std::shared_ptr<KOZBannerProtocol> box(int id, const std::string& link, const std::string& title = "제목; 부제") {
    return homeModel<KOZBanner>(R"({"id": )" + std::to_string(id) + R"(, "title": ")" + title +
                                R"(", "link_for_ios": ")" + link + R"("})");
}

using HomeBannerRowTest = HomeRowTest;

TEST_F(HomeBannerRowTest, TopBannerPageLoadsOnlyTheFirstPhotosMediumAddress) {
    struct Case { const char* name; const char* json; std::vector<std::string> fetched; };
    const std::vector<Case> cases{
        {"medium", R"({"photos": [{"urls": {"ios_medium": "https://b/1.jpg"}}]})", {"https://b/1.jpg"}},
        {"no photos", R"({})", {}},
        {"other sizes only", R"({"photos": [{"urls": {"ios_large": "https://b/l.jpg"}}]})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of fetched addresses belongs to the fixture and would otherwise carry over from
        // the case before.
        fetched.clear();
        KOZMainV2TopScrolledBannerCollectionViewCell cell;
        cell.buildInterface();
        auto banner = homeModel<KOZBanner>(c.json);
        cell.configureWithModel(KOZMainV2TopScrolledBannerCollectionViewCellModel(banner));
        EXPECT_EQ(fetched, c.fetched);
        EXPECT_EQ(cell.banner(), banner);
        EXPECT_FALSE(cell.imageView.lock()->image());
    }
}

TEST_F(HomeBannerRowTest, InsuranceRowHighlightsGrayWithoutBottomLine) {
    auto cell = showRow<KOZInsuranceBannerTableViewCell>(std::make_shared<KOZInsuranceBannerTableViewCellModel>());
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->isShowBottomLine());
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), ColorName::gray60.color());
}

TEST_F(HomeBannerRowTest, CuratedPicksTitlesAndGridHeight) {
    struct Case { const char* title; const char* main; const char* sub; };
    // The title is split at semicolons and trimmed: the first piece is the title and the last the
    // subtitle. "a;b;c" gives "a" and "c" with the middle dropped, and "하나", having no semicolon,
    // gives the same text for both.
    for (const Case& c : {Case{" 여름 휴가 ; 특가 모음 ", "여름 휴가", "특가 모음"}, Case{"하나", "하나", "하나"},
                          Case{"a;b;c", "a", "c"}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.title);
        KOZMainV2kozSelectsItemCollectionViewCellModel item(box(1, "koz://x", c.title));
        EXPECT_EQ(item.titleString().string(), c.main);
        EXPECT_EQ(item.subtitleString(), c.sub);
    }
    // Tiles are square and stand two to a row, with 7 points between rows. At width 375 the side
    // is 168, so one or two tiles need 168, four need 343 and five need 518.
    const CGFloat s = (375.0 - 39) / 2;
    EXPECT_DOUBLE_EQ(KOZMainV2kozSelectsTableViewCell::gridHeight(1, 375), s);
    EXPECT_DOUBLE_EQ(KOZMainV2kozSelectsTableViewCell::gridHeight(2, 375), s);
    EXPECT_DOUBLE_EQ(KOZMainV2kozSelectsTableViewCell::gridHeight(4, 375), 2 * s + 7);
    EXPECT_DOUBLE_EQ(KOZMainV2kozSelectsTableViewCell::gridHeight(5, 375), 3 * s + 14);
}

TEST_F(HomeBannerRowTest, CuratedPicksTapRoutesAndPostsByPosition) {
    std::vector<std::int64_t> themes;
    // The links mix capitals on purpose: "Themes" and "HOTDEALS" must still be recognised as the
    // handler's kind.
    std::vector<std::shared_ptr<KOZBannerProtocol>> boxes{
        box(1, "koz://Themes/3"), box(2, "koz://offers/9"), box(3, "koz://HOTDEALS"), box(4, "https://web.example/a"),
        box(5, "koz://offers/5"), box(6, "not a link")};
    auto cell = showRow<KOZMainV2kozSelectsTableViewCell>(std::make_shared<KOZMainV2kozSelectsTableViewCellModel>(
        boxes, [&](std::shared_ptr<KOZBannerProtocol> b) { themes.push_back(b->ID()); }));
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView.lock();
    const auto height = cell->collectionViewHeightConstraint.lock()->constant();
    EXPECT_DOUBLE_EQ(height, KOZMainV2kozSelectsTableViewCell::gridHeight(6, SCREEN_WIDTH()));
    strip->layoutIfNeeded();
    for (int row = 0; row < 6; ++row) ASSERT_TRUE(strip->userSelectItem(IndexPath(row, 0))) << row;

    // Only the theme and hot-deal tiles reach the handler; it receives the banner itself, here ids
    // 1 and 3.
    EXPECT_EQ(themes, (std::vector<std::int64_t>{1, 3}));
    std::vector<std::string> names;
    for (const auto& event : FIRAnalytics::loggedEvents())
        names.push_back(event.parameters.at("selects_name").describe());
    // Six taps give four events, because only the first four positions have a name; the link plays
    // no part. The inner quotes come from describe(), which prints a string with its quotes.
    EXPECT_EQ(names, (std::vector<std::string>{"\"invites\"", "\"rentercar\"", "\"theme\"", "\"checklist\""}));
    EXPECT_EQ(sender->clicks.size(), 5u);  // the invalid link posts nothing
    EXPECT_NE(lineIndex("koz://offers/9"), -1);
    EXPECT_NE(lineIndex("https://web.example/a"), -1);
    // A link passed to the handler must not be opened by the router too, or one tap would navigate
    // twice.
    EXPECT_EQ(lineIndex("koz://Themes/3"), -1);

    // A new feed rebuilds the grid.
    cell->configureWithModel(KOZMainV2kozSelectsTableViewCellModel({box(7, "koz://offers/7")}));
    EXPECT_EQ(strip->numberOfItems(0), 1);
}

}  // namespace
