#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"

#include "tests/support/BundledImages.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_main_v3_search_for_hotel_location_table_view_cell_tests {

namespace {

using Row = KOZMainV3SearchForHotelLocationTableViewCellModel;
using Cell = KOZMainV3SearchForHotelLocationTableViewCell;

KOZSearchHotelModel place(std::string type, std::optional<std::string> label) {
    KOZSearchHotelModel hotel;
    hotel.name = "오사카 " + type;
    hotel.label = std::move(label);
    hotel.type = std::move(type);
    return hotel;
}

TEST(DestinationRowTest, TheIconFollowsTheKindAsExactText) {
    struct Case { const char* type; const char* icon; };
    const Case cases[] = {
        {"airport", "icAirportLargeBlue"}, {"hotel", "icHotelLargeBlue"}, {"city", "icLocation"},
        {"district", "icLocation"},        {"landmark", "icLocation"},     {"region", "icLocation"},
        {"location", "icLocation"},        {"Airport", "icLocation"},      {"", "icLocation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Cell::iconImage(c.type), c.icon);
    }
}

TEST(DestinationRowTest, AReusedRowShowsOnlyItsNewDestination) {
    ScopedBundledImages images;
    registerAccommodationNibs();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    ext::register_<Cell>(*table);
    auto cell = std::dynamic_pointer_cast<Cell>(table->dequeueReusableCell(ext::reuseIdentifier<Cell>()));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->lineViewHeightConstraint.lock()->constant(), 1.0 / UIWindow::screenScale());

    cell->configureWithModel(Row(place("hotel", "일본 오사카")));
    EXPECT_EQ(cell->nameLabel.lock()->text(), std::optional<std::string>("오사카 hotel"));
    EXPECT_EQ(cell->locationLabel.lock()->text(), std::optional<std::string>("일본 오사카"));
    EXPECT_EQ(cell->iconImageView.lock()->image()->name(), "icHotelLargeBlue");

    cell->configureWithModel(Row(place("district", std::nullopt), Row::SearchItemType::recentSearch));
    EXPECT_EQ(cell->nameLabel.lock()->text(), std::optional<std::string>("오사카 district"));
    EXPECT_EQ(cell->locationLabel.lock()->text().value_or(""), "");
    EXPECT_EQ(cell->iconImageView.lock()->image()->name(), "icLocation");
    EXPECT_EQ(cell->model()->searchItemType, Row::SearchItemType::recentSearch);

    cell->setModel(std::nullopt);  // nothing changes on screen
    EXPECT_EQ(cell->nameLabel.lock()->text(), std::optional<std::string>("오사카 district"));
    EXPECT_EQ(Row(place("city", std::nullopt)).searchItemType, Row::SearchItemType::none);
    UINib::unregisterAll();
}

}  // namespace

}  // namespace koz_main_v3_search_for_hotel_location_table_view_cell_tests
