#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

extern const std::string kKOZFinishedTripSectionHeaderTableViewCell;

// The header over the reviewed trips of the past trips list ("작성된 후기(3)").
class KOZFinishedTripSectionHeaderModel : public TableViewCellModel {
public:
    explicit KOZFinishedTripSectionHeaderModel(std::optional<std::string> title = std::string());

    int index = 0;
    const std::optional<std::string> title;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The header's one label, no separator, no selection look. Main thread only.
class KOZFinishedTripSectionHeaderTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZFinishedTripSectionHeaderTableViewCell();

    std::shared_ptr<KOZFinishedTripSectionHeaderModel> model;
    std::weak_ptr<UILabel> titleLabel;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZFinishedTripSectionHeaderModel>& model);
};
