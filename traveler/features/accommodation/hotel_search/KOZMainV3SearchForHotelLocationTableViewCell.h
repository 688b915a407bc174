#pragma once

#include "traveler/models/search/KOZSearchHotelModel.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NSLayoutConstraint;
class UIImageView;
class UILabel;

// One hotel destination of the destination search: the recent and popular
// lists and the query results. The row remembers which list it belongs to,
// for the analytics of the tap. A value copied into its cell.
class KOZMainV3SearchForHotelLocationTableViewCellModel : public TableViewCellModel {
public:
    enum class SearchItemType { none = 0, recentSearch = 1, popularCity = 2, search = 3 };

    explicit KOZMainV3SearchForHotelLocationTableViewCellModel(KOZSearchHotelModel hotel,
                                                               SearchItemType searchItemType = SearchItemType::none);

    KOZSearchHotelModel hotel;
    SearchItemType searchItemType;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The destination row's cell: the icon of the destination's kind, its name
// and its location line (empty without a label) above a one-pixel line.
// Every configuration sets all three, so a reused row shows nothing of its
// earlier destination; none changes nothing on screen.
class KOZMainV3SearchForHotelLocationTableViewCell : public KOZTableViewCell {
public:
    // The asset of a kind, compared as exact text: "icAirportLargeBlue",
    // "icHotelLargeBlue", else "icLocation".
    static std::string_view iconImage(std::string_view type);

    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> locationLabel;
    std::weak_ptr<NSLayoutConstraint> lineViewHeightConstraint;

    const std::optional<KOZMainV3SearchForHotelLocationTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZMainV3SearchForHotelLocationTableViewCellModel> model);
    void configureWithModel(const KOZMainV3SearchForHotelLocationTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZMainV3SearchForHotelLocationTableViewCellModel> model_;
};
