/*
 * Checks the items and the cell behind the offer list's category menu. The first test compares
 * ImageItem values directly and wrapped in AnyPagingItem. The fixture then configures a single
 * cell through setPagingItem and reads it back as short strings, so one expectation covers image,
 * font, colour and visibility together. Its image assets are registered under the same off_ and
 * on_ names that item() looks up, which has to happen before an item is built.
 */
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/offer_list/KOZOfferListContainerTabCell.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <gtest/gtest.h>

namespace {

ImageItem item(int index, std::string title, std::string code = "", bool icons = true) {
    return ImageItem(index, std::move(title), std::move(code), UIImage::named("off_" + std::to_string(index)),
                     UIImage::named("on_" + std::to_string(index)), icons);
}

TEST(CategoryTabItem, IndexAndTitleMakeATabAndTheIndexOrdersIt) {
    // The two items share index and title but differ in code, images and icon flag, so equality,
    // the hash and the type-erased wrapper must all leave those other fields out.
    auto ticket = item(1, "티켓", "ticket");
    auto sameTab = ImageItem(1, "티켓", "utility", nullptr, nullptr, false);
    EXPECT_EQ(ticket, sameTab);
    EXPECT_EQ(std::hash<ImageItem>()(ticket), std::hash<ImageItem>()(sameTab));
    EXPECT_EQ(AnyPagingItem(ticket), AnyPagingItem(sameTab));

    // The same index with another title is unequal yet unordered: neither item is less than the
    // other, while <= and >= both hold further down. Ordering looks at the index alone.
    auto renamed = item(1, "액티비티");
    EXPECT_NE(ticket, renamed);
    EXPECT_FALSE(ticket < renamed);
    EXPECT_FALSE(renamed < ticket);

    auto later = item(2, "티켓");
    EXPECT_NE(ticket, later);
    EXPECT_LT(ticket, later);
    EXPECT_GT(later, ticket);
    EXPECT_LE(ticket, renamed);
    EXPECT_GE(ticket, renamed);
}

class CategoryTabCell : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            UIImage::registerAsset("off_" + std::to_string(i), CGSize{24, 24});
            UIImage::registerAsset("on_" + std::to_string(i), CGSize{24, 24});
        }
        cell = KOZOfferListContainerTabCell::make(CGRect{0, 0, 64, 56});
    }
    void TearDown() override { UIImage::removeAllAssets(); }

    // "image|font|colour|hidden" of the cell as configured.
    std::string look() {
        const auto& label = *cell->titleLabel();
        std::string image = cell->imageView()->image() ? cell->imageView()->image()->name() : "-";
        // The bold face is asked for at the label's own size, so a face that is not that one reads
        // as semibold, whatever it is.
        std::string font = label.font() == ext::font::bold(label.font().pointSize()) ? "bold" : "semibold";
        font += std::to_string(static_cast<int>(label.font().pointSize()));
        std::string colour = label.textColor() == ColorName::blue500.color()   ? "blue500"
                             : label.textColor() == ColorName::gray600.color() ? "gray600"
                                                                              : "other";
        return image + "|" + font + "|" + colour + (cell->imageView()->isHidden() ? "|hidden" : "");
    }
    // The label's constraints held by the content view.
    std::vector<std::string> labelRules() {
        std::vector<std::string> rules;
        for (const auto& c : cell->contentView()->constraints())
            if (c->firstItem() == std::static_pointer_cast<Object>(cell->titleLabel()))
                rules.push_back(std::to_string(static_cast<int>(c->firstAttribute())) + "=" +
                                std::to_string(static_cast<int>(c->constant())));
        for (const auto& c : cell->titleLabel()->constraints()) rules.push_back("own:" + std::to_string(c->constant()));
        return rules;
    }

    PagingOptions options;
    std::shared_ptr<KOZOfferListContainerTabCell> cell;
};

TEST_F(CategoryTabCell, IconTabsSwapIconFontAndColourWithTheSelection) {
    EXPECT_EQ(cell->titleLabel()->font(), ext::font::semiBold(11));
    cell->setPagingItem(item(0, "전체"), false, options);
    EXPECT_EQ(cell->titleLabel()->text(), "전체");
    EXPECT_EQ(look(), "off_0|semibold11|gray600");
    cell->setPagingItem(item(1, "티켓", "ticket"), true, options);
    EXPECT_EQ(cell->titleLabel()->text(), "티켓");
    EXPECT_EQ(look(), "on_1|bold11|blue500");
}

TEST_F(CategoryTabCell, TextTabsHideTheIconAndKeepOneCentredLayout) {
    cell->setPagingItem(item(0, "전체", "", false), true, options);
    // Cutting at the first bar drops the image name, which leaves open what image the hidden icon
    // holds.
    EXPECT_EQ(look().substr(look().find('|')), "|bold14|blue500|hidden");
    const auto first = labelRules();
    // Reconfigures the same cell with alternating selection, as reuse does. A call that added its
    // constraints without dropping the earlier ones would grow the list past the first four rules.
    for (int i = 0; i < 5; ++i) cell->setPagingItem(item(i % 3, "티켓", "ticket", false), i % 2 == 0, options);
    cell->setPagingItem(item(1, "티켓", "ticket", false), false, options);
    EXPECT_EQ(look().substr(look().find('|')), "|semibold14|gray600|hidden");
    EXPECT_EQ(labelRules(), first);
    EXPECT_EQ(first.size(), 4u);
}

}  // namespace
