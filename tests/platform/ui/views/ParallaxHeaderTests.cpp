/*
 * Checks how a header attached to a table takes its room from the top inset, follows the content
 * offset and tells how much of it shows. AttachedHeader builds the table, the header and its view;
 * a test then drags the table and reads frames through onTable. Those frames are in the table's
 * content coordinates, where the content starts at 0 and the header at rest covers -220 to 0. The
 * modes are compared in a case table, each row dragged to one offset and then brought back to
 * rest.
 */
#include "platform/ui/views/ParallaxHeader.h"

#include "platform/ui/controls/UIControl.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace koz_parallax_header_tests {

constexpr CGFloat kWidth = 375;
constexpr CGFloat kHeaderHeight = 220;

// A table 375 × 667 with a bottom inset, as a screen sets it up before it
// attaches a 220-point header to it.
struct AttachedHeader {
    explicit AttachedHeader(ParallaxHeaderMode mode = ParallaxHeaderMode::fill, CGFloat minimumHeight = 0,
                            CGFloat insetAbove = 0) {
        // Keeps the safe area out of the sum, so the resting offset follows from the insets set
        // here alone.
        table->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
        table->setContentSize({kWidth, 2000});
        table->setContentInset({insetAbove, 0, 104, 0});
        header->setView(view);
        header->setHeight(kHeaderHeight);
        header->mode = mode;
        header->setMinimumHeight(minimumHeight);
        // Attaching comes last, when the height, the mode and the table's own inset are known. The
        // header's height is added to the top inset: 0 + 220 = 220, or 20 + 220 = 240 with an
        // inset above.
        header->attach(table);
    }
    // Drags the table to `y` as a finger would.
    void dragTo(CGFloat y) {
        // The drag is left open on return. Tests that go on to set the offset by code call
        // simulateEndDragging first.
        table->simulateBeginDragging();
        table->simulateDragging({0, y});
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, kWidth, 667});
    std::shared_ptr<UIView> view = std::make_shared<UIView>();
    std::shared_ptr<ParallaxHeader> header = std::make_shared<ParallaxHeader>();
};

// Where a view stands on the table's content.
CGRect onTable(const UIView& view, const UIView& table) { return view.convert(view.bounds(), &table); }

TEST(ParallaxHeaderAttachTest, TheTableMakesRoomForTheHeaderAndRestsShowingAllOfIt) {
    AttachedHeader attached;
    EXPECT_EQ(attached.table->contentInset(), (UIEdgeInsets{220, 0, 104, 0})) << "the other insets stay";
    EXPECT_EQ(attached.table->contentOffset(), (CGPoint{0, -220}));
    EXPECT_EQ(attached.view->superview(), attached.header->contentView());
    EXPECT_EQ(attached.header->contentView()->superview(), attached.table);
    EXPECT_TRUE(attached.header->contentView()->clipsToBounds());
    EXPECT_EQ(onTable(*attached.view, *attached.table), (CGRect{0, -220, kWidth, 220}));
    EXPECT_EQ(attached.header->visibleHeight(), 220);
    EXPECT_EQ(attached.header->progress(), 1);
    EXPECT_EQ(attached.table->attachedParallaxHeader(), attached.header) << "the table keeps its header";

    // The header is still held by `attached` when the table's pointer is dropped. As the table
    // holds the header, a strong pointer back would form a cycle and the weak pointer would still
    // lock.
    std::weak_ptr<UITableView> table = attached.table;
    attached.table.reset();
    EXPECT_FALSE(table.lock()) << "the header does not keep its table alive";
}

TEST(ParallaxHeaderAttachTest, AnInsetTheTableHadStaysAboveTheHeader) {
    AttachedHeader attached(ParallaxHeaderMode::fill, 0, 20);
    EXPECT_EQ(attached.table->contentInset().top, 240);
    EXPECT_EQ(attached.table->contentOffset(), (CGPoint{0, -240}));
    EXPECT_EQ(onTable(*attached.view, *attached.table), (CGRect{0, -220, kWidth, 220})) << "the header is its height at rest";
    EXPECT_EQ(attached.header->visibleHeight(), 220);
    attached.dragTo(-320);
    // The 20 points above stay free: at -320 the header gets 320 - 20 = 300 points, and at -140 it
    // gets 140 - 20 = 120.
    EXPECT_EQ(onTable(*attached.view, *attached.table), (CGRect{0, -300, kWidth, 300}));
    attached.dragTo(-140);
    EXPECT_EQ(onTable(*attached.view, *attached.table), (CGRect{0, -120, kWidth, 120}));
    // Progress is the part of the full height still showing, here about 0.545.
    EXPECT_NEAR(attached.header->progress(), 120.0 / 220, 1e-9);
}

TEST(ParallaxHeaderAttachTest, WithTheSafeAreaTheHeaderRestsWhereTheStatusBarTapScrolls) {
    auto table = std::make_shared<UITableView>(CGRect{0, 0, kWidth, 667});
    table->setContentSize({kWidth, 2000});
    // This table keeps its default inset adjustment, so the safe area counts: 44 + 220 = 264
    // points above the content at rest.
    table->setSafeAreaInsets(UIEdgeInsets{44, 0, 34, 0});
    auto view = std::make_shared<UIView>();
    auto header = std::make_shared<ParallaxHeader>();
    header->setView(view);
    header->setHeight(kHeaderHeight);
    header->attach(table);
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, -264}));
    EXPECT_EQ(onTable(*view, *table), (CGRect{0, -220, kWidth, 220}));
    table->setContentOffset({0, 500});
    table->simulateScrollToTop();
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, -264}));
    EXPECT_EQ(onTable(*view, *table), (CGRect{0, -220, kWidth, 220}));
}

