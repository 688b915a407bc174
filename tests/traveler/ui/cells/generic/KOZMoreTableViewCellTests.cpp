/*
 * Checks the row that asks for the next page when it comes into view. Producing the cell from its
 * model is what runs the load handler, provided that more pages remain and the optional loading
 * check does not report a request under way. The loader is hidden on the last page but goes on
 * animating. The tests also follow the model through cell reuse and confirm that the cell owns the
 * model and not the other way round.
 */
#include "../CellTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {

class LoadMoreRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZMoreTableViewCell>(*table);
    }
};

TEST_F(LoadMoreRow, TheHandlerRunsOnlyWhileMorePagesRemainAndTheLoaderFollows) {
    struct Case {
        const char* name;
        bool more;
        bool withHandler;
        int calls;
        bool loaderHidden;
    } cases[] = {
        {"more with handler", true, true, 1, false},
        {"more without handler", true, false, 0, false},
        {"last page with handler", false, true, 0, true},
    };
    // The handler needs both conditions. With more pages but no handler the loader still shows,
    // and on the last page a handler is present but is not called.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // Both branches convert to std::function, so a case without a handler passes an empty one.
        auto model = std::make_shared<KOZMoreTableViewModel>(
            c.more, c.withHandler ? std::function<void()>([&] { ++calls; }) : nullptr);
        auto cell = produce<KOZMoreTableViewCell>(*model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(cell->model, model);
        auto loader = cell->indicator.lock();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->isHidden(), c.loaderHidden);
        // Holds for the last page too, where the loader is hidden and yet still animating.
        EXPECT_TRUE(loader->isAnimating());
        EXPECT_EQ(loader->color, ColorName::blue400.color());
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        EXPECT_FALSE(cell->isShowBottomLine());
        EXPECT_TRUE(cell->bottomBorder->isHidden());
    }
    EXPECT_EQ(kKOZMoreTableViewCell(), "KOZMoreTableViewCell");
    EXPECT_EQ(KOZMoreTableViewModel().reuseIdentifier, ext::reuseIdentifier<KOZMoreTableViewCell>());
}

TEST_F(LoadMoreRow, OnePageRequestFiresOnceWhileTheOwnerIsLoading) {
    bool loading = false;
    int requests = 0;
    // The handler raises the flag that the second lambda reports. That is what stops the next
    // reload from asking again, so an owner must set its flag inside the handler, not later.
    auto model = std::make_shared<KOZMoreTableViewModel>(true, [&] {
        ++requests;
        loading = true;
    }, [&] { return loading; });
    tableData->addSection(0)->append(model);

    // The first reload finds loading false and makes request 1. The second finds it true and is
    // skipped, which leaves the count at 1.
    table->reloadData();  // the row comes into view
    table->reloadData();  // and again, while the page is on its way
    EXPECT_EQ(requests, 1);
    loading = false;      // the page arrived
    table->reloadData();
    EXPECT_EQ(requests, 2);

    // Without the owner's flag every production asks again.
    int plain = 0;
    auto unguarded = std::make_shared<KOZMoreTableViewModel>(true, [&] { ++plain; });
    // Two productions with no loading check give two calls, so a model built this way leaves it to
    // its owner to prevent duplicates.
    produce<KOZMoreTableViewCell>(*unguarded);
    produce<KOZMoreTableViewCell>(*unguarded);
    EXPECT_EQ(plain, 2);
}

TEST_F(LoadMoreRow, AReusedCellFollowsTheNewModelAndKeepsSpinning) {
    auto last = std::make_shared<KOZMoreTableViewModel>(false);
    tableData->addSection(0)->append(last);
    table->reloadData();
    auto cell = std::dynamic_pointer_cast<KOZMoreTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->indicator.lock()->isHidden());

    // No handler is given, so the reload changes only what the row shows and requests nothing.
    auto next = std::make_shared<KOZMoreTableViewModel>(true);
    tableData->section(0)->items = {next};
    table->reloadData();
    auto reused = std::dynamic_pointer_cast<KOZMoreTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    // The same cell has to come back, since only then does the visible loader prove that the
    // hidden state was undone.
    EXPECT_EQ(reused, cell);
    EXPECT_EQ(reused->model, next);
    EXPECT_FALSE(reused->indicator.lock()->isHidden());
    EXPECT_TRUE(reused->indicator.lock()->isAnimating());
}

TEST_F(LoadMoreRow, TheModelDoesNotKeepItsCellAndTheCellKeepsItsModel) {
    std::weak_ptr<KOZMoreTableViewCell> weakCell;
    auto model = std::make_shared<KOZMoreTableViewModel>();
    {
        auto cell = produce<KOZMoreTableViewCell>(*model);
        weakCell = cell;
        EXPECT_EQ(model.use_count(), 2);  // ours and the cell's
    }
    // Leaving the block drops our pointer to the cell, but the table may still hold it, so the
    // table is released before the cell is expected to be gone.
    table.reset();
    EXPECT_TRUE(weakCell.expired());
    EXPECT_EQ(model.use_count(), 1);
}

}  // namespace
