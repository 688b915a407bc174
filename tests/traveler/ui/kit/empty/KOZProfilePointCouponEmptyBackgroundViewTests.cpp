/*
 * Checks the empty-list view by assigning list types in sequence, then reading back its type,
 * label text and the constant of the label's vertical centre constraint. One table of cases drives
 * two tests: one reads the values straight after assignment, the other lays the view out at three
 * sizes and measures the label. A last test covers a view whose type was never set.
 */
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
    // Applied in order to one view; must not be empty, since the expected type is read with
    // back().
    std::vector<Type> assignments;
    std::string text;
    CGFloat offset;
};

// Point alone expects 0, but after usedCoupon it expects -40: setting point leaves an earlier
// offset in place.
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
    // Stops the case here if the label is gone, as the next line dereferences it.
    ASSERT_TRUE(view->textLabel.lock());
    EXPECT_EQ(view->textLabel.lock()->text(), std::optional(c.text));
    EXPECT_EQ(view->labelCenterYConstraint.lock()->constant(), c.offset);
}

// Laid out at a list's size, the sentence stands whole inside the view,
// centred on its height (moved by the type's offset), at a size that holds
// its text: a sentence left at no size shows nothing.
CASE_TEST(EmptyViewTypes, SentenceStandsWholeAtTheListsSize) {
    const auto& c = GetParam();
    for (const CGSize size : {CGSize{320, 400}, CGSize{375, 500}, CGSize{414, 600}}) {
        SCOPED_TRACE(size.width);
        auto view = View::make();
        for (auto type : c.assignments) view->setType(type);
        view->setFrame(CGRect{{0, 0}, size});
        view->layoutIfNeeded();
        auto label = view->textLabel.lock();
        // Brought into the view's own coordinates, so the edges compare directly with size.
        const CGRect sentence = label->convert(label->bounds(), view.get());
        EXPECT_TRUE(sentence.minX() >= 0 && sentence.maxX() <= size.width && sentence.minY() >= 0 &&
                    sentence.maxY() <= size.height)
            << sentence.origin.x << ", " << sentence.origin.y << ", " << sentence.size.width << "x"
            << sentence.size.height;
        EXPECT_GE(sentence.size.width + 0.5, label->sizeThatFits({10000, 10000}).width);
        // Measured at the width the label really got, so wrapped lines count towards the height.
        EXPECT_GE(sentence.size.height + 0.5, label->sizeThatFits({sentence.size.width, 10000}).height);
        EXPECT_GT(sentence.size.height, 0);
        // With height 400 and offset -40 the middle is expected at 160.
        EXPECT_NEAR(sentence.midY(), size.height / 2 + c.offset, 0.5);
    }
}

INSTANTIATE_CASES(EmptyView, EmptyViewTypes, kEmptyCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyView, UntilATypeIsSetTheNibTextShowsThoughTheTypeReadsCoupon) {
    auto view = View::make();
    EXPECT_EQ(view->type(), Type::coupon);
    EXPECT_EQ(view->textLabel.lock()->text(), std::optional<std::string>("내역이 없습니다."));
    EXPECT_EQ(view->labelCenterYConstraint.lock()->constant(), 0);
    // Must hold before subviews()[0] is read below.
    ASSERT_EQ(view->subviews().size(), 1u) << "the nib's content";
    view->setFrame(CGRect{0, 0, 320, 500});
    view->layoutIfNeeded();
    EXPECT_EQ(view->subviews()[0]->frame().size.width, 320) << "the content follows the view's size";
}

}  // namespace
