#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string_view>

class KOZWishlistCityProtocol;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZWishlistCitiesTableViewCell = "KOZWishlistCitiesTableViewCell";

// The row of one wish-list city group in the list of wished cities.
class KOZWishlistCitiesTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZWishlistCitiesTableViewCellModel(std::shared_ptr<KOZWishlistCityProtocol> city);

    const std::shared_ptr<KOZWishlistCityProtocol> city;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The wished city's row: "<name> 여행", its travel dates ("2019.05.01 ~
// 2019.05.03", one day alone) or "언제 가시나요?", its number of wished
// offers and the city's medium photo ("wishlist_city_etc_img" without one).
// The group of several cities (city id 0) shows its name alone and no
// dates. Every configure sets all of it anew. Built in code (buildInterface)
// under its class name; no bottom line; gray60 when selected.
class KOZWishlistCitiesTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZWishlistCitiesTableViewCell() = default;

    std::shared_ptr<KOZWishlistCitiesTableViewCellModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> wishCountLabel;
    std::weak_ptr<UIImageView> cityImageView;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZWishlistCitiesTableViewCellModel>& model);

    const std::shared_ptr<KOZWishlistCityProtocol>& city() const { return city_; }
    void setCity(std::shared_ptr<KOZWishlistCityProtocol> city);

private:
    std::shared_ptr<KOZWishlistCityProtocol> city_;
};
