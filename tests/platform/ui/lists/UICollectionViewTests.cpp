/*
 * Runs a UICollectionView through loading, scrolling, selection, headers and batch updates, in a
 * 300 by 250 viewport whose 100-point items leave no gaps, so expected frames can be worked out by
 * hand. One Source acts as both data source and delegate: a test sets its counts, version or
 * refusal, calls the view, then reads back frames, visible paths, recorded events or thrown
 * errors. The view keeps the counts it last accepted, so the Source has to be changed before the
 * reload or update meant to see the change, and an update that does not add up must leave the old
 * counts standing.
 */
#include "platform/ui/lists/UICollectionView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/lists/ConstraintPins.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The count tells a recycled cell from a freshly made one, which stays at 0.
struct ReuseCell : UICollectionViewCell {
    int prepared = 0;
    void prepareForReuse() override {
        UICollectionViewCell::prepareForReuse();
        ++prepared;
    }
};

struct Header : UICollectionReusableView {};

// Adds `view` to `holder`, pinned to its top and bottom and `sides` points
// in from its leading and trailing edges, as an interface file lays it out.
void addPinned(const std::shared_ptr<UIView>& holder, const std::shared_ptr<UIView>& view, CGFloat sides) {
    using A = NSLayoutAttribute;
    using table_constraint_pins::pin;
    // Otherwise the view's autoresizing mask would become constraints of its own and compete with
    // the pins below.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A constraint between two views needs a common ancestor, so the view joins the holder before
    // it is pinned.
    holder->addSubview(view);
    pin(view, A::top, holder, A::top, 0);
    pin(view, A::leading, holder, A::leading, sides);
    // Trailing and bottom name the holder first, so that a positive constant moves the view
    // inwards: with `sides` 16 in a holder 300 wide, the view ends at 284.
    pin(holder, A::trailing, view, A::trailing, sides);
    pin(holder, A::bottom, view, A::bottom, 0);
}

// A title 16 points in from its header's sides, made at no size as an
// interface file's header is.
struct PinnedTitleHeader : UICollectionReusableView {
    std::shared_ptr<UIView> title = std::make_shared<UIView>();
    // Pins after construction, because addPinned takes the header as a shared pointer and none
    // owns it while its constructor runs.
    static std::shared_ptr<PinnedTitleHeader> make() {
        auto header = std::make_shared<PinnedTitleHeader>();
        addPinned(header, header->title, 16);
        return header;
    }
};

// Builds its content when made, at no size, as an interface file's cell
// does: a view pinned to the content view's edges.
struct PinnedContentCell : UICollectionViewCell {
    std::shared_ptr<UIView> pinned = std::make_shared<UIView>();
    // Pinning can happen in the constructor here because the holder is the content view, which has
    // a shared pointer of its own, and not the cell still being built.
    PinnedContentCell() { addPinned(contentView(), pinned, 0); }
};

struct Source : UICollectionViewDataSource, UICollectionViewDelegate {
    // One entry per section, holding its item count, so the size of the vector is the number of
    // sections. The default is one section of 30 items.
    std::vector<int> counts{30};
    // Paths in the order cells were requested, repeats included. The source does not clear it, so
    // a test sees the requests of all its loads and scrolls together.
    std::vector<IndexPath> asked;
    std::vector<std::string> events;
    bool refuse = false;
    // What each cell is configured with: "<version>:<index path>".
    std::string version;
    int numberOfSections(UICollectionView&) override { return static_cast<int>(counts.size()); }
    // `at` makes a request for a section that does not exist throw std::out_of_range instead of
    // reading past the vector.
    int numberOfItemsInSection(UICollectionView&, int section) override { return counts.at(section); }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& cv, const IndexPath& path) override {
        asked.push_back(path);
        auto cell = cv.dequeueReusableCell("Cell", path);
        // Written at each request, so a recycled cell loses its earlier mark. With version "new",
        // item 4 of section 0 becomes "new:[0, 4]", the section coming first in the description.
        cell->setAccessibilityIdentifier(version + ":" + path.description());
        return cell;
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& cv,
                                                                                std::string_view kind,
                                                                                const IndexPath& path) override {
        return cv.dequeueReusableSupplementaryView(kind, "Header", path);
    }
    bool shouldSelectItemAt(UICollectionView&, const IndexPath&) override { return !refuse; }
    void didSelectItemAt(UICollectionView&, const IndexPath& p) override { events.push_back("did" + p.description()); }
    // Shares one list with the selections, so the order of the two kinds of call can be checked
    // too.
    void didDeselectItemAt(UICollectionView&, const IndexPath& p) override {
        events.push_back("undid" + p.description());
    }
};

