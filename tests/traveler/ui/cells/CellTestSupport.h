#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The constant of the active builder-made constraint of `view` on
// `attribute`, or none.
inline std::optional<CGFloat> pin(const std::shared_ptr<UIView>& view, NSLayoutAttribute attribute) {
    if (!view) return std::nullopt;
    std::optional<CGFloat> found;
    for (const auto& line : view->builderConstraints())
        for (const auto& made : line->layoutConstraints())
            if (made->isActive() && made->firstAttribute() == attribute) found = made->constant();
    return found;
}

// How many active constraints the builder made for `view`.
inline std::size_t builderConstraintCount(const std::shared_ptr<UIView>& view) {
    std::size_t count = 0;
    for (const auto& line : view->builderConstraints())
        for (const auto& made : line->layoutConstraints()) count += made->isActive() ? 1 : 0;
    return count;
}

// The inset the view's four edge pins express (trailing pins count inwards).
inline UIEdgeInsets pinnedInsets(const std::shared_ptr<UIView>& view) {
    return {pin(view, NSLayoutAttribute::top).value_or(-1), pin(view, NSLayoutAttribute::left).value_or(-1),
            -pin(view, NSLayoutAttribute::bottom).value_or(1), -pin(view, NSLayoutAttribute::right).value_or(1)};
}

// A screen-wide table and collection view fed by the kit's data sources,
// with every cell nib of the kit registered. A test registers the cells it
// shows, adds models and reads back the configured cells. `Base` is the
// fixture it stands on: a row test that presents screens stands on
// ScreenTest, whose window it presents from.
template <class Base = ::testing::Test>
class CellTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        UINib::unregisterAll();
        registerNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, viewWidth(), 2000});
        tableData = TableViewDataSource::make(table);
        collection = std::make_shared<UICollectionView>(CGRect{0, 0, viewWidth(), 2000},
                                                        std::make_shared<UICollectionViewFlowLayout>());
        collectionData = CollectionViewDataSource::make(collection);
        // Remote images are recorded, never fetched.
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
    }
    void TearDown() override {
        Base::TearDown();
        UINib::unregisterAll();
        UIImage::removeAllAssets();
        ImageLoader::shared().setFetch(nullptr);
    }

    // What the fixture registers and how wide its views are; a kit's own
    // fixture may register only its nibs or follow the screen's width.
    virtual void registerNibs() { registerCellNibs(); }
    virtual CGFloat viewWidth() const { return 375; }

    // The models as the rows of one section; the table reloads and the cell
    // of each row is read back as Cell.
    template <class Cell>
    std::shared_ptr<Cell> showRow(std::shared_ptr<TableViewCellModel> model, int row = 0) {
        if (tableData->sections().empty()) tableData->addSection(0);
        auto section = tableData->section(0);
        if (row >= static_cast<int>(section->items.size())) section->append(model);
        else section->items[static_cast<std::size_t>(row)] = model;
        table->reloadData();
        return std::dynamic_pointer_cast<Cell>(table->cellForRow(IndexPath(row, 0)));
    }
    template <class Cell>
    std::shared_ptr<Cell> showItem(std::shared_ptr<CollectionViewCellModel> model, int item = 0) {
        if (collectionData->sections().empty()) collectionData->addSection(0);
        auto section = collectionData->section(0);
        if (item >= static_cast<int>(section->items.size())) section->append(model);
        else section->items[static_cast<std::size_t>(item)] = model;
        collection->reloadData();
        collection->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(collection->cellForItem(IndexPath(item, 0)));
    }
    // The model's cell produced straight through the contract, as the data
    // source does for a row coming into view.
    template <class Cell>
    std::shared_ptr<Cell> produce(TableViewCellModel& model, int row = 0) {
        return std::dynamic_pointer_cast<Cell>(model.cellForTableView(*table, IndexPath(row, 0)));
    }
    template <class Cell>
    std::shared_ptr<Cell> produce(CollectionViewCellModel& model, int item = 0) {
        return std::dynamic_pointer_cast<Cell>(model.cellForCollectionView(*collection, IndexPath(item, 0)));
    }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> tableData;
    std::shared_ptr<UICollectionView> collection;
    std::shared_ptr<CollectionViewDataSource> collectionData;
    std::vector<std::string> fetched;
};

using CellTest = CellTestOn<>;

// Keeps every cell a row hands its delegate, in order.
class CellSelections : public KOZCommonTableViewCellDelegate {
public:
    void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) override { cells.push_back(cell); }
    std::vector<std::shared_ptr<UITableViewCell>> cells;
};
