#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UILabel;

// Which list of the destination search a head row heads; its raw value is
// the head's title.
enum class MainV3SearchForHotelItemType { recently, populars };

// The head row of a destination list: "최근 확인한 여행지" over the recent
// destinations, "인기 여행지" over the popular ones. A value; the list never
// selects it.
class KOZMainV3SearchForHotelHeadTableViewCellModel : public TableViewCellModel {
public:
    using ItemType = MainV3SearchForHotelItemType;

    static std::string_view rawValue(ItemType itemType);
    // Exactly the two titles; any other text gives nothing.
    static std::optional<ItemType> fromRawValue(std::string_view rawValue);

    explicit KOZMainV3SearchForHotelHeadTableViewCellModel(ItemType itemType);

    ItemType itemType;
    std::string title() const { return std::string(rawValue(itemType)); }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The head cell: its title, no selection highlight. A model writes its
// title; clearing the model leaves the title shown.
class KOZMainV3SearchForHotelHeadTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;

    const std::optional<KOZMainV3SearchForHotelHeadTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZMainV3SearchForHotelHeadTableViewCellModel> model);
    void configureWithModel(const KOZMainV3SearchForHotelHeadTableViewCellModel& newModel) { setModel(newModel); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZMainV3SearchForHotelHeadTableViewCellModel> model_;
};