class UICollectionViewTest : public ::testing::Test {
protected:
    // Wires up the view but loads nothing explicitly: each test sets its own counts, header size
    // or registrations first and then calls reloadData. Zero spacing lets three items fill the
    // 300-point width exactly.
    void SetUp() override {
        layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->itemSize = {100, 100};
        layout->minimumLineSpacing = 0;
        layout->minimumInteritemSpacing = 0;
        cv = std::make_shared<UICollectionView>(CGRect{0, 0, 300, 250}, layout);
        cv->registerClass<ReuseCell>("Cell");
        source = std::make_shared<Source>();
        cv->setDataSource(source);
        cv->setDelegate(source);
    }
    ScopedManualClock clock;
    std::shared_ptr<UICollectionViewFlowLayout> layout;
    std::shared_ptr<UICollectionView> cv;
    std::shared_ptr<Source> source;
};

TEST_F(UICollectionViewTest, ReloadAsksForTheVisibleItemsOnly) {
    cv->reloadData();
    // Three columns, and rows at 0, 100 and 200 meet a viewport 250 high.
    EXPECT_EQ(source->asked.size(), 9u);
    EXPECT_EQ(cv->indexPathsForVisibleItems().size(), 9u);
    EXPECT_EQ(cv->numberOfItems(0), 30);
    // Items 0 to 8 fill the three rows on screen. Item 9 starts the row at 300, below the
    // viewport, and so has no cell.
    EXPECT_NE(cv->cellForItem(IndexPath(8, 0)), nullptr);
    EXPECT_EQ(cv->cellForItem(IndexPath(9, 0)), nullptr);
    // Item 4 is the second item of the second row, hence 100 across and 100 down.
    EXPECT_EQ(cv->cellForItem(IndexPath(4, 0))->frame(), (CGRect{100, 100, 100, 100}));
    EXPECT_EQ(cv->indexPath(*cv->cellForItem(IndexPath(4, 0))), IndexPath(4, 0));
    // 30 items in rows of three make 10 rows, so the content is 1000 high.
    EXPECT_EQ(cv->contentSize(), (CGSize{300, 1000}));
}

// Every item on screen, scrolled or not, shows the data of the last
// reload, as the items scrolled in later do.
TEST_F(UICollectionViewTest, ReloadConfiguresEveryItemOnScreenAfreshFromTheNewData) {
    source->version = "old";
    cv->reloadData();
    // The second load then happens away from the top, with the rows at 100, 200 and 300 on screen,
    // so cells left over from the old data would show up in the loop below.
    cv->setContentOffset({0, 150});
    source->version = "new";
    cv->reloadData();
    // With no visible cells the loop would check nothing and the test would pass for the wrong
    // reason.
    ASSERT_FALSE(cv->visibleCells().empty());
    for (const auto& cell : cv->visibleCells()) {
        const auto path = cv->indexPath(*cell);
        ASSERT_TRUE(path);
        EXPECT_EQ(cell->accessibilityIdentifier(), "new:" + path->description());
    }
    // Brings back the row at 0, which was last shown with the old version and must now be
    // configured with the new one.
    cv->setContentOffset({0, 0});
    for (const auto& cell : cv->visibleCells()) EXPECT_EQ(cell->accessibilityIdentifier().substr(0, 4), "new:");
}

TEST_F(UICollectionViewTest, ScrollingReusesCellsAndScrollToItemRejectsUnknownItems) {
    cv->reloadData();
    // Held past the scroll, so the same object can be followed from item 0 to whatever item it
    // serves next.
    auto first = std::static_pointer_cast<ReuseCell>(cv->cellForItem(IndexPath(0, 0)));
    cv->scrollToItem(IndexPath(15, 0), UICollectionViewScrollPosition::top, false);
    // Item 15 opens the sixth row, at 500. The content allows offsets up to 1000 - 250 = 750, so
    // the row can reach the very top.
    EXPECT_EQ(cv->contentOffset().y, 500);
    EXPECT_EQ(cv->cellForItem(IndexPath(0, 0)), nullptr);
    EXPECT_EQ(first->prepared, 1) << "a cell that scrolled out was handed out again";
    // The recycled cell belongs to a path again, although item 0 itself has no cell any more.
    EXPECT_NE(cv->indexPath(*first), std::nullopt);
    // The 30 items are numbered 0 to 29, so 30 is the first item that does not exist.
    EXPECT_THROW(cv->scrollToItem(IndexPath(30, 0), UICollectionViewScrollPosition::top, false), std::out_of_range);
}

