#include "traveler/ui/cells/generic/KOZRadioTitleTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/extensions/ui/ColorName.h"

KOZCountryCityFilterTableViewModel::KOZCountryCityFilterTableViewModel(
    std::shared_ptr<KOZClassificationProtocol> category, bool isLast)
    : TableViewCellModel(ext::reuseIdentifier<KOZRadioTitleTableViewCell>()), category(std::move(category)),
      titleText_(this->category ? this->category->name() : ""), isLast_(isLast) {}

std::shared_ptr<UITableViewCell> KOZCountryCityFilterTableViewModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZRadioTitleTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZRadioTitleTableViewCellProtocol>());
    cell->setIsShowBottomLine(isLast_);
    return cell;
}

void KOZRadioTitleTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto radio = std::make_shared<UIImageView>();
    auto title = std::make_shared<UILabel>();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{radio, title}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    sizeConstraint(radio, A::width, 20);
    sizeConstraint(radio, A::height, 20);
    pinConstraint(radio, A::left, content, A::left, 20);
    pinConstraint(radio, A::centerY, title, A::centerY);
    pinConstraint(title, A::left, radio, A::right, 8);
    pinConstraint(content, A::right, title, A::right, 20);
    pinConstraint(title, A::top, content, A::top, 11);
    titleLabelConstraintBottom = pinConstraint(content, A::bottom, title, A::bottom, 0);
    titleLabel = title;
    radioImageView = radio;
}

void KOZRadioTitleTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto background = std::make_shared<UIView>();
    background->setBackgroundColor(ColorName::clear.color());
    selectedBackgroundView = background;
}

void KOZRadioTitleTableViewCell::configureWithModel(std::shared_ptr<KOZRadioTitleTableViewCellProtocol> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto label = titleLabel.lock()) label->setText(model->titleText());
    setConstant(titleLabelConstraintBottom, model->bottomConstraint());
    if (auto radio = radioImageView.lock())
        radio->setImage(UIImage::named(model->isSelected() ? "ic_radio_selected" : "ic_radio"));
}
