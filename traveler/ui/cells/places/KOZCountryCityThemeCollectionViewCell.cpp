#include "traveler/ui/cells/places/KOZCountryCityThemeCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZTheme.h"

KOZCountryCityThemeCollectionViewCellModel::KOZCountryCityThemeCollectionViewCellModel(
    std::shared_ptr<KOZThemeProtocol> theme)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZCountryCityThemeCollectionViewCell>()), theme(std::move(theme)) {}

std::shared_ptr<UICollectionViewCell> KOZCountryCityThemeCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZCountryCityThemeCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZCountryCityThemeCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 250, 180});
    auto title = std::make_shared<UILabel>(CGRect{0, 188, 250, 40});
    contentView()->addSubview(image);
    contentView()->addSubview(title);
    imageView = image;
    titleLabel = title;
}

void KOZCountryCityThemeCollectionViewCell::configure(const KOZCountryCityThemeCollectionViewCellModel& item) {
    model = item;
    if (auto label = titleLabel.lock()) label->setText(item.theme ? item.theme->title() : std::string());
    std::optional<std::string> url;
    if (item.theme)
        if (auto photo = item.theme->photo())
            if (auto urls = photo->urls()) url = urls->medium();
    if (auto image = imageView.lock()) ext::load(*image, url);
}
