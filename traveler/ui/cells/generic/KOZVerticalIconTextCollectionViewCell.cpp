#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

KOZCountryCityThingsTodoCollectionViewModel::KOZCountryCityThingsTodoCollectionViewModel(std::shared_ptr<UIImage> icon,
                                                                                         std::string title)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZVerticalIconTextCollectionViewCell>()), title(std::move(title)),
      icon(std::move(icon)) {}

std::shared_ptr<UICollectionViewCell> KOZCountryCityThingsTodoCollectionViewModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZVerticalIconTextCollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZCountryCityThingsTodoCollectionViewModel>());
    return cell;
}

void KOZVerticalIconTextCollectionViewCell::buildInterface() {
    auto icon = std::make_shared<UIImageView>(CGRect{24, 14, 32, 32});
    auto title = std::make_shared<UILabel>(CGRect{0, 52, 80, 18});
    contentView()->addSubview(icon);
    contentView()->addSubview(title);
    iconImageView = icon;
    titleLabel = title;
}

void KOZVerticalIconTextCollectionViewCell::configure(
    const std::shared_ptr<KOZVerticalIconTextCollectionViewCellProtocol>& item) {
    model = item;
    if (!item) return;
    if (auto view = iconImageView.lock()) view->setImage(item->iconImage());
    if (auto label = titleLabel.lock()) label->setText(item->titleText());
}
