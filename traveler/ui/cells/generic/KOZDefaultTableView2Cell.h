#pragma once

#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/support/CellFormData.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <functional>
#include <memory>

class UIControl;
class UILabel;
class UISwitch;
class KOZDefaultTableView2Cell;

// A trip-document row drawn from one CellFormData: icon, coloured title and
// detail, accessory, optional lines and an optional switch. Like the
// settings row it names its last cell weakly and runs `dequeueCellHandler`
// after each production.
class KOZDefaultTableView2CellModel : public TableViewCellModel, public KOZReservationDetailItemModelProtocol {
public:
    explicit KOZDefaultTableView2CellModel(CellFormData data,
                                           UITableViewCellAccessoryType accessoryType = UITableViewCellAccessoryType::none,
                                           std::shared_ptr<KOZSeparatorView> topSeparatorView = nullptr,
                                           std::shared_ptr<KOZSeparatorView> bottomSeparatorView = nullptr,
                                           std::function<void(bool)> switchHandler = nullptr,
                                           std::function<void()> dequeueCellHandler = nullptr);

    CellFormData data;
    UITableViewCellAccessoryType accessoryType;
    std::shared_ptr<KOZSeparatorView> topSeparatorView;
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView;
    std::function<void(bool)> switchHandler;
    std::function<void()> dequeueCellHandler;

    CellFormData cellFormData() const override { return data; }

    using TableViewCellModel::cell;
    std::shared_ptr<KOZDefaultTableView2Cell> cell() const { return cell_.lock(); }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::weak_ptr<KOZDefaultTableView2Cell> cell_;
};

// The form row's cell, of the value style: the platform's image view, title
// label and detail label, which the style places beside the title at the
// trailing margin; the detail wraps to as many lines as its text needs and
// the row grows with it. Title and detail are medium 14 points. A row
// without a switch handler loses any switch of an earlier model, as the
// settings row does.
class KOZDefaultTableView2Cell : public KOZSeparatorTableViewCell {
public:
    KOZDefaultTableView2Cell();

    std::shared_ptr<KOZDefaultTableView2CellModel> model;
    std::weak_ptr<UILabel> detailLabel;

    void configureWithModel(std::shared_ptr<KOZDefaultTableView2CellModel> newModel);
    std::shared_ptr<UISwitch> addSwitch();
    void touchSwitch(UIControl& sender);

    void buildInterface();
};
