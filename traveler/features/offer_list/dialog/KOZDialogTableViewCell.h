#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

// One vertical of the vertical select dialog: its icon, its title and
// whether it is the one on show.
class KOZDialogTableViewCellModel : public TableViewCellModel {
public:
    KOZDialogTableViewCellModel(std::shared_ptr<UIImage> iconImage, std::string titleText, bool selected = false);

    std::shared_ptr<UIImage> iconImage;
    std::string titleText;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row of a vertical: icon and title, and a check mark. The model's mark
// is applied 0.1 s after configuring, unanimated; until then a reused row
// keeps its previous mark. A press shows the mark and its end hides it.
// Main thread only.
class KOZDialogTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZDialogTableViewCell() = default;

    std::shared_ptr<KOZDialogTableViewCellModel> model;
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> checkImageView;

    void configureWithModel(const std::shared_ptr<KOZDialogTableViewCellModel>& model);
    void setSelected(bool selected, bool animated) override;
    void setHighlighted(bool highlighted, bool animated) override;
    void awakeFromNib() override;
    void buildInterface();

private:
    void showCheck(bool shown);
};

// The dialog's closing row; it shows nothing.
class KOZDialogFooterTableViewCellModel : public TableViewCellModel {
public:
    KOZDialogFooterTableViewCellModel();
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZDialogFooterTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZDialogFooterTableViewCell() = default;
    // Kept; nothing of it is shown.
    std::shared_ptr<KOZDialogFooterTableViewCellModel> model;
    void awakeFromNib() override;
    void buildInterface();
};
