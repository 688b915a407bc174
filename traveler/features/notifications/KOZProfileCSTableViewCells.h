#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

// The four rows of the customer-service screen. They only show: the screen
// handles taps by section and row. A text row (greeting, block heading,
// opening hours) shows its text; the greeting and heading draw a 0.5-point
// line across the whole screen width, the opening hours none. A contact row
// shows its icon, title, the number or address and the label at its end,
// with its bottom line where its separator value's frame says (a model
// without one keeps the line where it was).

class KOZProfileCSTextTableViewCell;

// The model of a text row; `reuseIdentifier` names which of the three.
class KOZProfileCSTextTableViewCellModel : public TableViewCellModel {
public:
    std::string text;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

protected:
    KOZProfileCSTextTableViewCellModel(std::string reuseIdentifier, std::string text)
        : TableViewCellModel(std::move(reuseIdentifier)), text(std::move(text)) {}
};

class KOZProfileCSUpperTableViewCellModel : public KOZProfileCSTextTableViewCellModel {
public:
    explicit KOZProfileCSUpperTableViewCellModel(std::string text);
};

class KOZProfileCSHeaderTableViewCellModel : public KOZProfileCSTextTableViewCellModel {
public:
    explicit KOZProfileCSHeaderTableViewCellModel(std::string text);
};

class KOZProfileCSFooterTableViewCellModel : public KOZProfileCSTextTableViewCellModel {
public:
    explicit KOZProfileCSFooterTableViewCellModel(std::string text);
};

class KOZProfileCSContentTableViewCellModel : public TableViewCellModel {
public:
    KOZProfileCSContentTableViewCellModel(std::shared_ptr<UIImage> iconImage, std::string text, std::string subTitleText,
                                          std::string rightButtonText,
                                          std::shared_ptr<KOZSeparatorView> bottomSeparatorView);

    std::shared_ptr<UIImage> iconImage;
    std::string text;
    std::string subTitleText;
    std::string rightButtonText;
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The shape the three text rows share.
class KOZProfileCSTextTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZProfileCSTextTableViewCellModel> model;
    std::weak_ptr<UILabel> titleLabel;

    void buildInterface();
    virtual void configureWithModel(std::shared_ptr<KOZProfileCSTextTableViewCellModel> newModel);
};

class KOZProfileCSUpperTableViewCell : public KOZProfileCSTextTableViewCell {
public:
    void configureWithModel(std::shared_ptr<KOZProfileCSTextTableViewCellModel> newModel) override;
};

class KOZProfileCSHeaderTableViewCell : public KOZProfileCSTextTableViewCell {
public:
    void configureWithModel(std::shared_ptr<KOZProfileCSTextTableViewCellModel> newModel) override;
};

class KOZProfileCSFooterTableViewCell : public KOZProfileCSTextTableViewCell {
public:
    void awakeFromNib() override;
};

class KOZProfileCSContentTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZProfileCSContentTableViewCellModel> model;
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subTitleLabel;
    std::weak_ptr<UILabel> rightButtonLabel;

    void buildInterface();
    void configureWithModel(std::shared_ptr<KOZProfileCSContentTableViewCellModel> newModel);
};
