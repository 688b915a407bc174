#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>
#include <vector>

class UIView;

// A loader row's cell: grey placeholder blocks inside `loaderView`, turned
// once, when the cell wakes from its nib, into the sweeping shimmer; the
// shimmer runs for the cell's whole life, reuse included, and is never set
// up twice. A cell whose `loaderView` is gone wakes without a shimmer. A tap
// highlights nothing. Main thread only.
class KOZAccommodationLoaderRowCell : public KOZTableViewCell {
public:
    std::weak_ptr<UIView> loaderView;

    void awakeFromNib() override;

protected:
    KOZAccommodationLoaderRowCell(CGFloat height, const std::vector<CGRect>& blocks);
    // The blocks the nib holds, placed in a loader view as tall as the row.
    void buildBlocks();

private:
    CGFloat height_;
    std::vector<CGRect> blocks_;
};

// The home's first rows: a card title, a row of city names and three cards.
class KOZAccommodationLoaderTableViewCell : public KOZAccommodationLoaderRowCell {
public:
    KOZAccommodationLoaderTableViewCell();
    void buildInterface() { buildBlocks(); }
};

// A carousel of hotel cards (160 x 192).
class KOZHotelCollectionViewCellLoaderTableViewCell : public KOZAccommodationLoaderRowCell {
public:
    KOZHotelCollectionViewCellLoaderTableViewCell();
    void buildInterface() { buildBlocks(); }
};

// A carousel of offer cards (160 x 213).
class KOZOfferCollectionViewCellLoaderTableViewCell : public KOZAccommodationLoaderRowCell {
public:
    KOZOfferCollectionViewCellLoaderTableViewCell();
    void buildInterface() { buildBlocks(); }
};

// The placeholder rows the accommodation home shows while its content loads:
// the home's own first rows, a hotel-card carousel and an offer-card
// carousel. A row carries no data and its cell is handed out as it comes,
// never configured. The two carousel shapes are the placeholders of a
// hotel-card and an offer-card carousel; their nibs are registered with the
// others, and no list builds them.
template <class Cell>
class KOZAccommodationLoaderRowModel : public TableViewCellModel {
public:
    KOZAccommodationLoaderRowModel() : TableViewCellModel(ext::reuseIdentifier<Cell>()) {}
    KOZAccommodationLoaderRowModel(std::string reuseIdentifier, bool selected)
        : TableViewCellModel(std::move(reuseIdentifier), selected) {}
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override {
        return cell(tableView, indexPath);
    }
};

class KOZAccommodationLoaderTableViewCellModel final
    : public KOZAccommodationLoaderRowModel<KOZAccommodationLoaderTableViewCell> {
public:
    using KOZAccommodationLoaderRowModel::KOZAccommodationLoaderRowModel;
};

class KOZHotelCollectionViewCellLoaderTableViewCellModel final
    : public KOZAccommodationLoaderRowModel<KOZHotelCollectionViewCellLoaderTableViewCell> {
public:
    using KOZAccommodationLoaderRowModel::KOZAccommodationLoaderRowModel;
};

class KOZOfferCollectionViewCellLoaderTableViewCellModel final
    : public KOZAccommodationLoaderRowModel<KOZOfferCollectionViewCellLoaderTableViewCell> {
public:
    using KOZAccommodationLoaderRowModel::KOZAccommodationLoaderRowModel;
};
