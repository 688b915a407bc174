#pragma once

#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class KOZThemeProtocol;
class UIImageView;
class UILabel;

// The reuse identifier of the theme banner row.
const std::string& kKOZProductTopBannerTableViewCell();

// The banner that opens a theme's offer list. A value holding the theme.
class KOZProductTopBannerTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZProductTopBannerTableViewCellModel(std::shared_ptr<KOZThemeProtocol> theme);

    const std::shared_ptr<KOZThemeProtocol> theme;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The theme banner's cell: the theme's mobile-theme picture with its title,
// subtitle and a dimming view, or the picture alone when the photo carries
// its own text (descriptive image). Every theme set binds all of it again.
// No bottom line.
class KOZProductTopBannerTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIImageView> bannerImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> detailLabel;
    std::weak_ptr<UIView> dimmedView;

    const std::optional<KOZProductTopBannerTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZProductTopBannerTableViewCellModel& model);
    const std::shared_ptr<KOZThemeProtocol>& theme() const { return theme_; }
    // Binds the theme; a null theme changes nothing.
    void setTheme(std::shared_ptr<KOZThemeProtocol> theme);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZProductTopBannerTableViewCellModel> model_;
    std::shared_ptr<KOZThemeProtocol> theme_;
};
