#pragma once

#include "platform/json/JSON.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "tests/traveler/ui/cells/CellTestSupport.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include <memory>
#include <string>
#include <vector>

// A model of type T built from a JSON text.
template <class T>
std::shared_ptr<T> model(const std::string& json) {
    return makeModel<T>(*JSON::parse(json));
}

// CellTest's table and collection view, with the carousel nibs registered
// instead of the kit's (the kit's nibs would bring in cells this folder does
// not use); remote images are recorded, never fetched. showCarousel registers the model's identifier on
// the table, shows the model as row `row` and hands back the carousel cell.
class CarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        UINib::unregisterAll();
        registerCarouselCellNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, SCREEN_WIDTH(), 2000});
        tableData = TableViewDataSource::make(table);
        collection = std::make_shared<UICollectionView>(CGRect{0, 0, SCREEN_WIDTH(), 2000},
                                                        std::make_shared<UICollectionViewFlowLayout>());
        collectionData = CollectionViewDataSource::make(collection);
        ImageLoader::shared().setFetch([this](const URL& url, std::size_t, ImageLoader::FetchCompletion) {
            fetched.push_back(url.absoluteString());
            return ImageLoader::Cancel{};
        });
    }
    void TearDown() override {
        UINib::unregisterAll();
        UIImage::removeAllAssets();
        ImageLoader::shared().setFetch(nullptr);
    }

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

    std::shared_ptr<KOZBaseCollectionViewTableViewCell> showCarousel(
        const std::shared_ptr<KOZBaseCollectionViewTableViewCellProtocol>& carousel, int row = 0) {
        table->registerNib(ext::nibName<KOZBaseCollectionViewTableViewCell>(), carousel->reuseIdentifier);
        auto cell = showRow<KOZBaseCollectionViewTableViewCell>(carousel, row);
        if (cell) cell->layoutIfNeeded();
        return cell;
    }

    static std::shared_ptr<UICollectionView> strip(const std::shared_ptr<KOZBaseCollectionViewTableViewCell>& cell) {
        return cell ? cell->collectionView.lock() : nullptr;
    }

    // The row's height as its constraints give it.
    static CGFloat rowHeight(const std::shared_ptr<UITableViewCell>& cell) {
        return cell->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    }

    // The frames of the strip's items, in item order.
    static std::vector<CGRect> itemFrames(const std::shared_ptr<UICollectionView>& view) {
        std::vector<CGRect> frames;
        const int count = view->numberOfItems(0);
        for (int i = 0; i < count; ++i)
            if (auto attributes = view->layoutAttributesForItem(IndexPath(i, 0))) frames.push_back(attributes->frame);
        return frames;
    }

    // Which of the given widths the test program runs at; the others skip.
    static bool screenIs(CGFloat width) { return SCREEN_WIDTH() == width; }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> tableData;
    std::shared_ptr<UICollectionView> collection;
    std::shared_ptr<CollectionViewDataSource> collectionData;
    std::vector<std::string> fetched;
};
