#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZThemeProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

// One theme of the theme list. A value copied into its cell.
class KOZThemeListTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZThemeListTableViewCellModel(std::shared_ptr<KOZThemeProtocol> theme);

    std::shared_ptr<KOZThemeProtocol> theme;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The theme row's cell: the theme's cover photo (its "mobile_theme" size)
// behind its title and subtitle. Every configuration draws all three, so
// nothing of a reused row's theme stays (no subtitle clears the label, no
// cover size loads nothing). A touched row shows a gray60 background; no
// bottom line.
class KOZThemeListTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> detailLabel;
    std::weak_ptr<UIImageView> backgroundImageView;
    std::shared_ptr<NSLayoutConstraint> topViewBottomSpaceConstraint;

    const std::optional<KOZThemeListTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZThemeListTableViewCellModel& model);
    // The theme shown; set only by configuration, drawn before it is stored.
    const std::shared_ptr<KOZThemeProtocol>& theme() const { return theme_; }
    void setTheme(const std::shared_ptr<KOZThemeProtocol>& theme);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZThemeListTableViewCellModel> model_;
    std::shared_ptr<KOZThemeProtocol> theme_;
};
