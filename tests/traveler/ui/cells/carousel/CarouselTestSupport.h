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

// CellTest's table and collection view at the screen's width, with the
// carousel nibs registered instead of the kit's (the kit's nibs would bring in
// cells this folder does not use). showCarousel registers the model's
// identifier on the table, shows the model as row `row` and hands back the
// carousel cell.
class CarouselTest : public CellTest {
protected:
    void registerNibs() override { registerCarouselCellNibs(); }
    CGFloat viewWidth() const override { return SCREEN_WIDTH(); }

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

};
