#include "traveler/features/search/legacy/KOZSearchNearbyInstantBookingTableViewCell.h"

#include "platform/ui/lists/UITableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(SearchNearbyInstantBookingCell, KeepsTheStyleAndIdentifierItIsMadeWithAndSelectsAsAPlatformCell) {
    auto cell = std::make_shared<KOZSearchNearbyInstantBookingTableViewCell>(UITableViewCellStyle::subtitle,
                                                                             std::string("nearby"));
    EXPECT_EQ(cell->style(), UITableViewCellStyle::subtitle);
    EXPECT_EQ(cell->reuseIdentifier(), "nearby");
    EXPECT_TRUE(cell->detailTextLabel()) << "the subtitle style has its detail label";
    cell->setSelected(true, true);
    cell->setHighlighted(true, false);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_TRUE(cell->isHighlighted());
    cell->prepareForReuse();
    EXPECT_FALSE(cell->isSelected());
    EXPECT_FALSE(cell->isHighlighted());
}

// A data source that hands out the cell registered as "nearby".
class NearbyRows : public UITableViewDataSource {
public:
    int numberOfRowsInSection(UITableView&, int) override { return 2; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        return table.dequeueReusableCell("nearby", indexPath);
    }
};

TEST(SearchNearbyInstantBookingCell, ATableThatRegistersItHandsItOutForEveryRow) {
    auto rows = std::make_shared<NearbyRows>();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 320, 480});
    table->registerClass<KOZSearchNearbyInstantBookingTableViewCell>("nearby");
    table->setDataSource(rows);
    table->reloadData();
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(std::dynamic_pointer_cast<KOZSearchNearbyInstantBookingTableViewCell>(table->cellForRow(IndexPath(row, 0))))
            << "row " << row;
}

}  // namespace
