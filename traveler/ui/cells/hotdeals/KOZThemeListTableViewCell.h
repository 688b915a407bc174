#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZThemeProtocol;
class UIImageView;
class UILabel;

// One theme of the theme list. A value copied into its cell.
class KOZThemeListTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZThemeListTableViewCellModel(std::shared_ptr<KOZThemeProtocol> theme);

    std::shared_ptr<KOZThemeProtocol> theme;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The theme row's cell: the theme's photo, title and subtitle (empty when
// it has none). Every configuration sets all three.
class KOZThemeListTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIImageView> themeImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subTitleLabel;

    const std::optional<KOZThemeListTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZThemeListTableViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZThemeListTableViewCellModel> model_;
};
