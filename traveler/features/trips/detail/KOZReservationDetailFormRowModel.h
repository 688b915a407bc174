#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/support/CellFormData.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

#include <string>

// What the rows drawn from one CellFormData share (the plain, ordered item
// and sub-title rows): the data, fixed when made, and the kind of row, both
// offered through the row protocols. A derived model names its cell and
// produces it.
class KOZReservationDetailFormRowModel : public TableViewCellModel,
                                         public KOZReservationDetailItemModelProtocol,
                                         public KOZReservationDetailRowModelProtocol {
public:
    CellFormData cellFormData() const override { return data_; }
    KOZReservationDetailRow row() const override { return row_; }

protected:
    KOZReservationDetailFormRowModel(std::string reuseIdentifier, KOZReservationDetailRow row, CellFormData data)
        : TableViewCellModel(std::move(reuseIdentifier)), data_(std::move(data)), row_(row) {}

private:
    CellFormData data_;
    KOZReservationDetailRow row_;
};

// The disclosure mark and the touch highlight, both only on a row whose
// data asks for them.
inline void applyDisclosure(UITableViewCell& cell, bool disclosureIndicator) {
    cell.accessoryType =
        disclosureIndicator ? UITableViewCellAccessoryType::disclosureIndicator : UITableViewCellAccessoryType::none;
    cell.selectionStyle =
        disclosureIndicator ? UITableViewCellSelectionStyle::default_ : UITableViewCellSelectionStyle::none;
}
