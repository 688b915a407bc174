/*
 * Checks three collection tiles: a landmark picture with a caption, an icon with a text, and a
 * button leading to more lodgings. A view model holds the texts, images or tap handler, and
 * configuring the tile copies them into its views. Changing a model later therefore leaves the
 * tile as it was until it is configured again. Configuring the same tile repeatedly must replace
 * the former content and handler, not add to them.
 */
#include "../CellTestSupport.h"

#include "platform/json/JSON.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/ui/cells/generic/KOZMoreAccommodationCollectionViewCell.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/ui/cells/generic/KOZVerticalImageTextCollectionViewCell.h"
#include "traveler/ui/kit/banner/KOZMoreAccommodationView.h"

namespace {

class Tiles : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZVerticalImageTextCollectionViewCell>(*collection);
        ext::register_<KOZVerticalIconTextCollectionViewCell>(*collection);
        ext::register_<KOZMoreAccommodationCollectionViewCell>(*collection);
    }
};

TEST_F(Tiles, ALandmarkTileTakesTheMediumLandscapeAndAHashCaption) {
    struct Case {
        const char* name;
        const char* json;
        const char* url;
        const char* caption;
    } cases[] = {
        {"full landmark", R"({"name":"에펠탑","landscape":{"urls":{"medium":"https://i/m.jpg","large":"https://i/l.jpg"}}})",
         "https://i/m.jpg", "#에펠탑"},
        {"no landscape", R"({"name":"루브르"})", "", "#루브르"},
        {"landscape without urls", R"({"name":"a b","landscape":{}})", "", "#a b"},
        {"urls without medium", R"({"landscape":{"urls":{"large":"https://i/l.jpg"}}})", "", "#"},
    };
    // The caption is "#" followed by the name, so a landmark without a name gives just "#". The
    // address is the medium one or empty, with no fallback to the large size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fetched.clear();
        auto landmark = makeModel<KOZLandmark>(*JSON::parse(c.json));
        auto item = std::make_shared<KOZCountryCityLandmarkCollectionViewModel>(landmark);
        EXPECT_EQ(item->imageURL(), c.url);
        EXPECT_EQ(item->titleText(), c.caption);
        EXPECT_FALSE(item->selected);
        EXPECT_EQ(item->reuseIdentifier, "KOZVerticalImageTextCollectionViewCell");
        auto tile = showItem<KOZVerticalImageTextCollectionViewCell>(item);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->titleLabel.lock()->text(), c.caption);
        // Tests the first character of the address: an empty one means that no request may have
        // been made.
        EXPECT_EQ(fetched, *c.url ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
    // Both texts are fixed when the item is made.
    auto item = std::make_shared<KOZCountryCityLandmarkCollectionViewModel>(
        makeModel<KOZLandmark>(*JSON::parse(R"({"name":"A"})")));
    // Replacing the landmark does not rebuild the caption, so a new landmark needs a new item.
    item->landmark = makeModel<KOZLandmark>(*JSON::parse(R"({"name":"B"})"));
    EXPECT_EQ(item->titleText(), "#A");
}

TEST_F(Tiles, AnIconTileShowsItsLastItemAndChangesOnlyWhenConfigured) {
    auto hotel = std::make_shared<KOZCountryCityThingsTodoCollectionViewModel>(
        std::make_shared<UIImage>("ic_hotel", CGSize{32, 32}), "숙소");
    auto tour = std::make_shared<KOZCountryCityThingsTodoCollectionViewModel>(
        std::make_shared<UIImage>("ic_tour", CGSize{32, 32}), "투어·티켓");
    EXPECT_EQ(hotel->reuseIdentifier, "KOZVerticalIconTextCollectionViewCell");
    EXPECT_FALSE(hotel->selected);
    auto tile = showItem<KOZVerticalIconTextCollectionViewCell>(hotel);
    ASSERT_NE(tile, nullptr);
    // Configures the tile directly on top of the hotel item, so the icon, the text and the model
    // all have to be replaced.
    tile->configureWithModel(tour);
    EXPECT_EQ(tile->iconImageView.lock()->image()->name(), "ic_tour");
    EXPECT_EQ(tile->titleLabel.lock()->text(), "투어·티켓");
    EXPECT_EQ(tile->model, tour);

    tour->setTitleText("항공");
    // A null image is a valid value: the next configure has to clear the old icon, not keep it.
    tour->setIconImage(nullptr);
    EXPECT_EQ(tile->titleLabel.lock()->text(), "투어·티켓");
    tile->configureWithModel(tour);
    EXPECT_EQ(tile->titleLabel.lock()->text(), "항공");
    EXPECT_EQ(tile->iconImageView.lock()->image(), nullptr);
}

TEST_F(Tiles, TheMoreLodgingsTileCallsOnlyItsLatestHandlerAndNeverRepeatsTheSuffix) {
    std::vector<std::string> taps;
    auto first = std::make_shared<KOZMoreAccommodationCollectionViewCellModel>("오사카", [&] { taps.push_back("first"); });
    auto second = std::make_shared<KOZMoreAccommodationCollectionViewCellModel>("", [&] { taps.push_back("second"); });
    auto silent = std::make_shared<KOZMoreAccommodationCollectionViewCellModel>("교토");
    EXPECT_EQ(first->reuseIdentifier, "KOZMoreAccommodationCollectionViewCell");

    auto tile = showItem<KOZMoreAccommodationCollectionViewCell>(first);
    ASSERT_NE(tile, nullptr);
    // Configures the tile once more with the item it already shows. If the suffix were added to
    // the button's current title, it would now appear twice.
    tile->configureWithModel(first);
    auto view = tile->moreAccommodationView.lock();
    auto button = view->moreButton.lock();
    EXPECT_EQ(button->title(UIControlState::normal), "오사카 숙소 더보기");

    tile->configureWithModel(second);
    // An empty place name keeps the space in front of the suffix, so the title starts with a
    // blank.
    EXPECT_EQ(button->title(UIControlState::normal), " 숙소 더보기");
    button->sendActions(UIControlEvents::touchUpInside);
    // The first item was configured twice before this, yet one tap gives one entry, so earlier
    // handlers are replaced and do not pile up.
    EXPECT_EQ(taps, std::vector<std::string>{"second"});

    // An item without a handler must also remove the one before it, so the tap below adds nothing
    // to the list.
    tile->configureWithModel(silent);
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, std::vector<std::string>{"second"});
}

}  // namespace
