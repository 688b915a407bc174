/*
 * Checks how a list of menu items is searched, ordered and compared with a later list. Lookup is
 * tested on short lists written by hand, while direction and diff run as tables of named rows. The
 * diff table compares items and index paths as text, so an expected result is a string such as
 * 0,1,2. The last test pins the equality and order rules that the direction and diff rows rest on.
 */
#include "traveler/ui/paging_menu/items/PagingDiff.h"
#include "traveler/ui/paging_menu/items/PagingItems.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/paging_menu/PagingTestItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string positions(const std::vector<IndexPath>& paths) {
    std::string s;
    for (auto& p : paths) s += (s.empty() ? "" : ",") + std::to_string(p.item());
    return s;
}

std::vector<AnyPagingItem> list(std::initializer_list<int> indexes) {
    std::vector<AnyPagingItem> items;
    for (int i : indexes) items.push_back(item(i));
    return items;
}

TEST(PagingItemsTest, IndexPathsAndItems) {
    // The 4 is held twice, at positions 1 and 2, and a lookup by item must give the first.
    // Position 4 is one past the end and yields no item.
    PagingItems items(list({3, 4, 4, 6}));
    EXPECT_EQ(items.indexPath(item(4)), IndexPath(1, 0));
    EXPECT_EQ(items.indexPath(item(5)), std::nullopt);
    EXPECT_EQ(name(items.pagingItem(IndexPath(3, 0))), "6");
    EXPECT_EQ(items.pagingItem(IndexPath(4, 0)), std::nullopt);
    EXPECT_FALSE(items.hasItemsBefore());
    EXPECT_FALSE(items.hasItemsAfter());
    PagingItems flagged(list({1}), true, true);
    EXPECT_TRUE(flagged.hasItemsBefore());
    EXPECT_TRUE(flagged.hasItemsAfter());
}

struct DirectionCase {
    const char* name;
    AnyPagingItem from;
    AnyPagingItem to;
    PagingDirection direction;
};

class PagingItemsDirection : public CaseTest<DirectionCase> {};

CASE_TEST(PagingItemsDirection, FromTheFirstItemToTheSecond) {
    const PagingItems items(list({2, 3, 4}));
    EXPECT_EQ(items.direction(GetParam().from, GetParam().to), GetParam().direction);
}

// The starting item must be in the list, or the direction is none; the target need not be, so 4 to
// 9 is still forward.
const DirectionCase kDirections[] = {
    {"Forward", item(2), item(4), PagingDirection::forward},
    {"Reverse", item(4), item(2), PagingDirection::reverse},
    {"ForwardToAnItemOutsideTheList", item(4), item(9), PagingDirection::forward},
    {"FromAnItemOutsideTheList", item(9), item(2), PagingDirection::none},
    {"SameItem", item(3), item(3), PagingDirection::none},
    {"Unordered", item(3), PagingIndexItem(3, "other"), PagingDirection::none},
};

INSTANTIATE_CASES(Directions, PagingItemsDirection, kDirections,
                  [](const auto& info) { return std::string(info.param.name); });

// The anchor is the last item found in both lists, written - when there is none. Removed positions
// count in the old list, added ones in the new list.
struct DiffCase {
    const char* name;
    std::vector<AnyPagingItem> from;
    std::vector<AnyPagingItem> to;
    const char* anchor;
    const char* removed;
    const char* added;
};

class PagingDiffTable : public CaseTest<DiffCase> {};

CASE_TEST(PagingDiffTable, ReportsChangesInFrontOfTheAnchor) {
    const auto& c = GetParam();
    PagingDiff diff{PagingItems(c.from), PagingItems(c.to)};
    EXPECT_EQ(name(diff.lastMatchingItem()), c.anchor);
    EXPECT_EQ(positions(diff.removed()), c.removed);
    EXPECT_EQ(positions(diff.added()), c.added);
}

// ShiftedBackwards goes from 5,6,7 to 3,4,5: the anchor is 5, the new 3 and 4 sit at positions 0
// and 1, and the lost 6 and 7 lie behind the anchor, so nothing counts as removed.
const DiffCase kDiffs[] = {
    {"Identical", itemRange(0, 4), itemRange(0, 4), "4", "", ""},
    {"NothingInCommon", itemRange(0, 2), itemRange(5, 7), "-", "", ""},
    {"RemovedInFront", itemRange(0, 9), itemRange(3, 9), "9", "0,1,2", ""},
    {"AddedInFront", itemRange(5, 9), itemRange(2, 9), "9", "", "0,1,2"},
    // Every item that appeared in front counts, not only as many as the
    // anchor's old position allows.
    {"ManyAddedInFront", itemRange(5, 7), itemRange(0, 7), "7", "", "0,1,2,3,4"},
    {"ShiftedBackwards", itemRange(5, 7), itemRange(3, 5), "5", "", "0,1"},
    {"ChangesBehindTheAnchorDoNotCount", itemRange(2, 5), itemRange(2, 8), "5", "", ""},
    {"SameHashUnequalIsNeitherAddedNorAnchor", list({1}), {PagingIndexItem(1, "other")}, "-", "", ""},
};

INSTANTIATE_CASES(Windows, PagingDiffTable, kDiffs,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PagingIndexItemTest, EqualityOrderAndHash) {
    const PagingIndexItem a(1, "A"), b(1, "B"), c(2, "A");
    EXPECT_TRUE(a == PagingIndexItem(1, "A"));
    EXPECT_FALSE(a == b);
    // Order looks at the number alone but equality also at the text, so unequal items can tie.
    EXPECT_FALSE(a < b || b < a);
    EXPECT_TRUE(a < c && a <= c && c > a && c >= a);
    EXPECT_EQ(std::hash<PagingIndexItem>()(c), 2u);
}

}  // namespace
