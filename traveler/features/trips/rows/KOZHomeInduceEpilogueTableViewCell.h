#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string>

class NSLayoutConstraint;
class UIControl;
class UILabel;

extern const std::string kKOZHomeInduceEpilogueTableViewCell;

// The closable invitation to review finished trips at the top of the past
// trips list. It decides nothing: its owner says what closing does.
class KOZHomeInduceEpilogueModel : public TableViewCellModel {
public:
    explicit KOZHomeInduceEpilogueModel(std::function<void()> closeHandler);

    int index = 0;
    const std::function<void()> closeHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The banner's text and close button ("reviewBanner.close"), on a card with
// a soft shadow and no separator. Every tap of the close button calls the
// model's handler (none, nothing). Main thread only.
class KOZHomeInduceEpilogueTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZHomeInduceEpilogueTableViewCell();

    std::shared_ptr<KOZHomeInduceEpilogueModel> model;
    std::weak_ptr<UILabel> commentLabel;
    std::weak_ptr<NSLayoutConstraint> bgViewHeightConstraint;
    std::weak_ptr<UIView> bottomView;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZHomeInduceEpilogueModel>& model);
    void closeButtonAction(UIControl& sender);
};
