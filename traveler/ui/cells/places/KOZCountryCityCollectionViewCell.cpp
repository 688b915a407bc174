#include "traveler/ui/cells/places/KOZCountryCityCollectionViewCell.h"

#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/places/KOZCity.h"

void KOZCountryCityCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 186, 100});
    auto name = std::make_shared<UILabel>(CGRect{12, 36, 162, 20});
    name->setFont(ext::font::semiBold(16));
    name->setTextColor(ColorName::white.color());
    auto key = std::make_shared<UILabel>(CGRect{12, 58, 162, 16});
    key->setFont(ext::font::semiBold(12));
    key->setTextColor(ColorName::white.color());
    // The tile is made at its design size and given its item's size by the
    // grid, which halves the width of the screen: the photo fills it, the
    // names keep their margins.
    image->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    name->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    key->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    contentView()->addSubview(image);
    contentView()->addSubview(name);
    contentView()->addSubview(key);
    imageView = image;
    nameLabel = name;
    keyNameLabel = key;
}

void KOZCountryCityCollectionViewCell::setCity(std::shared_ptr<KOZCityProtocol> city) {
    city_ = std::move(city);
    std::optional<std::string> photo;
    if (city_)
        if (auto landscape = city_->landscape())
            if (auto urls = landscape->urls()) photo = urls->medium();
    if (auto image = imageView.lock()) ext::load(*image, photo);
    if (auto label = nameLabel.lock()) label->setText(city_ ? city_->name() : std::nullopt);
    if (auto label = keyNameLabel.lock()) label->setText(city_ ? std::optional<std::string>(city_->keyName()) : std::nullopt);
}
