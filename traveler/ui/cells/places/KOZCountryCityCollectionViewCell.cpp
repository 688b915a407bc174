/*
 * Builds a city tile and fills it from a city object. buildInterface places the views by frames
 * and autoresizing masks, not constraints, and setCity then writes the photo and both names
 * through weak references, skipping a view that no longer exists.
 */
#include "traveler/ui/cells/places/KOZCountryCityCollectionViewCell.h"

#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/places/KOZCity.h"

void KOZCountryCityCollectionViewCell::buildInterface() {
    // Drawn at the tile's first size; the photo fills the tile and the names
    // keep their margins at whatever width the grid gives it (half a
    // narrow phone's is less than that first size).
    using namespace UIViewAutoresizingMask;
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 186, 100});
    image->setAutoresizingMask(flexibleWidth | flexibleHeight);
    // The right margin is 186 - 12 - 162 = 12. As only the width is flexible, both margins stay at
    // 12, so a tile 160 wide gets labels 136 wide.
    auto name = std::make_shared<UILabel>(CGRect{12, 36, 162, 20});
    name->setAutoresizingMask(flexibleWidth);
    name->setFont(ext::font::semiBold(16));
    name->setTextColor(ColorName::white.color());
    auto key = std::make_shared<UILabel>(CGRect{12, 58, 162, 16});
    key->setAutoresizingMask(flexibleWidth);
    key->setFont(ext::font::semiBold(12));
    key->setTextColor(ColorName::white.color());
    // The photo goes in first so that it lies beneath the two labels.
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
    // The city, its landscape and the landscape's urls may each be absent. The photo then stays
    // empty, and load is still called with it so that a reused tile drops its earlier picture.
    if (city_)
        if (auto landscape = city_->landscape())
            if (auto urls = landscape->urls()) photo = urls->medium();
    if (auto image = imageView.lock()) ext::load(*image, photo);
    if (auto label = nameLabel.lock()) label->setText(city_ ? city_->name() : std::nullopt);
    if (auto label = keyNameLabel.lock()) label->setText(city_ ? std::optional<std::string>(city_->keyName()) : std::nullopt);
}