TEST_F(UICollectionViewTest, EveryShownCellIsLaidOutAtItsFrame) {
    // Takes the place of the ReuseCell registration from SetUp. It has to come before the first
    // load, as the casts below rely on each cell being a PinnedContentCell.
    cv->registerClass<PinnedContentCell>("Cell");
    cv->reloadData();
    // The ASSERT leaves only this lambda when it fails, so a missing cell is not dereferenced and
    // the test still goes on to the next item.
    const auto laidOut = [&](int item) {
        auto cell = std::static_pointer_cast<PinnedContentCell>(cv->cellForItem(IndexPath(item, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->contentView()->frame(), (CGRect{0, 0, 100, 100})) << "item " << item;
        EXPECT_EQ(cell->pinned->frame(), (CGRect{0, 0, 100, 100})) << "item " << item;
    };
    laidOut(0);
    laidOut(8);
    // Shown by a scroll, fresh or handed out again.
    cv->scrollToItem(IndexPath(15, 0), UICollectionViewScrollPosition::top, false);
    laidOut(15);
    laidOut(23);
    // At 150 points wide two items fit a row, which moves item 15 to the row at 700. That is still
    // inside the viewport from 500 to 750, so the item stays on screen and keeps a cell to check.
    layout->itemSize = {150, 100};
    layout->invalidateLayout();
    cv->layoutIfNeeded();
    auto kept = std::static_pointer_cast<PinnedContentCell>(cv->cellForItem(IndexPath(15, 0)));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->pinned->frame(), (CGRect{0, 0, 150, 100})) << "a kept cell whose frame changed is laid out again";
}

TEST_F(UICollectionViewTest, UnregisteredIdentifiersFailNamingThem) {
    // Catches by hand because the message matters here as well as the type: it must contain the
    // identifier that was asked for.
    try {
        cv->dequeueReusableCell("KOZMissingItem", IndexPath(0, 0));
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("KOZMissingItem"), std::string::npos);
    }
    EXPECT_THROW(cv->dequeueReusableSupplementaryView(UICollectionElementKindSectionHeader, "Nope", IndexPath(0, 0)),
                 std::logic_error);
}

