/*
 * Exercises the cell shown when a traveler has no trips: a grid of suggested cities above a search
 * button. The fixture loads the cell from its nib and attaches a recording delegate, then the
 * tests feed it cities parsed from JSON and either read the tiles back from the grid or call the
 * selection and button methods directly. Results are observed through the delegate's list, the
 * notification center, the navigator and the two analytics logs. Those are shared by the whole
 * process, so the fixture resets application state and both logs before a test starts.
 */
#include "traveler/features/trips/KOZReadyTripEmptyTableViewCell.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/Tallyra.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/trips/KOZTripsNibs.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/places/KOZCountryCityCollectionViewCell.h"
#include "platform/ui/views/UIImageView.h"

#include <gtest/gtest.h>

namespace {

// Both callbacks write to one list in different formats, so a comparison with the list also tells
// which overload the cell used: the key form begins with "keys", the model form reads like
// "osaka/오사카 in japan/일본".
struct EmptyCellListener : KOZReadyTripEmptyTableViewCellDelegate {
    std::vector<std::string> chosen;
    void didSelectCity(const std::string& city, const std::string& country) override {
        chosen.push_back("keys " + city + " " + country);
    }
    void didSelect(const std::shared_ptr<KOZCityProtocol>& city,
                   const std::shared_ptr<KOZCountryProtocol>& country) override {
        // A city may lack a name and is then written as "-", so a missing name cannot be mistaken
        // for an empty one.
        chosen.push_back(city->keyName() + "/" + city->name().value_or("-") + " in " + country->keyName() + "/" +
                         country->name());
    }
};

std::vector<std::shared_ptr<KOZCityProtocol>> emptyCellCities(const std::string& array) {
    std::vector<std::shared_ptr<KOZCityProtocol>> cities;
    auto json = JSON::parse(array);
    // Text that does not parse yields an empty list instead of a failure, so a typo in a test's
    // JSON shows up as missing tiles.
    if (!json) return cities;
    for (const auto& item : json->arrayValue()) cities.push_back(makeModel<KOZCity>(item));
    return cities;
}

class EmptyTripsCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        registerCellNibs();
        registerTripsNibs();
        cell = std::dynamic_pointer_cast<KOZReadyTripEmptyTableViewCell>(
            UINib::loadNibNamed(std::string(kKOZReadyTripEmptyTableViewCell)));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // cell without checking it for null.
        ASSERT_TRUE(cell);
        listener = std::make_shared<EmptyCellListener>();
        // The fixture's own pointer is what keeps the listener alive, because the cell holds its
        // delegate weakly.
        cell->delegate = listener;
    }
    void TearDown() override {
        // The search test installs a handler that captures its local variables by reference, so
        // the handler is replaced here before another test can open the same address.
        navigator().handle("koz://search", nullptr);
        resetApplicationStateForTesting();
    }
    std::shared_ptr<UICollectionView> grid() const { return cell->collectionView.lock(); }

    ScopedTempHome home_;
    std::shared_ptr<KOZReadyTripEmptyTableViewCell> cell;
    std::shared_ptr<EmptyCellListener> listener;
};

TEST_F(EmptyTripsCellTest, TilesAreHalfTheGridWideAndShowTheCities) {
    cell->setCities(emptyCellCities(R"([{"key_name": "osaka", "name": "오사카"}, {"key_name": "paris"}])"));
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // The size is asked of the cell directly, through its layout delegate method, so no layout
    // pass is needed before the check.
    EXPECT_EQ(cell->sizeForItemAt(*grid(), *layout, IndexPath(0, 0)), (CGSize{186, 100}));
    ASSERT_EQ(grid()->numberOfItems(0), 2);
    auto tile = std::dynamic_pointer_cast<KOZCountryCityCollectionViewCell>(grid()->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->nameLabel.lock()->text(), std::optional<std::string>("오사카"));
    EXPECT_EQ(tile->keyNameLabel.lock()->text(), std::optional<std::string>("osaka"));
}

