#pragma once

#include "traveler/ui/cells/contract/CellModel.h"

// Rows of the offer detail table that carry no data: each names its cell by
// its own class name, and the cell the screen registers under that name
// draws and sizes the row. They show no selection.
class KOZNewOfferDetailNotNeededDataModel : public TableViewCellModel {
public:
    // Dequeues the cell registered under the model's identifier.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

protected:
    using TableViewCellModel::TableViewCellModel;
};

// The thin line between rows of one block.
class KOZNewOfferDetailSeparatorForSingleLineModel : public KOZNewOfferDetailNotNeededDataModel {
public:
    static constexpr const char* identifier = "KOZNewOfferDetailSeparatorForSingleLineModel";
    KOZNewOfferDetailSeparatorForSingleLineModel() : KOZNewOfferDetailNotNeededDataModel(identifier) {}
};

// The gap that opens a block.
class KOZNewOfferDetailSeparatorForBlockModel : public KOZNewOfferDetailNotNeededDataModel {
public:
    static constexpr const char* identifier = "KOZNewOfferDetailSeparatorForBlockModel";
    KOZNewOfferDetailSeparatorForBlockModel() : KOZNewOfferDetailNotNeededDataModel(identifier) {}
};
