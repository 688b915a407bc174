#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>
#include <string_view>

class NSLayoutConstraint;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZProfileSectionHeaderTableViewCell = "KOZProfileSectionHeaderTableViewCell";

// A fixed band that separates groups of rows in the account settings table.
// It carries no data: its look is all its interface's.
class KOZProfileSectionHeaderTableViewCellModel : public TableViewCellModel {
public:
    KOZProfileSectionHeaderTableViewCellModel()
        : TableViewCellModel(std::string(kKOZProfileSectionHeaderTableViewCell)) {}
    KOZProfileSectionHeaderTableViewCellModel(std::string reuseIdentifier, bool selected)
        : TableViewCellModel(std::move(reuseIdentifier), selected) {}

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The band's cell: a light grey (244, 244, 246) selected background and no
// bottom line. Configuring it only keeps the model. Main thread only.
class KOZProfileSectionHeaderTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZProfileSectionHeaderTableViewCellModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> detailLabel;
    std::weak_ptr<UIImageView> backgroundImageView;
    std::shared_ptr<NSLayoutConstraint> topViewBottomSpaceConstraint;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZProfileSectionHeaderTableViewCellModel> newModel) {
        model = std::move(newModel);
    }
};
