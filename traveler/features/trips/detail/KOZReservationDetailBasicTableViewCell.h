#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/support/CellFormData.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

#include <memory>
#include <optional>

// A plain row of the reservation detail and trip document tables: the
// CellFormData it shows and the kind of row it is. A value its cell copies.
class KOZReservationDetailBasicTableViewCellModel : public TableViewCellModel,
                                                    public KOZReservationDetailItemModelProtocol,
                                                    public KOZReservationDetailRowModelProtocol {
public:
    KOZReservationDetailBasicTableViewCellModel(KOZReservationDetailRow row, CellFormData data);

    CellFormData cellFormData() const override { return data_; }
    KOZReservationDetailRow row() const override { return row_; }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    CellFormData data_;
    KOZReservationDetailRow row_;
};

// Draws a basic row with the platform cell's own image view, title and
// detail labels (the value-beside-title style). Every model it is given
// rewrites all it shows (icon, both texts and colours, fonts, accessory and
// selection style), so a reused cell keeps nothing of an earlier row; only
// rows with a disclosure mark highlight when touched. Setting no model
// changes nothing. Owned by its table; main thread only.
class KOZReservationDetailBasicTableViewCell : public KOZTableViewCell {
public:
    KOZReservationDetailBasicTableViewCell();

    const std::optional<KOZReservationDetailBasicTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZReservationDetailBasicTableViewCellModel> model);
    void configure(const KOZReservationDetailBasicTableViewCellModel& model) { setModel(model); }

private:
    void bind(const CellFormData& data);

    std::optional<KOZReservationDetailBasicTableViewCellModel> model_;
};
