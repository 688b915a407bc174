#pragma once

#include "traveler/features/trips/detail/KOZReservationDetailFormRowModel.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <optional>

// A plain row of the reservation detail and trip document tables: the
// CellFormData it shows and the kind of row it is. A value its cell copies.
class KOZReservationDetailBasicTableViewCellModel : public KOZReservationDetailFormRowModel {
public:
    KOZReservationDetailBasicTableViewCellModel(KOZReservationDetailRow row, CellFormData data);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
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
