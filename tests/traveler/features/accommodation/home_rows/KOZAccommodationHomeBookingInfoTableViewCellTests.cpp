#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeBookingInfoTableViewCell.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_home_booking_info_table_view_cell_tests {

namespace {

using Cell = KOZAccommodationHomeBookingInfoTableViewCell;
using Row = KOZAccommodationHomeBookingInfoTableViewCellModel;
using Company = Constants::BookingDotComCompany;

class BookingInfoRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        registerAccommodationNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
        ext::register_<Cell>(*table);
    }
    void TearDown() override {
        UINib::unregisterAll();
        UIApplication::shared().resetForTesting();
    }

    std::shared_ptr<UITableView> table;
};

struct Contact {
    const char* name;
    std::weak_ptr<UILabel> Cell::*label;
    std::string_view text;
    std::string link;
};

// The three texts show the constants as stored, underlined over their whole
// length; a cell configured twice still opens exactly one link per tap, the
// mail composer by "mailto:" and the dialler by "tel://" with the number as
// shown.
TEST_F(BookingInfoRowTest, EachContactShowsItsValueAndOneTapOpensItsOneLink) {
    auto row = std::make_shared<Row>();
    EXPECT_EQ(row->reuseIdentifier, "KOZAccommodationHomeBookingInfoTableViewCell");
    auto cell = std::dynamic_pointer_cast<Cell>(row->cellForTableView(*table, IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->model(), row);
    cell->configureWithModel(row);

    const Contact contacts[] = {
        {"email", &Cell::emailLabel, Company::csEmailAddress, "mailto:" + std::string(Company::csEmailAddress)},
        {"domestic", &Cell::domesticPhoneLabel, Company::csDomesticPhoneNumber,
         "tel://" + std::string(Company::csDomesticPhoneNumber)},
        {"international", &Cell::internationalPhoneLabel, Company::csInternationalPhoneNumber,
         "tel://" + std::string(Company::csInternationalPhoneNumber)},
    };
    for (const auto& c : contacts) {
        SCOPED_TRACE(c.name);
        auto label = ((*cell).*c.label).lock();
        ASSERT_TRUE(label);
        ASSERT_TRUE(label->attributedText());
        const auto& shown = *label->attributedText();
        EXPECT_EQ(shown.string(), c.text);
        NSRange underlined{};
        EXPECT_TRUE(shown.attribute(NSAttributedStringKey::underlineStyle, 0, &underlined));
        EXPECT_EQ(underlined.length, shown.length());
        EXPECT_TRUE(label->isUserInteractionEnabled());
        ASSERT_EQ(label->gestureRecognizers().size(), 1u);

        const auto before = UIApplication::shared().openedURLs().size();
        EXPECT_TRUE(label->gestureRecognizers().front()->fire());
        ASSERT_EQ(UIApplication::shared().openedURLs().size(), before + 1);
        EXPECT_EQ(UIApplication::shared().openedURLs().back().absoluteString(), c.link);
    }
}

}  // namespace

}  // namespace koz_accommodation_home_booking_info_table_view_cell_tests
