#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

KOZHeaderTitleTableViewCellModel::KOZHeaderTitleTableViewCellModel(std::string title, CGFloat titleConstraintTop,
                                                                   CGFloat titleConstraintBottom)
    : TableViewCellModel(ext::reuseIdentifier<KOZHeaderTitleTableViewCell>()), title(std::move(title)),
      titleConstraintTop(titleConstraintTop), titleConstraintBottom(titleConstraintBottom) {}

std::shared_ptr<UITableViewCell> KOZHeaderTitleTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                   const IndexPath& indexPath) {
    auto cell = dequeue<KOZHeaderTitleTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZHeaderTitleTableViewCell::buildInterface() {
    auto content = contentView();
    auto label = std::make_shared<UILabel>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setNumberOfLines(0);
    label->setFont(ext::font::bold(24));
    content->addSubview(label);
    using A = NSLayoutAttribute;
    pinConstraint(label, A::left, content, A::left, 20);
    pinConstraint(content, A::right, label, A::right, 20);
    titleLabel = label;
    titleConstraintTop = pinConstraint(label, A::top, content, A::top, 0);
    titleConstraintBottom = pinConstraint(content, A::bottom, label, A::bottom, 0);
}

void KOZHeaderTitleTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZHeaderTitleTableViewCell::configureWithModel(const KOZHeaderTitleTableViewCellModel& model) {
    model_ = model;
    koz_cells::outlet(titleLabel, "KOZHeaderTitleTableViewCell", "titleLabel")->setText(model.title);
    koz_cells::outlet(titleConstraintTop, "KOZHeaderTitleTableViewCell", "titleConstraintTop")
        ->setConstant(model.titleConstraintTop);
    koz_cells::outlet(titleConstraintBottom, "KOZHeaderTitleTableViewCell", "titleConstraintBottom")
        ->setConstant(model.titleConstraintBottom);
}
