#pragma once

#include "traveler/features/trips/detail/KOZReservationDetailFormRowModel.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <optional>

class UILabel;

// One ordered item under the order information header: its title (with the
// quantity) and its price as prepared texts. A value its cell copies.
class KOZReservationDetailPurchaseListTableViewCellModel : public KOZReservationDetailFormRowModel {
public:
    KOZReservationDetailPurchaseListTableViewCellModel(KOZReservationDetailRow row, CellFormData data);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Draws an ordered item: the title and the price in the price's colour. It
// never highlights and takes no icon, title colour or accessory from its
// data (its own layout decides those). Every model it is given replaces both
// texts and the price colour; setting no model changes nothing. Owned by its
// table; main thread only.
class KOZReservationDetailPurchaseListTableViewCell : public KOZTableViewCell {
public:
    KOZReservationDetailPurchaseListTableViewCell() = default;

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> detailLabel;

    const std::optional<KOZReservationDetailPurchaseListTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZReservationDetailPurchaseListTableViewCellModel> model);
    void configure(const KOZReservationDetailPurchaseListTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZReservationDetailPurchaseListTableViewCellModel> model_;
};
