#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class KOZClassificationProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

// What drives a radio row: its title, the space under the title and
// whether the option is chosen. A conformer that says nothing shows an
// empty title, no space and an unchosen mark.
class KOZRadioTitleTableViewCellProtocol {
public:
    virtual ~KOZRadioTitleTableViewCellProtocol() = default;
    virtual std::string titleText() const { return ""; }
    virtual CGFloat bottomConstraint() const { return 0; }
    virtual bool isSelected() const { return false; }
};

// A radio row of the offer filter that knows whether it closes its group:
// the last row leaves 11 points under its title.
class KOZRadioTitleTableViewCellCountryCityFilterProtocol : public virtual KOZRadioTitleTableViewCellProtocol {
public:
    virtual bool isLast() const = 0;
    CGFloat bottomConstraint() const override { return isLast() ? 11 : 0; }
};

// One offer category of the filter. The title is the category's name when
// the row is made; a later change of `category` keeps it. Shared by its
// section and its cell: the filter sets isLast and isSelected and reloads.
class KOZCountryCityFilterTableViewModel : public TableViewCellModel,
                                           public virtual KOZRadioTitleTableViewCellCountryCityFilterProtocol {
public:
    explicit KOZCountryCityFilterTableViewModel(std::shared_ptr<KOZClassificationProtocol> category,
                                                bool isLast = false);

    std::shared_ptr<KOZClassificationProtocol> category;

    std::string titleText() const override { return titleText_; }
    bool isLast() const override { return isLast_; }
    void setIsLast(bool isLast) { isLast_ = isLast; }
    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool isSelected) { isSelected_ = isSelected; }

    // Also shows the row's bottom line exactly on the group's last row.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::string titleText_;
    bool isLast_;
    bool isSelected_ = false;
};

// The radio row: "ic_radio_selected" or "ic_radio" beside the title, the
// model's space under the title, no highlight (a clear selected background).
// Every configure sets title, space and mark again.
class KOZRadioTitleTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZRadioTitleTableViewCell() = default;

    std::shared_ptr<KOZRadioTitleTableViewCellProtocol> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> radioImageView;
    std::weak_ptr<NSLayoutConstraint> titleLabelConstraintBottom;

    void configureWithModel(std::shared_ptr<KOZRadioTitleTableViewCellProtocol> model);

    void buildInterface();
    void awakeFromNib() override;
};
