#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZMoreButtonTableViewCellModel::KOZMoreButtonTableViewCellModel(std::string title, CGFloat buttonHeight,
                                                                 UIEdgeInsets viewMargin,
                                                                 std::function<void()> moreHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMoreButtonTableViewCell>()), title(std::move(title)),
      moreHandler(std::move(moreHandler)), viewMargin(viewMargin), buttonHeight(buttonHeight) {}

KOZMoreButtonTableViewCellModel::KOZMoreButtonTableViewCellModel(std::string title, std::function<void()> moreHandler)
    : KOZMoreButtonTableViewCellModel(std::move(title), 40, defaultViewMargin, std::move(moreHandler)) {}

void KOZMoreButtonTableViewCellModel::update(std::string newTitle, CGFloat newButtonHeight, UIEdgeInsets newViewMargin,
                                             std::function<void()> newMoreHandler) {
    title = std::move(newTitle);
    buttonHeight = newButtonHeight;
    viewMargin = newViewMargin;
    moreHandler = std::move(newMoreHandler);
}

std::shared_ptr<UITableViewCell> KOZMoreButtonTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                  const IndexPath& indexPath) {
    auto cell = dequeue<KOZMoreButtonTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZMoreButtonTableViewCell::buildInterface() {
    const auto margin = KOZMoreButtonTableViewCellModel::defaultViewMargin;
    auto button = std::make_shared<UIButton>(CGRect{margin.left, margin.top, 343, 40});
    button->setAccessibilityIdentifier("tourTicket.more");
    button->layer().borderWidth = 1;
    button->layer().borderColor = ColorName::gray200.color();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->addSubview(button);
    using A = NSLayoutAttribute;
    viewConstraintLeft = pinConstraint(button, A::left, contentView(), A::left, margin.left);
    viewConstraintRight = pinConstraint(contentView(), A::right, button, A::right, margin.right);
    viewConstraintTop = pinConstraint(button, A::top, contentView(), A::top, margin.top);
    viewConstraintBottom = pinConstraint(contentView(), A::bottom, button, A::bottom, margin.bottom);
    buttonConstraintHeight = sizeConstraint(button, A::height, 40);
    connectAction(*this, *button, &KOZMoreButtonTableViewCell::moreButtonAction);
    moreButton = button;
}

void KOZMoreButtonTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    bottomSeparatorFrame = CGRect{16, 0, SCREEN_WIDTH() - 32, 0.5};
    setIsShowBottomLine(true);
}

void KOZMoreButtonTableViewCell::configureWithModel(const KOZMoreButtonTableViewCellModel& model) {
    model_ = model;
    const auto& margin = model.viewMargin;
    if (auto constraint = viewConstraintTop.lock()) constraint->setConstant(margin.top);
    if (auto constraint = viewConstraintBottom.lock()) constraint->setConstant(margin.bottom);
    if (auto constraint = viewConstraintLeft.lock()) constraint->setConstant(margin.left);
    if (auto constraint = viewConstraintRight.lock()) constraint->setConstant(margin.right);
    if (auto constraint = buttonConstraintHeight.lock()) constraint->setConstant(model.buttonHeight);
    if (auto button = moreButton.lock()) button->setTitle(model.title, UIControlState::normal);
}

void KOZMoreButtonTableViewCell::moreButtonAction(UIControl&) {
    if (model_ && model_->moreHandler) model_->moreHandler();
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
