#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// Which list of the destination search a title row heads.
enum class MainV3SearchForHotelItemType { recently, populars };

// The title row of a destination list: "최근 확인한 여행지" over the recent
// destinations, "인기 여행지" over the popular ones. Least form: the title.
class KOZMainV3SearchForHotelHeadTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZMainV3SearchForHotelHeadTableViewCellModel(MainV3SearchForHotelItemType itemType);

    MainV3SearchForHotelItemType itemType;
    std::string title() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZMainV3SearchForHotelHeadTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::optional<KOZMainV3SearchForHotelHeadTableViewCellModel> model;

    void configureWithModel(const KOZMainV3SearchForHotelHeadTableViewCellModel& newModel);
    void buildInterface();
};
