#include "traveler/ui/cells/generic/KOZSelectTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/extensions/ui/ColorName.h"

bool KOZSelectTableViewCellProtocol::selectedFlag() const {
    if (const auto* model = dynamic_cast<const CellModel*>(this)) return model->selected;
    return false;
}

KOZSelectTableViewCellModel::KOZSelectTableViewCellModel(std::string title, bool selected)
    : TableViewCellModel(ext::reuseIdentifier<KOZSelectTableViewCell>(), selected), title(std::move(title)) {}

std::shared_ptr<UITableViewCell> KOZSelectTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = dequeue<KOZSelectTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZSelectTableViewCellProtocol>());
    return cell;
}

void KOZSelectTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    auto check = std::make_shared<UIImageView>();
    check->setImage(UIImage::named("ic_check"));
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{title, check}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    pinConstraint(title, A::left, content, A::left, 16);
    pinConstraint(title, A::centerY, content, A::centerY);
    pinConstraint(content, A::right, check, A::right, 16);
    pinConstraint(check, A::centerY, content, A::centerY);
    titleLabel = title;
    checkImageView = check;
}

void KOZSelectTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(true);
    bottomSeparatorFrame = CGRect{16, 0, SCREEN_WIDTH() - 16, 0.5};
    bottomBorder->setBackgroundColor(ColorName::gray200.color());
    layoutSubviews();
}

void KOZSelectTableViewCell::configureWithModel(std::shared_ptr<KOZSelectTableViewCellProtocol> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto label = titleLabel.lock()) label->setText(model->titleText());
    setSelected(model->selectedFlag(), false);
    if (auto check = checkImageView.lock()) check->setHidden(!isSelected());
}
