#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UILabel;

// The header above a single-choice list: a title and a subtitle. Shared by
// its section and its cell; set(title:subTitle:) changes the texts, which a
// shown row picks up at its next configure.
class KOZSelectCellTopTableViewCellModel : public TableViewCellModel {
public:
    KOZSelectCellTopTableViewCellModel(const std::string& title, const std::string& subTitle);

    std::string title;
    std::string subTitle;

    // Assigns the title, then the subtitle. The constructor calls it, but as
    // C++ dispatches during construction: this class's version.
    virtual void set(const std::string& title, const std::string& subTitle);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The header row: two labels, no selection look and no separator line.
class KOZSelectCellTopTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZSelectCellTopTableViewCell() = default;

    std::shared_ptr<KOZSelectCellTopTableViewCellModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subTitleLabel;

    void configureWithModel(std::shared_ptr<KOZSelectCellTopTableViewCellModel> model);

    void buildInterface();
    void awakeFromNib() override;
};
