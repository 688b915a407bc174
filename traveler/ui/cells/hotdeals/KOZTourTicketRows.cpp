#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZMoreButtonTableViewCellModel::KOZMoreButtonTableViewCellModel(std::string title, std::function<void()> touchHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMoreButtonTableViewCell>()), title(std::move(title)),
      touchHandler(std::move(touchHandler)) {}

std::shared_ptr<UITableViewCell> KOZMoreButtonTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                  const IndexPath& indexPath) {
    auto cell = dequeue<KOZMoreButtonTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZMoreButtonTableViewCell::buildInterface() {
    auto button = std::make_shared<UIButton>(CGRect{16, 8, 343, 48});
    button->setAccessibilityIdentifier("tourTicket.more");
    button->layer().borderWidth = 1;
    button->layer().borderColor = ColorName::gray200.color();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->addSubview(button);
    using A = NSLayoutAttribute;
    pinConstraint(button, A::left, contentView(), A::left, 16);
    pinConstraint(contentView(), A::right, button, A::right, 16);
    pinConstraint(button, A::top, contentView(), A::top, 8);
    pinConstraint(contentView(), A::bottom, button, A::bottom, 8);
    sizeConstraint(button, A::height, 48);
    connectAction(*this, *button, &KOZMoreButtonTableViewCell::moreButtonAction);
    moreButton = button;
}

void KOZMoreButtonTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZMoreButtonTableViewCell::configureWithModel(const KOZMoreButtonTableViewCellModel& model) {
    model_ = model;
    if (auto button = moreButton.lock()) button->setTitle(model.title, UIControlState::normal);
}

void KOZMoreButtonTableViewCell::moreButtonAction(UIControl&) {
    if (model_ && model_->touchHandler) model_->touchHandler();
}

void KOZPagingDotIndicatorTableViewCell::buildInterface() {
    auto dots = std::make_shared<UIView>(CGRect{0, 0, 375, 20});
    addFilling(contentView(), dots);
    sizeConstraint(dots, NSLayoutAttribute::height, 20);
    dotsView = dots;
}

void KOZPagingDotIndicatorTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}
