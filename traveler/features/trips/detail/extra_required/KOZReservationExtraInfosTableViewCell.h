#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZReservationExtraInfoProtocol;
class UILabel;

// One row of the buyer's extra information: the record's subject as title
// and its content as text. A value: the cell keeps its own copy, sharing the
// record.
class KOZReservationExtraInfosTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZReservationExtraInfosTableViewCellModel(std::shared_ptr<KOZReservationExtraInfoProtocol> instance);
    KOZReservationExtraInfosTableViewCellModel(const KOZReservationExtraInfosTableViewCellModel&) = default;
    KOZReservationExtraInfosTableViewCellModel& operator=(const KOZReservationExtraInfosTableViewCellModel&) = default;

    std::shared_ptr<KOZReservationExtraInfoProtocol> instance;

    // The record's subject and content; empty without a record.
    std::string title() const;
    std::string content() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The extra information row: a title over a content text that runs to as
// many lines as it needs. Each model given sets both labels whole, so a
// reused row shows nothing of its earlier record; no model leaves them as
// they are. Taps do nothing. Main thread only.
class KOZReservationExtraInfosTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;

    const std::optional<KOZReservationExtraInfosTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZReservationExtraInfosTableViewCellModel> model);
    void configureWithModel(const KOZReservationExtraInfosTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZReservationExtraInfosTableViewCellModel> model_;
};
