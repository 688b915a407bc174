/*
 * Checks a cover header view and a loader cell on their own, without a hosted screen. For the
 * header, the shared image loader gets a fetcher that records URLs and never completes, so the
 * tests see which cover is asked for, not a picture. The loader cell goes through a data source
 * and a real table, which is then reloaded to see that the cell is reused without a second
 * shimmer.
 */
#include "traveler/features/hotdeals/KOZLongBottomSearchHeaderView.h"
#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

class CoverHeader : public ::testing::Test {
protected:
    void SetUp() override {
        // The header's icon is found by asset name, so the asset is registered before a test makes
        // the view.
        UIImage::registerAsset("ic_search_black", CGSize{24, 24});
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
    }
    void TearDown() override {
        // The loader is shared by the whole process and the fetcher captures this fixture, so it
        // is taken out before the fixture is destroyed.
        ImageLoader::shared().setFetch(nullptr);
        UIImage::removeAllAssets();
    }
    std::vector<std::string> fetched;
};

TEST_F(CoverHeader, ShowsTheCoverItIsGivenWithADimmedSearchIconEveryTime) {
    auto cover = KOZLongBottomSearchHeaderView::make();
    // The view's parts are weak references, locked for use, so cover has to stay in scope while
    // they are needed.
    auto search = cover->searchButton.lock();
    ASSERT_TRUE(search && cover->contentView);
    EXPECT_EQ(cover->navgationViewHeightConstraint.lock()->constant(), 44 + statusBarHeight());
    EXPECT_EQ(search->title(UIControlState::normal), std::optional<std::string>("어디로 떠나세요?"));
    EXPECT_TRUE(fetched.empty());  // no cover yet: the placeholder only
    struct Case { const char* name; std::optional<std::string> placeholder, url; } cases[] = {
        {"a cover", "도시, 상품명으로 검색", "https://img.test/cover.jpg"},
        {"no prompt and no image", std::nullopt, std::nullopt},
    };
    // Both cases run on the same view, so the second also shows that an absent prompt clears the
    // title the first one set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cover->updateSearchHolder(c.placeholder);
        cover->updateImage(c.url);
        for (auto state : {UIControlState::normal, UIControlState::highlighted, UIControlState::selected})
            EXPECT_EQ(search->title(state), c.placeholder);
        auto icon = search->image(UIControlState::normal);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->name(), "ic_search_black");
        // Looked at after each update: dimming an already dimmed icon again would give 0.25 on the
        // second pass.
        EXPECT_DOUBLE_EQ(icon->alpha(), 0.5);
    }
    // One URL after two updates: passing no URL starts no fetch.
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img.test/cover.jpg"});
    // Growing the top bar happened once, whatever came since.
    EXPECT_EQ(cover->navgationViewHeightConstraint.lock()->constant(), 44 + statusBarHeight());
}

TEST_F(CoverHeader, ButtonsRunTheirHandlersOnlyOnceSet) {
    auto cover = KOZLongBottomSearchHeaderView::make();
    std::vector<std::string> taps;
    auto tapAll = [&] {
        for (const auto& button : {cover->leftButton.lock(), cover->rightButton.lock(), cover->searchButton.lock()})
            button->sendActions(UIControlEvents::touchUpInside);
    };
    // Tapping before a handler is set does nothing, and the same buttons then run handlers
    // assigned later, so no rewiring is needed after make().
    tapAll();
    EXPECT_TRUE(taps.empty());
    cover->leftButtonActionHandler = [&] { taps.push_back("left"); };
    cover->rightButtonActionHandler = [&] { taps.push_back("right"); };
    cover->searchButtonActionHandler = [&] { taps.push_back("search"); };
    tapAll();
    EXPECT_EQ(taps, (std::vector<std::string>{"left", "right", "search"}));
}

TEST(KOZTourTicketLoaderTableViewCell, ShimmersOncePerCellAndShowsNoHighlight) {
    // Nib registrations are shared between tests, so they are cleared here and again at the end to
    // keep this test apart from the others.
    UINib::unregisterAll();
    registerCellNib<KOZTourTicketLoaderTableViewCell>();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 800});
    auto data = TableViewDataSource::make(table);
    ext::register_<KOZTourTicketLoaderTableViewCell>(*table);
    auto model = std::make_shared<KOZTourTicketLoaderTableViewCellModel>();
    EXPECT_EQ(model->reuseIdentifier, "KOZTourTicketLoaderTableViewCell");
    EXPECT_FALSE(model->selected);
    data->addSection(0)->append(model);
    table->reloadData();
    auto cell = std::dynamic_pointer_cast<KOZTourTicketLoaderTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    auto loader = cell->loaderView.lock();
    ASSERT_TRUE(loader);
    // The count is taken from the cell rather than fixed, since only growth matters: a shimmer
    // added at each configuration would raise it after the reload below.
    const auto layers = loader->layer().sublayers().size();
    EXPECT_GT(layers, 0u);
    table->reloadData();  // reused: the one loader stays
    auto again = std::dynamic_pointer_cast<KOZTourTicketLoaderTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    EXPECT_EQ(again, cell);
    EXPECT_EQ(again->loaderView.lock()->layer().sublayers().size(), layers);
    UINib::unregisterAll();
}

}  // namespace
