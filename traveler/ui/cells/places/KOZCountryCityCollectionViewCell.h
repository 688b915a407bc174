#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"

#include <memory>
#include <string_view>

class KOZCityProtocol;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZCountryCityCollectionViewCell = "KOZCountryCityCollectionViewCell";

// A city tile: the city's landscape photo (medium size) under its name and,
// smaller, its key name, both white. Setting `city` replaces all three (an
// absent city or photo clears them). Owned by its collection; main thread
// only.
class KOZCountryCityCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZCountryCityCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 186, 100}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> keyNameLabel;

    const std::shared_ptr<KOZCityProtocol>& city() const { return city_; }
    void setCity(std::shared_ptr<KOZCityProtocol> city);

    void buildInterface();

private:
    std::shared_ptr<KOZCityProtocol> city_;
};
