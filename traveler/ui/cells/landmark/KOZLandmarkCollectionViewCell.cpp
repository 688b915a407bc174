#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"

KOZLandmarkCollectionViewCellModel::KOZLandmarkCollectionViewCellModel(std::string title,
                                                                       std::optional<std::string> photoUrl,
                                                                       std::shared_ptr<KOZPhotoProtocol> photo,
                                                                       bool isOneLine)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZLandmarkCollectionViewCell>()), title(std::move(title)),
      photoUrl(std::move(photoUrl)), photo(std::move(photo)), isOneLine(isOneLine) {}

std::shared_ptr<UICollectionViewCell> KOZLandmarkCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZLandmarkCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

int KOZLandmarkCollectionViewCell::nameLabelLineCount(std::string_view name) {
    return ext::height("#" + std::string(name), 120, ext::font::medium(14)) > 20 ? 2 : 1;
}

void KOZLandmarkCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 120, 80});
    auto label = std::make_shared<UILabel>(CGRect{0, 84, 120, 20});
    contentView()->addSubview(image);
    contentView()->addSubview(label);
    imageView = image;
    nameLabel = label;
}

void KOZLandmarkCollectionViewCell::configure(const KOZLandmarkCollectionViewCellModel& item) {
    model = item;
    if (auto label = nameLabel.lock()) {
        label->setNumberOfLines(item.isOneLine ? 1 : 2);
        label->setText("#" + item.title);
    }
    if (auto image = imageView.lock()) ext::load(*image, item.photoUrl);
}
