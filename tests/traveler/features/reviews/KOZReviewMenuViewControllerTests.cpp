#include "traveler/features/reviews/KOZReviewMenuViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct MenuCase {
    const char* name;
    const char* detail;  // null: none handed over
    const char* title;   // the navigation title, "" for none
    const char* offerTitle;
};

const MenuCase kMenuCases[] = {
    {"OfferWithReviews", R"({"offer": {"id": 101, "title": "오사카 야경 투어", "reviews_count": 1234}})", "후기 1234개",
     "오사카 야경 투어"},
    {"OfferWithoutReviews", R"({"offer": {"id": 101, "title": "투어", "reviews_count": 0}})", "", "투어"},
    {"DetailWithoutOffer", R"({"reviews": []})", "", ""},
    {"NoDetail", nullptr, "", ""},
};

std::string shownText(const std::shared_ptr<UIView>& view) {
    auto label = std::dynamic_pointer_cast<UILabel>(view);
    return label && label->text() ? *label->text() : "";
}

class ReviewMenuTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ReviewMenuTest, ShowsTheHandedOffersTitleUnderItsReviewCount) {
    const auto& c = GetParam();
    auto menu = std::make_shared<KOZReviewMenuViewController>();
    if (c.detail) menu->offerDetail = makeModel<KOZOfferDetail>(JSON::parse(c.detail).value_or(JSON()));
    menu->loadViewIfNeeded();
    RunLoop::main().drain();
    EXPECT_EQ(shownText(menu->navigationItem()->titleView), c.title);
    auto label = menu->offerTitleLabel.lock();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->superview(), menu->view());
    EXPECT_EQ(label->text().value_or(""), c.offerTitle);
}

INSTANTIATE_TEST_SUITE_P(Details, ReviewMenuTest, ::testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
