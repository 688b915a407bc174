#include "../CellTestSupport.h"

#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/cells/support/KOZHotdealsSection.h"

namespace {

class HotdealRows : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZHeaderTitleTableViewCell>(*table);
        ext::register_<KOZHotdealBannerTableViewCell>(*table);
        ext::register_<KOZThemeListTableViewCell>(*table);
        ext::register_<KOZMoreButtonTableViewCell>(*table);
    }
    static CGFloat constant(const std::weak_ptr<NSLayoutConstraint>& outlet) { return outlet.lock()->constant(); }
};

TEST_F(HotdealRows, ATitleRowSetsItsTextAndBothSpacesOnEveryConfiguration) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZHeaderTitleTableViewCellModel> model;
        std::string text;
        CGFloat above, below;
    } cases[] = {
        {"guesthouse title", std::make_shared<KOZHeaderTitleTableViewCellModel>("한인민박", 6, 54), "한인민박", 6, 54},
        {"hot-deal title on the reused cell", std::make_shared<KOZHeaderTitleTableViewCellModel>("에어텔", 0, 44),
         "에어텔", 0, 44},
        {"title only", std::make_shared<KOZHeaderTitleTableViewCellModel>("테마"), "테마", 0, 0},
        {"empty title keeps its spaces", std::make_shared<KOZHeaderTitleTableViewCellModel>("", 8, 12), "", 8, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.model->reuseIdentifier, "KOZHeaderTitleTableViewCell");
        EXPECT_FALSE(c.model->selected);
        auto cell = showRow<KOZHeaderTitleTableViewCell>(c.model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.text);
        EXPECT_EQ(constant(cell->titleConstraintTop), c.above);
        EXPECT_EQ(constant(cell->titleConstraintBottom), c.below);
        ASSERT_TRUE(cell->model());
        EXPECT_EQ(cell->model()->title, c.text);
        // No highlight and no separator line above or below.
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        EXPECT_FALSE(cell->isShowBottomLine());
        EXPECT_FALSE(cell->isShowTopLine());
    }
}

std::shared_ptr<KOZBannerInOffersProtocol> banner(const std::string& json) {
    return makeModel<KOZBannerInOffers>(JSON::parse(json).value_or(JSON()));
}

TEST_F(HotdealRows, ABannerPageShowsTheChosenPhotoAndHandsItsBannerToTheTap) {
    const auto twoPhotos = banner(R"({"id": 1, "photos": [{"urls": {"medium": "https://img.test/1a.jpg"}},
                                                         {"urls": {"medium": "https://img.test/1b.jpg"}}]})");
    const auto onePhoto = banner(R"({"id": 2, "photos": [{"urls": {"medium": "https://img.test/2a.jpg"}}]})");
    const auto noPhoto = banner(R"({"id": 3})");
    struct Case {
        const char* name;
        bool second;
        std::vector<std::optional<std::string>> images;
    } cases[] = {
        {"first photos", false, {"https://img.test/1a.jpg", "https://img.test/2a.jpg", std::nullopt}},
        {"second photo when there is one", true,
         {"https://img.test/1b.jpg", "https://img.test/2a.jpg", std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZHotdealBannerTableViewCellModel model({twoPhotos, onePhoto, noPhoto}, c.second);
        for (std::size_t page = 0; page < c.images.size(); ++page) EXPECT_EQ(model.imageURL(page), c.images[page]);
        EXPECT_EQ(model.imageURL(3), std::nullopt);
    }

    std::vector<std::int64_t> tapped;
    auto row = std::make_shared<KOZHotdealBannerTableViewCellModel>(
        std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>{twoPhotos, onePhoto}, true,
        [&tapped](const std::shared_ptr<KOZBannerInOffersProtocol>& each) { tapped.push_back(each->ID()); });
    auto cell = showRow<KOZHotdealBannerTableViewCell>(row);
    ASSERT_NE(cell, nullptr);
    cell->bannerButton.lock()->sendActions(UIControlEvents::touchUpInside);
    cell->showPage(1);
    cell->bannerButton.lock()->sendActions(UIControlEvents::touchUpInside);
    cell->showPage(7);  // out of range: stays on page 1
    cell->bannerButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(tapped, (std::vector<std::int64_t>{1, 2, 2}));
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://img.test/1b.jpg", "https://img.test/2a.jpg"}));

    // Reused without a handler: starts at page 0 again and a tap does nothing.
    auto quiet = showRow<KOZHotdealBannerTableViewCell>(
        std::make_shared<KOZHotdealBannerTableViewCellModel>(std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>{onePhoto}));
    EXPECT_EQ(quiet->currentPage(), 0u);
    quiet->bannerButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(tapped.size(), 3u);
}

TEST_F(HotdealRows, AThemeRowShowsItsThemeAndNothingOfTheOneBefore) {
    const auto full = makeModel<KOZTheme>(JSON::parse(R"({"id": 12, "title": "겨울 온천", "subtitle": "따뜻한 여행",
        "photo": {"urls": {"medium": "https://img.test/m.jpg", "mobile_theme": "https://img.test/t.jpg"}}})").value_or(JSON()));
    const auto bare = makeModel<KOZTheme>(JSON::parse(R"({"id": 13, "title": "야경"})").value_or(JSON()));
    auto cell = showRow<KOZThemeListTableViewCell>(std::make_shared<KOZThemeListTableViewCellModel>(full));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "겨울 온천");
    EXPECT_EQ(cell->detailLabel.lock()->text(), "따뜻한 여행");
    EXPECT_EQ(cell->theme(), full);
    EXPECT_FALSE(cell->isShowBottomLine());
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), std::optional<UIColor>(ColorName::gray60.color()));
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img.test/t.jpg"});
    ASSERT_TRUE(cell->model());
    EXPECT_EQ(cell->model()->theme->ID(), 12);

    auto reused = showRow<KOZThemeListTableViewCell>(std::make_shared<KOZThemeListTableViewCellModel>(bare));
    EXPECT_EQ(reused->titleLabel.lock()->text(), "야경");
    EXPECT_EQ(reused->detailLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(reused->theme(), bare);
    EXPECT_EQ(reused->model()->reuseIdentifier, "KOZThemeListTableViewCell");
}

