/*
 * Shows a table row holding a horizontal strip of landmark tiles and checks its sizing, tile taps,
 * one-time scrolling, right-hand button and layout. Each test builds a row model from small
 * landmark records, lets the shared cell fixture show it, and then inspects the cell and the tile
 * models behind its strip. Tile taps are collected in the fixture by landmark name, while the
 * button's handler is supplied by each test. Handlers belong to the model being shown, so reusing
 * a cell must replace them.
 */
#include "tests/support/TestSupport.h"
#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/cells/KOZOfferListHorizontalCollectionTableViewCell.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"

namespace {

using Row = KOZOfferListHorizontalCollectionTableViewCellModel;
using RowCell = KOZOfferListHorizontalCollectionTableViewCell;

std::shared_ptr<KOZLandmarkProtocol> landmark(const std::string& name, bool withPhoto = true) {
    std::string json = R"({"name": ")" + name + "\"";
    if (withPhoto) json += R"(, "landscape": {"urls": {"medium": "https://img/)" + name + R"(.jpg"}})";
    return makeModel<KOZLandmark>(JSON::parse(json + "}").value_or(JSON()));
}

// Eight wide characters fit one tile line after the "#"; nine need two.
const std::string kShort = "가나다라마바사아";
const std::string kLong = "가나다라마바사아자";

class LandmarkRowTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // The nibs are registered before any row is shown, because the row and its tiles are
        // created from registered types.
        registerOfferListNibs();
        ext::register_<RowCell>(*table);
    }
    // The tap handler writes into the fixture's list, so it may be used only while the test runs.
    // Leaving out the right-hand handler is what makes the row hide its button.
    std::shared_ptr<Row> row(std::vector<std::shared_ptr<KOZLandmarkProtocol>> landmarks, bool scrollToTop = false,
                             std::function<void()> right = nullptr) {
        return std::make_shared<Row>(
            "서울 랜드마크", std::move(landmarks), scrollToTop,
            [this](const std::shared_ptr<KOZLandmarkProtocol>& l) { touched.push_back(l->name()); }, std::move(right));
    }
    // Reads the models from the strip's data source, not the visible tile views, so tiles scrolled
    // out of sight are included. An item of another type would appear as a null entry.
    std::vector<std::shared_ptr<KOZLandmarkCollectionViewCellModel>> tiles(const std::shared_ptr<RowCell>& cell) {
        std::vector<std::shared_ptr<KOZLandmarkCollectionViewCellModel>> out;
        for (const auto& item : cell->dataSource()->section(0)->items)
            out.push_back(std::dynamic_pointer_cast<KOZLandmarkCollectionViewCellModel>(item));
        return out;
    }
    std::vector<std::string> touched;
};

TEST_F(LandmarkRowTest, TheStripIsSizedByTheFirstNameThatNeedsTwoLines) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
        CGFloat height;
    };
    // One name too long for a line raises the whole strip from 100 to 127, wherever it stands in
    // the list. An empty list keeps the lower height.
    const Case cases[] = {
        {"empty", {}, 100},
        {"all one line", {"남산", kShort, "N"}, 100},
        {"second of five long", {"남산", kLong, "A", "B", "C"}, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<KOZLandmarkProtocol>> landmarks;
        for (const auto& n : c.names) landmarks.push_back(landmark(n));
        auto cell = showRow<RowCell>(row(landmarks));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel->text(), "서울 랜드마크");
        EXPECT_EQ(cell->cellViewHeight, c.height);
        EXPECT_EQ(cell->collectionViewHeightConstraint.lock()->constant(), c.height);
        auto items = tiles(cell);
        ASSERT_EQ(items.size(), c.names.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->title, c.names[i]);
            // The flag is shared by the row: in the last case even the short "남산" is marked as not
            // one line, because its neighbour needs two. Tiles therefore all get the same height.
            EXPECT_EQ(items[i]->isOneLine, c.height == 100);
            EXPECT_EQ(items[i]->photoUrl, "https://img/" + c.names[i] + ".jpg");
        }
        auto strip = cell->collectionView().lock();
        // An empty strip has no first item to ask for layout attributes.
        if (!items.empty()) {
            auto size = strip->layoutAttributesForItem(IndexPath(0, 0))->frame.size;
            EXPECT_EQ(size.width, 120);
            EXPECT_EQ(size.height, c.height);
        }
        EXPECT_FALSE(strip->scrollsToTop);
    }
}

