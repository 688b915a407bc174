#include "traveler/ui/kit/empty/KOZProfilePointCouponEmptyBackgroundView.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using View = KOZProfilePointCouponEmptyBackgroundView;
using Type = View::ListType;

struct EmptyCase {
    const char* name;
    std::vector<Type> assignments;
    std::string text;
    CGFloat offset;
};

const EmptyCase kEmptyCases[] = {
    {"Point", {Type::point}, "포인트 내역이 없습니다.", 0},
    {"Coupon", {Type::coupon}, "보유한 쿠폰이 없습니다.", -40},
    {"UsedCoupon", {Type::usedCoupon}, "사용한 쿠폰이 없습니다.", -40},
    {"PointAfterUsedCouponKeepsTheOffset", {Type::usedCoupon, Type::point}, "포인트 내역이 없습니다.", -40},
    {"SameTypeAgain", {Type::coupon, Type::coupon}, "보유한 쿠폰이 없습니다.", -40},
};

class EmptyViewTypes : public CaseTest<EmptyCase> {};

CASE_TEST(EmptyViewTypes, TextAndOffsetFollowTheLastType) {
    const auto& c = GetParam();
    auto view = View::make();
    for (auto type : c.assignments) view->setType(type);
    EXPECT_EQ(view->type(), c.assignments.back());
    ASSERT_TRUE(view->textLabel.lock());
    EXPECT_EQ(view->textLabel.lock()->text(), std::optional(c.text));
    EXPECT_EQ(view->labelCenterYConstraint.lock()->constant(), c.offset);
}

INSTANTIATE_CASES(EmptyView, EmptyViewTypes, kEmptyCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyView, UntilATypeIsSetTheNibTextShowsThoughTheTypeReadsCoupon) {
    auto view = View::make();
    EXPECT_EQ(view->type(), Type::coupon);
    EXPECT_EQ(view->textLabel.lock()->text(), std::optional<std::string>("내역이 없습니다."));
    EXPECT_EQ(view->labelCenterYConstraint.lock()->constant(), 0);
    ASSERT_EQ(view->subviews().size(), 1u) << "the nib's content";
    view->setFrame(CGRect{0, 0, 320, 500});
    view->layoutIfNeeded();
    EXPECT_EQ(view->subviews()[0]->frame().size.width, 320) << "the content follows the view's size";
}

}  // namespace
