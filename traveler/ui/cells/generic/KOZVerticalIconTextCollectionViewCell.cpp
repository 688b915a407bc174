#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/extensions/ui/ColorName.h"

KOZCountryCityThingsTodoCollectionViewModel::KOZCountryCityThingsTodoCollectionViewModel(
    std::shared_ptr<UIImage> icon, std::string title)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZVerticalIconTextCollectionViewCell>()),
      titleText_(std::move(title)), iconImage_(std::move(icon)) {}

std::shared_ptr<UICollectionViewCell> KOZCountryCityThingsTodoCollectionViewModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZVerticalIconTextCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(sharedSelf<KOZVerticalIconTextCollectionViewCellProtocol>());
    return cell;
}

void KOZVerticalIconTextCollectionViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto icon = std::make_shared<UIImageView>();
    icon->setContentMode(UIViewContentMode::center);
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::regular(12));
    title->setTextColor(ColorName::gray800.color());
    title->setTextAlignment(NSTextAlignment::center);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{icon, title}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
        pinConstraint(view, A::centerX, content, A::centerX);
    }
    sizeConstraint(icon, A::width, 32);
    sizeConstraint(icon, A::height, 32);
    pinConstraint(icon, A::top, content, A::top);
    pinConstraint(title, A::top, icon, A::bottom, 6);
    pinConstraint(content, A::bottom, title, A::bottom);
    iconImageView = icon;
    titleLabel = title;
}

void KOZVerticalIconTextCollectionViewCell::configureWithModel(
    std::shared_ptr<KOZVerticalIconTextCollectionViewCellProtocol> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto icon = iconImageView.lock()) icon->setImage(model->iconImage());
    if (auto title = titleLabel.lock()) title->setText(model->titleText());
}
