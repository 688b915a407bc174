#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"

KOZNewSearchUnifiedLocationCollectionViewCellModel::KOZNewSearchUnifiedLocationCollectionViewCellModel(
    KOZLocationType type)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedLocationCollectionViewCell>()),
      type(std::move(type)) {}

std::shared_ptr<UICollectionViewCell> KOZNewSearchUnifiedLocationCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedLocationCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedLocationCollectionViewCell::KOZNewSearchUnifiedLocationCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, 120, 120}) {}

void KOZNewSearchUnifiedLocationCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(contentView()->bounds());
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    imageView = image;
    auto label = [this](CGFloat y, CGFloat height, const UIFont& font) {
        auto made = std::make_shared<UILabel>(CGRect{8, y, 104, height});
        made->setFont(font);
        made->setTextColor(UIColor::white());
        made->setTextAlignment(NSTextAlignment::center);
        contentView()->addSubview(made);
        return made;
    };
    nameLabel = label(40, 22, ext::font::bold(18));
    countryLabel = label(64, 16, ext::font::semiBold(12));
}

void KOZNewSearchUnifiedLocationCollectionViewCell::configureWithModel(
    const KOZNewSearchUnifiedLocationCollectionViewCellModel& value) {
    model_ = value;
    auto name = nameLabel.lock();
    auto country = countryLabel.lock();
    std::optional<std::string> url;
    if (const auto* city = value.type.cityWithCountry()) {
        if (name) name->setText(city->cityName);
        if (country) {
            country->setText(city->countryName);
            country->setHidden(false);
        }
        url = city->imageUrl;
    } else if (const auto* place = value.type.country()) {
        if (name) name->setText(place->name);
        if (country) {
            country->setText(std::nullopt);
            country->setHidden(true);
        }
        url = place->imageUrl;
    }
    if (auto image = imageView.lock()) ext::load(*image, url);
}
