#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class UILabel;

// The reuse identifier (and nib name) of the one-line explanation row.
extern const std::string kKOZSimpleInfoLabelCell;

// A row of one plain text (empty by default). Shared by its section and
// the cell it was last given to; main thread only.
class KOZSimpleInfoLabelModel : public TableViewCellModel {
public:
    explicit KOZSimpleInfoLabelModel(std::optional<std::string> text = std::string());

    std::int64_t index = 0;
    std::optional<std::string> text;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The explanation row: its model's text in one label, and a one-pixel
// gray400 line under it, inset 16 points on both sides. It never highlights.
class KOZSimpleInfoLabelCell : public KOZSeparatorTableViewCell {
public:
    KOZSimpleInfoLabelCell();

    std::shared_ptr<KOZSimpleInfoLabelModel> model;
    std::weak_ptr<UILabel> infoLabel;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(std::shared_ptr<KOZSimpleInfoLabelModel> newModel);
};