TEST_F(HotdealRows, AMoreButtonRowShowsItsTitleAndTapsOnlyAHandlerItHas) {
    int taps = 0;
    auto cell = showRow<KOZMoreButtonTableViewCell>(
        std::make_shared<KOZMoreButtonTableViewCellModel>("테마 더보기", [&taps] { ++taps; }));
    ASSERT_NE(cell, nullptr);
    auto button = cell->moreButton.lock();
    EXPECT_EQ(button->title(UIControlState::normal), std::optional<std::string>("테마 더보기"));
    EXPECT_EQ(button->accessibilityIdentifier(), "tourTicket.more");
    button->sendActions(UIControlEvents::touchUpInside);
    auto reused = showRow<KOZMoreButtonTableViewCell>(std::make_shared<KOZMoreButtonTableViewCellModel>("더 보기"));
    EXPECT_EQ(reused->moreButton.lock()->title(UIControlState::normal), std::optional<std::string>("더 보기"));
    reused->moreButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(reused->selectionStyle, UITableViewCellSelectionStyle::none);
}

TEST_F(HotdealRows, AMoreButtonRowTakesItsMarginsAndHeightWholeOnEveryConfiguration) {
    struct Case { const char* name; std::shared_ptr<KOZMoreButtonTableViewCellModel> model; UIEdgeInsets margin; CGFloat height; std::string title; };
    int taps = 0;
    auto updated = std::make_shared<KOZMoreButtonTableViewCellModel>("테마 더보기", 48, UIEdgeInsets{8, 20, 4, 12},
                                                                     [&taps] { ++taps; });
    updated->update();  // back to every default
    const Case cases[] = {
        {"the defaults", std::make_shared<KOZMoreButtonTableViewCellModel>(), {0, 16, 16, 16}, 40, "더 보기"},
        {"a featured theme's", std::make_shared<KOZMoreButtonTableViewCellModel>("더 보기", 40, UIEdgeInsets{0, 16, 24, 16}),
         {0, 16, 24, 16}, 40, "더 보기"},
        {"its own", std::make_shared<KOZMoreButtonTableViewCellModel>("호텔 더 보기", 52, UIEdgeInsets{8, 20, 4, 12}),
         {8, 20, 4, 12}, 52, "호텔 더 보기"},
        {"updated back", updated, {0, 16, 16, 16}, 40, "더 보기"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<KOZMoreButtonTableViewCell>(c.model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->viewConstraintTop.lock()->constant(), c.margin.top);
        EXPECT_EQ(cell->viewConstraintLeft.lock()->constant(), c.margin.left);
        EXPECT_EQ(cell->viewConstraintBottom.lock()->constant(), c.margin.bottom);
        EXPECT_EQ(cell->viewConstraintRight.lock()->constant(), c.margin.right);
        EXPECT_EQ(cell->buttonConstraintHeight.lock()->constant(), c.height);
        EXPECT_EQ(cell->moreButton.lock()->title(UIControlState::normal), std::optional<std::string>(c.title));
        EXPECT_TRUE(cell->isShowBottomLine());
        EXPECT_EQ(cell->bottomSeparatorFrame.origin.x, 16);
        EXPECT_EQ(cell->bottomSeparatorFrame.size.height, 0.5);
    }
    // The update dropped the handler: a tap does nothing.
    auto cell = showRow<KOZMoreButtonTableViewCell>(updated);
    cell->moreButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, 0);
}

TEST(KOZHotdealsSection, RawValuesAreTheTablePositions) {
    EXPECT_EQ(rawValue(KOZHotdealsSection::title), 0);
    EXPECT_EQ(rawValue(KOZHotdealsSection::more), 4);
    EXPECT_EQ(hotdealsSection(3), KOZHotdealsSection::contents);
    EXPECT_EQ(hotdealsSection(5), std::nullopt);
    EXPECT_EQ(hotdealsSection(-1), std::nullopt);
}

}  // namespace
