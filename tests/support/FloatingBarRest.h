#pragma once

// Where a bar that floats over a list's first title row rests: a list keeps
// room for it under the row's title, so at rest it covers neither the title
// nor any row after it.

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>

namespace floating_bar_rest {

inline CGRect onScreen(const UIView& view) { return view.convert(view.bounds(), static_cast<const UIView*>(nullptr)); }

// Expects `bar` below the title of `table`'s first row, ending with that
// row, over no later row; gives where it stands on the screen.
inline CGRect expectRestsInTitleRow(UITableView& table, const UIView& bar) {
    table.layoutIfNeeded();
    const CGRect shown = onScreen(bar);
    auto titleRow = std::dynamic_pointer_cast<KOZHeaderTitleTableViewCell>(table.cellForRow(IndexPath(0, 0)));
    EXPECT_TRUE(titleRow);
    if (!titleRow) return shown;
    EXPECT_GE(shown.minY(), onScreen(*titleRow->titleLabel.lock()).maxY());
    EXPECT_EQ(shown.maxY(), onScreen(*titleRow).maxY());
    // The row after it starts where the bar ends.
    int next = 1;
    while (next < table.numberOfSections() && table.numberOfRows(next) == 0) ++next;
    EXPECT_LT(next, table.numberOfSections());
    if (next >= table.numberOfSections()) return shown;
    auto after = table.cellForRow(IndexPath(0, next));
    EXPECT_TRUE(after);
    if (after) {
        EXPECT_GE(onScreen(*after).minY(), shown.maxY());
    }
    return shown;
}

}  // namespace floating_bar_rest