// On a narrow phone the grid is less wide than the tiles' first size: each
// tile's photo and names follow the width it is given.
TEST_F(EmptyTripsCellTest, ATilesPhotoAndNamesFollowTheWidthOfANarrowGrid) {
    // Half of 320 is at most 160, which is below the 186 of the usual tile, so a tile that kept
    // its first size would fail the checks below.
    CGRect frame = grid()->frame();
    frame.size.width = 320;
    grid()->setFrame(frame);
    cell->setCities(emptyCellCities(R"([{"key_name": "osaka", "name": "오사카"}, {"key_name": "tokyo"}])"));
    grid()->layoutIfNeeded();
    auto tile = std::dynamic_pointer_cast<KOZCountryCityCollectionViewCell>(grid()->cellForItem(IndexPath(1, 0)));
    ASSERT_TRUE(tile);
    // The grid's layout pass sizes the tile, and this second pass lets the tile place its own
    // subviews within that size.
    tile->layoutIfNeeded();
    const CGFloat wide = tile->bounds().size.width;
    EXPECT_LT(wide, 186);
    EXPECT_EQ(tile->imageView.lock()->frame(), (CGRect{0, 0, wide, 100}));
    // The labels keep a margin of 12 on both sides, hence the width less 24: a tile 150 wide would
    // have labels 126 wide.
    EXPECT_EQ(tile->nameLabel.lock()->frame(), (CGRect{12, 36, wide - 24, 20}));
    EXPECT_EQ(tile->keyNameLabel.lock()->frame(), (CGRect{12, 58, wide - 24, 16}));
}

TEST_F(EmptyTripsCellTest, NoCitiesShowNoTilesAndNoneKeepsTheGrid) {
    EXPECT_EQ(cell->numberOfItemsInSection(*grid(), 0), 0);
    cell->setCities(emptyCellCities(R"([{"key_name": "osaka"}])"));
    // The count is taken after the first list has loaded, so the comparison covers just the call
    // with no value. An empty list is a different input: it does replace the cities and leaves the
    // grid with zero items.
    const int reloads = grid()->reloadDataCount();
    cell->setCities(std::nullopt);
    EXPECT_EQ(grid()->reloadDataCount(), reloads) << "none does not reload";
    cell->setCities(std::vector<std::shared_ptr<KOZCityProtocol>>{});
    EXPECT_EQ(grid()->numberOfItems(0), 0);
}

TEST_F(EmptyTripsCellTest, ACityWithACountryGoesToTheDelegateAsNewModelsOthersDoNothing) {
    cell->setCities(emptyCellCities(R"([{"key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan", "name": "일본"}},
                                        {"key_name": "atlantis", "name": "아틀란티스"}])"));
    // Row 1 has no country_info and row 7 is past the two cities. Both are tried before the valid
    // row, so the list must still be empty when row 0 is chosen.
    cell->didSelectItemAt(*grid(), IndexPath(1, 0));
    cell->didSelectItemAt(*grid(), IndexPath(7, 0));
    EXPECT_TRUE(listener->chosen.empty()) << "no country, or a row the grid does not have";
    cell->didSelectItemAt(*grid(), IndexPath(0, 0));
    EXPECT_EQ(listener->chosen, std::vector<std::string>{"osaka/오사카 in japan/일본"});
    // Choosing a city is reported to the delegate alone; the cell itself logs nothing to either
    // analytics service.
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
    EXPECT_TRUE(Tallyra::sentEvents().empty());
}

TEST_F(EmptyTripsCellTest, TheDelegateIsHeldWeakly) {
    std::weak_ptr<EmptyCellListener> gone = listener;
    listener.reset();
    EXPECT_TRUE(gone.expired());
    cell->setCities(emptyCellCities(R"([{"key_name": "osaka", "country_info": {"key_name": "japan"}}])"));
    // No expectation follows: the check is that choosing a valid city with an expired delegate
    // returns normally.
    cell->didSelectItemAt(*grid(), IndexPath(0, 0));
}

TEST_F(EmptyTripsCellTest, TheSearchButtonAnnouncesReportsAndOpensTheSearch) {
    std::vector<std::string> opened;
    navigator().handle("koz://search", [&](const URLConvertible& url, const URLMatchValues&, const std::any&) {
        opened.push_back(url.urlStringValue());
        return true;
    });
    int announced = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::showKeyboardInSearchTab,
                                                                 [&](const Notification&) { ++announced; });
    cell->searchButtonAction();
    // The observer captures a local counter by reference, so it is removed before the expectations
    // and cannot outlive the test.
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"koz://search"});
    // The size is asserted, not just expected, because the next line takes a reference to the
    // first event.
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    const auto& click = Tallyra::sentEvents()[0];
    EXPECT_EQ(click.name, "click_search");
    ASSERT_TRUE(click.properties);
    EXPECT_EQ(Variant(*click.properties).describe(), R"({"channel": "MyReservation"})");
}

}  // namespace
