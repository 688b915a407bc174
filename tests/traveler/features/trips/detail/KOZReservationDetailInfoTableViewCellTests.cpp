#include "traveler/features/trips/detail/KOZReservationDetailInfoTableViewCell.h"

#include "tests/traveler/features/trips/detail/ReservationDetailRowTestSupport.h"

namespace {

class InfoRow : public ReservationDetailRowTest {};

TEST_F(InfoRow, EachCallRewritesIconTextsAndIndicator) {
    UIImage::registerAsset("ic_date", {20, 20});
    table->registerNib(std::string(kKOZReservationDetailInfoTableViewCell),
                       std::string(kKOZReservationDetailInfoTableViewCell));
    auto cell = std::dynamic_pointer_cast<KOZReservationDetailInfoTableViewCell>(
        table->dequeueReusableCell(std::string(kKOZReservationDetailInfoTableViewCell), IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    struct Case {
        const char* name;
        std::optional<std::string> title, icon, description;
        bool indicator;
        const char* shownIcon;
        double width;
    } cases[] = {
        {"full row with indicator", "여행일", "ic_date", "2027-03-02", true, "ic_date", 18},
        {"absent texts and unknown icon clear the earlier row", std::nullopt, "ic_missing", std::nullopt, false,
         "<none>", 0},
        {"no icon name", "여행자", std::nullopt, "2명", false, "<none>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->updateCell(c.title, c.icon, c.description, c.indicator);
        auto image = cell->iconImageView.lock()->image();
        EXPECT_EQ(image ? image->name() : std::string("<none>"), c.shownIcon);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.title);
        EXPECT_EQ(cell->descriptionLabel.lock()->text(), c.description);
        EXPECT_EQ(cell->indicatorViewWidthConstraint->constant(), c.width);
    }
}

}  // namespace