TEST_F(UICollectionViewTest, SupplementaryHeadersAreAskedForAndPlaced) {
    // The width given is 0, yet the header is expected to span the view's 300 points: only the
    // height is taken from this size.
    layout->headerReferenceSize = {0, 30};
    // The identifier must be the "Header" that the Source dequeues, or the load would throw for an
    // unregistered view.
    cv->registerSupplementary([] { return std::make_shared<Header>(); }, UICollectionElementKindSectionHeader,
                              "Header");
    cv->reloadData();
    auto header = cv->supplementaryView(UICollectionElementKindSectionHeader, IndexPath(0, 0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->frame(), (CGRect{0, 0, 300, 30}));
    EXPECT_EQ(cv->cellForItem(IndexPath(0, 0))->frame().origin.y, 30);
}

TEST_F(UICollectionViewTest, AHeaderLaysOutWhatItsConstraintsPlaceAtTheSizeItIsGiven) {
    layout->headerReferenceSize = {0, 39};
    cv->registerSupplementary([] { return PinnedTitleHeader::make(); }, UICollectionElementKindSectionHeader, "Header");
    // A section is 39 + 100 = 139 high, so the second header spans 139 to 178 and both are on
    // screen without scrolling.
    source->counts = {3, 3};
    cv->reloadData();
    for (int section : {0, 1}) {
        auto header = std::dynamic_pointer_cast<PinnedTitleHeader>(
            cv->supplementaryView(UICollectionElementKindSectionHeader, IndexPath(0, section)));
        ASSERT_NE(header, nullptr) << "section " << section;
        // The title is 300 - 16 - 16 = 268 wide, although the header was made and pinned at no
        // size.
        EXPECT_EQ(header->title->frame(), (CGRect{16, 0, 268, 39})) << "section " << section;
    }
}

TEST_F(UICollectionViewTest, VisibleSupplementaryElementsAreTheHeadersInView) {
    layout->headerReferenceSize = {0, 30};
    cv->registerSupplementary([] { return std::make_shared<Header>(); }, UICollectionElementKindSectionHeader,
                              "Header");
    source->counts = {3, 3, 3};
    cv->reloadData();
    // Each section is a header 30 high over one row of 100: the third
    // header, at 260, lies below a viewport 250 high.
    EXPECT_EQ(cv->indexPathsForVisibleSupplementaryElements(UICollectionElementKindSectionHeader),
              (std::vector<IndexPath>{IndexPath(0, 0), IndexPath(0, 1)}));
    EXPECT_TRUE(cv->indexPathsForVisibleSupplementaryElements(UICollectionElementKindSectionFooter).empty());
    // The viewport now covers 140 to 390. The first header ends at 30 and is gone, the second
    // spans 130 to 160 and counts although partly cut off, and the third at 260 has come in.
    cv->setContentOffset({0, 140});
    EXPECT_EQ(cv->indexPathsForVisibleSupplementaryElements(UICollectionElementKindSectionHeader),
              (std::vector<IndexPath>{IndexPath(0, 1), IndexPath(0, 2)}));
}

TEST_F(UICollectionViewTest, UserSelectionAsksTheDelegateAndBoundsChecks) {
    cv->reloadData();
    EXPECT_TRUE(cv->userSelectItem(IndexPath(1, 0)));
    // Selecting item 2 has to drop item 1: the events below show the deselection reported before
    // the new selection.
    EXPECT_TRUE(cv->userSelectItem(IndexPath(2, 0)));
    EXPECT_TRUE(cv->cellForItem(IndexPath(2, 0))->isSelected());
    EXPECT_FALSE(cv->cellForItem(IndexPath(1, 0))->isSelected());
    // A user's tap on an item out of range is answered with false, not with an exception as
    // scrollToItem does.
    EXPECT_FALSE(cv->userSelectItem(IndexPath(99, 0)));
    source->refuse = true;
    EXPECT_FALSE(cv->userSelectItem(IndexPath(3, 0)));
    // Neither the item out of range nor the refused one leaves an event.
    EXPECT_EQ(source->events, (std::vector<std::string>{"did[0, 1]", "undid[0, 1]", "did[0, 2]"}));
    // The delegate still refuses here, which does not stop a selection made by the program. It
    // replaces item 2.
    cv->selectItem(IndexPath(5, 0), false, UICollectionViewScrollPosition::none);
    EXPECT_EQ(cv->indexPathsForSelectedItems(), (std::vector<IndexPath>{IndexPath(5, 0)}));
    cv->deselectItem(IndexPath(5, 0), false);
    EXPECT_TRUE(cv->indexPathsForSelectedItems().empty());
}

TEST_F(UICollectionViewTest, InsertItemsIsCheckedAgainstTheNewCount) {
    cv->reloadData();
    // The source reports the new count before the update, and 30 + 2 inserted must equal it.
    source->counts = {32};
    bool done = false;
    cv->performBatchUpdates([&] { cv->insertItems({IndexPath(30, 0), IndexPath(31, 0)}); },
                            [&](bool finished) { done = finished; });
    EXPECT_EQ(cv->numberOfItems(0), 32);
    // The completion is checked only once the main run loop has run what was queued on it.
    RunLoop::main().drain();
    EXPECT_TRUE(done);
    source->counts = {40};
    // One insertion takes 32 to 33, not to the 40 the source reports, so the update is refused and
    // the count stays at 32.
    EXPECT_THROW(cv->insertItems({IndexPath(0, 0)}), std::logic_error);
    EXPECT_EQ(cv->numberOfItems(0), 32);
    // Only the explicit load is counted, so neither the accepted update nor the refused one fell
    // back on a full reload.
    EXPECT_EQ(cv->reloadDataCount(), 1);
}

// Section updates are checked like item updates, after sections have moved:
// an inserted section must exist after the update, and a surviving section's
// count must add up wherever it landed. A refused update changes nothing.
TEST_F(UICollectionViewTest, SectionUpdatesAreCheckedAgainstTheNewSections) {
    struct Case {
        const char* name;
        std::vector<int> newCounts;
        std::vector<int> inserted;
        std::vector<IndexPath> insertedItems;
        bool valid;
    };
    // Each case starts from one section of 30. Inserting section 0 pushes it to section 1, so {4,
    // 31} needs one item inserted there, named by its new path IndexPath(30, 1); without it 30 is
    // not 31 and the update is refused. The four items of the new section need no insertions of
    // their own.
    const Case cases[] = {
        {"section inserted in front", {4, 30}, {0}, {}, true},
        {"section inserted past the end", {30, 4}, {5}, {}, false},
        {"negative section", {30, 4}, {-1}, {}, false},
        {"moved section keeps its count", {4, 31}, {0}, {IndexPath(30, 1)}, true},
        {"moved section's count does not add up", {4, 31}, {0}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading one section of 30 again keeps the outcome of the case before from reaching this
        // one.
        source->counts = {30};
        cv->reloadData();
        source->counts = c.newCounts;
        auto update = [&] {
            cv->performBatchUpdates([&] {
                cv->insertSections(c.inserted);
                if (!c.insertedItems.empty()) cv->insertItems(c.insertedItems);
            });
        };
        if (c.valid) {
            update();
            EXPECT_EQ(cv->numberOfSections(), static_cast<int>(c.newCounts.size()));
        } else {
            EXPECT_THROW(update(), std::logic_error);
            // The view must still describe the data from before the batch, although the source
            // already reports the new counts.
            EXPECT_EQ(cv->numberOfSections(), 1);
            EXPECT_EQ(cv->numberOfItems(0), 30);
        }
    }
}

}  // namespace
