#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZThemeListTableViewCellModel::KOZThemeListTableViewCellModel(std::shared_ptr<KOZThemeProtocol> theme)
    : TableViewCellModel(ext::reuseIdentifier<KOZThemeListTableViewCell>()), theme(std::move(theme)) {}

std::shared_ptr<UITableViewCell> KOZThemeListTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                 const IndexPath& indexPath) {
    auto cell = dequeue<KOZThemeListTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZThemeListTableViewCell::buildInterface() {
    auto content = contentView();
    auto image = std::make_shared<UIImageView>();
    auto title = std::make_shared<UILabel>();
    auto subTitle = std::make_shared<UILabel>();
    title->setFont(ext::font::bold(18));
    subTitle->setFont(ext::font::regular(14));
    using A = NSLayoutAttribute;
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{image, title, subTitle}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
        pinConstraint(view, A::left, content, A::left, 20);
        pinConstraint(content, A::right, view, A::right, 20);
    }
    pinConstraint(image, A::top, content, A::top, 10);
    sizeConstraint(image, A::height, 180);
    pinConstraint(title, A::top, image, A::bottom, 12);
    pinConstraint(subTitle, A::top, title, A::bottom, 4);
    pinConstraint(content, A::bottom, subTitle, A::bottom, 20);
    themeImageView = image;
    titleLabel = title;
    subTitleLabel = subTitle;
}

void KOZThemeListTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    setIsShowBottomLine(false);
}

void KOZThemeListTableViewCell::configureWithModel(const KOZThemeListTableViewCellModel& model) {
    model_ = model;
    const auto& theme = model.theme;
    if (auto label = titleLabel.lock()) label->setText(theme ? theme->title() : std::string());
    if (auto label = subTitleLabel.lock()) label->setText(theme ? theme->subTitle().value_or("") : std::string());
    if (auto image = themeImageView.lock()) {
        const auto photo = theme ? theme->photo() : nullptr;
        const auto urls = photo ? photo->urls() : nullptr;
        ext::load(*image, urls ? urls->medium() : std::nullopt);
    }
}
