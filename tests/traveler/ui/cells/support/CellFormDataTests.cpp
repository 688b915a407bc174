/*
 * Checks the value that describes one form row: which colours, detail and disclosure flag it takes
 * when arguments are left out, and how an icon name becomes an image. The image is resolved from
 * the asset registry during construction, so assets have to be registered before the value is
 * made.
 */
#include "traveler/ui/cells/support/CellFormData.h"

#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

namespace {

class CellFormDataTest : public ::testing::Test {
protected:
    // The asset registry outlives a single test, so icons registered by one are cleared before the
    // next.
    void TearDown() override { UIImage::removeAllAssets(); }
};

TEST_F(CellFormDataTest, ATitleAloneGivesPlainGrayRowWithoutIconDetailOrDisclosure) {
    const CellFormData data(std::nullopt, "예약번호");
    EXPECT_EQ(data.image, nullptr);
    EXPECT_EQ(data.title, "예약번호");
    EXPECT_EQ(data.titleTextColor, ColorName::gray800.color());
    EXPECT_EQ(data.detail, std::nullopt);
    EXPECT_EQ(data.detailTextColor, ColorName::gray800.color());
    EXPECT_FALSE(data.disclosureIndicator);
}

TEST_F(CellFormDataTest, TheIconIsLookedUpOnceWhenMade) {
    UIImage::registerAsset("ic_date", {20, 20});
    const CellFormData known("ic_date", "여행일", ColorName::gray800.color(), "2027-03-02", ColorName::blue500.color(),
                             true);
    // Nothing is registered under this name, so the image stays null while the detail is kept.
    const CellFormData missing("ic_nothing", "여행일", ColorName::gray800.color(), "2027-03-02");
    UIImage::removeAllAssets();

    ASSERT_TRUE(known.image);  // kept though the asset has gone since
    EXPECT_EQ(known.image->name(), "ic_date");
    EXPECT_EQ(known.detailTextColor, ColorName::blue500.color());
    EXPECT_TRUE(known.disclosureIndicator);
    EXPECT_EQ(missing.image, nullptr);
    EXPECT_EQ(missing.detail, "2027-03-02");
}

}  // namespace