TEST_F(LandmarkRowTest, ATileTapHandsOverItsLandmarkAndALandmarkWithoutPictureStillShows) {
    auto cell = showRow<RowCell>(row({landmark("A"), landmark("B", false), landmark("C")}));
    // A missing picture leaves the address unset and the tile stays in the list, so the positions
    // of later tiles still match their landmarks.
    EXPECT_EQ(tiles(cell)[1]->photoUrl, std::nullopt);
    auto strip = cell->collectionView().lock();
    // An index path is written item first, then section, so this is the third tile, "C".
    EXPECT_TRUE(strip->userSelectItem(IndexPath(2, 0)));
    EXPECT_EQ(touched, std::vector<std::string>{"C"});
    // A position the model does not hold is ignored.
    cell->didSelectItemAt(*strip, IndexPath(7, 0));
    EXPECT_EQ(touched.size(), 1u);
}

TEST_F(LandmarkRowTest, ScrollToTopIsAOneShotRequest) {
    ScopedManualClock clock;
    auto model = row({landmark("A"), landmark("B"), landmark("C")}, true);
    auto cell = showRow<RowCell>(model);
    auto strip = cell->collectionView().lock();
    // The request is cleared as soon as the row is shown, before the scroll itself has happened.
    EXPECT_FALSE(model->needScrollToTop);
    strip->setContentOffset(CGPoint{200, 0});
    // The scroll is delayed by about a tenth of a second: at 0.05 the offset set by hand still
    // stands, and at 0.11 it's back to 0.
    RunLoop::main().advance(0.05);
    EXPECT_EQ(strip->contentOffset().x, 200);
    RunLoop::main().advance(0.06);
    EXPECT_EQ(strip->contentOffset().x, 0);

    strip->setContentOffset(CGPoint{150, 0});
    // The same model is shown again with its request already used up, so the reader's position of
    // 150 must survive well past the delay.
    showRow<RowCell>(model);
    RunLoop::main().advance(0.2);
    EXPECT_EQ(strip->contentOffset().x, 150);
}

TEST_F(LandmarkRowTest, TheRightButtonCallsOnlyTheCurrentRowsHandler) {
    int first = 0, second = 0;
    auto cell = showRow<RowCell>(row({landmark("A")}, false, [&] { ++first; }));
    auto button = cell->rightButton.lock();
    EXPECT_FALSE(button->isHidden());
    // The button pointer is taken once and used for all three rows, which is valid only while the
    // table hands back the same cell; the assertion on the reused cell guards this.
    button->simulateTap();
    EXPECT_EQ(first, 1);

    // The same cell reused for a row without a handler: hidden, and the old
    // handler no longer runs.
    cell->prepareForReuse();
    auto reused = showRow<RowCell>(row({landmark("B")}));
    ASSERT_EQ(reused, cell);
    EXPECT_TRUE(button->isHidden());
    // The event is sent directly to the hidden button, so the unchanged count shows that the
    // handler is gone and not just that the button is out of reach.
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(first, 1);

    cell->prepareForReuse();
    showRow<RowCell>(row({landmark("C")}, false, [&] { ++second; }));
    // The count goes up by one for the new handler alone, so handlers don't pile up over reuse.
    button->simulateTap();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The title, the "전체보기" button and the strip follow the row's width: the
// button at the trailing margin, the strip from edge to edge, so no part
// stands past a narrow screen and the last tile scrolls fully into sight.
TEST_F(LandmarkRowTest, TheTitleButtonAndStripFollowTheRowsWidth) {
    for (const CGFloat width : {320.0, 375.0, 414.0}) {
        SCOPED_TRACE(width);
        table->setFrame(CGRect{0, 0, width, 2000});
        // The empty handler is there to keep the button visible, so that the title has something
        // to make room for.
        auto cell = showRow<RowCell>(row({landmark("남산"), landmark(kLong)}, false, [] {}));
        ASSERT_TRUE(cell);
        cell->layoutIfNeeded();
        // Frames are relative to each view's parent, so they're converted to the cell's
        // coordinates before being compared. Layout has to run first.
        const auto inCell = [&](const UIView& view) { return view.convert(view.bounds(), cell.get()); };
        const CGRect title = inCell(*cell->titleLabel);
        const CGRect button = inCell(*cell->rightButton.lock());
        const CGRect strip = inCell(*cell->collectionView().lock());
        EXPECT_EQ(cell->bounds().size.width, width);
        // At a width of 320 the button ends at 304, the title starts at 16 and the strip spans 0
        // to 320.
        EXPECT_EQ(button.maxX(), width - 16);
        EXPECT_LE(title.maxX(), button.minX());
        EXPECT_EQ(title.minX(), 16);
        EXPECT_EQ(strip.minX(), 0);
        EXPECT_EQ(strip.maxX(), width);
    }
}

}  // namespace