// A header of fixed content shrunk by a scroll: what its view holds below
// the part still shown is cut away with the area, so a finger there reaches
// the content under it, never the header's control; at rest it reaches the
// control again.
TEST(ParallaxHeaderAttachTest, WhatTheShrunkHeaderLeavesOutsideItIsNotReached) {
    AttachedHeader attached;
    auto control = std::make_shared<UIControl>(CGRect{16, 150, 200, 40});
    attached.view->addSubview(control);
    auto row = std::make_shared<UIView>(CGRect{0, 0, kWidth, 300});
    // Index 0 puts the row behind the header, so the row gets a touch only where the header does
    // not take it.
    attached.table->insertSubview(row, 0);
    // The control covers 150 to 190 in the header's view, so 170 is its middle, which lies at -50
    // on the content at rest.
    const CGPoint onControlAtRest{40, -220 + 170};
    EXPECT_EQ(attached.table->hitTest(onControlAtRest), control);
    attached.dragTo(-100);
    EXPECT_EQ(onTable(*attached.header->contentView(), *attached.table), (CGRect{0, -100, kWidth, 100}));
    // The control keeps its place in the header's view, 50 points into the
    // content, where the row shows.
    EXPECT_EQ(onTable(*control, *attached.table).origin.y, 50);
    EXPECT_EQ(attached.table->hitTest({40, 70}), row);
    attached.table->simulateEndDragging();
    attached.table->setContentOffset({0, -220});
    EXPECT_EQ(attached.table->hitTest(onControlAtRest), control);
}

TEST(ParallaxHeaderAttachTest, AViewSetAfterAttachingTakesThePlaceOfTheOldOne) {
    AttachedHeader attached;
    auto other = std::make_shared<UIView>();
    attached.header->setView(other);
    // The old view must leave the content view, or both would be drawn in the same area.
    EXPECT_EQ(attached.view->superview(), nullptr);
    EXPECT_EQ(other->superview(), attached.header->contentView());
}

// Where the header's view is, and how much of the header shows, once a
// finger has dragged the table to `y`.
struct ScrollCase {
    const char* name;
    ParallaxHeaderMode mode;
    CGFloat minimumHeight;
    CGFloat y;
    CGRect frame;
    CGFloat visibleHeight;
};

// With no least height, the area runs from y down to 0. Fill gives the view the whole area, top
// pins it to the upper edge, bottom to the lower edge, and center shares the difference: at -300
// the middle is -150, so a 220-point view starts at -150 - 110 = -260. At -100 the middle is -50
// and it starts at -160. The visible height stops at 220 however far the table is pulled. With a
// least height of 64, the header at offset 50 lies over the content from 50 to 114.
const ScrollCase kScrollCases[] = {
    {"FillAtRest", ParallaxHeaderMode::fill, 0, -220, {0, -220, kWidth, 220}, 220},
    {"FillScrolledUpShrinksFromTheTop", ParallaxHeaderMode::fill, 0, -100, {0, -100, kWidth, 100}, 100},
    {"FillScrolledPastIsGone", ParallaxHeaderMode::fill, 0, 50, {0, 50, kWidth, 0}, 0},
    {"FillPulledDownStretches", ParallaxHeaderMode::fill, 0, -300, {0, -300, kWidth, 300}, 220},
    {"FillKeepsItsLeastHeightOnTop", ParallaxHeaderMode::fill, 64, 50, {0, 50, kWidth, 64}, 64},
    {"TopPulledDownKeepsItsHeight", ParallaxHeaderMode::top, 0, -300, {0, -300, kWidth, 220}, 220},
    {"CenterPulledDownStaysCentred", ParallaxHeaderMode::center, 0, -300, {0, -260, kWidth, 220}, 220},
    {"CenterScrolledUp", ParallaxHeaderMode::center, 0, -100, {0, -160, kWidth, 220}, 100},
    {"BottomPulledDownStaysOnTheContent", ParallaxHeaderMode::bottom, 0, -300, {0, -220, kWidth, 220}, 220},
    {"BottomScrolledUpSlidesUnder", ParallaxHeaderMode::bottom, 0, -100, {0, -220, kWidth, 220}, 100},
};

class ParallaxHeaderScrollTest : public CaseTest<ScrollCase> {};

CASE_TEST(ParallaxHeaderScrollTest, TheViewFollowsTheTable) {
    const auto& row = GetParam();
    AttachedHeader attached(row.mode, row.minimumHeight);
    attached.dragTo(row.y);
    EXPECT_EQ(onTable(*attached.view, *attached.table), row.frame);
    EXPECT_EQ(attached.header->visibleHeight(), row.visibleHeight);
    // The second half of each case goes back to -220, to show that a stretch, a shrink or a slide
    // leaves nothing behind in the view's frame.
    attached.table->simulateEndDragging();
    attached.table->setContentOffset({0, -220});
    EXPECT_EQ(onTable(*attached.view, *attached.table), (CGRect{0, -220, kWidth, 220})) << "back at rest";
}

INSTANTIATE_CASES(Offsets, ParallaxHeaderScrollTest, kScrollCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_parallax_header_tests
