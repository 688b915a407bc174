/*
 * Checks how far the menu must scroll to bring the upcoming item to its selected position. Each
 * row describes a menu 320 wide by its offset, content width and cell spans, from which the test
 * builds a scroll view, a size cache and an attribute map and compares one calculated distance. A
 * positive result scrolls toward later items, a negative one toward earlier items.
 */
#include "traveler/ui/paging_menu/layout/PagingDistance.h"

#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/paging_menu/PagingTestItems.h"
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"
#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace paging_distance_tests {

namespace {

struct Span {
    int item;
    CGFloat x, width;
};

// Rows are filled by position and the expected distance comes last, so each row has to spell out
// the flags and widths before it.
struct DistanceCase {
    const char* name;
    PagingSelectedScrollPosition position;
    CGFloat offset;
    CGFloat contentWidth;
    int current;
    int upcoming;
    std::vector<Span> spans;  // empty: items 0…9, 100 wide from x 0
    bool before = false, after = false;
    std::optional<CGFloat> normal, selected;  // delegate widths
    CGFloat distance;
};

class PagingDistanceTable : public CaseTest<DistanceCase> {};

CASE_TEST(PagingDistanceTable, Calculate) {
    const auto& c = GetParam();
    auto view = std::make_shared<UIScrollView>(CGRect{0, 0, 320, 40});
    view->setContentSize({c.contentWidth, 40});
    view->setContentOffset({c.offset, 0});
    auto options = std::make_shared<PagingOptions>();
    auto cache = std::make_shared<PagingSizeCache>(options);
    // The normal width alone turns the delegate on, so a row that gives only a selected width
    // would leave it off.
    if (c.normal) {
        cache->implementsWidthDelegate = true;
        cache->widthForPagingItem = [&c](const AnyPagingItem&, bool selected) -> std::optional<CGFloat> {
            return selected ? c.selected : c.normal;
        };
    }
    std::vector<Span> spans = c.spans;
    if (spans.empty())
        for (int i = 0; i < 10; ++i) spans.push_back({i, 100.0 * i, 100});
    std::map<IndexPath, std::shared_ptr<PagingCellLayoutAttributes>> attributes;
    for (auto& span : spans) {
        auto a = std::make_shared<PagingCellLayoutAttributes>(IndexPath(span.item, 0));
        a->frame = {span.x, 0, span.width, 40};
        attributes[a->indexPath] = a;
    }
    // The items are 0 to 9 whatever spans a row lists, so leaving out a span gives an item that is
    // known but has no attributes.
    PagingDistance distance(view, item(c.current), item(c.upcoming), PagingItems(itemRange(0, 9), c.before, c.after),
                            cache, c.position, attributes);
    EXPECT_DOUBLE_EQ(distance.calculate(), c.distance);
}

using P = PagingSelectedScrollPosition;
// Center puts item 4 at 450 - 160 = 290. At offset 600, item 9 would need 950 - 160 - 600 = 190,
// but the content ends at offset 680, so 80 remain unless more items follow. Delegate widths count
// as they will be after the move: in the Left row item 0 shrinks from 150 to 100, which brings
// item 3 from 350 to 300. In the last two rows item 9 grows to 300 and the content to 1200, so the
// clamp allows 880 - 600 = 280, while preferCentered keeps 290.
const DistanceCase kCases[] = {
    {"UpcomingWithoutAttributes", P::center, 0, 1000, 0, 4, {{0, 0, 100}}, false, false, {}, {}, 0},
    {"UpcomingOutsideTheItems", P::left, 0, 1000, 0, 12, {}, false, false, {}, {}, 0},
    {"Left", P::left, 0, 1000, 0, 3, {}, false, false, {}, {}, 300},
    {"Right", P::right, 0, 1000, 0, 5, {}, false, false, {}, {}, 280},
    {"Center", P::center, 0, 1000, 0, 4, {}, false, false, {}, {}, 290},
    {"CenterClampedAtTheRightEnd", P::center, 600, 1000, 8, 9, {}, false, false, {}, {}, 80},
    {"CenterNotClampedWithMoreAfter", P::center, 600, 1000, 8, 9, {}, false, true, {}, {}, 190},
    {"CenterClampedAtTheLeftEnd", P::center, 100, 1000, 1, 0, {}, false, false, {}, {}, -100},
    {"CenterNotClampedWithMoreBefore", P::center, 100, 1000, 1, 0, {}, true, false, {}, {}, -210},
    {"LeftWithDelegateWidths", P::left, 0, 1000, 0, 3,
     {{0, 0, 150}, {1, 150, 100}, {2, 250, 100}, {3, 350, 100}}, false, true, 100, 150, 300},
    {"CenterWithDelegateWidthsUpcomingBefore", P::center, 200, 1000, 4, 1, {{1, 100, 100}, {4, 400, 100}}, true, true,
     100, 140, -190},
    {"CenterWithDelegateWidthsNoCurrentAttributes", P::center, 0, 1000, 0, 4, {{4, 400, 100}}, true, true, 100, 160,
     320},
    // Narrower content than the menu: the clamp gives a negative distance,
    // which the controller never applies while the content is narrow.
    {"NarrowContentRightEndIsNegative", P::center, 0, 300, 0, 2, {{0, 0, 100}, {1, 100, 100}, {2, 200, 100}}, false,
     false, {}, {}, -20},
    {"NarrowContentWithMoreAfter", P::center, 0, 300, 0, 2, {{0, 0, 100}, {1, 100, 100}, {2, 200, 100}}, false, true,
     {}, {}, 90},
    {"CenterAtTheRightEndWithDelegateWidths", P::center, 600, 1000, 8, 9, {{8, 800, 100}, {9, 900, 100}}, false,
     false, 100, 300, 280},
    {"PreferCenteredKeepsTheUnclampedDistance", P::preferCentered, 600, 1000, 8, 9, {{8, 800, 100}, {9, 900, 100}},
     false, false, 100, 300, 290},
};

INSTANTIATE_CASES(Positions, PagingDistanceTable, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace paging_distance_tests
