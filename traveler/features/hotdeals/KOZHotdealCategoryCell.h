#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZThemeProtocol;
class UILabel;

// A row standing for a theme, with a country label and a city label whose
// texts are the interface file's own. No list places it yet. A value copied
// into its cell.
class KOZHotdealCategoryCellModel : public TableViewCellModel {
public:
    explicit KOZHotdealCategoryCellModel(std::shared_ptr<KOZThemeProtocol> theme);

    std::shared_ptr<KOZThemeProtocol> theme;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The category row's cell: configuring only keeps the model; a highlighted
// or selected row is filled with gray60; no separator lines.
class KOZHotdealCategoryCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UILabel> countryLabel;
    std::weak_ptr<UILabel> cityLabel;

    const std::optional<KOZHotdealCategoryCellModel>& model() const { return model_; }
    void configureWithModel(const KOZHotdealCategoryCellModel& model);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZHotdealCategoryCellModel> model_;
};
