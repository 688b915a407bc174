/*
 * Checks the banner row that shows a theme's photo with its titles over a dimming layer. JSON is
 * parsed into a theme, wrapped in a model and shown, after which the labels, the dimming view and
 * the fetched addresses are compared. A photo marked as descriptive carries its own text, so
 * titles and dimming give way to it. The cases share one cell, which makes their order part of the
 * test.
 */
#include "../CellTestSupport.h"

#include "platform/json/JSON.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/cells/generic/KOZProductTopBannerTableViewCell.h"

namespace {

class ThemeBannerRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZProductTopBannerTableViewCell>(*table);
    }
};

TEST_F(ThemeBannerRow, APictureWithItsOwnTextHidesTitlesAndDimmingOnTheSameReusedCell) {
    struct Case {
        const char* name;
        const char* json;
        bool pictureOnly;
        const char* detail;
        std::optional<std::string> url;
    } cases[] = {
        {"descriptive picture",
         R"({"title":"벚꽃","subtitle":"봄","photo":{"descriptive_image":true,"urls":{"mobile_theme":"https://i/a.jpg"}}})",
         true, "", "https://i/a.jpg"},
        {"normal theme after a descriptive one",
         R"({"title":"벚꽃","subtitle":"봄","photo":{"descriptive_image":false,"urls":{"mobile_theme":"https://i/b.jpg","medium":"https://i/m.jpg"}}})",
         false, "봄", "https://i/b.jpg"},
        {"flag missing, no subtitle", R"({"title":"벚꽃","photo":{"urls":{"mobile_theme":"https://i/c.jpg"}}})",
         false, nullptr, "https://i/c.jpg"},
        {"no photo", R"({"title":"벚꽃"})", false, nullptr, std::nullopt},
        {"photo without the banner size", R"({"title":"벚꽃","photo":{"urls":{"medium":"https://i/m.jpg"}}})", false,
         nullptr, std::nullopt},
    };
    // Remembers the cell of the first round, so that later rounds can prove they reuse it and have
    // to undo what it showed.
    std::shared_ptr<KOZProductTopBannerTableViewCell> first;
    // The second case must bring back the titles and dimming that the first one hid, and the third
    // must clear the subtitle left by the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list gathers across rounds, so it is emptied before each one to compare only that
        // row's requests.
        fetched.clear();
        auto theme = makeModel<KOZTheme>(*JSON::parse(c.json));
        ASSERT_NE(theme, nullptr);
        auto cell = showRow<KOZProductTopBannerTableViewCell>(
            std::make_shared<KOZProductTopBannerTableViewCellModel>(theme));
        ASSERT_NE(cell, nullptr);
        if (!first) first = cell;
        EXPECT_EQ(cell, first);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.pictureOnly ? "" : "벚꽃");
        // A descriptive picture sets an empty string, while a theme without a subtitle leaves
        // nullopt. The null pointer in the table stands for the latter.
        EXPECT_EQ(cell->detailLabel.lock()->text(), c.detail ? std::optional<std::string>(c.detail) : std::nullopt);
        EXPECT_EQ(cell->dimmedView.lock()->isHidden(), c.pictureOnly);
        // Only the mobile_theme address is used. A photo that has just a medium one fetches
        // nothing, the same as no photo at all.
        EXPECT_EQ(fetched, c.url ? std::vector<std::string>{*c.url} : std::vector<std::string>{});
        EXPECT_FALSE(cell->isShowBottomLine());
    }
    // A model can be built without a theme, and its identifier and selected flag do not depend on
    // one.
    KOZProductTopBannerTableViewCellModel model(nullptr);
    EXPECT_EQ(model.reuseIdentifier, "KOZProductTopBannerTableViewCell");
    EXPECT_EQ(kKOZProductTopBannerTableViewCell(), "KOZProductTopBannerTableViewCell");
    EXPECT_FALSE(model.selected);
}

}  // namespace
