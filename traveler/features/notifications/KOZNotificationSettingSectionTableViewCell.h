#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <string_view>

class UILabel;

inline constexpr std::string_view kKOZNotificationSettingSectionTableViewCell =
    "KOZNotificationSettingSectionTableViewCell";

// The heading row of the marketing consent on the notification settings
// screen, with when the consent last changed (`updateDate`, whole seconds
// since 1970; 0 or less: not known).
class KOZNotificationSettingSectionModel : public TableViewCellModel {
public:
    explicit KOZNotificationSettingSectionModel(std::int64_t updateDate);

    int index = 0;
    const std::int64_t updateDate;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The heading row's cell: its heading and "최근 수정일: " with the date of
// `updateDate` ("yyyy-MM-dd", device zone), an empty line when there is
// none. No highlight, no bottom line. Main thread only.
class KOZNotificationSettingSectionTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZNotificationSettingSectionModel> model;
    std::weak_ptr<UILabel> updateDateLabel;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZNotificationSettingSectionModel> newModel);
};
