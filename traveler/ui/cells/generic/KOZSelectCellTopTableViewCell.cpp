#include "traveler/ui/cells/generic/KOZSelectCellTopTableViewCell.h"

#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/extensions/ui/ColorName.h"

KOZSelectCellTopTableViewCellModel::KOZSelectCellTopTableViewCellModel(const std::string& title,
                                                                       const std::string& subTitle)
    : TableViewCellModel(ext::reuseIdentifier<KOZSelectCellTopTableViewCell>()) {
    KOZSelectCellTopTableViewCellModel::set(title, subTitle);
}

void KOZSelectCellTopTableViewCellModel::set(const std::string& newTitle, const std::string& newSubTitle) {
    title = newTitle;
    subTitle = newSubTitle;
}

std::shared_ptr<UITableViewCell> KOZSelectCellTopTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZSelectCellTopTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZSelectCellTopTableViewCellModel>());
    return cell;
}

void KOZSelectCellTopTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::medium(20));
    title->setTextColor(ColorName::gray800.color());
    auto subTitle = std::make_shared<UILabel>();
    subTitle->setFont(ext::font::regular(14));
    subTitle->setTextColor(ColorName::gray500.color());
    subTitle->setNumberOfLines(0);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{title, subTitle}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
        pinConstraint(view, A::left, content, A::left, 16);
        pinConstraint(content, A::right, view, A::right, 16);
    }
    pinConstraint(title, A::top, content, A::top, 24);
    pinConstraint(subTitle, A::top, title, A::bottom, 4);
    pinConstraint(content, A::bottom, subTitle, A::bottom, 16);
    titleLabel = title;
    subTitleLabel = subTitle;
}

void KOZSelectCellTopTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZSelectCellTopTableViewCell::configureWithModel(std::shared_ptr<KOZSelectCellTopTableViewCellModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto label = titleLabel.lock()) label->setText(model->title);
    if (auto label = subTitleLabel.lock()) label->setText(model->subTitle);
}
