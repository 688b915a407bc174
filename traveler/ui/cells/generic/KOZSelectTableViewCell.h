#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIImageView;
class UILabel;

// What drives a row of a single-choice list: its title and whether it is
// the chosen one. A conformer that says nothing shows an empty title and is
// not chosen; a cell model that conforms answers with its own `selected`
// flag, as the contract's member fulfils the requirement.
class KOZSelectTableViewCellProtocol {
public:
    virtual ~KOZSelectTableViewCellProtocol() = default;
    virtual std::string titleText() const { return ""; }
    // The protocol's `selected` (the name is taken by the contract's field).
    virtual bool selectedFlag() const;
};

// A general single-choice row: a title and whether it is chosen. Shared by
// its section and its cell; the host changes `selected` and reloads.
class KOZSelectTableViewCellModel : public TableViewCellModel, public KOZSelectTableViewCellProtocol {
public:
    KOZSelectTableViewCellModel(std::string title, bool selected);

    std::string title;

    std::string titleText() const override { return title; }
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// One city of the city selector; the same row as the general model.
class KOZCountryCitySelectCityTableViewModel : public KOZSelectTableViewCellModel {
public:
    using KOZSelectTableViewCellModel::KOZSelectTableViewCellModel;
};

// The choice row: a title, a check mark shown only while the row is chosen
// (the cell's own selected state follows the model) and a gray200 line
// along the bottom from 16 points in to the screen's right edge. No
// selection highlight. Every configure sets title, state and mark again.
class KOZSelectTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZSelectTableViewCell() = default;

    std::shared_ptr<KOZSelectTableViewCellProtocol> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> checkImageView;

    void configureWithModel(std::shared_ptr<KOZSelectTableViewCellProtocol> model);

    void buildInterface();
    void awakeFromNib() override;
};
